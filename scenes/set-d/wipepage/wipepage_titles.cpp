// The shell side of the wiped-page members: the text-page framework's dialog
// and window, a loop that leaves a left click to the window procedure, paces
// the scene's steps with the 0.05 s step timer and ends once the scene is
// done, and the clicks and keys that become the scene's requests.
#include "wipepage.h"

#include "win32.h"

namespace wipepage {

namespace {
FrameTimer step_timer;
ShellTitle wipepage_title;

void take_input(UINT message, WPARAM wparam) {
  WipePageState& s = wipepage_state;
  const int left = message == WM_LBUTTONDOWN, right = message == WM_RBUTTONDOWN;
  const int key = message == WM_KEYDOWN;
  switch (wipepage_data->input) {
    case WIPEPAGE_INPUT_BUTTONS:
      if (left || right) s.exit_request = 1;
      break;
    case WIPEPAGE_INPUT_LEFT:
      if (left) s.exit_request = 1;
      break;
    case WIPEPAGE_INPUT_LEFT_F1_F2:
      if (left || (key && (wparam == VK_F1 || wparam == VK_F2))) s.exit_request = 1;
      break;
    case WIPEPAGE_INPUT_TWO_PAGES:
      if (left) s.page1_request = 1;
      if (right) s.page0_request = 1;
      if (key && wparam == VK_SPACE) s.exit_request = 1;
      break;
  }
}
}  // namespace

void wipepage_step_timer() {
  WipePageState& s = wipepage_state;
  if (s.step_restart) {
    shell_timer_start(step_timer);
    s.step_restart = 0;
  }
  if (s.step_wait && shell_timer_elapsed(step_timer, (float)WIPEPAGE_STEP_SECONDS)) s.step_wait = 0;
}

int wipepage_end_test() { return wipepage_state.scene_done; }

LRESULT CALLBACK wipepage_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (wipepage_data) take_input(message, wparam);
  return shell_window_proc(window, message, wparam, lparam);
}

int wipepage_title_main(const WipePageData* data) {
  wipepage_data = data;
  ShellTitle& t = wipepage_title;
  t.window_caption = "Darid Iverorad Edered";
  t.dialog_caption = "Zored Izorezezu Vavarad";
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 640;
  t.fullscreen_height = 480;
  t.loop_form = SHELL_LOOP_B;
  t.loop_flags = SHELL_LOOP_NO_SPEED;
  t.proc_variant = SHELL_PROC_DELAY_1280_PENDING;
  t.textures = &SHELL_TEXTURES_1X512;
  t.texture_buffers[0] = text_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = scene_noop;
  t.before_draw = wipepage_step_timer;
  t.end_test = wipepage_end_test;
  t.window_proc = wipepage_window_proc;
  return shell_run_title(&t);
}

}  // namespace wipepage
