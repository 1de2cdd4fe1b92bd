// The grey-shaded 16 x 16 scroller: a glyph every 16 steps into the 336-wide
// mask, three steps a frame at the display's rate, one step each time a
// countdown of 2.0 runs out under ten times the speed factor on fast frames,
// nothing while the right button is held.
#include <cstring>

#include "eqpulse.h"

namespace eqpulse {

unsigned char scroll_mask[EQ_MASK_ROWS][EQ_MASK_W];
int scroll_pos = 0, scroll_countdown = 0, scroll_paused = 0;
ScrollPacing pacing = {3, 1.0f, 2.0f, 2.0f, scene_eqpulse_scroll_step};

int scene_eqpulse_glyph(char c) {
  const int code = (unsigned char)c;
  return code < 91 ? code - 32 : code - 64;
}

static void put_glyph(int x, int offset, int glyph) {
  if (glyph < 0 || glyph >= EQ_GLYPHS) return;
  for (int r = 0; r < 16; r++)
    for (int c = 0; c < 16; c++) {
      const int col = x + offset + c;
      if (col >= 0 && col < EQ_MASK_W) scroll_mask[r][col] = title->font[r * EQ_FONT_W + 16 * glyph + c];
    }
}

static void mask_to_rgba() {
  for (int r = 0; r < EQ_MASK_ROWS; r++) {
    const int g = r < 15 ? 255 - 17 * r : 17;
    for (int c = 0; c < 320; c++)
      if (scroll_mask[r][c])
        rgba_put(scroll_buffer, c, r, g, g, g, 255);
      else
        rgba_put(scroll_buffer, c, r, 0, 0, 0, 0);
  }
}

void scene_eqpulse_scroll_step() {
  if (--scroll_countdown < -16) {
    put_glyph(0, 320, scene_eqpulse_glyph(title->scroll_text[scroll_pos]));
    scroll_countdown += 16;
    if (++scroll_pos >= EQ_SCROLL_LENGTH) scroll_pos = 0;
  }
  for (auto& row : scroll_mask) memmove(row, row + 1, EQ_MASK_W - 1);
  mask_to_rgba();
}

void scene_eqpulse_scroll_advance() {
  if (scroll_paused) return;
  if (fast_frame)
    scene_scroll_timed_step(pacing, frame_speed * 10.0f);
  else
    scene_scroll_steps(pacing, 1.0f);
  scroll_dirty = 1;
}

}  // namespace eqpulse
