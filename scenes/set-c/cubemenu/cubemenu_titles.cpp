// The shell table of the shaded cube trainer: the picture start-up dialog
// captioned "Darid Iverorad Edered", 720 x 576 windowed and 640 x 480 in
// full screen, one 512 x 512 texture from the scene buffer, the module
// resumed after the swap interval; the loop takes a message and draws a
// frame in the same pass, a left press or closing ending it after that
// pass and Escape at once; the window procedure toggles the options on F1
// and F2.
#include "cubemenu.h"
#include "fc.h"
#include "win32.h"

namespace cubemenu {

LRESULT CALLBACK scene_cubemenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wparam < 256) key_down[wparam] = 1;
      if (wparam == VK_F1 || wparam == VK_F2) scene_cubemenu_toggle_option((int)wparam - 0x6F);
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

int cubemenu_title_main(const CubeMenuTitle* t) {
  title = t;
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = fc_stop_at_exit,
      .after_scene_init = fc_resume,
      .window_proc = scene_cubemenu_window_proc,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace cubemenu
