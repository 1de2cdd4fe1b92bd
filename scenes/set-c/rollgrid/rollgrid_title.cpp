// The shell table of the rolling-letter pages: the picture start-up dialog
// with picture 0x68 whose "Retro!" switches the music on, "Rozad
// Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen, one 1024 x
// 1024 texture from the buffer, the 1280 ms full-screen timer with the right
// button held (the draw gate starts open), the page timer before each frame
// and the reference loop (a left press, Escape or closing ends it).
#include "rollgrid.h"

namespace rollgrid {

int rollgrid_title_main(const RollGridTitle* t) {
  scene_rollgrid_reset(t);
  display_ready = 1;
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1280,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &skip_music,
      .textures = &SHELL_TEXTURES_1X1024,
      .texture_buffers = {texture_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_rollgrid_exit,
      .before_draw = scene_rollgrid_page_timer,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace rollgrid
