// The option table and its operations, the row under the mouse, the state
// field, and the menu's mouse handling with the held right button's repeat.
#include <cstdio>
#include <cstring>

#include "optmenu.h"
#include "win32.h"

namespace optmenu {

int option_max[MAX_OPTIONS];
char option_text[MAX_OPTIONS][8];
const char* value_text[MAX_OPTIONS];
int option_value[MAX_OPTIONS];
int option_default[MAX_OPTIONS];
int option_on[MAX_OPTIONS];

const char* text_pages[MAX_PAGES];
int menu_row = 0, menu_edit_row = 0, menu_active = 1, page_index = 0, scene_exit_requested = 0, menu_button_held = 0;
FrameTimer menu_repeat_timer;

static const char ON_WORD[] = "ON ", OFF_WORD[] = "OFF", EMPTY[] = "";

static int row_ok(int row) { return row >= 0 && row < title->option_count; }

// A counter's text: three digits (values are held inside 0..999 by the table's maximum).
static void write_value(int row) {
  std::snprintf(option_text[row], sizeof option_text[row], "%03d", option_value[row]);
  value_text[row] = option_text[row];
}

void scene_menu_options_reset() {
  for (int r = 0; r < MAX_OPTIONS; r++) {
    bool used = r < title->option_count;
    option_max[r] = used ? title->max[r] : -1;
    option_default[r] = used ? title->default_value[r] : 0;
    option_value[r] = option_default[r];
    option_on[r] = 0;
    option_text[r][0] = 0;
    value_text[r] = option_max[r] == 0 ? OFF_WORD : EMPTY;
    if (option_max[r] > 0) write_value(r);
  }
}

void scene_menu_pick_row() {
  int d = cursor_y - title->menu_top;
  int row = title->row_height > 0 ? d / title->row_height : 0;
  if (row < 0) row = 0;
  if (row > title->last_row) row = title->last_row;
  menu_row = row;
}

void scene_menu_draw_option_state() {
  int r = menu_edit_row;
  if (!row_ok(r)) return;
  const char* text = option_max[r] != 0 ? value_text[r] : option_on[r] ? ON_WORD : OFF_WORD;
  int x = 264, y = title->menu_top + title->row_height * r;
  rgba_clear_rect(text_buffer, x, y, x + 24, y + GLYPH_HEIGHT);
  for (int i = 0; i < 3 && text[i]; i++)
    scene_put_glyph_shadowed(x + 8 * i, y, 0, 0, scene_menu_glyph_index(text[i], PAGE_CHARSET));
  texture_dirty = 1;
}

void scene_menu_option_up(int row) {
  if (!row_ok(row)) return;
  menu_edit_row = row;
  int max = option_max[row];
  if (max == 0) {
    option_on[row] = !option_on[row];
  } else if (max > 0) {
    if (option_value[row] < max) option_value[row]++;
    write_value(row);
  }
  if (max >= 0) scene_menu_draw_option_state();
}

void scene_menu_option_reset(int row) {
  if (!row_ok(row)) return;
  menu_edit_row = row;
  option_value[row] = option_default[row];
  write_value(row);
  if (option_max[row] >= 0) scene_menu_draw_option_state();
}

void scene_menu_message(UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_LBUTTONDOWN:
      if (page_index >= title->page_count - 1) {
        scene_exit_requested = 1;
      } else {
        menu_active = 0;
        page_index++;
        scene_print_page();
      }
      break;
    case WM_RBUTTONDOWN:
      if (!menu_active) break;
      menu_button_held = 1;
      shell_timer_start(menu_repeat_timer);
      scene_menu_option_up(menu_row);
      break;
    case WM_RBUTTONUP:
      menu_button_held = 0;
      break;
  }
}

void scene_menu_repeat() {
  if (menu_button_held && menu_active && shell_timer_elapsed(menu_repeat_timer, 0.3f)) {
    scene_menu_option_up(menu_row);
    shell_timer_start(menu_repeat_timer);
  }
}

int scene_menu_exit_test() { return scene_exit_requested; }

LRESULT CALLBACK optmenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN && wparam == VK_DELETE && menu_active && title->delete_resets_row >= 0)
    scene_menu_option_reset(title->delete_resets_row);
  return shell_window_proc(window, message, wparam, lparam);
}

}  // namespace optmenu
