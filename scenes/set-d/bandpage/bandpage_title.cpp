// The program around the banded screen: the still-screen loop with one
// 512 x 512 texture.
#include "bandpage.h"
#include "setd_loops.h"
#include "xm.h"

namespace bandpage {

int bandpage_title_main(const BandPageTitle* t) {
  scene_bandpage_reset(t);
  static ShellTitle shell = setd_loops::setd_still_loop(nullptr);
  shell.textures = &SHELL_TEXTURES_1X512;
  shell.texture_buffers[0] = text_pixels;
  shell.scene_init = scene_init;
  shell.scene_draw = scene_draw;
  shell.music_exit = xm_stop_at_exit;
  return shell_run_title(&shell);
}

}  // namespace bandpage
