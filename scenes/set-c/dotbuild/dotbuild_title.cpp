// The flying dots' shell table: the picture start-up dialog (picture 0x68,
// "Retro!" clearing the music flag) with the title's jingle, "Rozad
// Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen, one
// 1024 x 1024 texture from the picture buffer, the reference loop (WM_QUIT,
// a left press and Escape end it; the window procedure swallows the left
// press) without start delay; the timer started before the loop, the tick
// accumulator fed before each frame; the module stopped at exit unless the
// music was skipped.
#include "dotbuild.h"
#include "xm.h"

namespace dotbuild {

static void stop_music() { xm_stop_at_exit_unless(no_music); }

int dotbuild_title_main(const DotBuildTitle* t) {
  scene_dotbuild_reset(t);
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_LEFT_CLICK_SWALLOWED,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &no_music,
      .textures = &SHELL_TEXTURES_1X1024,
      .texture_buffers = {buffer_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = stop_music,
      .before_loop = scene_dotbuild_start_timer,
      .before_draw = scene_dotbuild_feed,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace dotbuild
