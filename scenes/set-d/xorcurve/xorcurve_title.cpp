// The program around the XOR-filled curves: the picture start-up dialog
// without a tune, a 720 x 576 window (640 x 480 in full screen), the mouse
// swallowed except the left press that ends the loop, two 512 x 512 textures,
// and the effect rate set once the refresh is known.
#include "xorcurve.h"
#include "xm.h"

namespace xorcurve {

int xorcurve_title_main(const XorFillTitle* t) {
  SCENEXORCURVEKEEP_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT_2,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {scene_pixels, text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = SCENEXORCURVEKEEP_set_rate,
  };
  return shell_run_title(&shell);
}

}  // namespace xorcurve
