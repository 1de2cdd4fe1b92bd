// State of the second XM player shared by its loader, engine glue, mixer and
// stream. The engine and the voice mixer are the first player's (music/xm),
// run with the second player's rules on each song's own engine record.
#pragma once

#include <atomic>

#include "kernel32.h"
#include "mmsystem.h"
#include "xm2.h"
#include "xm_internal.h"

enum {
  XM2_RATE = 44100,
  XM2_BLOCK_MS = 20,
  XM2_BLOCK_FRAMES = (XM2_RATE * XM2_BLOCK_MS / 1000 + 3) & ~3,          // 884
  XM2_RING_FRAMES = 1000 / XM2_BLOCK_MS * XM2_BLOCK_FRAMES * 2,          // 88400
  XM2_BLOCKS = XM2_RING_FRAMES / XM2_BLOCK_FRAMES,                       // 100
  XM2_RING_BYTES = XM2_RING_FRAMES * 4,
  XM2_RAMP_FRAMES = XM2_RATE * 128 / 44100,
  XM2_MAX_CHANNELS = 32,
};

struct Xm2Position {
  uint8_t order;
  uint8_t row;
};

// ---- mixer and stream (xm2_mixer.cpp, xm2_stream.cpp) ----
extern int16_t* xm2_ring;
extern float* xm2_mix_floats;
extern Xm2Position* xm2_positions;
extern int xm2_write_block;
extern std::atomic<int> xm2_play_block;
extern std::atomic<int> xm2_mixing;
extern std::atomic<int> xm2_stop_request;
extern std::atomic<int> xm2_thread_done;
extern Xm2Song* xm2_current_song;
extern HWAVEOUT xm2_device;

void xm2_mix_channels(float* range, int frames);
// Runs `frames` frames of the song in stretches that end where a tick is due:
// the song's tick runs at each stretch that starts one, then `mix`(offset,
// count) mixes the stretch. Stops early, returning false, when `mix` does.
template <typename Mix>
bool xm2_song_stretches(Xm2Song* song, int frames, Mix mix) {
  int done = 0;
  while (done < frames) {
    if (song->samples_left <= 0) {
      song->tick_function(song);
      song->samples_left = song->samples_per_tick > 0 ? song->samples_per_tick : 1;
    }
    int c = frames - done;
    if (song->samples_left < c) c = song->samples_left;
    if (!mix(done, c)) return false;
    song->samples_left -= c;
    done += c;
  }
  return true;
}
void xm2_mix_block();
// The block's floats to its 16-bit frames: nearest (ties to even), limited.
void xm2_convert_block(int block);
// Allocates the ring, the floats and the position records and prepares the
// song and the engine for its first tick; 0 when memory runs out.
int xm2_mixer_setup(Xm2Song* song);
void xm2_mixer_release();

// ---- engine glue (xm2_engine.cpp) ----
// Gives a loaded song its engine record over its module; 0 when memory runs out.
int xm2_engine_attach(Xm2Song* song);
void xm2_engine_detach(Xm2Song* song);
void xm2_engine_tick(Xm2Song* song);
void xm2_song_start(Xm2Song* song);
