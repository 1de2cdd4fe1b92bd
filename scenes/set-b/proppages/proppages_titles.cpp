// The shell table of the proportional page titles: the picture start-up
// dialog with the title's jingle, 720 x 576 windowed and 640 x 480 in full
// screen; left clicks reach the window procedure, which asks for the end; the
// loop lets a held page go after 12 seconds and ends once the closing fade has
// brought the logo and the music down to 0.
#include "proppages.h"
#include "shell.h"
#include "xm.h"

namespace proppages {

int proppages_title_main(const ProppagesData* data) {
  proppages_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_LEFT_CLICK_ENDS,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {page_buffer, logo_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_proppages_timers,
      .end_test = scene_proppages_ended,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace proppages
