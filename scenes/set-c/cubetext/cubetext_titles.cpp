// The shell table of the cube over typed pages: the picture start-up dialog
// with the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed and
// 640 x 480 in full screen, two 1024 x 1024 textures (object and text) made
// from the object buffer; a loop that a left press does not end: the hold
// timer is started before it, the hold tested before each draw, and after a
// click the music fades out and the loop ends once it is silent. The module
// plays from memory from the scene's start: there is no paused output to
// resume after the swap interval. The window procedure freezes the cube
// while the right button is held and on a left click.
#include "cubetext.h"
#include "win32.h"
#include "xm.h"

namespace cubetext {

LRESULT CALLBACK scene_cubetext_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      scene_cubetext_button(message);
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

static void start_hold_timer() { shell_timer_start(hold_timer); }

int cubetext_title_main(const CubeTextTitle* t) {
  title = t;
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X1024,
      .texture_buffers = {object_pixels, object_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = start_hold_timer,
      .before_draw = scene_cubetext_hold_test,
      .end_test = scene_cubetext_fade_test,
      .window_proc = scene_cubetext_window_proc,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace cubetext
