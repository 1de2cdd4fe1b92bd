// The shell table of the option-menu titles: the picture start-up dialog with
// its jingle, 720 x 576 windowed and 640 x 480 in full screen; a left press is
// the menu's, not the loop's; in the members that repeat, the held right
// button acts again before each frame once 0.3 s have passed; the loop ends
// after the frame in which the last page was clicked. An SC68 tune, opened
// paused by the scene, is resumed once before the loop.
#include "optmenu.h"
#include "sc68host.h"
#include "xm.h"

namespace optmenu {

int optmenu_title_main(const OptMenuTitle* t) {
  scene_optmenu_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_OPTION_MENU,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .end_test = scene_menu_exit_test,
      .message_hook = scene_menu_message,
      .window_proc = optmenu_window_proc,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  shell.before_draw = t->hold_repeats ? scene_menu_repeat : nullptr;
  shell.music_exit = t->music == MUSIC_XM ? xm_stop_at_exit : t->music == MUSIC_SC68 ? sc68host_stop_at_exit : scene_noop;
  shell.before_loop = t->music == MUSIC_SC68 ? sc68host_resume : nullptr;
  return shell_run_title(&shell);
}

}  // namespace optmenu
