// The shell table of the dotted cube titles: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 640 x 480 in full screen; a
// message and a frame each pass, WM_QUIT and a left press stopping the loop
// after that pass's frame; the dot and hold timers started before the loop and
// polled before each frame.
#include "litvec.h"
#include "shell.h"
#include "xm.h"

namespace litvec {

int litvec_title_main(const LitvecData* data) {
  litvec_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {litvec_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_litvec_start_timers,
      .before_draw = scene_litvec_timers,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace litvec
