// The shell table of the logo cycles: the picture start-up dialog with the
// title's jingle, "Darid Iverorad Edered", 720 x 576 windowed and 640 x 480
// in full screen, a 512 x 512 texture from the main buffer and a 1024 x 1024
// one from the font buffer; a message and a frame in each pass (WM_QUIT or a
// left press end the loop after that pass's frame), the frame drawn once the
// display is ready (at once windowed, 1100 ms after the window in full
// screen); the hold timer and the 1/60 s tick polled before each frame; the
// module stopped at exit.
#include "logocycle.h"
#include "xm.h"

namespace logocycle {

static FrameTimer hold_timer, tick_timer;

void scene_logocycle_start_hold() { shell_timer_start(hold_timer); }

void scene_logocycle_start_ticks() { shell_timer_start(tick_timer); }

void scene_logocycle_loop_step() {
  if (machine.hold && shell_timer_elapsed(hold_timer, LOGO_HOLD[machine.logo_index] * 0.02f)) {
    machine.hold = 0;
    machine.fade_out = 1;
  }
  if (shell_timer_elapsed(tick_timer, 0.016666668f)) {
    machine.background_ticks += 1.0f;
    machine.bob_ticks += 1.0f;
    shell_timer_start(tick_timer);
  }
}

static const ShellTextureSet TEXTURES = {2, {{512, 512, 1}, {1024, 1024, 1}}};

int logocycle_title_main(const LogoCycleTitle* t) {
  scene_logocycle_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS | SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &TEXTURES,
      .texture_buffers = {main_pixels, font_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .before_loop = scene_logocycle_start_ticks,
      .before_draw = scene_logocycle_loop_step,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace logocycle
