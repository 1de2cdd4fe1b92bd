// The shell table of the logo typer: 640 x 480, 800 x 600 in full screen, a
// popup without border; the reference loop (a left click ends it) with the
// page and pulse timers each pass; the right button turns a finished page.
#include "logotyper.h"
#include "sc68host.h"

namespace logotyper {

int logotyper_title_main(const LogoTitle* data) {
  title = data;
  static ShellTitle table = {};
  table.window_caption = "Darid Iverorad Edered";
  table.question_caption = "Rozad Oreru Zezoda";
  table.windowed_width = 640;
  table.windowed_height = 480;
  table.fullscreen_width = 800;
  table.fullscreen_height = 600;
  table.loop_form = SHELL_LOOP_A;
  table.proc_variant = SHELL_PROC_RIGHT_PAGE_CHANGE;
  table.window_flags = SHELL_WINDOW_NO_BORDER;
  table.dialog_variant = SHELL_DIALOG_OPTION_COPIES;
  table.textures = &SHELL_TEXTURES_2X512;
  table.texture_buffers[0] = logo_buffer;
  table.texture_buffers[1] = text_buffer;
  table.scene_init = scene_init;
  table.scene_draw = scene_draw;
  table.music_exit = sc68host_stop_at_exit;
  table.before_draw = scene_logotyper_loop_timers;
  table.message_hook = scene_logotyper_message;
  return shell_run_title(&table);
}

}  // namespace logotyper
