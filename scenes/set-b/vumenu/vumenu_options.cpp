// The menu's text layer: the ten lines with the options' "YEP"/"NAP" words
// and counters, the left-click toggling, and the bottom scroller.
#include <cstdio>
#include <cstring>

#include "vumenu.h"
#include "win32.h"

namespace vumenu {

// Turns characters into 8 x 8 glyphs in the work buffer, for the option lines and for the
// scroller. scene_vumenu_init_options must run first: it copies the lines, sets the start values
// and puts the scroll step into scroll_pacing. Colours are looked up in text_palette while
// painting, so text follows a fade only when it is painted again. Presses come in through
// scene_vumenu_message and act on highlight_row as the last frame left it.
int option_top;
char option_lines[VUMENU_LINES][VUMENU_COLUMNS + 1];
int option_flag[VUMENU_MAX_OPTIONS];
unsigned option_value[VUMENU_MAX_OPTIONS];
unsigned char scroll_strip[VUMENU_STRIP_H][VUMENU_STRIP_W];
int scroll_position, scroll_countdown;
ScrollPacing scroll_pacing;

namespace {

// 'Y' (89) gives glyph 57. Codes outside 32 to 91, lower-case letters among them, give glyph 0,
// the one for a space.
int glyph_of(char c) {
  int g = (unsigned char)c - 32;
  return g >= 0 && g < VUMENU_GLYPHS ? g : 0;
}

void text_colour(int p, int* r, int* g, int* b) {
  const float* c = text_palette[p & (VUMENU_TEXT_COLOURS - 1)];
  *r = (int)c[0];
  *g = (int)c[1];
  *b = (int)c[2];
}

void draw_state(int i) {
  char text[4];
  scene_vumenu_state_text(i, text);
  int column = vumenu_data->options[i].column;
  for (int k = 0; k < 3; k++) scene_vumenu_put_glyph(0, option_top, 8 * (column + k), 12 * i, glyph_of(text[k]));
}

}  // namespace

void scene_vumenu_init_options() {
  option_top = 200;
  for (int i = 0; i < VUMENU_LINES; i++) {
    std::memcpy(option_lines[i], vumenu_data->lines + i * VUMENU_COLUMNS, VUMENU_COLUMNS);
    option_lines[i][VUMENU_COLUMNS] = 0;
  }
  for (int i = 0; i < VUMENU_MAX_OPTIONS; i++) {
    option_flag[i] = 0;
    option_value[i] = i < vumenu_data->option_count ? vumenu_data->options[i].start : 0;
  }
  std::memset(scroll_strip, 0, sizeof scroll_strip);
  scroll_position = scroll_countdown = 0;
  scroll_pacing = ScrollPacing{1, 1.5f, 1.0f, 1.0f, scene_vumenu_scroll_step};
}

void scene_vumenu_state_text(int i, char out[4]) {
  const VumenuOption& o = vumenu_data->options[i];
  if (o.modulus) {
    // Room for any unsigned value; the state text is its first three characters.
    char number[16];
    // 7 gives "07 " and 123 gives "123"; the space fills the third place for values below 100.
    std::snprintf(number, sizeof number, "%02u ", option_value[i]);
    std::memcpy(out, number, 3);
    out[3] = 0;
  } else {
    std::memcpy(out, option_flag[i] ? "YEP" : "NAP", 4);
  }
}

void scene_vumenu_put_glyph(int x_origin, int y_origin, int x, int y, int glyph) {
  const unsigned char* font = vumenu_data->font;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int X = x_origin + x + c;
      if (X < 0 || X >= 320) continue;
      int p = font[r * VUMENU_FONT_PITCH + glyph * 8 + c];
      int cr = 0, cg = 0, cb = 0, a = 0;
      if (p) {
        text_colour(p, &cr, &cg, &cb);
        a = 255;
      }
      // Empty pixels are written with alpha 0 instead of being skipped, so a new glyph erases the
      // old one in its cell. Only X is clipped here; callers must keep the rows inside the buffer.
      rgba_put(SCENE_WORK_BUFFER, X, y_origin + y + r, cr, cg, cb, a);
    }
}

void scene_vumenu_draw_options() {
  for (int i = 0; i < VUMENU_LINES; i++)
    for (int j = 0; j < VUMENU_COLUMNS; j++)
      scene_vumenu_put_glyph(0, option_top, 8 * j, 12 * i, glyph_of(option_lines[i][j]));
}

void scene_vumenu_place_options() {
  option_top = VUMENU_OPTION_TOP_PLACED;
  scene_vumenu_draw_options();
}

void scene_vumenu_draw_states() {
  scene_vumenu_draw_options();
  for (int i = 0; i < vumenu_data->option_count; i++) {
    const VumenuOption& o = vumenu_data->options[i];
    // A start value may be at or above the modulus, so it is brought into range before it is
    // shown.
    if (o.modulus) option_value[i] %= o.modulus;
    draw_state(i);
  }
}

void scene_vumenu_toggle_option(int row) {
  if (row < 0 || row >= vumenu_data->option_count) return;
  const VumenuOption& o = vumenu_data->options[row];
  if (o.modulus)
    option_value[row] = (option_value[row] + 1) % o.modulus;
  else
    option_flag[row] = !option_flag[row];
  // Painted at once, because in state 3 no frame would repaint the word.
  draw_state(row);
}

void scene_vumenu_scroll_step() {
  scroll_countdown--;
  // The count goes from 0 to -9, so a glyph enters every nine steps: its eight columns and one
  // between letters.
  if (scroll_countdown < -8) {
    scene_vumenu_put_scroll_glyph(0, 320, 0, glyph_of(vumenu_data->scroll[scroll_position]));
    scroll_position++;
    // The stored length counts the NUL: with length 5 the positions run from 0 to 3.
    if (scroll_position >= vumenu_data->scroll_length - 1) scroll_position = 0;
    scroll_countdown = 0;
  }
  // A new glyph sits in columns 320 to 327, outside the 320 shown, and moves into view one column
  // per step. The last column is not refilled and keeps its value.
  for (auto& row : scroll_strip) std::memmove(row, row + 1, VUMENU_STRIP_W - 1);
  scene_vumenu_draw_scroll_strip(0, VUMENU_SCROLL_ROW);
}

void scene_vumenu_put_scroll_glyph(int x, int x_offset, int y, int glyph) {
  const unsigned char* font = vumenu_data->font;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int X = x + x_offset + c, Y = y + r;
      if (X < 0 || X >= VUMENU_STRIP_W || Y >= VUMENU_STRIP_H) continue;
      // The strip holds palette indices, not colours, so letters already on their way still follow
      // the fades.
      scroll_strip[Y][X] = font[r * VUMENU_FONT_PITCH + glyph * 8 + c];
    }
}

void scene_vumenu_draw_scroll_strip(int x, int y) {
  for (int r = 0; r < VUMENU_STRIP_H; r++)
    for (int i = 0; i < 320; i++) {
      int X = x + i;
      if (X < 0 || X >= 320) continue;
      int p = scroll_strip[r][i];
      int cr = 0, cg = 0, cb = 0, a = 0;
      if (p) {
        text_colour(p, &cr, &cg, &cb);
        a = 255;
      }
      rgba_put(SCENE_WORK_BUFFER, X, y + r, cr, cg, cb, a);
    }
}

void scene_vumenu_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) {
    if (menu_fade_state >= 2) scene_vumenu_toggle_option(highlight_row);
  } else if (message == WM_RBUTTONDOWN) {
    // The test keeps a second press from setting a later state back to 4.
    if (menu_fade_state < 4) menu_fade_state = 4;
  }
}

}  // namespace vumenu
