// Producing one output block: chunks up to the next tick, the voice mix, the
// conversion to 16-bit with the volume, and the block's statistics.
#include <cmath>
#include <cstring>

#include "xm_internal.h"

static float xm_mix_floats[XM_BLOCK_FRAMES * 2];
static int64_t xm_mix_ints[XM_BLOCK_FRAMES * 2];

// Clears the engine, creates the heap, reads and loads the module, sets the
// start values. Returns 0 when the module is refused (the caller then destroys
// the heap).
int xm_open_module(const void* source) {
  xm_engine_reset();
  std::memset(&xm_song, 0, sizeof xm_song);
  xm_heap = HeapCreate(HEAP_NO_SERIALIZE, 0, 0);
  if (!xm_heap) return 0;
  uint8_t header[336];
  std::memset(header, 0, sizeof header);
  intptr_t handle = xm_source->open(source);
  xm_source->read(header, sizeof header);
  int ok = xm_layout->second || std::memcmp(header, "Exte", 4) == 0;
  if (ok) ok = xm_load_module(header);
  xm_source->close(handle);
  if (!ok) return 0;
  if (xm_volume_divisor == 0) xm_volume_divisor = 16;
  if (xm_volume_multiplier == 0) xm_volume_multiplier = 0x8000;
  xm_engine_start();
  return 1;
}

void xm_release_module() {
  if (xm_heap) HeapDestroy(xm_heap);
  xm_heap = 0;
  std::memset(&xm_song, 0, sizeof xm_song);
  xm_engine_reset();
}

static void xm_clear_stats() {
  std::memset(&xm_stats, 0, sizeof xm_stats);
  xm_title[0] = xm_title[1] = xm_title[2] = xm_title[3] = 0;
  xm_write_index = 0;
}

void xm_reset_stats() { xm_clear_stats(); }

// Runs the engine and the mixer over one block of 1024 frames; returns 1 when
// a play-once song has ended within it.
static int xm_run_block(float* fout, int64_t* iout) {
  XmSong* g = &xm_song;
  const XmLayout* L = xm_layout;
  const uint32_t frames_per_20ms = L->rate / 50;
  int done = 0;
  while (done < XM_BLOCK_FRAMES) {
    if (g->samples_left == 0) {
      if (g->ended && g->tick == 0) return 1;
      xm_engine_tick();
      g->samples_left = g->samples_per_tick ? g->samples_per_tick : 1;
    }
    uint32_t chunk = XM_BLOCK_FRAMES - done;
    if (g->samples_left < chunk) chunk = g->samples_left;
    // One of the two mix buffers is null, by layout: no offset on a null pointer.
    xm_mix_voices(fout ? fout + 2 * done : nullptr, iout ? iout + 2 * done : nullptr, (int)chunk);
    g->milliseconds += chunk * 20 / frames_per_20ms;
    g->samples_left -= chunk;
    done += chunk;
  }
  return 0;
}

int xm_mix_block(int16_t* out) {
  const int w = xm_write_index;
  XmSong* g = &xm_song;
  uint32_t left_sum = 0, right_sum = 0;
  int ended = 0;
  if (xm_layout->second) {
    std::memset(xm_mix_ints, 0, sizeof xm_mix_ints);
    if (!xm_hold) {
      ended = xm_run_block(nullptr, xm_mix_ints);
      xm_stats.milliseconds = g->milliseconds;
      xm_stats.entries[w].word = ((uint32_t)g->order << 16) | ((uint32_t)g->row & 0xFFFF);
    }
    const int64_t mult = xm_volume_multiplier;
    for (int i = 0; i < XM_BLOCK_FRAMES * 2; i++) {
      int64_t v = xm_mix_ints[i];
      int64_t a = v < 0 ? -v : v;
      int64_t q = a / 16320 + (a % 16320 >= 8160 ? 1 : 0);
      if (q > 32767) q = 32767;
      int32_t sample = (int32_t)((q * mult) >> 15);
      if (sample > 32767) sample = 32767;
      out[i] = (int16_t)(v < 0 ? -sample : sample);
      if (i & 1) right_sum += (uint32_t)sample;
      else left_sum += (uint32_t)sample;
    }
  } else {
    std::memset(xm_mix_floats, 0, sizeof xm_mix_floats);
    xm_run_block(xm_mix_floats, nullptr);
    xm_stats.entries[w].word = g->milliseconds;
    const int divisor = xm_volume_divisor ? xm_volume_divisor : 16;
    for (int i = 0; i < XM_BLOCK_FRAMES * 2; i++) {
      long v = std::lrint(xm_mix_floats[i]);
      if (v < -32768) v = -32768;
      if (v > 32767) v = 32767;
      int32_t sample = (int32_t)(v * 16 / divisor);
      out[i] = (int16_t)sample;
      uint32_t mag = (uint32_t)(sample < 0 ? -sample : sample);
      if (i & 1) right_sum += mag;
      else left_sum += mag;
    }
  }
  xm_write_index = (w + 1) % XM_BLOCKS;
  xm_stats.entries[xm_write_index].levels = ((left_sum >> 10) << 16) | ((right_sum >> 10) & 0xFFFF);
  return ended;
}
