// Option text pages: one hi-res page of 80-column text in an 8 x 8 font with a
// one-pixel drop shadow over a violet band; the function keys flip the
// trainer options on its lines ("On " / "Off" redrawn in place), and one
// member changes a three-digit number with the arrow keys. The info-screen
// members add a third band mark and the group logo (320 x 70, doubled) below
// the page. Silent.
#pragma once

#include "shell.h"

namespace optpage {

constexpr int OPTPAGE_BUFFER_WIDTH = 1024;  // text_buffer row, pixels
constexpr int OPTPAGE_BUFFER_ROWS = 1024;
constexpr int OPTPAGE_COLUMNS = 80;
constexpr int OPTPAGE_LINE_PITCH = 9;  // glyph height + 1
constexpr int OPTPAGE_UPLOAD_ROWS = 272;
constexpr int OPTPAGE_MAX_OPTIONS = 5;
constexpr int OPTPAGE_LOGO_WIDTH = 320, OPTPAGE_LOGO_HEIGHT = 70;
constexpr int OPTPAGE_LOGO_BUFFER_WIDTH = 512;
constexpr int OPTPAGE_LOGO_ROW = 183;  // the logo quad's top is band_top + 2 x this

// One member: its page, font, options and geometry.
struct OptPageData {
  int lines;                  // 20 or 24
  const char* text;           // lines x 80 characters
  int text_size;
  const unsigned char* font;  // 8 x 8 glyphs, glyph n at 64 n; glyph = code - 32
  int font_glyphs;
  int option_count;           // F1 up to this key
  int value_column;           // first of the three value columns
  int number_max;             // 0: no number; else the arrows change it from 1 to this
  int band_mark_2;            // 360 or 510
  int centre_x, full_centre_x;
  int windowed_width, windowed_height, full_width, full_height;
  const char* question_caption;  // of the "Start FullScreen ?" box; null: the start-up dialog
  int option_line, full_option_line;  // 8 / 10, or 9 / 11 on the info screen
  // The info screen: the third band mark (0: none) and the logo, 320 x 70 words
  // of red, green, blue and an unused byte (null: none).
  int band_mark_3;
  const unsigned char* logo;
};

// The page geometry and option state.
struct OptPageState {
  int band_top, text_offset, option_line, option_row_adjust;
  int options[OPTPAGE_MAX_OPTIONS + 1];  // index 1..option_count
  int number;
  char number_text[8];  // "%03d" of the number, with room for its terminator
};

extern const OptPageData* optpage_data;
extern OptPageState optpage_state;
extern int texture_dirty;
extern unsigned char text_buffer[OPTPAGE_BUFFER_WIDTH * OPTPAGE_BUFFER_ROWS * 4];
extern unsigned char logo_buffer[OPTPAGE_LOGO_BUFFER_WIDTH * 512 * 4];
extern int logo_dirty;

void scene_init();
int scene_draw();
void scene_optpage_print_start();
void scene_optpage_print_page();
void scene_optpage_put_glyph(int x0, int y0, int x, int y, int n, int r, int g, int b, int clear);
void scene_optpage_set_option(int k);
void scene_optpage_draw_bands();
void scene_info_convert_logo();
void scene_info_draw_logo();
// The state of a fresh start for the current window (also for the tests).
void scene_optpage_reset(const OptPageData* data);

// The window procedure of the members: their keys to the option writer.
LRESULT CALLBACK optpage_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The whole program of a member. Returns the exit code.
int optpage_title_main(const OptPageData* data);

}  // namespace optpage
