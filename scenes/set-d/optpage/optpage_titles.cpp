// The shell side of the option-page members: the "Start FullScreen ?" box
// (or the start-up dialog), the window, the loop that ends on a left press or Escape, and their keys.
#include "optpage.h"
#include "scene_question.h"

namespace optpage {

namespace {
ShellTitle optpage_title;
}

int optpage_title_main(const OptPageData* data) {
  optpage_data = data;
  ShellTitle& t = optpage_title;
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = data->windowed_width;
  t.windowed_height = data->windowed_height;
  t.fullscreen_width = data->full_width;
  t.fullscreen_height = data->full_height;
  t.loop_form = SHELL_LOOP_A;
  t.loop_flags = SHELL_LOOP_NO_SPEED;
  t.proc_variant = SHELL_PROC_BASE;
  t.textures = data->logo ? &SHELL_TEXTURES_1024_512 : &SHELL_TEXTURES_1X1024;
  t.texture_buffers[0] = text_buffer;
  t.texture_buffers[1] = logo_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = scene_noop;
  t.window_proc = optpage_window_proc;
  if (!data->question_caption) {
    t.dialog_caption = "Zored Izorezezu Vavarad";
    return shell_run_title(&t);
  }
  return scene_run_question_title(&t, data->question_caption);
}

}  // namespace optpage
