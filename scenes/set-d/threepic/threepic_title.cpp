// The program around the three pictures: the dialog with option copies, a
// 720 x 576 window (800 x 600 in full screen), the 1100 ms start delay in
// full screen with the scene drawn only once the display is ready, left
// clicks handed to the scene, and a loop that ends when the outro has faded.
#include "threepic.h"
#include "xm.h"

namespace threepic {

int threepic_title_main(const ThreePicTitle* t) {
  scene_threepic_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_B,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100_LEFT_TITLE,
      .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {text_pixels, picture_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_threepic_loop_step,
      .end_test = scene_threepic_end_test,
      .message_hook = scene_threepic_message,
  };
  return shell_run_title(&shell);
}

}  // namespace threepic
