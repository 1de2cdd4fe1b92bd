// The song's tick: the shared XM engine run with the second player's rules on
// the song's own engine record, advancing the song record's playhead in place.
#include <cstring>
#include <new>

#include "xm2_internal.h"

int xm2_engine_attach(Xm2Song* song) {
  XmState* e = new (std::nothrow) XmState;
  if (!e) return 0;
  e->layout = xm_layout_player2();
  e->playhead = song;
  XmSong* m = &e->song;
  m->patterns = song->engine_patterns;
  m->instruments = song->instruments;
  m->channel_count = song->channel_count;
  m->stored_channels = song->channel_count;
  m->pattern_slots = (uint16_t)song->pattern_slots;
  m->instrument_count = song->instrument_count;
  m->song_length = song->song_length;
  m->restart = song->restart;
  m->flags = song->flags;
  m->default_tempo = song->default_speed;
  m->default_bpm = song->default_bpm;
  std::memcpy(m->orders, song->orders, sizeof m->orders);
  song->engine = e;
  return 1;
}

void xm2_engine_detach(Xm2Song* song) {
  delete song->engine;
  song->engine = nullptr;
}

void xm2_set_bpm(Xm2Song* song, int bpm) {
  if (!song) return;
  song->bpm = bpm;
  // 1000 / (BPM x 0.4) ms of 44.1 frames: 110250 / BPM rounded down.
  song->samples_per_tick = bpm > 0 ? 110250 / bpm : 110250;
}

void xm2_song_start(Xm2Song* song) {
  XmState* e = song->engine;
  std::memset(e->channels, 0, sizeof e->channels);
  std::memset(e->voices, 0, sizeof e->voices);
  for (int k = 0; k < 2 * XM2_MAX_CHANNELS; k++) {
    e->voices[k].number = k;
    e->voices[k].direction = 0;
  }
  for (int i = 0; i < XM2_MAX_CHANNELS; i++) e->channels[i].voice = &e->voices[i];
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
  const int bpm = song->bpm;
  xm_engine_tick(song->engine);
  // A tempo effect set the BPM: the frames per tick by this player's rule.
  if (song->bpm != bpm) xm2_set_bpm(song, song->bpm);
}
