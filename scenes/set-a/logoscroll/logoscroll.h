// The logo scroll scene: a wide paletted logo fades in over a background that
// fades from black to a soft green-grey; then a band opens at the bottom with
// two lines of scrolling colour segments around a scroller of 32 x 32
// letters, and a text window at the right types three pages in turn, each
// letter rolling into its cell row by row. A left click starts a closing fade
// after which the program ends.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace logoscroll {

constexpr int LOGO_WIDTH = 640, LOGO_HEIGHT = 152;
constexpr int BIG_GLYPH = 32, BIG_GLYPHS = 60, BIG_SHEET_WIDTH = BIG_GLYPH * BIG_GLYPHS;  // 1920
constexpr int STRIP_WIDTH = 400, STRIP_SHOWN = 368;
constexpr int TYPER_COLUMNS = 28, TYPER_LINES = 17, TYPER_PAGE = TYPER_COLUMNS * TYPER_LINES;  // 476
constexpr int TYPER_PAGES = 3;
constexpr int BAR_COLOURS = 59, BAR_LIST = 60;
constexpr float PAGE_WAIT_SECONDS = 4.0f;

struct LogoScrollTitle {
  const unsigned char* logo;          // 640 x 152 colour indices, 0 transparent
  const unsigned char* logo_palette;  // 3 bytes an entry
  int logo_colours;
  const unsigned char* big_font;      // sheet 1920 x 32 of colour indices, glyph = character - 32
  const unsigned char* big_palette;
  int big_colours;
  const char* scroll_text;
  int scroll_length;
  const unsigned char* small_font;    // 8 x 8 glyphs side by side, colour indices, glyph = code - 32
  int small_glyphs;
  const unsigned char* small_palette;
  int small_colours;
  const char* pages;                  // three pages of 476 characters
};
extern const LogoScrollTitle* title;

extern unsigned char typer_buffer[256 * 256 * 4];
extern unsigned char logo_buffer[1024 * 1024 * 4];
extern unsigned char bar_table[BAR_COLOURS][3];

// Scene state.
extern float background_rb, background_g, logo_alpha, scroller_alpha, typer_alpha;
extern int opening, scroller_on, closing, quit_flag, logo_uploads;
extern unsigned char strip[BIG_GLYPH][STRIP_WIDTH];
extern int column_countdown, text_position;
extern float scroll_countdown;
extern unsigned char top_list[BAR_LIST][3], bottom_list[BAR_LIST][3];
extern float bar_countdown;
extern int bar_index;
extern int typer_page, typer_position, typer_column, typer_line, row_step, roll_down;
extern int page_wait, typer_uploads;
extern float typer_countdown, typer_reload;
extern FrameTimer page_timer;
extern int scroller_x, bar_y1, bar_y2;

void scene_init();
int scene_draw();

void scene_logoscroll_reset();
void scene_logoscroll_layout();
void scene_logoscroll_build_table();
void scene_logoscroll_expand_logo();
void scene_logoscroll_move_bars(float step);
void scene_logoscroll_scroll_step();
void scene_logoscroll_scroller(float step);  // steps and the work buffer
void scene_logoscroll_schedule_typer(float step);
void scene_logoscroll_typer_step();
void scene_logoscroll_fades(float step);     // opening or closing

void scene_logoscroll_loop_timers();
int scene_logoscroll_end_test();
LRESULT CALLBACK scene_logoscroll_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

int logoscroll_title_main(const LogoScrollTitle* data);

}  // namespace logoscroll
