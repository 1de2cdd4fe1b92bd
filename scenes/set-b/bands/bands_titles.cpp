// The shell table of the frame bands: the picture start-up dialog, 720 x 576
// windowed and 800 x 600 in full screen, a loop that only a quit message or
// Escape ends and that leaves once the frame has closed; the left press
// starts the closing; the other mouse messages, creation and the timer are
// swallowed. At the design rate with vertical sync the bands move faster.
#include "bands.h"
#include "win32.h"
#include "xm.h"

namespace bands {

namespace {

const ShellTextureSet TEXTURES = {3, {{256, 256, 1}, {512, 512, 1}, {1024, 1024, 1}}};

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_bands_left_press();
}

void before_loop() {
  if (display_refresh == design_refresh && vsync) scene_bands_fast_steps();
}

}  // namespace

int bands_title_main(const BandsData* data) {
  bands_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_LEFT_CLICK_STARTS_ENDING,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &TEXTURES,
      .texture_buffers = {text_buffer, picture_buffer, scroller_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = before_loop,
      .before_draw = scene_bands_before_draw,
      .end_test = scene_bands_closed,
      .message_hook = on_message,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace bands
