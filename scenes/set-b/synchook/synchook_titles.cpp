// The shell table of the meter screens: the plain start-up dialog, 720 x 576
// windowed and 640 x 480 in full screen, the refused-mode question captioned
// "Rozad Oreru Zezoda"; a frame on each pass without a message, WM_QUIT and a
// left press leaving the loop; the speed factor always measured; the tune
// resumed after the swap interval; the hold timers polled before each frame;
// the tune stopped and the eight textures deleted at exit.
#include "sc68host.h"
#include "shell.h"
#include "synchook.h"

namespace synchook {

int synchook_title_main(const SynchookData* data) {
  synchook_data = data;
  static const ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .question_caption = "Rozad Oreru Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_ALWAYS_MEASURED,
      .proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_synchook_exit,
      .after_scene_init = sc68host_resume,
      .before_loop = scene_synchook_start_timers,
      .before_draw = scene_synchook_timers,
  };
  return shell_run_title(&title);
}

}  // namespace synchook
