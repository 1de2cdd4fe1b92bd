// remake-041: the sine-bar title; mouse moves are removed from the queue, the
// loop runs the page-hold timer before each frame.
#include "r041_tune.h"
#include "sc68host.h"
#include "shell.h"
#include "sinebars.h"

extern const sinebars::SinebarsData sinebars_remake_041;

const unsigned char* sc68host_title_tune = r041_tune;
int sc68host_title_tune_size = 19179;
static_assert(R041_TUNE_SIZE == 19179, "remake-041 loads its tune as 19179 bytes");

static const ShellTitle remake_041 = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_D,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .proc_variant = SHELL_PROC_MOUSEMOVE_SWALLOWED,
    .window_flags = SHELL_WINDOW_ADJUST_RECT | SHELL_WINDOW_NO_ORTHO,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {sinebars::sinebars_buffer},
    .scene_init = sinebars::scene_init,
    .scene_draw = sinebars::scene_draw,
    .music_exit = sc68host_stop_at_exit,
    .before_draw = sinebars::scene_sinebars_hold_timer,
};

int main() {
  sinebars::sinebars_data = &sinebars_remake_041;
  return shell_run_title(&remake_041);
}
