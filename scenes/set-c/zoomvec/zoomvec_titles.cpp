// The shell table of the zooming wireframe: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 640 x 480 in full screen, the
// reference loop without a start delay, the window procedure that swallows
// every mouse message but the left press, and the XM module stopped at exit.
#include "shell.h"
#include "scene_common.h"
#include "xm.h"
#include "zoomvec.h"

namespace zoomvec {

int zoomvec_title_main(const ZoomvecData* data) {
  zoomvec_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace zoomvec
