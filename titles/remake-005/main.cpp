// remake-005: the copper page with its own tune, 800 x 600 in both modes.
#include "copper.h"
#include "r005_tune.h"
#include "sc68host.h"
#include "shell.h"

extern const copper::CopperTitle copper_remake_005;

const unsigned char* sc68host_title_tune = r005_tune;
int sc68host_title_tune_size = 11231;
static_assert(R005_TUNE_SIZE == 11231, "remake-005 loads its tune as 11231 bytes");

static const ShellTitle remake_005 = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 800, .windowed_height = 600,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_BASE,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
    .textures = &SHELL_TEXTURES_1X1024,
    .texture_buffers = {copper::page_buffer},
    .scene_init = copper::scene_init,
    .scene_draw = copper::scene_draw,
    .music_exit = sc68host_stop_at_exit,
    .window_proc = copper::copper_window_proc,
    .run_loop = copper::copper_run_loop,
};

int main() {
  copper::title = &copper_remake_005;
  return shell_run_title(&remake_005);
}
