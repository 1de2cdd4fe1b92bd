// The wobbling band's shell table: the picture start-up dialog (picture
// 0x68, "Retro!" clearing the music flag) with the title's jingle, "Rozad
// Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen, one 512 x
// 512 texture from the work buffer, drawing while the display is ready (from
// the start; the 1280 ms timer of a full-screen window sets it again); the
// left press to the scene. The reference loop ends on the press; the fading
// member's loop only notes it and, from then on, lowers the music by 0.5 a
// frame unit from 64 and ends after the frame it reaches 0. The module
// stopped at exit unless the music was skipped.
#include "user32.h"
#include "waterband.h"
#include "xm.h"

namespace waterband {

int clicked = 0, no_music = 1;
float music_level = 64.0f;

void scene_waterband_music_fade() {
  if (!clicked) return;
  music_level -= 0.5f * frame_speed;
  if (music_level <= 0.0f) music_level = 0.0f;
  xm_set_volume((int)music_level);
}

int scene_waterband_faded() { return clicked && music_level <= 0.0f; }

namespace {

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) clicked = 1;
}

void stop_music() { xm_stop_at_exit_unless(no_music); }

}  // namespace

int waterband_title_main(const WaterBandTitle* t, int fade_out) {
  scene_waterband_reset(t, 0);
  display_ready = 1;
  static ShellTitle shell = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1280_LEFT_TITLE,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &no_music,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {scene_work_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = stop_music,
      .message_hook = on_message,
  };
  if (fade_out) {
    shell.loop_form = SHELL_LOOP_B;
    shell.before_draw = scene_waterband_music_fade;
    shell.end_test = scene_waterband_faded;
  }
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace waterband
