// The trainer option menu over copper bands: white text with a black drop
// shadow over window-wide colour bands between two rows of coloured line
// segments, a small pointer that follows the mouse between the option rows,
// and a one-line scroller whose letters show through a stencil. The left
// button switches the option under the pointer, on the leave row opens the
// information page, and there ends the program.
#pragma once

#include "menucore.h"
#include "menukit.h"
#include "shell.h"

namespace coppermenu {

using namespace menucore;

constexpr int ROW_HEIGHT = 8, TEXT_TOP = 50;
constexpr int COPPER_ENTRIES = 31, SEGMENT_COLOURS = 46;

struct CopperMenuTitle {
  const char* name;
  const char* text;           // two pages: '~' ends a line, '^' a page
  int text_size;
  menukit::GlyphStrip font;   // 8 x 7 glyphs, glyph = code - 32, 472-wide strip
  const unsigned char* stencil;  // 7 x 320, 1 = show
  const char* scroll_text;
  int scroll_length;
  const unsigned char* pointer;  // pointer_width x 5 digits '0'..'3'
  int pointer_width;             // 6 or 8
  unsigned char pointer_palette[4][3];  // the pointer's colours 1..3 (entry 0 is not drawn)
  int option_count;
  int max[MAX_OPTIONS];          // 0 toggle, < 0 fixed line
  int leave_row;                 // the last row the mouse reaches; a click there leaves the menu
  int state_offset;              // the option rows and state fields start this far below the text top
  int cursor_when_active;        // 1: the cursor is stored only while the window is active
  menukit::CopperEntry copper[COPPER_ENTRIES];
  unsigned char segments[SEGMENT_COLOURS][3];
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;   // the picture start-up dialog's tune; null: the plain dialog
  int jingle_size;
};

extern const CopperMenuTitle* title;

extern unsigned char text_pixels[512 * 512 * 4], scroll_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer, scroll_buffer;
extern int texture_dirty;
extern menukit::MaskScroller scroller;
extern int pointer_offset;  // the row pick's clamped pixel offset (0 .. 8 x the leave row)
extern const char* text_pages[2];
extern const MenuForm COPPERMENU_FORM;  // "YO " / "NO ", counters "%02d "

void scene_coppermenu_reset(const CopperMenuTitle* t);
void scene_print_page();
void scene_menu_draw_option_state();
void scene_menu_pick_row();
void scene_menu_message(UINT message, WPARAM wparam, LPARAM lparam);
int scene_menu_exit_test();
// The menu top: the text top and the state-field offset.
int menu_top();
void scene_init();
int scene_draw();
int coppermenu_title_main(const CopperMenuTitle* t);

}  // namespace coppermenu
