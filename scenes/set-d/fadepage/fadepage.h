// Faded text pages: a group picture at the top of the old 320 x 256 screen and
// below it a page of 40-column text in an 8 x 8 font, faded in from dark in
// sixteen steps through a grey mask over fixed colours per text row, then held;
// the two-page members fade the other page in after each hold, one member adds
// a trainer menu page. The old screen is one 640 x 512 quad. No music.
#pragma once

#include "shell.h"

namespace fadepage {

constexpr int FADEPAGE_BUFFER_WIDTH = 512;  // text_buffer row, pixels
constexpr int FADEPAGE_BUFFER_ROWS = 512;
constexpr int FADEPAGE_COLUMNS = 40;
constexpr int FADEPAGE_LINE_PITCH = 10;    // glyph height + 2
constexpr int FADEPAGE_COLOUR_ROWS = 201;  // rows of the text area the mask colours
constexpr int FADEPAGE_HOLD = 350;         // fade_hold once a page is at full brightness
constexpr double FADEPAGE_HOLD_SECONDS = 7.0;
constexpr int FADEPAGE_MENU_PAGE = 2;
constexpr int FADEPAGE_OPTIONS = 4;

// How a member differs from the core form.
enum FadePageForm {
  FADEPAGE_CORE,    // unset glyph pixels and empty picture pixels dark blue (0, 0, 17)
  FADEPAGE_MENU,    // as the core, (0, 0, 34), plus the trainer menu page on Space and F1..F4
  FADEPAGE_FROZEN,  // unset pixels left alone, picture opaque, frozen once at full brightness
};

// One member: its text, font, picture, colours and form.
struct FadePageData {
  FadePageForm form;
  int lines;                      // lines a page
  int base_row, full_base_row;    // text_base_row windowed / full screen
  const char* text;               // pages of lines x 40 characters, back to back
  int text_size;                  // bytes of text
  int page_table[3];              // the text page each page_index shows
  int switching;                  // 1: one page; 2: the two pages alternate after each hold
  int hold_timer;                 // the main loop ends each hold after 7.0 s
  const unsigned char* row_colours;  // R, G, B a row of the text area
  int row_colour_count;
  const unsigned char* picture;   // 320 words a row: red, green, blue, unused; null: none
  int picture_rows;               // rows of the picture data
  int picture_placed_rows, picture_top;  // rows converted, and the buffer row they start at
  const unsigned char* font;      // 8 x 8 glyphs, glyph n at 64 n; glyph = code - 32
  int font_glyphs;
};

// The scene's state (FadePageState).
struct FadePageState {
  int page_index;
  int fade_step;
  int fade_hold;
  int hold_restart;
  int advance;
  int print_counter;
  int level;  // the grey level of the last print step
  // The trainer menu page.
  int menu_shown;
  int options[FADEPAGE_OPTIONS + 1];  // index 1..4
  int number_choice;                  // 0..3
  int last_option;
};

extern const FadePageData* fadepage_data;
extern FadePageState fadepage_state;
extern int text_base_row;
extern int picture_convert;
extern unsigned char text_buffer[FADEPAGE_BUFFER_WIDTH * FADEPAGE_BUFFER_ROWS * 4];
extern const int fade_levels[32];

// Starts the scene on the member's data: state, geometry and texture.
void scene_init();
int scene_draw();
void scene_fadepage_tick();
void scene_fadepage_print_step();
void scene_fadepage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
void scene_fadepage_convert_picture();
void scene_fadepage_toggle_option(int n);
// The state of a fresh start (also for the tests).
void scene_fadepage_reset(const FadePageData* data);

// The main loop's hold timer: restarts on hold_restart, ends the hold after 7.0 s.
void fadepage_hold_timer_step();
// The whole program of a member. Returns the exit code.
int fadepage_title_main(const FadePageData* data);

}  // namespace fadepage
