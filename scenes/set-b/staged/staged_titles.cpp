// The shell table of the staged intros: the picture start-up dialog with the
// title's jingle and music flag, 720 x 576 windowed and 640 x 480 in full
// screen, the reference loop drawing only once the 1280 ms start delay of a
// full screen has passed; a held page lets its curtain run after 2 s.
#include "shell.h"
#include "staged.h"
#include "xm.h"

namespace staged {

namespace {
void staged_music_exit() { xm_stop_at_exit_unless(music_off); }
void staged_before_loop() { accumulator_rate = 1.5f; }
}  // namespace

int staged_title_main(const StagedData* data) {
  staged_data = data;
  static ShellTitle title = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1280,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &music_off,
      .textures = &SHELL_TEXTURES_2X1024,
      .texture_buffers = {page_buffer, picture_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = staged_music_exit,
      .before_loop = staged_before_loop,
      .before_draw = scene_staged_hold,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace staged
