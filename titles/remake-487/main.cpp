// remake-487: the page-flip title without music: the picture after 1.28 s,
// the pages after 3.92 s; 640 x 480 in both modes.
#include "pageflip.h"
#include "sc68host.h"
#include "shell.h"

extern const pageflip::PageflipData pageflip_remake_487;

// The scene links the host, which never starts here: no tune.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

static const ShellTitle remake_487 = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 640, .windowed_height = 480,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_BASE,
    .window_flags = SHELL_WINDOW_NO_ORTHO,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {pageflip::pageflip_buffer},
    .scene_init = pageflip::scene_init,
    .scene_draw = pageflip::scene_draw,
    .music_exit = scene_noop,
    .before_loop = pageflip::scene_pageflip_start_clock,
    .before_draw = pageflip::scene_pageflip_gates,
};

int main() {
  pageflip::pageflip_data = &pageflip_remake_487;
  return shell_run_title(&remake_487);
}
