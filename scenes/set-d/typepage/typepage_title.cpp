// The program around the typed page: the shell's dialog and window, the
// loop's ways out and, for the burst-typed member, its type timer.
#include "shell.h"
#include "typepage.h"
#include "xm.h"

namespace typepage {

static FrameTimer type_timer;

void scene_typepage_loop_step() {
  if (state.restart) {
    shell_timer_start(type_timer);
    state.restart = 0;
  }
  if (state.busy && shell_timer_elapsed(type_timer, 0.0f)) state.busy = 0;
}

int typepage_title_main(const TypePageTitle* t) {
  scene_typepage_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .textures = &SHELL_TEXTURES_1X1024,
      .texture_buffers = {text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
  };
  // The burst-typed member ends on the left press only; the other on either
  // button.
  if (t->burst_typing) shell.before_draw = scene_typepage_loop_step;
  else shell.loop_flags = SHELL_LOOP_RIGHT_CLICK_STOPS;
  return shell_run_title(&shell);
}

}  // namespace typepage
