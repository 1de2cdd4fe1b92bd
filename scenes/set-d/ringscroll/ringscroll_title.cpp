// The program around the ring scroller: its picture start-up dialog without a
// tune, its window and the main loop's 0.02 s scroll tick.
#include "ringscroll.h"
#include "shell.h"

namespace ringscroll {

static FrameTimer scroll_timer;

static void start_scroll_timer() { shell_timer_start(scroll_timer); }

void scene_ringscroll_loop_step() {
  if (shell_timer_elapsed(scroll_timer, 0.02f)) {
    state.scroll_accumulator += 1;
    shell_timer_start(scroll_timer);
  }
}

int ringscroll_title_main(const RingScrollTitle* t) {
  scene_ringscroll_reset(t);
  static const ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .textures = &SHELL_TEXTURES_1X512_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm2_stop_at_exit,
      .before_loop = start_scroll_timer,
      .before_draw = scene_ringscroll_loop_step,
  };
  return shell_run_title(&shell);
}

}  // namespace ringscroll
