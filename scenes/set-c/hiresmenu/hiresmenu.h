// The single-page trainer option menu in the high-resolution look: a page of
// up to 80 columns drawn one to one across and doubled down, white with a
// black drop shadow on dark blue, two red markers bracketing the selected
// line. The left button switches the option on (or raises its counter), the
// right button switches it off (or lowers it); Space or Escape ends.
#pragma once

#include "menucore.h"
#include "scene_common.h"
#include "shell.h"

namespace hiresmenu {

using namespace menucore;

constexpr int BUFFER_WIDTH = 1024, MARKER_ROW = 256, UPLOAD_ROWS = 264;
constexpr int FONT_GLYPHS = 86, MAX_ROWS = 5;
constexpr int MENU_TOP = 160, ROW_HEIGHT = 8, FIELD_X = 424;

struct HiresMenuTitle {
  const char* name;
  const char* text;            // one page: '%' ends a line, '@' the page
  int text_size;
  const unsigned char* font;   // 86 glyphs of 8 x 8 side by side, 688 bytes a row
  const unsigned char* markers;  // two 8 x 8 bitmaps side by side: 8 rows of 16 digits '0'/'1'
  int option_count;
  int max[MAX_ROWS];
  int default_value[MAX_ROWS];
  int min_value[MAX_ROWS];
  int last_row;              // the row pick's last row (0: always the first)
  int text_rows;             // 230, or 220 (a 440-pixel quad)
  int marker_x;              // the markers' quad from centre_x + this, 272 wide
  const unsigned char* module;  // the XM module; null: silent
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const HiresMenuTitle* title;
extern unsigned char text_pixels[BUFFER_WIDTH * BUFFER_WIDTH * 4];
extern const RgbaBuffer text_buffer;
extern int texture_dirty;
extern const MenuForm HIRESMENU_FORM;  // " ON" / "OFF", counters "%03d", up only switches on

// Glyph number of c: the specials through their table, then code - 48 below
// 15, else code - 51; -1 for what lies outside the font.
int scene_menu_glyph_index(char c);
void scene_put_glyph(int x0, int y0, int x, int y, int glyph);
void scene_print_page();
void scene_menu_build_markers();
void scene_menu_draw_option_state();
void scene_menu_pick_row();
void scene_menu_message(UINT message, WPARAM wparam, LPARAM lparam);
int scene_space_test();
void scene_hiresmenu_reset(const HiresMenuTitle* t);
void scene_init();
int scene_draw();
int hiresmenu_title_main(const HiresMenuTitle* t);

}  // namespace hiresmenu
