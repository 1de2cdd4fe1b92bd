// Producing one output block: chunks up to the next tick, the voice mix, the
// conversion to 16-bit with the volume, and the block's statistics.
#include <cstring>

#include "xm_internal.h"

// Clears the engine, creates the heap, reads and loads the module, sets the
// start values. Returns 0 when the module is refused (the caller then destroys
// the heap).
int xm_open_module(XmState* xm, const void* source) {
  xm_engine_reset(xm);
  std::memset(&xm->song, 0, sizeof xm->song);
  xm->jump_order = -1;
  xm->heap = HeapCreate(HEAP_NO_SERIALIZE, 0, 0);
  if (!xm->heap.load()) return 0;
  uint8_t header[336];
  std::memset(header, 0, sizeof header);
  const XmSourceOps* src = xm->source;
  intptr_t handle = src->open(xm, source);
  src->read(xm, header, sizeof header);
  int ok = !xm->layout->checks_magic || std::memcmp(header, "Exte", 4) == 0;
  if (ok) ok = xm_load_module(xm, header);
  src->close(xm, handle);
  if (!ok) return 0;
  if (xm->volume_divisor == 0) xm->volume_divisor = 16;
  if (xm->volume_multiplier == 0) xm->volume_multiplier = 0x8000;
  xm_engine_start(xm);
  return 1;
}

void xm_release_module(XmState* xm) {
  // Cleared before the heap is given up: whoever sees no heap sees the rest released too.
  std::memset(&xm->song, 0, sizeof xm->song);
  xm_engine_reset(xm);
  HANDLE heap = xm->heap.exchange(nullptr, std::memory_order_acq_rel);
  if (heap) HeapDestroy(heap);
}

void xm_reset_stats(XmState* xm) {
  xm->stats.play_index.store(0, std::memory_order_relaxed);
  xm->stats.milliseconds.store(0, std::memory_order_relaxed);
  for (XmStatsEntry& e : xm->stats.entries) {
    e.levels.store(0, std::memory_order_relaxed);
    e.word.store(0, std::memory_order_relaxed);
  }
  xm->title[0] = xm->title[1] = xm->title[2] = xm->title[3] = 0;
  xm->write_index = 0;
}

// Runs the engine and the mixer over one block of 1024 frames; returns 1 when
// a play-once song has ended within it.
static int xm_run_block(XmState* xm, float* fout, int64_t* iout) {
  XmSong* g = &xm->song;
  const uint32_t frames_per_20ms = xm->layout->rate / 50;
  int done = 0;
  while (done < XM_BLOCK_FRAMES) {
    if (g->samples_left == 0) {
      if (g->ended && g->tick == 0) return 1;
      xm_engine_tick(xm);
      g->samples_left = g->samples_per_tick ? g->samples_per_tick : 1;
    }
    uint32_t chunk = XM_BLOCK_FRAMES - done;
    if (g->samples_left < chunk) chunk = g->samples_left;
    // One of the two mix buffers is null, by layout: no offset on a null pointer.
    xm_mix_voices(xm, fout ? fout + 2 * done : nullptr, iout ? iout + 2 * done : nullptr, (int)chunk);
    g->milliseconds += chunk * 20 / frames_per_20ms;
    g->samples_left -= chunk;
    done += chunk;
  }
  return 0;
}

int xm_mix_block(XmState* xm, int16_t* out) {
  const int w = xm->write_index;
  XmSong* g = &xm->song;
  XmStats& stats = xm->stats;
  uint32_t left_sum = 0, right_sum = 0;
  int ended = 0;
  if (xm->layout->integer_mixer) {
    std::memset(xm->mix_ints, 0, sizeof xm->mix_ints);
    if (!xm->hold.load(std::memory_order_relaxed)) {
      ended = xm_run_block(xm, nullptr, xm->mix_ints);
      stats.milliseconds.store(g->milliseconds, std::memory_order_relaxed);
      stats.entries[w].word.store(((uint32_t)g->order << 16) | ((uint32_t)g->row & 0xFFFF), std::memory_order_relaxed);
    }
    const int64_t mult = xm->volume_multiplier.load(std::memory_order_relaxed);
    xm_convert_ints(xm->mix_ints, out, XM_BLOCK_FRAMES * 2, mult, &left_sum, &right_sum);
  } else {
    std::memset(xm->mix_floats, 0, sizeof xm->mix_floats);
    xm_run_block(xm, xm->mix_floats, nullptr);
    stats.entries[w].word.store(g->milliseconds, std::memory_order_relaxed);
    const int set = xm->volume_divisor.load(std::memory_order_relaxed);
    const int divisor = set ? set : 16;
    xm_convert_floats(xm->mix_floats, out, XM_BLOCK_FRAMES * 2, divisor, &left_sum, &right_sum);
  }
  xm->write_index = (w + 1) % XM_BLOCKS;
  stats.entries[xm->write_index].levels.store(((left_sum >> 10) << 16) | ((right_sum >> 10) & 0xFFFF),
                                              std::memory_order_relaxed);
  return ended;
}
