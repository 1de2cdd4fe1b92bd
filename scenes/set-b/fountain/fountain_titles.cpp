// The shell table of the particle fountain: the picture start-up dialog
// captioned "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full
// screen, the music resumed after the swap interval is set, the reference
// loop (a left press, Escape or closing ends it); the window procedure adds
// Space (the particle count) and the right press (the next page).
#include "fountain.h"
#include "sc68host.h"
#include "win32.h"

namespace fountain {

namespace {

LRESULT CALLBACK fountain_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN && wparam == VK_SPACE) scene_dots_space();
  if (message == WM_RBUTTONDOWN) {
    scene_dots_right_press();
    return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

}  // namespace

int fountain_title_main(const FountainData* data) {
  fountain_data = data;
  static ShellTitle title = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {pixel_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .window_proc = fountain_window_proc,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace fountain
