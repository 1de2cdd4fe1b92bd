// The shell table of the bouncing cube titles: the picture start-up dialog,
// 720 x 576 windowed and 640 x 480 in full screen, the reference loop (a left
// press or closing ends it); creation, timer, mouse moves and the left release
// are answered by the title; a held page starts wiping once its time is up.
#include "cubebounce.h"
#include "shell.h"
#include "xm.h"

namespace cubebounce {

int cubebounce_title_main(const CubebounceData* data) {
  cubebounce_data = data;
  static const ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_CREATE_TIMER_MOVES_LEFT_UP_SWALLOWED,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X256,
      .texture_buffers = {ball_buffer, panel_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_cubebounce_hold,
  };
  return shell_run_title(&title);
}

}  // namespace cubebounce
