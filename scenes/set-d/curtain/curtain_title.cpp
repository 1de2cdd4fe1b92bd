// The program around the curtain: the dialog with option copies, a 640 x 512
// window (800 x 600 in full screen), the 1100 ms start delay in full screen,
// left clicks handed to the scene, the loop ending on the scene's exit flag,
// and textures of 512, 512 and 128.
#include "curtain.h"

namespace curtain {

int curtain_title_main(const CurtainTitle* t) {
  scene_curtain_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 640, .windowed_height = 512,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_DELAY_1100_LEFT_TITLE,
      .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
      .textures = &SHELL_TEXTURES_2X512_128,
      .texture_buffers = {text_pixels, picture_pixels, plate_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_curtain_music_exit,
      .before_draw = scene_curtain_loop_step,
      .end_test = scene_curtain_end_test,
      .message_hook = scene_curtain_message,
  };
  return shell_run_title(&shell);
}

}  // namespace curtain
