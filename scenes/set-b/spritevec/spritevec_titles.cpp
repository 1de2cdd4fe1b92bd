// The shell table of the wave-page titles: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 640 x 480 in full screen, the
// reference loop (closing, a left press or Escape end it); the window
// procedure keeps the mouse's movement and the right button for the logo.
#include "shell.h"
#include "spritevec.h"
#include "xm.h"

namespace spritevec {

int spritevec_title_main(const SpritevecData* data) {
  spritevec_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_MOUSE_MOVEMENT,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {scene_work_buffer, text_buffer_bytes},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace spritevec
