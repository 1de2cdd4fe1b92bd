// The shell tables of the info-screen members: the 045 and 047 layouts ask
// "Start FullScreen ?" in a message box; the 049 layout starts through the
// start-up dialog and hides the pointer only in full screen.
#include "info.h"
#include "sc68host.h"
#include "shell.h"

namespace info {

namespace {

// What the members share; they differ in their window sizes, the dialog
// caption and the work after scene_init.
constexpr ShellTitle info_shell_title(int windowed_width, int windowed_height, int fullscreen_width,
                                      int fullscreen_height, const char* dialog_caption,
                                      void (*after_scene_init)()) {
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.dialog_caption = dialog_caption;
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
  t.after_scene_init = after_scene_init;
  return t;
}

struct InfoMember {
  const InfoLayout* layout;
  int asks_screen_mode;  // a yes/no message box instead of the start-up dialog
  ShellTitle shell;
};

constexpr InfoMember INFO_MEMBERS[] = {
    {&INFO_LAYOUT_045, 1, info_shell_title(720, 544, 800, 600, nullptr, nullptr)},
    {&INFO_LAYOUT_047, 1, info_shell_title(640, 544, 800, 600, nullptr, nullptr)},
    {&INFO_LAYOUT_049, 0, info_shell_title(640, 512, 640, 480, "Zored Izorezezu Vavarad", scene_info_pointer_for_mode)},
};

}  // namespace

int info_title_main(const InfoData* data) {
  info_data = data;
  const InfoMember* member = &INFO_MEMBERS[0];
  for (const InfoMember& m : INFO_MEMBERS)
    if (m.layout == data->layout) member = &m;
  if (member->asks_screen_mode) return info_run_question_title(&member->shell);
  return shell_run_title(&member->shell);
}

}  // namespace info
