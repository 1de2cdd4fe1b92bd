// The timed pager's window procedure (start timer, keys, mouse requests) and
// its main loop with the wait bytes and the view transitions after each fade-out.
#include "timedpager.h"
#include "win32.h"

namespace timedpager {

// Turns timers, keys and clicks into changes of view. A click sets a request and starts a
// fade-out; once the star code has cleared the fade-out flag, scene_timed_transitions opens the
// option page, goes to its second page or asks to leave. The main loop empties the message queue,
// then checks the waits, makes the transitions and draws, in that order. A wait byte names what is
// awaited: 1 the character delay and 2 the hold, both on timer_a, and 3 the scroller pause on
// timer_b.
void scene_timed_wait_bytes() {
  if (timed.wait_byte == 1 && shell_timer_elapsed(timer_a, timed.char_delay)) {
    timed.typing_paused = 0;
    timed.wait_byte = 0;
  } else if (timed.wait_byte == 2 && shell_timer_elapsed(timer_a, timed.hold_time)) {
    timed.hold_running = 0;
    timed.wait_byte = 0;
  }
  if (timed_scroll.wait_byte == 3 && shell_timer_elapsed(timer_b, timed_data->member->pause_seconds)) {
    timed_scroll.pause_value = 0;
    timed_scroll.wait_byte = 0;
  }
}

// Whether the option that shows the second option page is off.
static int second_page_off() {
  const int option = timed_data->member->second_page_option;
  return option >= 0 && !timed_menu.option_on[option];
}

static void restart_page(int page) {
  timed.page_index = page;
  timed.line = timed.line_y = 0;
  // Clears by the current page size, base row and menu_shown, so the caller sets those first.
  scene_clear_page_buffer();
  timed_menu.right_click = timed_menu.left_click = 0;
  // An unfinished wait from the page before is dropped and typing resumes at once.
  timed.wait_byte = 0;
  timed.typing_paused = 0;
}

int scene_timed_transitions() {
  TimedMenu& o = timed_menu;
  // Nothing happens until the fade-out is over; a result of 1 tells the main loop to leave after
  // drawing this frame.
  if (!o.transition || timed.fade_out) return 0;
  if (o.right_click) {
    o.transition = 0;
    o.menu_shown = 1;
    // With a hold left over, after_step would not pause between the option lines.
    timed.hold = 0;
    lines_per_page = timed_data->layout->menu_lines;
    timed.char_delay = 0.02f;
    page_base_row = timed_data->layout->menu_base_row;
    star_field_top = 0;
    restart_page(0);
    return 0;
  }
  if (o.left_click) {
    o.transition = 0;
    if (o.menu_left) {
      o.exit_request = 1;
      return 1;
    }
    o.options_shown = 0;
    o.menu_left = 1;
    // The members that decide at the click always show the second page here.
    if (!timed_data->member->leave_at_click && second_page_off()) return 1;
    restart_page(1);
    return 0;
  }
  if (!o.menu_shown) {
    o.exit_request = 1;
    return 1;
  }
  return 0;
}

static void request_fade() {
  timed.page_fade = 1;
  timed.fade_out = 1;
  timed_menu.transition = 1;
}

static void left_click() {
  TimedMenu& o = timed_menu;
  if (o.menu_shown) {
    if (o.options_shown && !o.left_click) {
      o.left_click = 1;
      request_fade();
      if (second_page_off()) {
        timed_scroll.scroller_fade = 1;
        // Marks the option page as left already, so the transition exits; with the option on,
        // menu_left stays 0 and the second page follows.
        if (timed_data->member->leave_at_click) o.menu_left = 1;
      }
    }
    // On the first option page a click ends here unless it leads out; on the second, menu_left is
    // set and the click asks to leave.
    if (!o.menu_left) return;
  }
  if (o.left_click) return;
  o.left_click = 1;
  request_fade();
  timed_scroll.scroller_fade = 1;
}

static void option_key(WPARAM key) {
  const TimedMember* m = timed_data->member;
  // Digits work in every view, the keys below just while the option words are shown.
  if (m->digit_keys && key >= '1' && key <= '9') timed_scroll.steps_per_frame = (int)(key - '0');
  if (!timed_menu.menu_shown || !timed_menu.options_shown) return;
  // F1 is option 1, so with an option_count of 5 the keys F1 to F5 answer.
  if (key >= VK_F1 && key < VK_F1 + (WPARAM)m->option_count) scene_trainer_toggle_option((int)(key - VK_F1) + 1);
  if (m->select_all_key && key == VK_SPACE) scene_trainer_toggle_option(0);
  if (m->number_max <= 0) return;
  if (key == VK_LEFT || key == VK_DOWN) scene_trainer_toggle_option(101);
  if (key == VK_UP || key == VK_RIGHT) scene_trainer_toggle_option(100);
}

LRESULT CALLBACK scene_pager_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // Full screen waits 1280 milliseconds before the logo starts; WM_TIMER kills the timer so
      // that it fires once.
      if (fullscreen)
        SetTimer(window, 1, 1280, NULL);
      else
        timed.start_flag = 1;
      return 0;
    case WM_TIMER:
      KillTimer(window, 1);
      timed.start_flag = 1;
      return 0;
    case WM_ACTIVATE:
      // The high word tells whether the window is minimised, so losing the focus alone does not
      // stop the drawing.
      window_active = HIWORD(wparam) == 0;
      return 0;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    case WM_KEYDOWN:
      key_down[wparam & 0xFF] = 1;
      option_key(wparam);
      return 0;
    case WM_KEYUP:
      key_down[wparam & 0xFF] = 0;
      return 0;
    case WM_SYSCOMMAND:
      // Returning 0 keeps the screen saver and the monitor's power saving from starting.
      if (wparam == SC_SCREENSAVE || wparam == SC_MONITORPOWER) return 0;
      break;
    case WM_RBUTTONDOWN:
      // Not while the logo fades in: the option page hides the logo, whose
      // fade-in ends the start flag that holds the typer back.
      if (!timed_menu.menu_shown && !timed.start_flag && !timed.wipe) {
        timed_menu.right_click = 1;
        request_fade();
      }
      return 0;
    case WM_LBUTTONDOWN:
      left_click();
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

WPARAM scene_pager_win_main() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last_wparam = msg.wParam;
      if (msg.message == WM_QUIT || timed_menu.exit_request) return last_wparam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    // A minimised window steps and draws no frames, but its messages are still handled.
    if (!window_active) continue;
    if (key_down[VK_ESCAPE]) return last_wparam;
    shell_frame_step();
    scene_timed_wait_bytes();
    int leave = scene_timed_transitions();
    scene_draw();
    SwapBuffers(device_context);
    // Acted on after the swap, so the last frame is still shown.
    if (leave) return last_wparam;
  }
}

}  // namespace timedpager
