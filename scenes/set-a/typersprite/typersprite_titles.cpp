// The shell tables of the typer and sprite members: 704 x 576 windowed, 800 x
// 600 in full screen with the 1100 ms start delay; the loop runs the title's
// timers before each frame and ends when the fade-out after a left click has
// finished. The frame-locked member keeps no frame timing, asks its refused
// full-screen question under its own caption and shows the pointer when
// windowed.
#include "sc68host.h"
#include "typersprite.h"
#include "win32.h"

namespace typersprite {

static void pointer_for_mode() {
  if (!fullscreen) ShowCursor(TRUE);
}

int typersprite_title_main(const TyperTitle* data) {
  title = data;
  static ShellTitle table = {};
  table.window_caption = "Darid Iverorad Edered";
  table.windowed_width = 704;
  table.windowed_height = 576;
  table.fullscreen_width = 800;
  table.fullscreen_height = 600;
  table.loop_form = SHELL_LOOP_B;
  table.proc_variant = SHELL_PROC_DELAY_1100_RIGHT_SPEED;
  table.dialog_variant = SHELL_DIALOG_OPTION_COPIES;
  table.textures = &SHELL_TEXTURES_1024_64;
  table.texture_buffers[0] = text_buffer;
  table.texture_buffers[1] = sprite_buffer;
  table.scene_init = scene_init;
  table.scene_draw = scene_draw;
  table.music_exit = data->silent ? scene_noop : sc68host_stop_at_exit;
  table.before_draw = scene_typersprite_loop_timers;
  table.end_test = scene_typersprite_end_test;
  table.message_hook = scene_typersprite_message;
  if (data->frame_locked) {
    table.loop_flags = SHELL_LOOP_NO_SPEED;
    table.dialog_variant = SHELL_DIALOG_PLAIN;
    table.question_caption = "Rozad Oreru Zezoda";
    table.after_scene_init = pointer_for_mode;
  }
  return shell_run_title(&table);
}

}  // namespace typersprite
