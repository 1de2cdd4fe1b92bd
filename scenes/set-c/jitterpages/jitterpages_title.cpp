// The shell table of the jittering pages: the picture start-up dialog
// (picture 0x67) with the title's jingle, "Darid Iverorad Edered", 720 x 576
// windowed and 640 x 480 in full screen, two 512 x 512 textures from the
// picture and text buffers, a window procedure that hands the left press to
// the scene and swallows the other mouse messages, the hold timer started
// before the loop and tested before each frame, loop form B ending after the frame on which the exit fade has
// finished, and the module stopped at exit.
#include "jitterpages.h"
#include "xm.h"

namespace jitterpages {

int jitterpages_title_main(const JitterPagesTitle* t) {
  scene_jitterpages_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_LEFT_CLICK_STARTS_ENDING,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {scene_work_buffer, text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_jitterpages_start_hold,
      .before_draw = scene_jitterpages_hold,
      .end_test = scene_jitterpages_quit,
      .message_hook = scene_jitterpages_click,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace jitterpages
