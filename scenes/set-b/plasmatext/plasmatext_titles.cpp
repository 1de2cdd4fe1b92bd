// The shell table of the copper-plasma screens: the picture start-up dialog
// (picture 0x68) with the title's jingle, "Retro!" starting with the music
// and "Silent!" without it; 736 x 576 windowed and 640 x 480 in full screen;
// a frame on each pass without a message, WM_QUIT and a left press leaving
// the loop; the frame drawn once the display is ready (1280 ms after the
// window in full screen); the page hold and the 60 Hz tick polled before each
// frame; the module stopped at exit only when it was started.
#include "plasmatext.h"
#include "shell.h"

namespace plasmatext {

ShellTitle plasmatext_title = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 736, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
    .proc_variant = SHELL_PROC_DELAY_1280,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &music_off,
    .dialog_silent_start = 1,
    .textures = &SHELL_TEXTURES_2X512,
    .texture_buffers = {logo_buffer, shared_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_plasmatext_exit,
    .before_loop = scene_plasmatext_start_timers,
    .before_draw = scene_plasmatext_timers,
};

int plasmatext_title_main(const PlasmatextData* data) {
  plasmatext_data = data;
  plasmatext_title.dialog_jingle = data->jingle;
  plasmatext_title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&plasmatext_title);
}

}  // namespace plasmatext
