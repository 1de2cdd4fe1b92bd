// The row under the mouse, the state field, and the menu's mouse handling
// with the held right button's repeat.

#include "optmenu.h"
#include "win32.h"

namespace optmenu {

// Turns mouse and Delete-key messages into changes of the shared menu state, and redraws a row's
// state word in the text buffer. A right press steps the option at menu_row at once;
// scene_menu_repeat, run before a frame, steps it again while menu_button_held stays set. Turning
// a page clears menu_active, which shuts off the option input here.
const char* text_pages[MAX_PAGES];

const MenuForm OPTMENU_FORM = {"ON ", "OFF", "%03d", 0, 0, scene_menu_draw_option_state};

void scene_menu_pick_row() { menu_row = menu_pick_row(cursor_y, title->menu_top, title->row_height, title->last_row); }

void scene_menu_draw_option_state() { scene_menu_draw_state_text(menu_edit_row, menu_state_text(menu_edit_row)); }

void scene_menu_draw_state_text(int r, const char* text) {
  int x = 264, y = title->menu_top + title->row_height * r;
  // Clear first: the glyph writer picks its colour by the pixel already there, so old strokes
  // would tint the new word. The 24 columns hold three 8-pixel glyphs, and a shorter text leaves
  // the rest blank.
  rgba_clear_rect(text_buffer, x, y, x + 24, y + GLYPH_HEIGHT);
  for (int i = 0; i < 3 && text[i]; i++)
    scene_put_glyph_shadowed(x + 8 * i, y, 0, 0, scene_menu_glyph_index(text[i], PAGE_CHARSET));
  texture_dirty = 1;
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
      if (title->press_holds) {
        menu_button_held = 1;
        // Starting the timer on the press makes the first repeat wait the full 0.3 s.
        shell_timer_start(menu_repeat_timer);
      }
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
  if (message == WM_KEYDOWN && wparam == VK_DELETE && menu_active) {
    if (title->delete_form == DELETE_RESETS) {
      scene_menu_option_reset(title->delete_row);
    } else if (title->delete_form == DELETE_REDRAWS) {
      // The state word by the row's flag, whatever the row holds.
      int r = title->delete_row;
      if (r >= 0 && r < MAX_OPTIONS) scene_menu_draw_state_text(r, option_on[r] ? "ON " : "OFF");
    }
  }
  return shell_window_proc(window, message, wparam, lparam);
}

}  // namespace optmenu
