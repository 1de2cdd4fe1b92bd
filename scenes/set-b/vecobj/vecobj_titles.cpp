// The shell table of the vector-logo titles: the picture start-up dialog with
// the title's jingle, 720 x 576 windowed and 640 x 480 in full screen, the
// reference loop (closing, a left press or Escape end it), drawing only once
// the 1100 ms start delay of the window procedure has passed; the tick timer
// starts before the loop.
#include "shell.h"
#include "vecobj.h"
#include "xm.h"

namespace vecobj {

namespace {
void start_tick_timer() { shell_timer_start(tick_timer); }
}  // namespace

int vecobj_title_main(const VecobjData* data) {
  vecobj_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = start_tick_timer,
      .before_draw = scene_vecobj_timers,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace vecobj
