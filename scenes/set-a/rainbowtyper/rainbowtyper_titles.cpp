// The shell table of the rainbow page typers: 720 x 576 windowed (client area
// exactly that size), 640 x 480 in full screen, the loop that drops mouse moves
// and ends on a left click, no start delay, the page timer before each frame.
#include "rainbowtyper.h"
#include "sc68host.h"

namespace rainbowtyper {

int rainbowtyper_title_main(const RainbowTitle* data) {
  title = data;
  static ShellTitle table = {};
  table.window_caption = "Darid Iverorad Edered";
  table.windowed_width = 720;
  table.windowed_height = 576;
  table.fullscreen_width = 640;
  table.fullscreen_height = 480;
  table.loop_form = SHELL_LOOP_D;
  table.loop_flags = 0;
  table.proc_variant = SHELL_PROC_MOUSEMOVE_SWALLOWED;
  table.window_flags = SHELL_WINDOW_ADJUST_RECT | SHELL_WINDOW_NO_ORTHO;
  table.dialog_variant = SHELL_DIALOG_VSYNC_COPY;
  table.textures = &SHELL_TEXTURES_512_256X16;
  table.texture_buffers[0] = page_buffer;
  table.texture_buffers[1] = scroll_buffer;
  table.scene_init = scene_init;
  table.scene_draw = scene_draw;
  table.music_exit = sc68host_stop_at_exit;
  table.before_draw = scene_rainbow_check_page_timer;
  return shell_run_title(&table);
}

}  // namespace rainbowtyper
