// remake-046: the logo bar in a popup window without border in both modes;
// every mouse message but the loop's left click is swallowed by the window
// procedure.
#include "logobar.h"
#include "r046_tune.h"
#include "sc68host.h"
#include "shell.h"

extern const unsigned char* const logobar_remake_046;

const unsigned char* sc68host_title_tune = r046_tune;
int sc68host_title_tune_size = 1861;
static_assert(R046_TUNE_SIZE == 1861, "remake-046 loads its tune as 1861 bytes");

static const ShellTitle remake_046 = {
    .window_caption = "Darid Iverorad Edered",
    .question_caption = "Rozad Oreru Zezoda",
    .windowed_width = 640, .windowed_height = 512,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_NO_SPEED,
    .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED,
    .window_flags = SHELL_WINDOW_NO_BORDER,
    .dialog_variant = SHELL_DIALOG_PLAIN,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {logobar::logobar_buffer},
    .scene_init = logobar::scene_init,
    .scene_draw = logobar::scene_draw,
    .music_exit = sc68host_stop_at_exit,
};

int main() {
  logobar::logobar_logo = logobar_remake_046;
  return shell_run_title(&remake_046);
}
