// The 16-pixel scroller: a glyph every 16 (or the title's) steps at the
// strip's spare right columns, the strip shifted one pixel a step and turned
// into magenta pixels.
#include <cstring>

#include "scene_lookup.h"
#include "spiral.h"

namespace spiral {

// Each scroll step counts down to the next glyph, writes it into the columns just right of the
// visible 320, moves the mask one column left and rebuilds the strip's pixels. The 16 spare
// columns let a glyph be written whole yet enter gradually. The rebuild raises scroll_dirty to
// mark the strip as changed.
const char SPIRAL_CHARSET[] = " !     '()  ,-. 0123456789:    ? abcdefghijklmnopqrstuvwxyz ";
static_assert(sizeof SPIRAL_CHARSET == SPIRAL_GLYPHS + 1, "60 glyphs");

unsigned char scroll_mask[SPIRAL_GLYPH][SPIRAL_MASK_W];
int scroll_pos = 0, glyph_countdown = 0;
ScrollPacing scroll_pacing = {0, SPIRAL_SCROLL_K, SPIRAL_SCROLL_RELOAD, SPIRAL_SCROLL_RELOAD, scene_spiral_scroll_step};

void scene_spiral_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= SPIRAL_GLYPHS) return;
  for (int r = 0; r < SPIRAL_GLYPH; r++) {
    int row = y + r;
    if (row < 0 || row >= SPIRAL_GLYPH) continue;
    for (int k = 0; k < SPIRAL_GLYPH; k++) {
      int c = x + k;
      if (c < 0 || c >= SPIRAL_MASK_W) continue;
      scroll_mask[row][c] = spiral_data->font[r * SPIRAL_FONT_W + glyph * SPIRAL_GLYPH + k];
    }
  }
}

void scene_spiral_mask_to_rgba() {
  const RgbaBuffer buffer = {spiral_buffer, SPIRAL_STRIP_W, SPIRAL_BUFFER_ROWS};
  for (int r = 0; r < SPIRAL_GLYPH; r++)
    for (int c = 0; c < SPIRAL_STRIP_W; c++) {
      if (scroll_mask[r][c])
        rgba_put(buffer, c, r, 255, 17, 255, 255);
      else
        rgba_put(buffer, c, r, 0, 0, 0, 0);
    }
  scroll_dirty = 1;
}

void scene_spiral_scroll_step() {
  glyph_countdown -= 1;
  // With glyph_steps 16 the test first holds at -16, so a glyph comes on every 16th step.
  if (glyph_countdown < -(spiral_data->glyph_steps - 1)) {
    char c = spiral_data->scroll_text[scroll_pos];
    scene_spiral_put_glyph(SPIRAL_STRIP_W, 0, scene_charset_index(c, SPIRAL_CHARSET, 0));
    // scroll_length counts the NUL, so wrapping one earlier keeps it from being drawn.
    if (++scroll_pos >= spiral_data->scroll_length - 1) scroll_pos = 0;
    glyph_countdown = 0;
  }
  // The last column keeps its value, so with 17 steps a glyph's final column repeats once before
  // the next glyph.
  for (auto& row : scroll_mask) memmove(row, row + 1, SPIRAL_MASK_W - 1);
  scene_spiral_mask_to_rgba();
}

}  // namespace spiral
