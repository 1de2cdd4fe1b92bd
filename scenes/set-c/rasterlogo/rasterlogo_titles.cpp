// The shell table of the bouncing-logo-over-rasters titles: the plain start-up
// dialog with option copies whose Start marks the music as started, an
// 800 x 600 window in both modes, the loop that removes mouse moves without
// dispatching them and ends on a left press, closing or Escape, the tune's
// output resumed after the swap interval, and the tune stopped at exit only
// when Start started it.
#include "rasterlogo.h"
#include "sc68host.h"

namespace rasterlogo {

namespace {

void stop_music() { sc68host_stop_at_exit_if_started(music_started); }

}  // namespace

int rasterlogo_title_main(const RasterLogoTitle* t) {
  scene_rasterlogo_reset(t);
  static const ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 800, .windowed_height = 600,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_D,
      .proc_variant = SHELL_PROC_MOUSEMOVE_SWALLOWED,
      .dialog_variant = SHELL_DIALOG_OPTION_COPIES_START,
      .textures = &SHELL_TEXTURES_2X512_256,
      .texture_buffers = {scene_work_buffer, logo1_pixels, logo2_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = stop_music,
      .after_scene_init = sc68host_resume,
  };
  return shell_run_title(&shell);
}

}  // namespace rasterlogo
