// The shell table of the scrolling-backdrop titles: 640 x 512 windowed,
// 800 x 600 in full screen, no start delay; the music plays once the start-up
// dialog was left with Start.
#include "backdrop.h"
#include "sc68host.h"
#include "shell.h"

namespace backdrop {

int backdrop_title_main(const BackdropTitle* data) {
  title = data;
  static ShellTitle table = {};
  table.window_caption = "Darid Iverorad Edered";
  table.windowed_width = 640;
  table.windowed_height = 512;
  table.fullscreen_width = 800;
  table.fullscreen_height = 600;
  table.loop_form = SHELL_LOOP_A;
  table.proc_variant = SHELL_PROC_BASE;
  table.dialog_variant = SHELL_DIALOG_OPTION_COPIES_START;
  table.scene_init = scene_init;
  table.scene_draw = scene_draw;
  table.music_exit = scene_backdrop_exit;
  return shell_run_title(&table);
}

}  // namespace backdrop
