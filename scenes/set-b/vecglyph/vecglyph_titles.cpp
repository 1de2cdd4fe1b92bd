// The shell table of the flying-shape titles: the plain start-up dialog, 720 x
// 576 windowed and 640 x 480 in full screen; a message and a frame each pass,
// only WM_QUIT stopping the loop; a left press goes to the scene (which starts
// the ending when it may), other mouse messages are swallowed; the loop ends
// after the frame in which the shape is far away again.
#include "shell.h"
#include "vecglyph.h"
#include "xm.h"

namespace vecglyph {

namespace {
FrameTimer title_timer;
int far_away = 0;  // noted after the frame's timing: the loop ends after that frame
}

int vecglyph_title_main(const VecglyphData* data) {
  vecglyph_data = data;
  static const ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .proc_variant = SHELL_PROC_LEFT_CLICK_STARTS_ENDING,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {shape_layer, text_layer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = [] { shell_timer_start(title_timer); },
      .before_draw = [] { far_away = scene_vecglyph_finished(); },
      .end_test = [] { return far_away; },
      .message_hook = scene_vecglyph_click,
  };
  return shell_run_title(&title);
}

}  // namespace vecglyph
