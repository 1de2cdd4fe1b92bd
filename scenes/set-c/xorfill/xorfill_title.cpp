// The shell table of the checkerboard: the picture start-up dialog (picture
// 0x67) with the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed
// and 640 x 480 in full screen, two 512 x 512 textures from the text and
// fill buffers, the scene's window procedure, the tune resumed after the
// swap interval when windowed, loop form C (a left press or a quit message
// ends it after that pass's frame), the roll's countdown before each frame,
// drawing only once the gate is open and the tune stopped at exit.
#include "sc68host.h"
#include "xorfill.h"

namespace xorfill {

int xorfill_title_main(const XorFillTitle* t) {
  scene_xorfill_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS | SHELL_LOOP_DRAW_WHEN_READY,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {scene_work_buffer, fill_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = scene_xorfill_resume_when_windowed,
      .before_draw = scene_roll_wait,
      .window_proc = scene_xorfill_window_proc,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace xorfill
