// The program around the page typer: the dialog with option copies, a
// 640 x 512 window (800 x 600 in full screen), every mouse button swallowed,
// the GL start-up's own clear colour, two 1024 x 1024 textures and the page
// hold before each frame.
#include "typerscroll.h"
#include "xm.h"

namespace typerscroll {

static const float CLEAR_COLOUR[4] = {0.13f, 0.27f, 0.27f, 1.0f};

int typerscroll_title_main(const TyperScrollTitle* t) {
  scene_typerscroll_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 640, .windowed_height = 512,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED,
      .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
      .textures = &SHELL_TEXTURES_2X1024,
      .texture_buffers = {scene_pixels, picture_pixels},
      .clear_colour = CLEAR_COLOUR,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .before_draw = scene_typerscroll_hold,
  };
  shell.music_exit = t->module ? xm_stop_at_exit : scene_noop;
  return shell_run_title(&shell);
}

}  // namespace typerscroll
