// The shell table of the slide-page titles: the reference entry form.
#include "sc68host.h"
#include "shell.h"
#include "slidepage.h"

namespace slidepage {

int slidepage_title_main(const SlideTitle* data) {
  title = data;
  static ShellTitle table = {};
  table.window_caption = "Darid Iverorad Edered";
  table.windowed_width = 640;
  table.windowed_height = 480;
  table.fullscreen_width = 640;
  table.fullscreen_height = 480;
  table.loop_form = SHELL_LOOP_A;
  table.loop_flags = SHELL_LOOP_START_DELAY;
  table.proc_variant = SHELL_PROC_BASE;
  table.dialog_variant = SHELL_DIALOG_PLAIN;
  table.textures = &SHELL_TEXTURES_3X512;
  table.texture_buffers[0] = page_buffer;
  table.texture_buffers[1] = logo_buffer;
  table.texture_buffers[2] = scene_work_buffer;
  table.scene_init = scene_init;
  table.scene_draw = scene_draw;
  table.music_exit = sc68host_stop_at_exit;
  return shell_run_title(&table);
}

}  // namespace slidepage
