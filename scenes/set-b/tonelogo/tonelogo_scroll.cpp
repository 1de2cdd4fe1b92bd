// The thin scroller: 5-row glyphs written into a 7 x 328 byte strip at column
// 320, the strip shifted left a column a step and turned into the opaque
// white-on-black rows under the logo.
#include <cstring>

#include "tonelogo.h"

namespace tonelogo {

unsigned char scroll_strip[TONELOGO_STRIP_ROWS][TONELOGO_STRIP_W];
int text_position, glyph_countdown;
ScrollPacing tonelogo_pacing;

void scene_tonelogo_init_scroller() {
  memset(scroll_strip, 0, sizeof scroll_strip);
  text_position = 0;
  glyph_countdown = 0;
  // One step a frame at the display's rate, else a step whenever the
  // countdown, falling by 1.5 x the speed factor, runs out.
  tonelogo_pacing = ScrollPacing{1, 1.5f, 1.0f, 1.0f, scene_scroll_step};
}

void scene_tonelogo_put_glyph(int x, int strip_row, int glyph) {
  if (glyph < 0 || glyph >= TONELOGO_GLYPHS) return;  // not in the font: nothing
  for (int row = 0; row < TONELOGO_GLYPH_H; row++) {
    int to = strip_row + row;
    if (to < 0 || to >= TONELOGO_STRIP_ROWS) continue;
    const unsigned char* from = tonelogo_data->font + row * TONELOGO_FONT_PITCH + glyph * TONELOGO_GLYPH_W;
    for (int column = 0; column < TONELOGO_GLYPH_W; column++)
      if (x + column >= 0 && x + column < TONELOGO_STRIP_W) scroll_strip[to][x + column] = from[column];
  }
}

void scene_tonelogo_strip_to_rgba(int first_row) {
  for (int row = 0; row < TONELOGO_STRIP_ROWS; row++)
    for (int x = 0; x < TONELOGO_VISIBLE_W; x++) {
      int v = scroll_strip[row][x] ? 255 : 0;
      rgba_put(work_buffer, x, first_row + row, v, v, v, 255);
    }
}

void scene_scroll_step() {
  glyph_countdown -= 1;
  if (glyph_countdown < -TONELOGO_GLYPH_W) {
    const TonelogoData* d = tonelogo_data;
    scene_tonelogo_put_glyph(TONELOGO_VISIBLE_W, 1, (unsigned char)d->scroll_text[text_position] - 32);
    glyph_countdown += TONELOGO_GLYPH_W;
    text_position += 1;
    if (text_position >= d->scroll_length - 1) text_position = 0;
  }
  for (auto& row : scroll_strip) memmove(row, row + 1, TONELOGO_STRIP_W - 1);
  scene_tonelogo_strip_to_rgba(TONELOGO_STRIP_ROW);
}

}  // namespace tonelogo
