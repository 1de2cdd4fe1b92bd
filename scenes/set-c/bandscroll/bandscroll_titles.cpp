// The shell table of the band scrollers: the plain start-up dialog keeping
// copies of its options, "Darid Iverorad Edered", 720 x 576 windowed and
// 800 x 600 in full screen; the loop that leaves on a quit message, a left
// press or Escape and removes mouse moves undispatched; every other mouse
// message swallowed; the wait timer started before the loop; two 512 x 512
// textures from the logo and band buffers; the tune resumed after the swap
// interval and stopped at exit.
#include "bandscroll.h"

#include "sc68host.h"

namespace bandscroll {

namespace {
void start_timer() { shell_timer_start(); }
}  // namespace

int bandscroll_title_main(const BandData* data) {
  band_data = data;
  static const ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_D,
      .proc_variant = SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_RIGHT,
      .dialog_variant = SHELL_DIALOG_OPTION_COPIES,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {logo_buffer, band_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .before_loop = start_timer,
  };
  return shell_run_title(&title);
}

}  // namespace bandscroll
