// The shell table of the two-tone logo titles: the picture start-up dialog
// with the title's jingle, 720 x 576 windowed and 640 x 480 in full screen;
// each loop pass takes a message and runs a frame, and closing or a left or
// right press ends the loop after that pass's frame; every mouse message is
// swallowed. The wait timer starts just before the loop and arms the faster
// turn after 7.4 s.
#include "shell.h"
#include "tonelogo.h"
#include "xm.h"

namespace tonelogo {

int tonelogo_title_main(const TonelogoData* data) {
  tonelogo_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS | SHELL_LOOP_RIGHT_CLICK_STOPS,
      .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED_2,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = shell_timer_start,
      .before_draw = scene_tonelogo_arm_switch,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace tonelogo
