// The text page and its trainer options.
#include <cstdio>

#include "fonttext.h"
#include "scene_lookup.h"

namespace fonttext {

const char FONTTEXT_MENU_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,=;!?c()><*&%+-//`'[]{}|^v$#1234567890 ";

// Indexed from zero while options count from one, so option 3 lives in entry 2. The array bounds
// option_count at 8.
int option_states[8];
int number_option = 1;
// Both flags change once, on the first left press in a gated title. menu_left is also that title's
// click exit flag, so a later press can end the loop.
int menu_active = 1, menu_left;

namespace {

const int TEXT_X = 161, STATE_COLUMN = 23;
const int VK_F1_CODE = 0x70, VK_F6_CODE = 0x75, VK_F7_CODE = 0x76;

int menu_glyph(char c) {
  return scene_charset_index(c, FONTTEXT_MENU_CHARSET, FONTTEXT_MENU_GLYPHS - 1);
}

// Three characters into the state field of text row `row`.
void print_field(int row, const char* text) {
  for (int p = 0; p < 3; p++)
    scene_fonttext_put_glyph(TEXT_X, FONTTEXT_TEXT_ROW, 16 * (STATE_COLUMN + p), 22 * row, menu_glyph(text[p]));
  main_dirty = 1;
}

}  // namespace

// Unset font pixels are written as transparent black, so a new cell fully replaces the old one and
// no erase is needed before printing over text.
void scene_fonttext_put_glyph(int x0, int y0, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= FONTTEXT_MENU_GLYPHS) return;
  const RgbaBuffer main = {main_buffer, 1024, 1024};
  for (int i = 0; i < 16; i++)
    for (int j = 0; j < 16; j++) {
      int column = x0 + x + j;
      // With text starting at 161, the cell of text column 34 covers 705 to 720, so its last pixel
      // column is dropped here.
      if (column >= 720) continue;
      if (fonttext_data->menu_font[i * FONTTEXT_MENU_PITCH + glyph * 16 + j])
        rgba_put(main, column, y0 + y + i, 170, 136, 153, 255);
      else
        rgba_put(main, column, y0 + y + i, 0, 0, 0, 0);
    }
}

void scene_fonttext_print_page(int page) {
  if (page < 0 || page >= fonttext_data->page_count) return;
  const char* text = fonttext_data->pages + page * FONTTEXT_PAGE_SIZE;
  for (int r = 0; r < FONTTEXT_PAGE_ROWS; r++)
    for (int c = 0; c < FONTTEXT_PAGE_COLUMNS; c++)
      scene_fonttext_put_glyph(TEXT_X, FONTTEXT_TEXT_ROW, 16 * c, 22 * r, menu_glyph(text[FONTTEXT_PAGE_COLUMNS * r + c]));
  main_dirty = 1;
}

void scene_fonttext_toggle_option(int option) {
  // Toggles take precedence: F6 and F7 reach the number code below only when option_count is
  // smaller than their option numbers 6 and 7.
  if (option >= 1 && option <= fonttext_data->option_count) {
    int& state = option_states[option - 1];
    state = !state;
    print_field(fonttext_data->option_row + option, state ? "ON " : "OFF");
    return;
  }
  // Row 0 means the title has no number option, so row 0 can't be used to show one.
  if (!fonttext_data->number_row) return;
  const int key = option + 0x6F;
  // The number stays within 1 to 4. F6 at 4 or F7 at 1 passes all three tests without a change and
  // just prints the same value again.
  if (key == VK_F6_CODE && number_option < 4) number_option++;
  else if (key == VK_F7_CODE && number_option > 1) number_option--;
  else if (key != VK_F6_CODE && key != VK_F7_CODE) return;
  // "  N": three characters and the terminator, in a field of their own size.
  char field[4];
  snprintf(field, sizeof field, "  %1d", number_option);
  print_field(fonttext_data->number_row, field);
}

void scene_fonttext_key(int key) {
  if (fonttext_data->menu_gated && !menu_active) return;
  if (key < VK_F1_CODE || key > VK_F7_CODE) return;
  scene_fonttext_toggle_option(key - 0x6F);
}

void scene_fonttext_left_press() {
  if (!fonttext_data->menu_gated || !menu_active) return;
  menu_active = 0;
  menu_left = 1;
  scene_fonttext_print_page(1);
}

}  // namespace fonttext
