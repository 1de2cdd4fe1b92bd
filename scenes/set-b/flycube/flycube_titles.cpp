// The shell table of the flying cube titles: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 800 x 600 in full screen (the
// 800-wide scene overhangs the window), the reference loop (closing, a left
// press or Escape end it); the right button is held for the freeze while
// creation, timer, moves and the left release are swallowed. The tick timer
// and the pause timer start before the loop and are read every frame.
#include "flycube.h"
#include "sc68host.h"
#include "shell.h"
#include "xm.h"

namespace flycube {

namespace {

void before_draw() {
  freeze_flag = right_button_down;
  scene_cube_timers();
}

}  // namespace

int flycube_title_main(const FlycubeData* data) {
  flycube_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {flycube_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .before_loop = scene_cube_start_timers,
      .before_draw = before_draw,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace flycube
