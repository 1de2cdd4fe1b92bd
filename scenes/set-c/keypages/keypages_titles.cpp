// The shell table of the colour-keyed pages: the picture start-up dialog with
// the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed and 640 x
// 480 in full screen, a 512 x 512 texture from the page buffer and a 64 x 64
// one from the sprite image; the reference loop (a left press ends it) with
// the page and sprite timers started before it and tested before each draw;
// every mouse message swallowed by the window procedure; the module stopped
// at exit.
#include "keypages.h"
#include "xm.h"

namespace keypages {

int keypages_title_main(const KeyPagesTitle* t) {
  title = t;
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED_2,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_512_64,
      .texture_buffers = {buffer_pixels, sprite_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_keypages_start_timers,
      .before_draw = scene_keypages_loop_tests,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace keypages
