// The polling main loop in its four forms. Each pass takes at most one window
// message; a frame (timing, scene_draw, SwapBuffers) runs on passes without one
// (forms A, B, D) or on every pass (form C), only while the window is active.
#include "shell_internal.h"
#include "win32.h"

// One frame: 1 when the title's end test asks to leave.
static int shell_run_frame(const ShellTitle* t) {
  if (!(t->loop_flags & SHELL_LOOP_NO_TIMING)) shell_frame_step();
  if (t->before_draw) t->before_draw();
  if (!(t->loop_flags & SHELL_LOOP_DRAW_WHEN_READY) || display_ready) t->scene_draw();
  SwapBuffers(shell_state.device_context);
  return t->end_test && t->end_test();
}

WPARAM shell_run_loop() {
  const ShellTitle* t = shell_title;
  const ShellLoopForm form = t->loop_form;
  MSG msg;
  WPARAM last_wparam = 0;  // of the last message removed from the queue
  int stop = 0;            // form C
  for (;;) {
    int got = PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE);
    if (got) {
      last_wparam = msg.wParam;
      UINT m = msg.message;
      int click = m == WM_LBUTTONDOWN;
      if (form == SHELL_LOOP_C) {
        if (m == WM_QUIT || (click && (t->loop_flags & SHELL_LOOP_CLICK_STOPS)) ||
            (m == WM_RBUTTONDOWN && (t->loop_flags & SHELL_LOOP_RIGHT_CLICK_STOPS))) {
          stop = 1;
        } else {
          TranslateMessage(&msg);
          DispatchMessageA(&msg);
        }
      } else {
        if (m == WM_QUIT) return last_wparam;
        if (t->message_exit_flag && *t->message_exit_flag) return last_wparam;
        if (click && form != SHELL_LOOP_B && (!t->click_exit_flag || *t->click_exit_flag)) return last_wparam;
        if (m == WM_RBUTTONDOWN && form != SHELL_LOOP_B && (t->loop_flags & SHELL_LOOP_RIGHT_CLICK_STOPS))
          return last_wparam;
        if (form == SHELL_LOOP_D && m == WM_MOUSEMOVE) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
        continue;
      }
    }
    if (window_active) {
      if (key_down[VK_ESCAPE]) return last_wparam;
      if (shell_run_frame(t)) {
        if (form != SHELL_LOOP_C) return last_wparam;
        stop = 1;
      }
    }
    if (stop) return last_wparam;
  }
}
