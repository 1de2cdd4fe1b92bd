// The THX trainer menu: a 320 x 104 paletted picture above an 80-column text
// page with one option line ("ON " / "OFF"), grey bands near the bottom with
// a one-colour 8 x 8 scroller through them, and the title's THX tune. The
// left button toggles the option on the menu page, the right button shows the
// information page, and the left button there ends the title.
#pragma once

#include "shell.h"

namespace thxmenu {

constexpr int THXMENU_BUFFER_WIDTH = 1024;
constexpr int THXMENU_PICTURE_WIDTH = 320, THXMENU_PICTURE_HEIGHT = 104;
constexpr int THXMENU_TEXT_BASE = 116;
constexpr int THXMENU_MENU_TOP = 132;  // the option line: text base + 16
constexpr int THXMENU_STATE_COLUMN = 472;
constexpr int THXMENU_ROWS = 2;
constexpr int THXMENU_STRIP_WIDTH = 744, THXMENU_STRIP_SHOWN = 736, THXMENU_STRIP_ROWS = 8;
constexpr int THXMENU_SCROLL_ROW = 237;
constexpr int THXMENU_SCROLL_PAUSE_UNITS = 300;  // of 0.02 s
constexpr int THXMENU_BANDS = 5;

// The title's data.
struct ThxMenuTitle {
  const unsigned char* picture;  // 320 x 104 palette indexes, 0 transparent
  const unsigned char* palette;  // 3-byte RGB entries
  int palette_entries;           // indexes from this on are not drawn
  const unsigned char* page_font;    // 8 x 8 glyphs side by side (8 x glyphs bytes a row), glyph = code - 32
  int page_glyphs;
  const unsigned char* scroll_font;  // the same form
  int scroll_glyphs;
  const char* pages;                 // page 0 the menu, page 1 the information page; '~' ends a line, '@' a page
  const char* scroll_text;           // one '@' pauses the scroller
  int scroll_length;                 // the text's characters plus one
  const unsigned char* tune;
  int tune_size;
};
extern const ThxMenuTitle* thxmenu_title;

// ---------------------------------------------------------------- buffers and state

extern unsigned char text_buffer[THXMENU_BUFFER_WIDTH * 1024 * 4];
extern unsigned char scroll_buffer[THXMENU_BUFFER_WIDTH * 1024 * 4];
extern unsigned char scroll_strip[THXMENU_STRIP_ROWS][THXMENU_STRIP_WIDTH];
extern int texture_dirty;

// The option table, by row: max 0 a toggle, max > 0 a counter, -1 a fixed line.
struct MenuOption {
  int max[THXMENU_ROWS];
  char value_text[THXMENU_ROWS][4];
  int on[THXMENU_ROWS];
  int value[THXMENU_ROWS];
};
extern MenuOption menu_option;
extern int menu_active, page_index, menu_row, menu_edit_row, scene_exit_requested;
extern int cursor_x, cursor_y;
extern int picture_start_row;  // s: 0, or 10 in full screen
extern int text_split_row;     // 116, or 106 in full screen
extern int scroll_x;

struct ThxScroller {
  int position, countdown, glyph_width;
  int scroll_paused;
  float timed_countdown;
};
extern ThxScroller scroller;
extern FrameTimer scroll_timer;

// ---------------------------------------------------------------- scene

void scene_thxmenu_reset(const ThxMenuTitle* title);  // the state a title starts with
void scene_init();
int scene_draw();

void scene_thxmenu_picture_to_rgba();
void scene_thxmenu_put_glyph(int x, int y, int glyph);
void scene_print_page();
void scene_menu_option_up(int row);
void scene_menu_draw_option_state();
void scene_thxmenu_pick_row();
void scene_thxmenu_scroll_step();
void scene_thxmenu_update_scroller();
void scene_thxmenu_strip_to_rgba();

// The main loop's scroller pause, run before each frame.
void scene_thxmenu_scroll_pause();
LRESULT CALLBACK scene_thxmenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

int thxmenu_title_main(const ThxMenuTitle* title);

}  // namespace thxmenu
