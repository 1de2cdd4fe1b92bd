// The shell table of the checkerboard page titles: the picture start-up
// dialog with the title's jingle and music flag, 720 x 576 windowed and
// 800 x 600 in full screen, the reference loop; the tune resumes after the
// swap interval; the tick timer starts before the loop and is polled before
// each frame.
#include "checker.h"
#include "sc68host.h"
#include "shell.h"
#include "wgl.h"

namespace checker {

namespace {
void checker_exit() {
  sc68host_stop_at_exit();
  glDeleteTextures(1, &board_texture);
  glDeleteTextures(1, &page_texture);
}
}  // namespace

int checker_title_main(const CheckerData* data) {
  checker_data = data;
  static ShellTitle title = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD_2,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &music_off,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = checker_exit,
      .after_scene_init = sc68host_resume,
      .before_loop = scene_checker_start_ticks,
      .before_draw = scene_checker_ticks,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  if (data->plain_speed) title.loop_flags = SHELL_LOOP_NO_FAST;
  return shell_run_title(&title);
}

}  // namespace checker
