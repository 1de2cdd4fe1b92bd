// The shell table of the intro sequence titles: the retro dialog with picture
// 0x68, whose start button switches the music on; 720 x 576 windowed, 640 x 480
// in full screen; a left click ends the program only in phase 2.
#include "intro.h"
#include "xm.h"

namespace intro {

static const ShellTextureSet INTRO_TEXTURES = {3, {{1024, 1024, 0}, {1024, 256, 0}, {256, 128, 0}}};

static ShellTitle intro_shell_title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .loop_flags = SHELL_LOOP_START_DELAY,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &music_off,
    .textures = &INTRO_TEXTURES,
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_intro_exit,
    .before_draw = scene_intro_page_pause,
    .click_exit_flag = &click_ends,
};

int intro_title_main(const IntroTitle* data, const unsigned char* jingle, int jingle_size) {
  title = data;
  intro_shell_title.dialog_jingle = jingle;
  intro_shell_title.dialog_jingle_size = jingle_size;
  return shell_run_title(&intro_shell_title);
}

}  // namespace intro
