// The shell table of the rising logo: the picture start-up dialog (picture
// 0x67) with the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed
// and 640 x 480 in full screen, a 512 x 512 and a 256 x 256 texture from the
// picture and scroller buffers, every mouse message but the left press
// swallowed, the tune resumed after the swap interval, the phase timer
// started before the loop and tested before each frame, the reference loop
// (a left press, Escape or closing ends it) and the tune stopped at exit.
#include "logorise.h"
#include "sc68host.h"

namespace logorise {

int logorise_title_main(const LogoRiseTitle* t) {
  scene_logorise_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_512_256,
      .texture_buffers = {scene_work_buffer, scroller_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .before_loop = scene_logorise_start_timer,
      .before_draw = scene_logorise_phase_test,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace logorise
