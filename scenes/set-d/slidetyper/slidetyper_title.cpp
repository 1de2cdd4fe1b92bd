// The program around the sliding logo: the dialog with option copies, a
// 720 x 576 window (640 x 480 in full screen), the 1100 ms start delay in full
// screen, left clicks handed to the scene, and a loop that ends on the quit
// request as soon as it takes the next message.
#include "slidetyper.h"
#include "xm.h"

namespace slidetyper {

int slidetyper_title_main(const SlideTyperTitle* t) {
  scene_slidetyper_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_DELAY_1100_LEFT_TITLE,
      .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {page_pixels, logo_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_slidetyper_loop_step,
      .message_exit_flag = &state.quit_request,
      .message_hook = scene_slidetyper_message,
  };
  return shell_run_title(&shell);
}

}  // namespace slidetyper
