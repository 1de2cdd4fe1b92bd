// The shell table of the music-synchronised titles: the plain start-up
// dialog, 720 x 576 windowed and 800 x 600 in full screen; a message and a
// frame each pass, WM_QUIT and a left press stopping the loop after that
// pass's frame; the tune resumed and the pause timer started after the swap
// interval; the scroller's pause ended by the loop after 1.2 s.
#include "sc68host.h"
#include "shell.h"
#include "synccube.h"

namespace synccube {

int synccube_title_main(const SynccubeData* data) {
  synccube_data = data;
  static const ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {synccube_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = scene_synccube_resume,
      .before_draw = scene_synccube_pause_timer,
  };
  return shell_run_title(&title);
}

}  // namespace synccube
