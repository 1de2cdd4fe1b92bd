// The shell table of the rolling-letter pages: the picture start-up dialog
// with picture 0x68 whose "Retro!" switches the music on, the window titled
// "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen, one
// 2048 x 1024 texture from the buffer, the 1280 ms start delay in full
// screen (the right button holds the rolling), the page hold and the 60 Hz
// tick before each frame, and the reference loop (a left press, Escape or
// closing ends it).
#include "rollpages.h"

namespace rollpages {

namespace {
const ShellTextureSet TEXTURES = {1, {{BUFFER_W, BUFFER_ROWS, 1}}};
}  // namespace

int rollpages_title_main(const RollPagesTitle* t) {
  title = t;
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1280,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &no_music,
      .textures = &TEXTURES,
      .texture_buffers = {texture_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_rollpages_exit,
      .before_draw = scene_rollpages_pass,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace rollpages
