// The shell table of the picture-logo cube titles: the picture start-up dialog
// with the title's jingle, 720 x 576 windowed and 640 x 480 in full screen; a
// message and a frame each pass, only WM_QUIT stopping the loop; a left press
// sets exit_requested (other mouse messages are swallowed), and the loop ends
// after the frame in which the scene's ending is over; the hold timer is
// polled before each frame.
#include "shell.h"
#include "vecpic.h"
#include "xm.h"

namespace vecpic {

int vecpic_title_main(const VecpicData* data) {
  vecpic_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .proc_variant = SHELL_PROC_LEFT_CLICK_ENDS,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {vecpic_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = [] { shell_timer_start(hold_timer); },
      .before_draw = scene_vecpic_hold_timer,
      .end_test = scene_vecpic_finished,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace vecpic
