// Offline rendering through the player's own engine and mixer, on an instance
// of its own: it may run while the stream plays.
#include <cstring>

#include "xm_internal.h"
#include "xm_render.h"

XmState xm_offline;

static int16_t xm_render_block[XM_BLOCK_FRAMES * 2];
static int xm_render_left = 0;    // frames of the block not handed out yet
static int xm_render_ended = 0;
static int xm_render_open_flag = 0;

int xm_render_open(const void* data, uint32_t size, int layout, int play_once) {
  xm_render_close();
  const XmLayout* L = xm_layout_get(layout);
  if (!L || !data) return 0;
  XmState* xm = &xm_offline;
  xm->layout = L;
  xm->play_once = L->flag_word && play_once ? 1 : 0;
  xm->hold = 0;
  // The render plays at the volume the player is set to.
  xm->volume_divisor = xm_player.volume_divisor.load();
  xm->volume_multiplier = xm_player.volume_multiplier.load();
  xm_reset_stats(xm);
  xm->source = &xm_memory_ops;
  xm_memory_set(xm, data, size);
  if (!xm_open_module(xm, data)) {
    xm_release_module(xm);
    return 0;
  }
  xm_render_open_flag = 1;
  return 1;
}

int xm_render_frames(int16_t* out, int frames) {
  if (!xm_render_open_flag) return 0;
  int written = 0;
  while (written < frames) {
    if (xm_render_left == 0) {
      if (xm_render_ended) break;
      xm_render_ended = xm_mix_block(&xm_offline, xm_render_block);
      xm_render_left = XM_BLOCK_FRAMES;
    }
    int n = frames - written < xm_render_left ? frames - written : xm_render_left;
    std::memcpy(out + 2 * written, xm_render_block + 2 * (XM_BLOCK_FRAMES - xm_render_left), n * 4);
    written += n;
    xm_render_left -= n;
  }
  return written;
}

uint32_t xm_render_rate() { return xm_offline.layout->rate; }

void xm_render_close() {
  if (xm_render_open_flag) xm_release_module(&xm_offline);
  xm_render_open_flag = 0;
  xm_render_left = 0;
  xm_render_ended = 0;
}
