// The shell tables of the info-screen members: the 045 and 047 layouts ask
// "Start FullScreen ?" in a message box; the 049 layout starts through the
// start-up dialog and hides the pointer only in full screen.
#include "info.h"
#include "sc68host.h"
#include "shell.h"

namespace info {

namespace {

ShellTitle member_table(int windowed_width, int windowed_height, int fullscreen_width, int fullscreen_height) {
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = windowed_width;
  t.windowed_height = windowed_height;
  t.fullscreen_width = fullscreen_width;
  t.fullscreen_height = fullscreen_height;
  t.loop_form = SHELL_LOOP_A;
  t.loop_flags = SHELL_LOOP_NO_SPEED;
  t.proc_variant = SHELL_PROC_BASE;
  t.window_flags = SHELL_WINDOW_NO_ORTHO;
  t.dialog_variant = SHELL_DIALOG_PLAIN;
  t.textures = &SHELL_TEXTURES_1024_512;
  t.texture_buffers[0] = info_text_buffer;
  t.texture_buffers[1] = info_logo_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = sc68host_stop_at_exit;
  return t;
}

}  // namespace

int info_title_main(const InfoData* data) {
  info_data = data;
  static ShellTitle title;
  if (data->layout == &INFO_LAYOUT_049) {
    title = member_table(640, 512, 640, 480);
    title.dialog_caption = "Zored Izorezezu Vavarad";
    title.after_scene_init = scene_info_pointer_for_mode;
    return shell_run_title(&title);
  }
  if (data->layout == &INFO_LAYOUT_047) title = member_table(640, 544, 800, 600);
  else title = member_table(720, 544, 800, 600);
  return info_run_question_title(&title);
}

}  // namespace info
