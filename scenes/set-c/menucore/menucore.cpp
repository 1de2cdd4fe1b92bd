// The option table and its operations.
#include "menucore.h"

#include <cstdio>

namespace menucore {

// Keeps a menu's option rows in parallel arrays indexed by row and carries out the changes to
// them. menu_reset has to run first, since the row operations do nothing while form is null. Each
// operation checks the row, notes it in menu_edit_row, changes the value and then calls the form's
// draw_state, which takes no argument and so depends on menu_edit_row being set beforehand.
int option_count = 0;
int option_max[MAX_OPTIONS];
int option_value[MAX_OPTIONS];
int option_default[MAX_OPTIONS];
int option_min[MAX_OPTIONS];
int option_on[MAX_OPTIONS];
char option_text[MAX_OPTIONS][8];
const char* value_text[MAX_OPTIONS];

int menu_row = 0, menu_edit_row = 0, menu_active = 1, page_index = 0, scene_exit_requested = 0, menu_button_held = 0;
FrameTimer menu_repeat_timer;

static const MenuForm* form = nullptr;
static const char EMPTY[] = "";

static int row_ok(int row) { return form && row >= 0 && row < option_count; }

// A counter's text; the buffer holds any int the format can give, and the
// field shows its first three characters.
static void write_value(int row) {
  std::snprintf(option_text[row], sizeof option_text[row], form->counter_format, option_value[row]);
  value_text[row] = option_text[row];
}

// Fixed lines have no state to redraw, and a form may leave draw_state null.
static void draw(int row) {
  if (option_max[row] >= 0 && form->draw_state) form->draw_state();
}

void menu_reset(const MenuForm* f, int count, const int* max, const int* defaults, const int* minimums) {
  form = f;
  option_count = count < 0 ? 0 : count > MAX_OPTIONS ? MAX_OPTIONS : count;
  for (int r = 0; r < MAX_OPTIONS; r++) {
    bool used = r < option_count;
    option_max[r] = used ? max[r] : -1;
    option_default[r] = used && defaults ? defaults[r] : 0;
    option_min[r] = used && minimums ? minimums[r] : 0;
    option_value[r] = option_default[r];
    option_on[r] = 0;
    option_text[r][0] = 0;
    // A counter's EMPTY is replaced by write_value just below; fixed and unused rows, both with a
    // negative maximum, keep it.
    value_text[r] = option_max[r] == 0 ? f->off_word : EMPTY;
    if (option_max[r] > 0) write_value(r);
  }
  menu_row = menu_edit_row = 0;
  menu_active = 1;
  page_index = 0;
  scene_exit_requested = 0;
  menu_button_held = 0;
}

const char* menu_state_text(int row) {
  if (!row_ok(row)) return EMPTY;
  if (option_max[row] != 0) return value_text[row];
  return option_on[row] ? form->on_word : form->off_word;
}

// With top 40 and height 16, a cursor at 75 gives 35 / 16 = row 2, and one at 10 gives -1, which
// is raised to 0.
int menu_pick_row(int cursor_y, int top, int height, int last) {
  int row = height > 0 ? (cursor_y - top) / height : 0;
  if (row < 0) row = 0;
  if (row > last) row = last;
  return row;
}

void scene_menu_option_up(int row) {
  if (!row_ok(row)) return;
  menu_edit_row = row;
  int max = option_max[row];
  if (max == 0) {
    option_on[row] = form->up_switches_on ? 1 : !option_on[row];
  } else if (max > 0) {
    // At value 5 of maximum 5 a wrapping counter goes to 1, whatever its minimum; without wrapping
    // it stays at 5.
    if (option_value[row] < max)
      option_value[row]++;
    else if (form->counter_wraps)
      option_value[row] = 1;
    write_value(row);
  }
  draw(row);
}

void scene_menu_option_down(int row) {
  if (!row_ok(row)) return;
  menu_edit_row = row;
  int max = option_max[row];
  if (max == 0) {
    option_on[row] = 0;
  } else if (max > 0) {
    if (option_value[row] > option_min[row]) option_value[row]--;
    write_value(row);
  }
  draw(row);
}

void scene_menu_option_reset(int row) {
  if (!row_ok(row)) return;
  menu_edit_row = row;
  option_value[row] = option_default[row];
  if (option_max[row] > 0) write_value(row);
  draw(row);
}

}  // namespace menucore
