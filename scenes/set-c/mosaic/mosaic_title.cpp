// The mosaic's shell table: the picture start-up dialog (picture 0x68,
// "Retro!" clearing the music flag) with the title's jingle, "Rozad
// Oreru-Zezoda", 704 x 576 windowed and 640 x 480 in full screen, one empty
// 512 x 512 texture; a loop that only a quit message, Escape or the end of
// the exit ends, with the picture and text timers and the exit's music fade
// before each frame; the left press to the scene; the module stopped at exit
// unless the music was skipped.
#include "mosaic.h"
#include "user32.h"
#include "xm.h"

namespace mosaic {

int no_music = 1;
FrameTimer picture_timer, text_timer;

void scene_mosaic_before_draw() {
  if (complete && shell_timer_elapsed(picture_timer, PICTURE_HOLD * 0.02f)) {
    complete = 0;
    revealed = 0;
    picture = (picture + 1) % PICTURES;
  }
  if (hold && shell_timer_elapsed(text_timer, TEXT_HOLD * 0.02f)) {
    fade_out = 1;
    hold = 0;
  }
  if (exit_flag) {
    music_level = music_level > 0.0f ? music_level - frame_speed : 0.0f;
    xm_set_volume((int)music_level);
    if (!fade_out && !colour_fade) end_after_frame = 1;
  }
}

void scene_mosaic_click() {
  if (exit_flag || fade_in || fade_out) return;
  exit_flag = fade_out = colour_fade = 1;
}

int scene_mosaic_end_test() { return end_after_frame; }

namespace {

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_mosaic_click();
}

void stop_music() { xm_stop_at_exit_unless(no_music); }

}  // namespace

int mosaic_title_main(const MosaicTitle* t) {
  scene_mosaic_reset(t);
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 704, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_LEFT_CLICK_TITLE,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &no_music,
      .textures = &SHELL_TEXTURES_1X512_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = stop_music,
      .before_draw = scene_mosaic_before_draw,
      .end_test = scene_mosaic_end_test,
      .message_hook = on_message,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace mosaic
