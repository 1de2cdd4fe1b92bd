// The shell table of the flying-letter typers: the picture start-up dialog
// (picture 0x68, "Retro!" clearing the music flag) with the title's jingle;
// "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen; a
// 512 x 512 and a 1024 x 1024 texture without data; the reference loop
// (WM_QUIT, a left press and Escape end it) without start delay; the tick
// timer started before the loop and polled before each frame; the tune
// resumed after the swap interval and stopped at exit in every run (a silent
// member has nothing to resume or stop).
#include "flyletters.h"

namespace flyletters {

static ShellTitle flyletters_title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_RIGHT_HELD_2,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &no_music,
    .textures = &SHELL_TEXTURES_512_1024_EMPTY,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_flyletters_music_exit,
    .after_scene_init = scene_flyletters_resume,
    .before_loop = scene_flyletters_start_ticks,
    .before_draw = scene_flyletters_ticks,
};

int flyletters_title_main(const FlyLettersTitle* t) {
  scene_flyletters_reset(t);
  flyletters_title.dialog_jingle = t->jingle;
  flyletters_title.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&flyletters_title);
}

}  // namespace flyletters
