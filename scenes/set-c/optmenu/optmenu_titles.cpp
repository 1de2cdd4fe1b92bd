// The shell table of the option-menu titles: the picture start-up dialog with
// its jingle, 720 x 576 windowed and 640 x 480 in full screen; a left press is
// the menu's, not the loop's; the held right button repeats before each frame
// and the loop ends after the frame in which the last page was clicked.
#include "optmenu.h"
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
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_menu_repeat,
      .end_test = scene_menu_exit_test,
      .message_hook = scene_menu_message,
      .window_proc = optmenu_window_proc,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace optmenu
