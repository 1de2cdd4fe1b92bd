// One trainer page over a picture, both doubled to 640 x 400, every text line
// coloured by the colour set its line number chooses. Two option lines carry
// an on/off word the mouse buttons change, the row under the mouse shows its
// word in the highlight colours, and the third row leaves.
#pragma once

#include "menucore.h"
#include "scene_common.h"
#include "shell.h"

namespace colourlines {

using namespace menucore;

constexpr int TEXT_LINES = 28, SETS = 6, OPTION_ROWS = 3, LEAVE_ROW = 2;
constexpr int MENU_TOP = 96, HIGHLIGHT_ROW = 200, PICTURE_ROW = 224, UPLOAD_ROWS = 424;

struct ColourLinesTitle {
  const char* name;
  const char* page;                  // '~' or '^' ends a line, '@' the page
  int page_size;
  const unsigned char* font;         // 60 glyphs of 8 x 8, values 0..3, 480 bytes a row
  const unsigned char* picture;      // 320 x 200 palette indexes, 0 transparent
  const unsigned char* palette;
  int palette_colours;
  unsigned char line_sets[TEXT_LINES];     // the colour set of each text line
  unsigned char sets[SETS][3][3];          // colours for font values 1..3
  int max[OPTION_ROWS];
  int starts_on[OPTION_ROWS];
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const ColourLinesTitle* title;
extern unsigned char text_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer;
extern int texture_dirty, leave;
extern const MenuForm COLOURLINES_FORM;  // " ON" / "OFF", up only switches on

void scene_colourlines_put_glyph(int x0, int y0, int dx, int dy, int glyph);
void scene_colourlines_print_page();
void scene_colourlines_draw_option_state();
void scene_colourlines_pick_row();
LRESULT CALLBACK scene_colourlines_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void scene_colourlines_reset(const ColourLinesTitle* t);
void scene_init();
int scene_draw();
int colourlines_title_main(const ColourLinesTitle* t);

}  // namespace colourlines
