// The shell table of the bouncing letters: the picture start-up dialog,
// 720 x 576 windowed and 800 x 600 in full screen with the 1100 ms start delay
// there, the music resumed after the swap interval is set, the reference loop
// (a left press, Escape or closing ends it) drawing once the display is
// ready, a tick to the bobs and the letters every 1/60 s, and the right button
// held to freeze the letters.
#include "bouncer.h"
#include "sc68host.h"
#include "win32.h"

namespace bouncer {

namespace {

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_RBUTTONDOWN) letters_held = 1;
  if (message == WM_RBUTTONUP) letters_held = 0;
}

}  // namespace

int bouncer_title_main(const BouncerData* data) {
  bouncer_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100_RIGHT_SPEED,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512_EMPTY,
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .before_loop = scene_bouncer_start_ticks,
      .before_draw = scene_bouncer_before_draw,
      .message_hook = on_message,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace bouncer
