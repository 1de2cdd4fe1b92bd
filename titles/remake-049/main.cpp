// remake-049: the info screen; starts through the start-up dialog and hides the
// pointer only in full screen.
#include "info.h"
#include "r049_tune.h"
#include "sc68host.h"
#include "shell.h"

extern const info::InfoData info_remake_049;

const unsigned char* sc68host_title_tune = r049_tune;
int sc68host_title_tune_size = 20515;
static_assert(R049_TUNE_SIZE == 20515, "remake-049 loads its tune as 20515 bytes");

static const ShellTitle remake_049 = {
    .window_caption = "Darid Iverorad Edered",
    .dialog_caption = "Zored Izorezezu Vavarad",
    .windowed_width = 640, .windowed_height = 512,
    .fullscreen_width = 640, .fullscreen_height = 480,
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
    .after_scene_init = info::scene_info_pointer_for_mode,
};

int main() {
  info::info_data = &info_remake_049;
  return shell_run_title(&remake_049);
}
