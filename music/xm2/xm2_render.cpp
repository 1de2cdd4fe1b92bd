// Offline rendering through the player's own block production.
#include <cstring>

#include "xm2_internal.h"
#include "xm2_render.h"

static Xm2Song* xm2_render_song = nullptr;
static int xm2_render_left = 0;   // frames of the last block not handed out yet
static int xm2_render_block = 0;  // that block's index in the ring

Xm2Song* xm2_render_open(const void* data, int size) {
  xm2_render_close();
  if (!data || size <= 0) return nullptr;
  xm2_memfile_set_module(data, size);
  xm2_set_file_callbacks(xm2_memfile_open, xm2_memfile_close, xm2_memfile_read, xm2_memfile_seek, xm2_memfile_tell);
  Xm2Song* song = xm2_load_song("module", nullptr);
  if (!song) return nullptr;
  if (!xm2_mixer_setup(song)) {
    xm2_mixer_release();
    xm2_free_song(song);
    return nullptr;
  }
  xm2_render_song = song;
  return song;
}

int xm2_render_frames(int16_t* out, int frames) {
  if (!xm2_render_song) return 0;
  int written = 0;
  while (written < frames) {
    if (xm2_render_left == 0) {
      xm2_render_block = xm2_write_block;
      xm2_mix_block();
      xm2_render_left = XM2_BLOCK_FRAMES;
    }
    int n = frames - written < xm2_render_left ? frames - written : xm2_render_left;
    const int16_t* block = xm2_ring + (size_t)xm2_render_block * XM2_BLOCK_FRAMES * 2;
    std::memcpy(out + 2 * written, block + 2 * (XM2_BLOCK_FRAMES - xm2_render_left), (size_t)n * 4);
    written += n;
    xm2_render_left -= n;
  }
  return written;
}

void xm2_render_close() {
  if (xm2_render_song) {
    xm2_mixer_release();
    Xm2Song* song = xm2_render_song;
    xm2_render_song = nullptr;
    xm2_free_song(song);  // nothing streams: its stop releases nothing more
  }
  xm2_render_left = 0;
}
