// The shell table of the sine-bar titles of set D: the sine-bar loop form with
// the page hold, one 512 x 512 texture from the scene buffer, and the XM
// player's stop at exit (nothing to stop in the silent members).
#include "logoraster.h"
#include "setd_loops.h"
#include "xm.h"

namespace logoraster {

int logoraster_title_main(const LogoRasterTitle* title) {
  raster_title = title;
  static ShellTitle shell_title = setd_loops::setd_sinebar_loop(sinebars::scene_sinebars_hold_timer);
  shell_title.textures = &SHELL_TEXTURES_1X512;
  shell_title.texture_buffers[0] = sinebars::sinebars_buffer;
  shell_title.scene_init = scene_init;
  shell_title.scene_draw = scene_draw;
  shell_title.music_exit = title->module ? xm_stop_at_exit : scene_noop;
  return shell_run_title(&shell_title);
}

}  // namespace logoraster
