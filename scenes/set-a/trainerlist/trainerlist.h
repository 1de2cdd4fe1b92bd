// The trainer list: a 12-line option page (a heading, ten options with their
// "YES" / " NO" words, a start line) over three layers of moving stars
// between rainbow lines, a highlight bar drifting under the line the mouse
// points at, and a one-line scroller at the top. The left button switches the
// chosen option off, the right button on; either on the start line ends the
// program.
#pragma once

#include "shell.h"

namespace trainerlist {

constexpr int LIST_LINES = 12, LIST_COLUMNS = 40, LIST_OPTIONS = 10;
constexpr int LIST_TEXT_BUFFER_WIDTH = 1024;
constexpr int LIST_SCROLL_BUFFER_WIDTH = 512;
constexpr int LIST_FONT_GLYPHS = 60, LIST_FONT_ROW = 960, LIST_FONT_ROWS = 16;  // 16-pixel cells, glyphs 12 wide
constexpr int LIST_STRIP_WIDTH = 368, LIST_STRIP_ROWS = 22, LIST_STRIP_SHOWN = 352;
constexpr int LIST_STAR_COUNT = 72;
constexpr int LIST_RAINBOW = 46, LIST_HIGHLIGHT = 31;
constexpr float LIST_PAUSE_SECONDS = 2.0f;

struct ListData {
  const char* page;            // 12 x 40
  const char* scroll_text;     // 'a' pauses
  int scroll_length;           // characters; the text restarts at length - 1
  const unsigned char* font;   // 960 x 16 palette indexes, 0 transparent
  const unsigned char* palette;  // 3-byte colours
  int palette_entries;
};
extern const ListData* list_data;

// Sizes derived from the window at start.
struct ListLayout {
  float scale;
  int unit;                  // segment width u + 15
  int y0, y1, y2, y3, text_top, row_height;
  int star_x_range, star_y_range;
  int text_quad_width, text_quad_height, scroll_quad_height;
};
extern ListLayout list_layout;

struct ListStar {
  float x, y;
  int speed;
};
extern ListStar list_stars[LIST_STAR_COUNT];

struct ListState {
  int option_on[LIST_OPTIONS + 1];  // 1..10
  int selection;                    // 0..10
  float bar_x;
  int bar_direction;
  int rerender, dirty, quit;
  int mouse_x, mouse_y;
};
extern ListState list;

struct ListScroll {
  unsigned char strip[LIST_STRIP_ROWS][LIST_STRIP_WIDTH];
  int position, counter, paused, pause_counter, pause_wait;
  float step_timer;
};
extern ListScroll list_scroll;
extern FrameTimer pause_timer;

extern unsigned char list_text_buffer[LIST_TEXT_BUFFER_WIDTH * 1024 * 4];
extern unsigned char list_scroll_buffer[LIST_SCROLL_BUFFER_WIDTH * 512 * 4];
extern unsigned char rainbow[LIST_RAINBOW][3];
extern unsigned char highlight[LIST_HIGHLIGHT][3];

void scene_init();
int scene_draw();
void scene_list_reset();                   // start state (also used by the tests)
void scene_list_layout(int width, int full_screen);
void scene_list_colour_tables();
void scene_list_stars_init();
int scene_list_selection();                // the line under the mouse, 0..10
void scene_list_draw_lines();
void scene_list_stars_draw();
void scene_list_render_text();             // re-render and word updates into the text buffer
void scene_list_put_glyph(int x, int y, int glyph, int line);
void scene_list_scroll_step();
void scene_list_scroll_frame();            // the frame's steps by the fast flag
void scene_list_pause_timer();             // the main loop's end of a pause
int scene_list_quit();
LRESULT CALLBACK scene_list_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

int list_title_main(const ListData* data);

}  // namespace trainerlist
