// remake-057: the info screen; asks "Start FullScreen ?" instead of the start-up dialog.
#include "info.h"
#include "r057_tune.h"
#include "sc68host.h"
#include "shell.h"

extern const info::InfoData info_remake_057;

const unsigned char* sc68host_title_tune = r057_tune;
int sc68host_title_tune_size = 18193;
static_assert(R057_TUNE_SIZE == 18193, "remake-057 loads its tune as 18193 bytes");

static const ShellTitle remake_057 = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 640, .windowed_height = 544,
    .fullscreen_width = 800, .fullscreen_height = 600,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_NO_SPEED,
    .proc_variant = SHELL_PROC_BASE,
    .window_flags = SHELL_WINDOW_NO_ORTHO,
    .dialog_variant = SHELL_DIALOG_PLAIN,
    .textures = &SHELL_TEXTURES_1024_512,
    .texture_buffers = {info::info_text_buffer, info::info_logo_buffer},
    .scene_init = info::scene_init,
    .scene_draw = info::scene_draw,
    .music_exit = sc68host_stop_at_exit,
};

int main() {
  info::info_data = &info_remake_057;
  return info::info_run_question_title(&remake_057);
}
