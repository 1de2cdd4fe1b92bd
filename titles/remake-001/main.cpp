// remake-001: the slide-page title on the reference entry form, with its own tune.
#include "r001_tune.h"
#include "sc68host.h"
#include "shell.h"
#include "slidepage.h"

extern const slidepage::SlideTitle slidepage_remake_001;

const unsigned char* sc68host_title_tune = r001_tune;
int sc68host_title_tune_size = 27249;
static_assert(R001_TUNE_SIZE == 27249, "remake-001 loads its tune as 27249 bytes");

static const ShellTitle remake_001 = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 640, .windowed_height = 480,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .proc_variant = SHELL_PROC_BASE,
    .dialog_variant = SHELL_DIALOG_PLAIN,
    .textures = &SHELL_TEXTURES_3X512,
    .texture_buffers = {slidepage::page_buffer, slidepage::logo_buffer, scene_work_buffer},
    .scene_init = slidepage::scene_init,
    .scene_draw = slidepage::scene_draw,
    .music_exit = sc68host_stop_at_exit,
};

int main() {
  slidepage::title = &slidepage_remake_001;
  return shell_run_title(&remake_001);
}
