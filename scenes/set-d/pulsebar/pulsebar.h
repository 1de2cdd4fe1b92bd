// An eleven-row trainer menu page doubled to 640 x 512, its lines coloured by
// per-line colour sets, an emblem in its lower right corner, thin purple-blue
// bands at the top and bottom of the screen, and a full-width bar behind the
// row under the mouse whose blue level pulses. Eight rows are on/off options,
// one a counter from 1 to 62; the last row opens the information page, where
// a left click ends the program. Held buttons repeat every 0.3 s.
#pragma once

#include "menucore.h"
#include "menukit.h"
#include "scene_common.h"
#include "shell.h"

namespace pulsebar {

using namespace menucore;

constexpr int ROWS = 11, LEAVE_ROW = 10, MENU_TOP = 80, LINES = 26, SETS = 4, COPPER_ENTRIES = 9;
constexpr int EMBLEM_WIDTH = 31, EMBLEM_HEIGHT = 16;

struct PulseBarTitle {
  const char* name;
  const char* text;              // two pages: '~' ends a line, '^' a page
  int text_size;
  const unsigned char* font;     // 59 glyphs of 8 x 7, colour numbers 1..7, 472 bytes a row
  unsigned char sets[SETS][7][3];         // palette: colour c of set s
  unsigned char line_sets[2][LINES];      // each page's lines' sets
  int max[ROWS];
  int default_value[ROWS];
  int min_value[ROWS];
  const unsigned char* emblem;   // 31 x 16 palette indexes, 0 transparent
  const unsigned char* emblem_palette;
  int emblem_colours;
  menukit::CopperEntry copper[COPPER_ENTRIES];
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const PulseBarTitle* title;
extern unsigned char text_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer;
extern int texture_dirty, leave, left_held, right_held;
extern float bar_phase;
extern const unsigned char BAR_PULSE[31];
extern const MenuForm PULSEBAR_FORM;

void scene_pulsebar_put_glyph(int x, int y, int glyph, int line);
void scene_pulsebar_print_page();
void scene_pulsebar_build();
void scene_pulsebar_draw_option_state();
void scene_pulsebar_pick_row();
// The main loop's share: both held buttons' repeat.
void scene_pulsebar_repeat();
LRESULT CALLBACK scene_pulsebar_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void scene_pulsebar_reset(const PulseBarTitle* t);
void scene_init();
int scene_draw();
int pulsebar_title_main(const PulseBarTitle* t);

}  // namespace pulsebar
