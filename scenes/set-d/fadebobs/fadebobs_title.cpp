// The program around the fading pictures: the dialog keeping a copy of the
// vertical-sync choice, a 720 x 576 window (640 x 480 in full screen), a loop
// that takes a message and draws a frame each pass and ends after the pass on
// WM_QUIT or a left press, three 512 x 512 textures and the phase timers.
#include "fadebobs.h"
#include "xm.h"

namespace fadebobs {

int fadebobs_title_main(const FadeBobsTitle* t) {
  scene_fadebobs_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS,
      .proc_variant = SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_RIGHT,
      .dialog_variant = SHELL_DIALOG_VSYNC_COPY,
      .textures = &SHELL_TEXTURES_3X512,
      .texture_buffers = {picture_pixels, bob_pixels, strip_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_fadebobs_loop_start,
      .before_draw = scene_fadebobs_loop_step,
  };
  return shell_run_title(&shell);
}

}  // namespace fadebobs
