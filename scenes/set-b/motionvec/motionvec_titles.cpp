// The shell side of the motion-vector titles: the plain start-up dialog,
// 720 x 576 windowed and 640 x 480 in full screen, a loop that a left click
// does not end (closing, Escape or the page's fade-out do), and the title's
// own window procedure for the pointer and both buttons. The music starts
// with the menu; it stops when the menu is left and, whichever way the
// program ends, at exit.
#include "motionvec.h"
#include "sc68host.h"
#include "shell.h"
#include "win32.h"

namespace motionvec {

void scene_motionvec_mouse(UINT message) {
  switch (message) {
    case WM_MOUSEMOVE:
      if (scene_part == 2) {
        int64_t pos = scene_get_cursor_pos();
        cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
        cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      }
      break;
    case WM_LBUTTONDOWN:
      left_held = 1;
      if (scene_part == 2) {
        if (menu_row == motionvec_data->option_count) {
          scene_motionvec_leave_menu();
        } else {
          shell_timer_start(repeat_timer);
          scene_motionvec_option_up(menu_row);
        }
      } else if (scene_part == 3 && !page_fade_in) {
        page_fade_out = 1;
      }
      break;
    case WM_RBUTTONDOWN:
      right_held = 1;
      if (scene_part == 2) {
        if (menu_row == motionvec_data->option_count) {
          scene_motionvec_leave_menu();
        } else {
          shell_timer_start(repeat_timer);
          scene_motionvec_option_down(menu_row);
        }
      }
      break;
    case WM_LBUTTONUP:
      left_held = 0;
      break;
    case WM_RBUTTONUP:
      right_held = 0;
      break;
    default:
      break;
  }
}

LRESULT CALLBACK scene_motionvec_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
    case WM_TIMER:
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
      scene_motionvec_mouse(message);
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

void scene_motionvec_timers() {
  if (scene_part == 2) {
    if (!music_resumed) {
      music_resumed = 1;
      sc68host_resume();
    }
    if (band_hold && shell_timer_elapsed(hold_timer, hold_length * 0.02f)) band_hold = 0;
    if (phase_timer_running && shell_timer_elapsed(phase_timer, 300 * 0.02f)) {
      phase_timer_running = 0;
      phase_request = 1;
    }
  }
  if ((left_held || right_held) && shell_timer_elapsed(repeat_timer, 0.5f)) {
    if (scene_part == 2 && menu_row < motionvec_data->option_count) {
      if (left_held) scene_motionvec_option_up(menu_row);
      if (right_held) scene_motionvec_option_down(menu_row);
    }
    shell_timer_start(repeat_timer);
  }
}

int scene_motionvec_finished() { return scene_part == 3 && quit_request; }

namespace {
void start_timers() {
  scene_part = 0;
  shell_timer_start(hold_timer);
  shell_timer_start(phase_timer);
}
}  // namespace

int motionvec_title_main(const MotionvecData* data) {
  motionvec_data = data;
  static const ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .textures = &SHELL_TEXTURES_3X512,
      .texture_buffers = {copper_buffer, object_buffer, panel_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .before_loop = start_timers,
      .before_draw = scene_motionvec_timers,
      .end_test = scene_motionvec_finished,
      .window_proc = scene_motionvec_window_proc,
  };
  return shell_run_title(&title);
}

}  // namespace motionvec
