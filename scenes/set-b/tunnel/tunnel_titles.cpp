// The shell table of the tunnel titles: the picture start-up dialog, 720 x 576
// windowed and 640 x 480 in full screen, the reference loop (a left press,
// Escape or closing ends it) with the panel's ten-second hold let go before
// each frame; the tune is resumed once the swap interval is set and stopped
// at the end.
#include "sc68host.h"
#include "shell.h"
#include "tunnel.h"

namespace tunnel {

int tunnel_title_main(const TunnelData* title) {
  data = title;
  static const ShellTitle shell_title_record = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_512_256X2,
      .texture_buffers = {tunnel_image, picture_image, page_image},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      // Whatever the start-up dialog chose, a tune that was started is stopped.
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .before_draw = scene_tunnel_hold,
  };
  return shell_run_title(&shell_title_record);
}

}  // namespace tunnel
