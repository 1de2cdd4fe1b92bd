// The red two-page trainer: a still page of 14 lines of 40 characters in
// white on an all-red screen; a left click restarts the tune with another
// start value and shows the trainer page, whose options F1 to F5 switch
// between "YES" and "NO ". A second left click, a right click, Escape or
// closing ends the program. Nothing moves: the picture changes only when a
// page or an option is redrawn.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace redpage {

constexpr int REDPAGE_LINES = 14, REDPAGE_COLUMNS = 40, REDPAGE_PAGE_SIZE = 560;
constexpr int REDPAGE_GLYPH_W = 8, REDPAGE_GLYPH_H = 13, REDPAGE_GLYPHS = 40;
constexpr int REDPAGE_TEXT_X = 4, REDPAGE_TEXT_Y = 16;
constexpr int REDPAGE_TUNE_START_BYTE = 220, REDPAGE_OPTION_START_VALUE = 41;
extern const char REDPAGE_CHARSET[];

struct RedpageData {
  const unsigned char* font;   // 40 glyphs of 8 x 13, glyph after glyph, non-zero = set
  const char* pages;           // 2 pages of 560 characters
  unsigned char* tune;         // the embedded tune, written at its start byte on the page switch
  int tune_size;
};
extern const RedpageData* redpage_data;

extern unsigned char page_buffer[512 * 512 * 4];
extern int option_states[6];  // entries 1..5
extern int page_index, menu_active, page_dirty;

void scene_redpage_init();
void scene_redpage_draw();
void scene_redpage_put_glyph(int x, int y, int dx, int dy, int glyph, int r, int g, int b);
void scene_redpage_clear();
void scene_redpage_print_page();
void scene_redpage_show_page();
void scene_redpage_toggle_option(int k);
// The state of a fresh start (the buffer, the pages, the options).
void scene_redpage_setup();
// The music part of the page switch: output closed, library shut down, the
// start value written, the tune loaded and played again.
void scene_redpage_restart_tune();
void scene_redpage_page_switch();

LRESULT CALLBACK redpage_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int redpage_win_main(const RedpageData* data);

}  // namespace redpage
