// The typewriter's shell table: the picture start-up dialog (picture 0x67)
// with the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed and
// 640 x 480 in full screen, one 512 x 512 texture from the work buffer, the
// reference loop drawing once the display is ready (at once windowed, 1100
// ms after the window in full screen), the page hold before each frame, the
// module stopped at exit.
#include "typepages.h"
#include "xm.h"

namespace typepages {

int typepages_title_main(const TypePagesTitle* t) {
  scene_typepages_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_typepages_hold,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace typepages
