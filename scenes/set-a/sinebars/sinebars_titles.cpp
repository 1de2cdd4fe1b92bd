// The shell table of the sine-bar titles and the bounce curve they share.
#include "sc68host.h"
#include "shell.h"
#include "sinebars.h"

namespace sinebars {

// Two periods of 128 steps of the bounce curve, read mod 255.
const unsigned char SINEBARS_SINE_TABLE[255] = {
    62, 59, 56, 53, 50, 47, 45, 42, 40, 37, 35, 33, 30, 28, 26, 24,
    22, 20, 19, 17, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3,
    2, 2, 1, 1, 1, 0, 0, 0, 0, 2, 4, 6, 7, 9, 11, 13,
    15, 16, 18, 20, 22, 24, 25, 27, 29, 30, 32, 34, 35, 37, 39, 40,
    42, 43, 45, 46, 48, 49, 50, 52, 53, 54, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 65, 66, 67, 68, 69, 69, 70, 71, 71, 72, 72, 73, 73,
    74, 74, 74, 74, 75, 75, 75, 75, 75, 75, 75, 75, 74, 74, 73, 72,
    72, 71, 70, 69, 68, 68, 67, 66, 65, 65, 64, 63, 63, 62, 62, 62,
    62, 59, 56, 53, 50, 47, 45, 42, 40, 37, 35, 33, 30, 28, 26, 24,
    22, 20, 19, 17, 16, 14, 13, 11, 10, 9, 8, 7, 6, 5, 4, 3,
    2, 2, 1, 1, 1, 0, 0, 0, 0, 2, 4, 6, 7, 9, 11, 13,
    15, 16, 18, 20, 22, 24, 25, 27, 29, 30, 32, 34, 35, 37, 39, 40,
    42, 43, 45, 46, 48, 49, 50, 52, 53, 54, 56, 57, 58, 59, 60, 61,
    62, 63, 64, 65, 66, 67, 68, 69, 69, 70, 71, 71, 72, 72, 73, 73,
    74, 74, 74, 74, 75, 75, 75, 75, 75, 75, 75, 75, 74, 74, 73, 72,
    72, 71, 70, 69, 68, 68, 67, 66, 65, 65, 64, 63, 63, 62, 62,
};

// Mouse moves are removed from the queue; the loop runs the page-hold timer
// before each frame.
static const ShellTitle sinebars_shell_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_D,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .proc_variant = SHELL_PROC_MOUSEMOVE_SWALLOWED,
    .window_flags = SHELL_WINDOW_ADJUST_RECT | SHELL_WINDOW_NO_ORTHO,
    .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {sinebars_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = sc68host_stop_at_exit,
    .before_draw = scene_sinebars_hold_timer,
};

int sinebars_title_main(const SinebarsData* data) {
  sinebars_data = data;
  return shell_run_title(&sinebars_shell_title);
}

}  // namespace sinebars
