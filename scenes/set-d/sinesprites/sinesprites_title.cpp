// The program around the sine sprites: the dialog with option copies, a
// 640 x 512 window (800 x 600 in full screen), every mouse button swallowed
// and mouse moves not dispatched, textures of 512, 512 and 64, and the tick
// kept before each frame.
#include "sinesprites.h"
#include "xm.h"

namespace sinesprites {

int sinesprites_title_main(const SineSpritesTitle* t) {
  scene_sinesprites_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 640, .windowed_height = 512,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_D,
      .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED,
      .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
      .textures = &SHELL_TEXTURES_2X512_64,
      .texture_buffers = {picture_pixels, strip_pixels, sprite_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_draw = scene_sinesprites_loop_step,
  };
  return shell_run_title(&shell);
}

}  // namespace sinesprites
