// The program around the picture pages: the still-screen loop with its page
// timer and one 1024 x 1024 texture.
#include "picpage.h"
#include "setd_loops.h"
#include "xm.h"

namespace picpage {

int picpage_title_main(const PicPageTitle* t) {
  scene_picpage_reset(t);
  static ShellTitle shell = setd_loops::setd_still_loop(scene_picpage_page_timer);
  shell.textures = &SHELL_TEXTURES_1X1024;
  shell.texture_buffers[0] = scene_pixels;
  shell.scene_init = scene_init;
  shell.scene_draw = scene_draw;
  shell.music_exit = xm_stop_at_exit;
  return shell_run_title(&shell);
}

}  // namespace picpage
