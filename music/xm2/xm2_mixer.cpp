// The mixer side of the stream: one 884-frame block of the song into the
// float buffer, its position record, and its 16-bit frames in the ring.
#include <cstdlib>
#include <cstring>

#include "xm2_internal.h"

// Produces the sound one block at a time. Setup resets the song and allocates the buffers, each
// xm2_mix_block advances the song by one block and fills the ring at xm2_write_block, and release
// frees the buffers. The stream and the offline render share this ring and xm2_current_song, so
// one song is mixed at a time.
int16_t* xm2_ring = nullptr;
float* xm2_mix_floats = nullptr;
Xm2Position* xm2_positions = nullptr;
int xm2_write_block = 0;
std::atomic<int> xm2_play_block{0};
std::atomic<int> xm2_mixing{0};
std::atomic<int> xm2_stop_request{0};
std::atomic<int> xm2_thread_done{1};
Xm2Song* xm2_current_song = nullptr;

void xm2_mix_channels(float* range, int frames) { xm_mix_voices(xm2_current_song->engine, range, nullptr, frames); }

void xm2_convert_block(int block) {
  const float* f = xm2_mix_floats + (size_t)block * XM2_BLOCK_FRAMES * 2;
  int16_t* out = xm2_ring + (size_t)block * XM2_BLOCK_FRAMES * 2;
  uint32_t left = 0, right = 0;  // no levels here
  xm_convert_floats(f, out, XM2_BLOCK_FRAMES * 2, 16, &left, &right);
}

void xm2_mix_block() {
  Xm2Song* song = xm2_current_song;
  const int b = xm2_write_block;
  float* f = xm2_mix_floats + (size_t)b * XM2_BLOCK_FRAMES * 2;
  std::memset(f, 0, sizeof(float) * XM2_BLOCK_FRAMES * 2);
  // Ticks do not line up with blocks, so samples_left carries over. At 125 BPM a tick is 882
  // frames: the first block mixes 882 and 2, and the next begins with the remaining 880.
  xm2_song_stretches(song, XM2_BLOCK_FRAMES, [f](int done, int c) {
    xm2_mix_channels(f + 2 * done, c);
    return true;
  });
  // Taken after the mix, so the record holds the position reached at the block's end.
  xm2_positions[b].order = (uint8_t)song->order;
  xm2_positions[b].row = (uint8_t)song->row;
  xm2_convert_block(b);
  xm2_write_block = b + 1 == XM2_BLOCKS ? 0 : b + 1;
}

int xm2_mixer_setup(Xm2Song* song) {
  xm2_song_start(song);
  xm2_write_block = 0;
  xm2_play_block = 0;
  xm2_current_song = song;
  xm2_positions = static_cast<Xm2Position*>(std::calloc(XM2_BLOCKS, sizeof(Xm2Position)));
  xm2_ring = static_cast<int16_t*>(std::calloc(XM2_RING_BYTES, 1));
  xm2_mix_floats = static_cast<float*>(std::aligned_alloc(16, sizeof(float) * 2 * XM2_RING_FRAMES));
  // Whatever was allocated stays in the globals for xm2_mixer_release to free.
  if (!xm2_positions || !xm2_ring || !xm2_mix_floats) return 0;
  std::memset(xm2_mix_floats, 0, sizeof(float) * 2 * XM2_RING_FRAMES);
  return 1;
}

void xm2_mixer_release() {
  std::free(xm2_mix_floats);
  xm2_mix_floats = nullptr;
  std::free(xm2_ring);
  xm2_ring = nullptr;
  std::free(xm2_positions);
  xm2_positions = nullptr;
  xm2_current_song = nullptr;
  xm2_write_block = 0;
  xm2_play_block = 0;
}
