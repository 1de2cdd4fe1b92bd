// The shell table of the animated picture: the picture start-up dialog
// captioned "Darid Iverorad Edered", 720 x 576 windowed and 800 x 600 in
// full screen, two 512 x 512 textures from the picture and strip buffers,
// the tune resumed after the swap interval, the pause test before each
// frame, and the reference loop (a left press, Escape or closing ends it).
#include "animpic.h"
#include "sc68host.h"

namespace animpic {

int animpic_title_main(const AnimPicTitle* t) {
  title = t;
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {picture_pixels, strip_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .before_draw = scene_animpic_pause_test,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace animpic
