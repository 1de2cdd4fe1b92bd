// The program around the screen cycle: the loop's start delay, waits and
// page-change requests, the window procedure's left press and the end of the
// program once the ending has faded out.
#include "screencycle.h"
#include "win32.h"
#include "xm.h"

namespace screencycle {

// Supplies the timing and input that drive the page cycle, and hands the scene's callbacks to the
// shell. Before each frame the loop step ends the start delay or a running wait, and the scene
// reacts to the changed flags when it draws. A left click sets the exit flag, which stops the
// waits and lets the fades run until the end test succeeds.
static FrameTimer loop_timer;
static int ending_complete;  // the state before the frame allowed the end

void scene_screencycle_loop_start() {
  shell_timer_start(loop_timer);
  ending_complete = 0;
}

void scene_screencycle_loop_step() {
  // Taken before drawing and returned after it, so one more frame is drawn once the fades have
  // finished.
  ending_complete = state.exit && !state.logo_fade && !state.wipe_done && state.exit_ready;
  if (state.exit) return;
  if (state.start_delay) {
    if (shell_timer_elapsed(loop_timer, 4.4f)) {
      state.start_delay = 0;
      state.logo_fade = 1;
      shell_timer_start(wait_timer);
      state.wait_length = 275;
    }
  } else if (state.waiting && shell_timer_elapsed(wait_timer, (float)state.wait_length * 0.02f)) {
    state.waiting = 0;
    // A length of 350 (7 s) marks a page being held, and only that wait leads to a wipe. The 275
    // (5.5 s) and 100 (2 s) waits lead to printing, so changing the hold time means changing this
    // test too.
    if (state.wait_length == 350) state.page_change = 1;
  }
}

int scene_screencycle_end_test() { return ending_complete; }

void scene_screencycle_click() {
  if (state.start_delay) return;
  state.wipe_done = 0;
  state.exit = 1;
  state.logo_fade = 1;
  state.fading_in = 1;
  state.page_change = 1;
}

static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN: scene_screencycle_click(); return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_RBUTTONDOWN: return 0;
    default: return shell_window_proc(window, message, wparam, lparam);
  }
}

int screencycle_title_main(const ScreenCycleTitle* t) {
  // The callbacks read title and state, so both are set before the shell runs.
  scene_screencycle_reset(t);
  static const ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {page_pixels, logo_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_screencycle_loop_start,
      .before_draw = scene_screencycle_loop_step,
      .end_test = scene_screencycle_end_test,
      .window_proc = window_proc,
  };
  return shell_run_title(&shell);
}

}  // namespace screencycle
