// The option table of the mouse trainer menus and its operations: one row per
// option line (a toggle, a counter up to its maximum, or a fixed line), the
// row under the mouse, the page and exit flags, and the held button's repeat
// timer. Each menu family gives the words, the counter's text, what a counter
// does past its maximum and the writer of its state field (MenuForm).
#pragma once

#include "shell.h"

namespace menucore {

constexpr int MAX_OPTIONS = 24;

struct MenuForm {
  const char* on_word;         // three characters: "ON ", "YO ", "YEP", " ON"
  const char* off_word;        // "OFF", "NO ", "NOP"
  const char* counter_format;  // printf form of a counter: "%03d", "%02d ", "%03d "
  int counter_wraps;           // 1: past its maximum a counter starts again at 1
  int up_switches_on;          // 1: the up operation switches a toggle on rather than flipping it
  void (*draw_state)();        // redraws the state field of menu_edit_row
};

// The rows, parallel arrays: max 0 toggle, > 0 counter up to max, < 0 fixed line.
extern int option_count;
extern int option_max[MAX_OPTIONS];
extern int option_value[MAX_OPTIONS];
extern int option_default[MAX_OPTIONS];
extern int option_min[MAX_OPTIONS];
extern int option_on[MAX_OPTIONS];
extern char option_text[MAX_OPTIONS][8];  // a counter's printed value
extern const char* value_text[MAX_OPTIONS];

extern int menu_row, menu_edit_row, menu_active, page_index, scene_exit_requested, menu_button_held;
extern FrameTimer menu_repeat_timer;

// The table from a menu's rows (count at most MAX_OPTIONS; defaults and
// minimums may be null for 0): values at their defaults, toggles off, and the
// menu state back to its start.
void menu_reset(const MenuForm* form, int count, const int* max, const int* defaults, const int* minimums);

// The text a row's state field shows: a counter's value, or the on or off word.
const char* menu_state_text(int row);

// The row a client y selects: (y - top) / height toward zero, held to 0..last.
int menu_pick_row(int cursor_y, int top, int height, int last);

// The operations; each redraws the row's field unless it is a fixed line, and
// rows outside the table are left alone.
void scene_menu_option_up(int row);     // toggle (or switch on), counter + 1
void scene_menu_option_down(int row);   // switch off, counter - 1 down to its minimum
void scene_menu_option_reset(int row);  // counter back to its default

}  // namespace menucore
