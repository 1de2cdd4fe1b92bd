// The shell table of the pattern-revealed pages: the picture start-up dialog
// (picture 0x68, "Retro!" clearing the music flag) with the title's jingle;
// "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen; one
// 512 x 512 texture from the page buffer; the reference loop (a left press
// ends it, no start delay); the window procedure keeps the right button's
// state; the module is stopped at exit only when the dialog started it.
#include "patternpages.h"
#include "xm.h"

namespace patternpages {

static void music_exit() { xm_stop_at_exit_unless(skip_music); }

int patternpages_title_main(const PatternPagesTitle* t) {
  title = t;
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD_2,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &skip_music,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {buffer_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = music_exit,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace patternpages
