// The ball floor's shell table: the picture start-up dialog (picture 0x68,
// "Retro!" clearing the music flag) with the title's jingle, "Rozad
// Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen, one empty
// 512 x 512 texture, the right button's held flag; the reference loop (a
// left press, Escape or closing ends it) with the text timer started before
// it and the 2 s text hold before each frame; the module stopped at exit
// unless the music was skipped.
#include "ballfloor.h"
#include "xm.h"

namespace ballfloor {

int no_music = 1;
FrameTimer text_timer;

void scene_ballfloor_start_timer() { shell_timer_start(text_timer); }

void scene_ballfloor_hold() {
  if (hold && shell_timer_elapsed(text_timer, HOLD_UNITS * 0.02f)) {
    hold = 0;
    fade_out = 1;
  }
}

static void stop_music() { xm_stop_at_exit_unless(no_music); }

int ballfloor_title_main(const BallFloorTitle* t) {
  scene_ballfloor_reset(t);
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .proc_variant = SHELL_PROC_RIGHT_HELD_2,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &no_music,
      .textures = &SHELL_TEXTURES_1X512_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = stop_music,
      .before_loop = scene_ballfloor_start_timer,
      .before_draw = scene_ballfloor_hold,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace ballfloor
