// The pager's window procedure (keys, the option page's mouse rows) and its
// main loop with the page-hold timer and the member's mouse rules.
#include "pager.h"
#include "win32.h"

namespace pager {

FrameTimer page_timer;

// Starts the timer that type_step asked for, then ends the hold once the time is up. The start
// comes first, so the test does not measure from an earlier page's start. While page_done is 0 the
// timer has no effect.
void scene_pager_hold_timer() {
  if (page_cursor.timer_restart) {
    shell_timer_start(page_timer);
    page_cursor.timer_restart = 0;
  }
  if (page_cursor.page_done && shell_timer_elapsed(page_timer, PAGER_HOLD_SECONDS)) page_cursor.hold_value = 0;
}

// The layout values change before the clear, which takes its area from them. Dropping page_done
// cancels a running hold, so page_change cannot clear the option page or step its index.
void scene_pager_open_menu() {
  texture_dirty = 1;
  menu_option.menu_shown = 1;
  page_cursor.page_done = 0;
  lines_per_page = pager_data->layout->menu_lines;
  page_base_row = pager_data->layout->menu_base_row;
  star_field_top = 0;
  page_cursor.page_index = page_cursor.column = page_cursor.line = page_cursor.typed_count = 0;
  scene_clear_page_buffer(0);
}

// The window procedure lets this run once, by left_click_taken. Clearing options_shown with
// menu_left set stops both the ON and OFF words and the option keys.
void scene_pager_menu_click() {
  menu_option.left_click_taken = 1;
  texture_dirty = 1;
  scene_clear_page_buffer(0);
  page_cursor.page_index = 1;
  menu_option.menu_left = 1;
  page_cursor.typed_count = page_cursor.column = page_cursor.line = 0;
  menu_option.options_shown = 0;
}

// Function keys and arrows on the option page while its options are shown.
static void option_key(WPARAM key, int system_key) {
  if (!menu_option.menu_shown || !menu_option.options_shown) return;
  const PagerMember* m = pager_data->member;
  if (system_key) {
    // Windows sends F10 as a system key, so it arrives here and not through the range below.
    if (key == VK_F10 && m->option_count >= 10) scene_trainer_toggle_option(10);
    return;
  }
  if (key >= VK_F1 && key < VK_F1 + (WPARAM)m->option_count) {
    scene_trainer_toggle_option((int)(key - VK_F1) + 1);
    return;
  }
  if (m->number_max <= 0) return;
  if (key == VK_LEFT || key == VK_DOWN) scene_trainer_toggle_option(101);
  if (key == VK_UP || key == VK_RIGHT) scene_trainer_toggle_option(100);
}

LRESULT CALLBACK scene_pager_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // The high word of WM_ACTIVATE tells whether the window is minimised, so losing the focus
      // alone does not stop the frames.
      window_active = HIWORD(wparam) == 0;
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    case WM_KEYDOWN:
      key_down[wparam & 0xFF] = 1;
      option_key(wparam, 0);
      break;
    case WM_SYSKEYDOWN:
      if (pager_data->member->syskey_down) {
        key_down[wparam & 0xFF] = 1;
        option_key(wparam, 1);
      }
      break;
    case WM_KEYUP:
      key_down[wparam & 0xFF] = 0;
      break;
    case WM_SYSCOMMAND:
      if (wparam == SC_SCREENSAVE || wparam == SC_MONITORPOWER) return 0;
      break;
    case WM_RBUTTONDOWN:
      if (!menu_option.menu_shown) scene_pager_open_menu();
      return 0;
    case WM_LBUTTONDOWN:
      if (menu_option.menu_shown && menu_option.options_shown && !menu_option.left_click_taken)
        scene_pager_menu_click();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// Judged before the message is dispatched. In form A the first left click on the option page finds
// menu_left 0 and goes on to the window, which opens page 1; the next finds it 1 and ends the
// loop.
int scene_pager_message_ends(UINT message) {
  const MenuOption& o = menu_option;
  switch (message) {
    case WM_QUIT:
      return 1;
    case WM_LBUTTONDOWN:
      if (pager_data->member->loop_form == PAGER_LOOP_D) return o.menu_shown;
      if (pager_data->member->loop_form == PAGER_LOOP_C) return !o.menu_shown;
      return !o.menu_shown || o.menu_left;
    case WM_RBUTTONDOWN:
      if (pager_data->member->loop_form == PAGER_LOOP_D || pager_data->member->loop_form == PAGER_LOOP_E)
        return o.menu_shown;
      return o.menu_shown && o.menu_left;
    default:
      return 0;
  }
}

WPARAM scene_pager_win_main() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last_wparam = msg.wParam;
      if (scene_pager_message_ends(msg.message)) return last_wparam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    // While minimised the loop only polls for messages: no Escape test, timer or drawing.
    if (!window_active) continue;
    if (key_down[VK_ESCAPE]) return last_wparam;
    shell_frame_step();
    // Runs after the frame's timing and before scene_draw, so a hold that ends now can turn the
    // page in this frame.
    scene_pager_hold_timer();
    scene_draw();
    SwapBuffers(device_context);
  }
}

}  // namespace pager
