// The yes/no menu: a 320 x 170 paletted picture at double size with 40 glints
// sparkling over fixed rows of it, 132 drifting stars and three additive
// colour bars swinging behind it, and six lines of 16 x 13 text of which
// lines 2 to 5 are menu rows. A marker follows the mouse; on rows 0 and 1 the
// left button writes "Y" and the right button "N"; a click on row 3 ends the
// title. The joystick moves the row and holds the bars. No music of its own.
#pragma once

#include "mmsystem.h"
#include "shell.h"

namespace ynmenu {

constexpr int YN_BUFFER_WIDTH = 512;
constexpr int YN_PICTURE_WIDTH = 320, YN_PICTURE_HEIGHT = 170;
constexpr int YN_GLINTS = 40, YN_GLINT_FRAMES = 33, YN_GLINT_WIDTH = 8, YN_GLINT_HEIGHT = 7;
constexpr int YN_STARS = 132;
constexpr int YN_BAR_TABLE = 256;
constexpr int YN_GLYPHS = 45, YN_GLYPH_WIDTH = 16, YN_GLYPH_HEIGHT = 13;
constexpr int YN_LINES = 6, YN_COLUMNS = 14;
constexpr int YN_TEXT_X = 48, YN_TEXT_Y = 84, YN_LINE_PITCH = 14;
constexpr int YN_MARKER_WIDTH = 8, YN_MARKER_HEIGHT = 14, YN_MARKER_COLUMN = 263;
constexpr int YN_ROWS = 4, YN_EXIT_ROW = 3;
extern const char YN_CHARSET[];  // glyph order of the font; the last, the blank, is drawn for anything else

struct GlintRecord {
  float phase;
  int y, x;
  float delay;
  int previous_x, previous_y;
};

// The title's data.
struct YnMenuTitle {
  const unsigned char* picture;  // 320 x 170 palette indexes
  const unsigned char* palette;  // 17 colours of 3 bytes
  int palette_entries;
  const unsigned char* glint_sheet;   // 33 frames of 8 x 7, frame after frame; 0 shows the picture
  const unsigned char (*glint_palette)[3];  // 5 colours
  GlintRecord glints[YN_GLINTS];      // the start of each glint
  const int* bar_table;               // 256 ints, a bump from 0 to 45 and back
  const signed char* font;            // 45 glyphs of 16 x 13 colour indexes (0 or negative clear)
  const unsigned char (*colours)[3];  // the font's and the marker's 5 colours
  const signed char* marker;          // 8 x 14 colour indexes
  const char* text;                   // 6 lines of 14 characters
  const unsigned char* jingle;        // the start-up dialog's tune
  int jingle_size;
};
extern const YnMenuTitle* yn_title;

// ---------------------------------------------------------------- state

extern unsigned char scene_buffer[YN_BUFFER_WIDTH * 512 * 4];
extern int texture_dirty;
extern GlintRecord glints[YN_GLINTS];
struct StarRecord {
  float x;
  int y;
};
extern StarRecord stars[YN_STARS];
extern float bar_phase[3];
extern int bar_base, bars_paused;
extern int menu_row, cursor_x, cursor_y, scene_exit_requested;

// ---------------------------------------------------------------- scene

void scene_ynmenu_reset(const YnMenuTitle* title);
void scene_init();
int scene_draw();

int scene_ynmenu_glyph_index(char c);
void scene_ynmenu_init_stars();
void scene_ynmenu_picture_to_rgba();
void scene_ynmenu_put_glyph(int x, int y, int glyph);
void scene_ynmenu_print_text();
void scene_ynmenu_draw_marker();
void scene_ynmenu_set_answer(int row, int left_button);
void scene_ynmenu_draw_glint(const GlintRecord& g);
void scene_ynmenu_update_glints();
void scene_ynmenu_draw_stars();
void scene_ynmenu_draw_bars();

// The main loop's joystick poll, before each frame: the first joystick's
// reading (nothing when it cannot be read) moves the row and holds the bars.
void scene_ynmenu_poll_joystick();
void scene_ynmenu_joystick_step(const JOYINFO& info);
LRESULT CALLBACK scene_ynmenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

int ynmenu_title_main(const YnMenuTitle* title);

}  // namespace ynmenu
