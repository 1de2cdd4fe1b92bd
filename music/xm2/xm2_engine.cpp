// The song's tick: the shared XM engine run with the second player's rules on
// the engine state kept in the song record.
#include <cstring>

#include "xm2_internal.h"

static Xm2Song* xm2_bound_song = nullptr;

// Points the shared engine at the song's module data.
static void xm2_engine_bind(Xm2Song* song) {
  xm_layout = xm_layout_player2();
  std::memset(&xm_song, 0, sizeof xm_song);
  xm_song.patterns = song->engine_patterns;
  xm_song.instruments = song->instruments;
  xm_song.channel_count = song->channel_count;
  xm_song.stored_channels = song->channel_count;
  xm_song.pattern_slots = (uint16_t)song->pattern_slots;
  xm_song.instrument_count = song->instrument_count;
  xm_song.song_length = song->song_length;
  xm_song.restart = song->restart;
  xm_song.flags = song->flags;
  xm_song.default_tempo = song->default_speed;
  xm_song.default_bpm = song->default_bpm;
  std::memcpy(xm_song.orders, song->orders, sizeof xm_song.orders);
  xm2_bound_song = song;
}

void xm2_set_bpm(Xm2Song* song, int bpm) {
  if (!song) return;
  song->bpm = bpm;
  // 1000 / (BPM x 0.4) ms of 44.1 frames: 110250 / BPM rounded down.
  song->samples_per_tick = bpm > 0 ? 110250 / bpm : 110250;
}

void xm2_song_start(Xm2Song* song) {
  xm2_engine_bind(song);
  std::memset(xm_channels, 0, sizeof xm_channels);
  std::memset(xm_voices, 0, sizeof xm_voices);
  for (int k = 0; k < 2 * XM2_MAX_CHANNELS; k++) {
    xm_voices[k].number = k;
    xm_voices[k].direction = 0;
  }
  for (int i = 0; i < XM2_MAX_CHANNELS; i++) xm_channels[i].voice = &xm_voices[i];
  song->global_volume = song->default_global_volume;
  song->pending_order = -1;
  song->pending_row = -1;
  song->speed = song->default_speed;
  song->tick = 0;
  song->row = 0;
  song->order = 0;
  song->samples_left = 0;
  song->pattern_delay = 0;
  song->global_slide_memory = 0;
  xm2_set_bpm(song, song->default_bpm);
}

void xm2_engine_tick(Xm2Song* song) {
  if (song != xm2_bound_song || xm_layout != xm_layout_player2()) xm2_engine_bind(song);
  XmSong* g = &xm_song;
  g->global_volume = song->global_volume;
  g->global_slide_memory = song->global_slide_memory;
  g->tick = song->tick;
  g->speed = song->speed;
  g->bpm = song->bpm;
  g->samples_per_tick = (uint32_t)song->samples_per_tick;
  g->row = song->row;
  g->order = song->order;
  g->pattern_delay = song->pattern_delay;
  g->pending_row = song->pending_row;
  g->pending_order = song->pending_order;
  xm_engine_tick();
  song->global_volume = g->global_volume;
  song->global_slide_memory = g->global_slide_memory;
  song->tick = g->tick;
  song->speed = g->speed;
  if (g->bpm != song->bpm || g->samples_per_tick != (uint32_t)song->samples_per_tick) xm2_set_bpm(song, g->bpm);
  song->row = g->row;
  song->order = g->order;
  song->pattern_delay = g->pattern_delay;
  song->pending_row = g->pending_row;
  song->pending_order = g->pending_order;
}
