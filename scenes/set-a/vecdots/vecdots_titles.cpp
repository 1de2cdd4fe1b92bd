// The shell table and window procedure of the vector dots titles: the retro
// dialog with the title's jingle, 720 x 576 windowed and 800 x 600 in full
// screen, a left click that only fades the text, and the ending's last frame
// that ends the loop. Titles that hold their screens take a message and a
// frame in each pass and end their screen holds before the frame.
#include "shell.h"
#include "vecdots.h"
#include "win32.h"
#include "xm.h"

namespace vecdots {

LRESULT CALLBACK scene_vecdots_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
    case WM_TIMER:
    case WM_MOUSEMOVE:
      return 0;
    case WM_LBUTTONDOWN:
      scene_vecdots_click();
      return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
      if (wparam == VK_SPACE) scene_vecdots_space(message == WM_KEYDOWN);
      break;
    default:
      break;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

static ShellTitle vecdots_shell_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_B,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .dialog_proc = shell_retro_dialog_proc,
    .textures = &SHELL_TEXTURES_3X512_EMPTY,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_vecdots_exit,
    .end_test = scene_vecdots_finished,
    .window_proc = scene_vecdots_window_proc,
};

int vecdots_title_main(const VecdotsTitle* data, const unsigned char* jingle, int jingle_size) {
  title = data;
  if (data->member.screen_hold_ticks > 0) {
    vecdots_shell_title.loop_form = SHELL_LOOP_C;
    vecdots_shell_title.before_draw = scene_vecdots_hold;
  }
  vecdots_shell_title.dialog_jingle = jingle;
  vecdots_shell_title.dialog_jingle_size = jingle_size;
  return shell_run_title(&vecdots_shell_title);
}

}  // namespace vecdots
