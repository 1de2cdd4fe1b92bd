// The shell table of the path-letter titles: the picture start-up dialog,
// 720 x 576 windowed and 800 x 600 in full screen, the reference loop without
// a start delay; the speed constants are chosen once before the loop, and
// before each frame an item whose stay is over starts fading out.
#include "pathtext.h"
#include "shell.h"

namespace pathtext {

void scene_pathtext_speeds() {
  const int synced = display_refresh == design_refresh && vsync;
  if (synced) {
    path_interval = 1.0f;
    open_speed = fullscreen ? 1.2f : 1.1f;
    closed_speed = 1.0f;
  } else if (fullscreen) {
    path_interval = 1.0f;
    open_speed = 0.9f;
    closed_speed = 0.8f;
  } else {
    path_interval = 1.4f;
    open_speed = 1.2f;
    closed_speed = 1.0f;
  }
  limit_b = timed_b = reload_b = open_speed;
}

void scene_pathtext_stay() {
  if (shown && shell_timer_elapsed(item_timer, 0.02f * (float)current_stay)) {
    fade_out = 1;
    shown = 0;
  }
}

int pathtext_title_main(const PathtextData* title) {
  data = title;
  static const ShellTitle shell_title_record = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1024_512,
      .texture_buffers = {texture_b, texture_a},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_pathtext_exit,
      .before_loop = scene_pathtext_speeds,
      .before_draw = scene_pathtext_stay,
  };
  return shell_run_title(&shell_title_record);
}

}  // namespace pathtext
