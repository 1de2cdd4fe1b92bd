// The one-page trainer option menu in a fading window: the screen fades in at
// the start and out when the last row is picked, then the program ends. A
// window band between two grey lines holds a one-bit picture and the option
// text, the row under the mouse shows tinted, and a stencilled scroller runs
// near the bottom. The left button switches the row under the mouse.
#pragma once

#include "menucore.h"
#include "menukit.h"
#include "shell.h"

namespace fadewindow {

using namespace menucore;

constexpr int OPTION_ROWS = 6, COUNTER_ROW = 3;
constexpr int MENU_TOP = 67, PAGE_TOP = 27, SCROLL_ROW = 228;
constexpr int SPRITE_HEIGHT = 5;

// How the band colours come from the five levels (line grey, outer red-green
// and blue, inner red-green and blue): grey-blue, yellowish or greenish.
enum BandOrder { BANDS_BLUE, BANDS_YELLOW, BANDS_GREEN };

struct FadeWindowTitle {
  const char* name;
  const char* text;              // one page: '~' or '^' ends a line, '@' the page
  int text_size;
  menukit::GlyphStrip font;      // 8 x 7 glyphs in 16-pixel cells, glyph = code - 32, 944 wide
  const unsigned char* picture;  // 320 x 256, non-zero = set
  const unsigned char* sprite;   // sprite_width x 5, non-zero = set
  int sprite_width, sprite_x;    // 23 at column 297, or 46 at column 274
  int menu;                      // 0: a plain page, any click fades out (no rows, highlight or scroller)
  int reach, leave_row;          // rows 0..reach - 1 by the mouse; further down the leave row
  const MenuForm* form;          // the option operation (counters wrapping, or toggles only)
  BandOrder bands;
  unsigned char picture_inner[3], picture_outer[3];
  const unsigned char* stencil;  // 7 x 320, 1 = show
  const char* scroll_text;
  int scroll_length;
  int max[OPTION_ROWS];
  int default_value[OPTION_ROWS];
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;   // the picture start-up dialog's tune; null: the plain dialog
  int jingle_size;
};

extern const FadeWindowTitle* title;

extern unsigned char text_pixels[512 * 512 * 4], scroll_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer, scroll_buffer;
extern int texture_dirty;
extern menukit::MaskScroller scroller;
extern int roll;  // 0 in a window, 7 in full screen: the layout 14 pixels higher

// The five fade levels and their targets: line grey (also the quads' alpha),
// outer band red-green and blue, inner band red-green and blue.
constexpr int LEVELS = 5;
extern float levels[LEVELS];
extern const float LEVEL_TARGETS[LEVELS];
extern int fading_in, fading_out, fade_done;
extern const MenuForm FADEWINDOW_FORM;  // "YEP" / "NOP", counters "%03d " starting again at 1
extern const MenuForm FADEWINDOW_TOGGLE_FORM;  // "YEP" / "NOP", counters "%02d " held at their maximum

void scene_fadewindow_reset(const FadeWindowTitle* t);
void scene_print_page();
void scene_menu_draw_option_state();
// The row the mouse picks: below the reach the row, else the leave row.
int scene_fade_row(int cursor_y);
// The frame's first step: the fades, then the row under the mouse.
void scene_fade_step();
void scene_menu_message(UINT message, WPARAM wparam, LPARAM lparam);
int scene_menu_exit_test();
void scene_init();
int scene_draw();
int fadewindow_title_main(const FadeWindowTitle* t);

}  // namespace fadewindow
