// Wiped picture pages: a paletted logo at the top of the old 320 x 256 screen,
// a 22-row picture strip near the bottom and a 40-column text page between
// them, tinted in from black; a click (or a key) slides every character out of
// its cell in eight steps, fades the pictures out and ends the title. One
// member has two pages chosen with the mouse buttons. Silent.
#pragma once

#include "shell.h"

namespace wipepage {

constexpr int WIPEPAGE_BUFFER_WIDTH = 512;
constexpr int WIPEPAGE_BUFFER_ROWS = 512;
constexpr int WIPEPAGE_COLUMNS = 40;
constexpr int WIPEPAGE_LINE_PITCH = 10;
constexpr int WIPEPAGE_PICTURE_ROWS = 90;
constexpr int WIPEPAGE_STRIP_ROWS = 22;
constexpr int WIPEPAGE_PICTURE_X = 13;  // buffer column of the picture's left edge
constexpr double WIPEPAGE_STEP_SECONDS = 0.05;

// What a member's window procedure turns into requests.
enum WipePageInput {
  WIPEPAGE_INPUT_BUTTONS,        // left or right button: exit request
  WIPEPAGE_INPUT_LEFT,           // left button: exit request
  WIPEPAGE_INPUT_LEFT_F1_F2,     // left button, F1 or F2: exit request
  WIPEPAGE_INPUT_TWO_PAGES,      // left: page 1, right: page 0, Space: exit request
};

struct WipePageData {
  int lines;
  const char* text;  // pages of lines x 40 characters
  int text_size;
  int pages;         // 1, or 2 in the two-page member
  const unsigned char* font;  // 8 x 8 glyphs, glyph n at 64 n; glyph = code - 32
  int font_glyphs;
  // One picture (strip == null): the top rows then the 22 strip rows, from a
  // start row (full_start_row in full screen); two pictures: 90 rows and the strip.
  const unsigned char* picture;
  int picture_data_rows;
  const unsigned char* strip;
  const unsigned char* palette;  // 3-byte colours
  int palette_colours;
  int full_picture_rows, full_start_row;  // the one-picture layout in full screen
  int base_row, full_base_row;
  WipePageInput input;
  int blue_clear;  // clear colour (0, 0, 0.065) instead of black
};

struct WipePageState {
  int tint_running, tint_index;
  unsigned char tint_colour[3];
  int step_wait, step_restart;
  int exit_request, scene_done;
  int glyph_columns;
  float page_alpha;
  int upload;
  int page_index, page1_request, page0_request;
};

extern const WipePageData* wipepage_data;
extern WipePageState wipepage_state;
extern int picture_rows, strip_row, text_base_row;
extern unsigned char text_buffer[WIPEPAGE_BUFFER_WIDTH * WIPEPAGE_BUFFER_ROWS * 4];
extern const unsigned char tint_sequence[8][3];

void scene_init();
int scene_draw();
void scene_wipepage_step();
void scene_wipepage_print_page();
void scene_wipepage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
void scene_wipepage_convert_picture();
// The state and geometry of a fresh start for the current window (also for the tests).
void scene_wipepage_reset(const WipePageData* data);

// The main loop's step timer and end test, and the members' window procedure.
void wipepage_step_timer();
int wipepage_end_test();
LRESULT CALLBACK wipepage_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int wipepage_title_main(const WipePageData* data);

}  // namespace wipepage
