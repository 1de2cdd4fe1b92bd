// The shell table of the fading pages: the picture start-up dialog (picture
// 0x68, "Retro!" clearing the music flag) with the title's jingle; "Rozad
// Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen; one 1024 x
// 1024 texture from the page buffer; a left press reaches the page machine
// rather than ending the loop, which ends after the exit fade. An SC68 tune
// is resumed after the swap interval and stopped at exit in every run; an XM
// tune plays and is stopped only when the dialog left the music on, and the
// wait timer is started before the loop; a Future Composer tune is stopped
// at exit.
#include "fadepages.h"
#include "sc68host.h"
#include "win32.h"

namespace fadepages {

static void click_hook(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_fadepages_click();
}

static void start_wait_timer() { shell_timer_start(); }

static ShellTitle fadepages_title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_B,
    .proc_variant = SHELL_PROC_LEFT_CLICK_TITLE,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &no_music,
    .textures = &SHELL_TEXTURES_1X1024,
    .texture_buffers = {buffer_pixels},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_fadepages_music_exit,
    .after_scene_init = sc68host_resume,
    .before_draw = scene_fadepages_before_draw,
    .end_test = scene_fadepages_end_test,
    .message_hook = click_hook,
};

int fadepages_title_main(const FadePagesTitle* t) {
  scene_fadepages_reset(t);
  fadepages_title.dialog_jingle = t->jingle;
  fadepages_title.dialog_jingle_size = t->jingle_size;
  fadepages_title.after_scene_init = t->tune_kind == FADEPAGES_SC68 ? sc68host_resume : nullptr;
  fadepages_title.before_loop = t->tune_kind == FADEPAGES_XM ? start_wait_timer : nullptr;
  return shell_run_title(&fadepages_title);
}

}  // namespace fadepages
