// The shell tables of the wireframe cracktros: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 640 x 480 in full screen, the
// reference loop without a start delay, the window procedure that keeps the
// right button's state and swallows creation, timer, mouse moves and the left
// release; the SC68 members resume their tune
// after the swap interval, the XM member plays from its start.
#include "sc68host.h"
#include "shell.h"
#include "scene_common.h"
#include "wirevec.h"
#include "xm.h"

namespace wirevec {

int wirevec_title_main(const WirevecData* data) {
  wirevec_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  if (data->music == WIREVEC_XM) {
    title.music_exit = xm_stop_at_exit;
    title.after_scene_init = nullptr;
  }
  return shell_run_title(&title);
}

}  // namespace wirevec
