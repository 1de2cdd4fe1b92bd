// remake-039: the page-flip title on the reference loop, its music started by
// the scene after 1.28 s.
#include "pageflip.h"
#include "r039_tune.h"
#include "sc68host.h"
#include "shell.h"

extern const pageflip::PageflipData pageflip_remake_039;

const unsigned char* sc68host_title_tune = r039_tune;
int sc68host_title_tune_size = 30317;
static_assert(R039_TUNE_SIZE == 30317, "remake-039 loads its tune as 30317 bytes");

static const ShellTitle remake_039 = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 640, .windowed_height = 480,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .proc_variant = SHELL_PROC_BASE,
    .window_flags = SHELL_WINDOW_NO_ORTHO,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {pageflip::pageflip_buffer},
    .scene_init = pageflip::scene_init,
    .scene_draw = pageflip::scene_draw,
    .music_exit = sc68host_stop_at_exit,
    .before_loop = pageflip::scene_pageflip_start_clock,
    .before_draw = pageflip::scene_pageflip_gates,
};

int main() {
  pageflip::pageflip_data = &pageflip_remake_039;
  return shell_run_title(&remake_039);
}
