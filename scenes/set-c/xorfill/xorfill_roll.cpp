// The rolling text band: a tick moves the 8-pixel column strips of the band
// up two rows in a wave from left to right, four rolls a column and line,
// and types the line's next character just behind the wave; the loop's
// countdown spaces the ticks and pauses after each line.
#include "xorfill.h"

#include <cstring>

namespace xorfill {

int column_counter = 0, line_index = 0, char_index = 0, roll_waiting = 0;
float roll_countdown = 4.0f;

void scene_roll_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  for (int row = 0; row < 8 && y + row < TEXT_ROWS; row++)
    for (int col = 0; col < 8; col++) {
      if (title->font[row * SHEET_WIDTH + glyph * 8 + col])
        rgba_put(TEXT, x + col, y + row, 255, 255, 255, 255);
      else
        rgba_put(TEXT, x + col, y + row, 0, 0, 0, 0);
    }
}

void scene_roll_column(int k) {
  for (int y = TEXT_TOP; y <= ROLL_BOTTOM; y++)
    std::memmove(rgba_pixel(TEXT, 8 * k, y), rgba_pixel(TEXT, 8 * k, y + 2), 8 * 4);
  text_dirty = 1;
}

void scene_roll_type_char(int k) {
  const char c = title->text[line_index * LINE_CHARS + char_index];
  scene_roll_put_glyph(8 * k, TYPE_ROW, scene_charset_index(c, TEXT_CHARSET));
  if (++char_index == LINE_CHARS) {
    char_index = 0;
    line_index = (line_index + 1) % title->lines;
  }
  text_dirty = 1;
}

void scene_roll_tick() {
  if (roll_waiting) return;
  const int k = column_counter++;
  roll_waiting = 1;
  roll_countdown = TICK_WAIT;
  if (k == COLUMNS - 1) {
    column_counter = 0;
    roll_countdown = LINE_WAIT;
  }
  if (k < 40) scene_roll_column(k);
  if (k > 0 && k <= 40) scene_roll_column(k - 1);
  if (k > 2 && k < 42) scene_roll_column(k - 2);
  if (k > 3 && k < 43) {
    scene_roll_column(k - 3);
    scene_roll_type_char(k - 3);
  }
}

void scene_roll_wait() {
  if (!roll_waiting) return;
  if (roll_countdown > 0.0f)
    roll_countdown -= frame_speed;
  else
    roll_waiting = 0;
}

}  // namespace xorfill
