// remake-007: the scrolling backdrop with its own tune; 640 x 512 windowed,
// 800 x 600 in full screen, no start delay; the music plays once the start-up
// dialog was left with Start.
#include "backdrop.h"
#include "r007_tune.h"
#include "sc68host.h"
#include "shell.h"

extern const backdrop::BackdropTitle backdrop_remake_007;

const unsigned char* sc68host_title_tune = r007_tune;
int sc68host_title_tune_size = 29427;
static_assert(R007_TUNE_SIZE == 29427, "remake-007 loads its tune as 29427 bytes");

static const ShellTitle remake_007 = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 640, .windowed_height = 512,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_BASE,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES_START,
    .scene_init = backdrop::scene_init,
    .scene_draw = backdrop::scene_draw,
    .music_exit = backdrop::scene_backdrop_exit,
};

int main() {
  backdrop::title = &backdrop_remake_007;
  return shell_run_title(&remake_007);
}
