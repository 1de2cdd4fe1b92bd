// The staged show's window procedure, its loop steps and shell table.
#include "stageshow.h"
#include "win32.h"
#include "xm.h"

namespace stageshow {

void scene_stageshow_click() {
  if (show.exit) return;
  show.exit = 1;
  show.dropping = show.text_on = show.slide = 0;
  show.exit_fade = show.text_upload = 1;
  xm_stop_at_exit();
}

static void start_music() {
  xm_play(title->module, title->module_size, 1);
  show.music_started = 1;
}

void scene_stageshow_loop_step(uint32_t position) {
  const float step = frame_speed;
  if (show.stage == 8) show.loop_end = 1;
  if (show.exit_fade) {
    if (show.exit_alpha < 1.0f) {
      show.exit_alpha += 0.02f * step;
    } else {
      show.exit_alpha = 1.0f;
      show.picture_alpha = 0.0f;
      show.exit_fade = 0;
      show.wait_armed = 1;
      shell_timer_start(wait_timer);
      show.stage = 5;
    }
  }
  if (show.stage == 1) {
    if (!show.music_started) start_music();
    else if (position == (1u << 16)) show.stage = 2, show.fade = 1;
  }
  if (show.wait_armed && shell_timer_elapsed(wait_timer, (float)show.wait_length * 0.02f)) {
    switch (show.stage) {
      case 0:
        show.wait_armed = 0, show.fade = 1;
        break;
      case 3:
        show.wait_armed = 0, show.picture_alpha = 1.0f, show.stage = 4;
        break;
      case 5:
        show.wait_armed = 0, show.stage = 6;
        show.reload_request = show.text_upload = show.fade = 1;
        break;
      case 6:
        show.wait_armed = 0, show.stage = 7, show.fade = 1;
        break;
      default:
        break;
    }
  }
}

static void before_draw() { scene_stageshow_loop_step(show.music_started && !show.exit ? xm_get_position() : 0); }
static void before_loop() { shell_timer_start(wait_timer); }
static int end_test() { return show.loop_end; }
// The click stops the music itself; otherwise it is stopped at exit.
static void music_exit() {
  if (!show.exit) xm_stop_at_exit();
}

// The shell's procedure; the first left press starts the ending and then goes
// on to default processing; mouse moves, the left release and the right
// button answered with 0.
static LRESULT CALLBACK stageshow_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      scene_stageshow_click();
      return DefWindowProcA(window, message, wparam, lparam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

// The picture start-up dialog; "Darid Iverorad Edered", 720 x 576 windowed,
// 800 x 600 in full screen; WM_QUIT or Escape end the loop, a left press goes
// to the window procedure; the wait timer started before the loop; the loop
// left after the pass in which stage 8 was reached. The module plays on the
// player's second layout, whose play position cues the stages and pages.
static ShellTitle stageshow_shell = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_B,
    .dialog_proc = shell_retro_dialog_proc,
    .textures = &SHELL_TEXTURES_2X512_EMPTY,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = music_exit,
    .before_loop = before_loop,
    .before_draw = before_draw,
    .end_test = end_test,
    .window_proc = stageshow_window_proc,
};

int stageshow_title_main(const StageShowTitle* t) {
  scene_stageshow_reset(t);
  xm_use_layout(2);
  stageshow_shell.dialog_jingle = t->jingle;
  stageshow_shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&stageshow_shell);
}

}  // namespace stageshow
