// The shell table of the rising-picture screens: the picture start-up dialog
// (picture 0x68, "Retro!" clearing the title's music flag) with the title's
// jingle; "Rozad Oreru-Zezoda", 736 x 576 windowed and 640 x 480 in full
// screen; a frame on each pass without a message, WM_QUIT and a left press
// leaving the loop; the frame drawn once the display is ready (at once when
// windowed, 1280 ms after the window in full screen); the tune resumed after
// the swap interval and, started in every run, stopped at exit.
#include "picsprite.h"
#include "sc68host.h"
#include "shell.h"

namespace picsprite {

ShellTitle picsprite_title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 736, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
    .proc_variant = SHELL_PROC_DELAY_1280,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &no_music,
    .textures = &SHELL_TEXTURES_512_1024_EMPTY,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = sc68host_stop_at_exit,
    .after_scene_init = sc68host_resume,
};

int picsprite_title_main(const PicspriteData* data) {
  picsprite_data = data;
  ShellTitle& title = picsprite_title;
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace picsprite
