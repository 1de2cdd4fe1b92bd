// The shell table of the scrolling-backdrop titles: 640 x 512 windowed,
// 800 x 600 in full screen, no start delay; the music plays once the start-up
// dialog was left with Start.
#include "backdrop.h"
#include "sc68host.h"
#include "shell.h"

namespace backdrop {

static const ShellTitle backdrop_shell_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 640, .windowed_height = 512,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_BASE,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES_START,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_backdrop_exit,
};

int backdrop_title_main(const BackdropTitle* data) {
  title = data;
  return shell_run_title(&backdrop_shell_title);
}

}  // namespace backdrop
