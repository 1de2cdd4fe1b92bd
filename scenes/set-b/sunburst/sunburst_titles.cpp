// The shell table of the sunburst trainer: the plain start-up dialog, 720 x
// 576 windowed and 800 x 600 in full screen, the reference loop (a left
// press, Escape or closing ends it), the shell's window procedure with the
// option keys; the module resumes after the swap interval.
#include "fc.h"
#include "shell.h"
#include "sunburst.h"

namespace sunburst {

int sunburst_title_main(const SunburstData* data) {
  sunburst_data = data;
  static const ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = fc_stop_at_exit,
      .after_scene_init = fc_resume,
      .window_proc = scene_sunburst_window_proc,
  };
  return shell_run_title(&title);
}

}  // namespace sunburst
