// The shell table of the logo scroll title: 736 x 576, 800 x 600 in full
// screen; a loop that takes a message and draws a frame in the same pass and
// ends after the frame on which the closing fade has finished; a window
// procedure whose left click starts that fade.
#include "logoscroll.h"
#include "sc68host.h"
#include "win32.h"

namespace logoscroll {

// The scroller, typer and logo textures.
static const ShellTextureSet TEXTURES = {3, {{512, 512, 1}, {256, 256, 1}, {1024, 1024, 1}}};

LRESULT CALLBACK scene_logoscroll_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      closing = 1;
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

int logoscroll_title_main(const LogoScrollTitle* data) {
  title = data;
  static ShellTitle table = {};
  table.window_caption = "Darid Iverorad Edered";
  table.windowed_width = 736;
  table.windowed_height = 576;
  table.fullscreen_width = 800;
  table.fullscreen_height = 600;
  table.loop_form = SHELL_LOOP_C;
  table.proc_variant = SHELL_PROC_BASE;
  table.dialog_variant = SHELL_DIALOG_PLAIN;
  table.textures = &TEXTURES;
  table.texture_buffers[0] = scene_work_buffer;
  table.texture_buffers[1] = typer_buffer;
  table.texture_buffers[2] = logo_buffer;
  table.scene_init = scene_init;
  table.scene_draw = scene_draw;
  table.music_exit = sc68host_stop_at_exit;
  table.before_draw = scene_logoscroll_loop_timers;
  table.end_test = scene_logoscroll_end_test;
  table.window_proc = scene_logoscroll_window_proc;
  return shell_run_title(&table);
}

}  // namespace logoscroll
