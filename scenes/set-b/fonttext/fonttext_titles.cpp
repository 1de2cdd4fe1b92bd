// The shell table and window procedure of the bouncing-sprite trainer menus:
// the picture start-up dialog, 720 x 576 windowed and 800 x 600 in full
// screen, no start delay, the reference loop (a left press ends it; in the
// gated titles only once the menu has been left); the scroll and sparkle
// pauses end on their timers before each frame. The window procedure swallows
// creation, timer, mouse moves and the left release, holds the scroll while
// the right button is down, and gives the function keys to the menu.
#include "fonttext.h"
#include "win32.h"
#include "xm.h"

namespace fonttext {

namespace {

const ShellTextureSet TEXTURES = {3, {{1024, 1024, 1}, {512, 128, 1}, {1024, 128, 1}}};

LRESULT CALLBACK fonttext_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN: {
      LRESULT r = shell_window_proc(window, message, wparam, lparam);
      scene_fonttext_key((int)wparam);
      return r;
    }
    case WM_CREATE:
    case WM_TIMER:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return 0;
    case WM_RBUTTONDOWN:
      scroll_paused = 1;
      return 0;
    case WM_RBUTTONUP:
      scroll_paused = 0;
      return 0;
    case WM_LBUTTONDOWN:
      scene_fonttext_left_press();
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

}  // namespace

int fonttext_title_main(const FonttextData* data) {
  fonttext_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &TEXTURES,
      .texture_buffers = {main_buffer, sprite_buffer, scroll_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_fonttext_start_timers,
      .before_draw = scene_fonttext_before_draw,
      .window_proc = fonttext_window_proc,
  };
  title.click_exit_flag = data->menu_gated ? &menu_left : nullptr;
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace fonttext
