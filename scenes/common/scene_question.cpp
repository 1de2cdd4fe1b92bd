// The question entry: the window, the scene, the loop and the shutdown in the
// shell's order.
#include "scene_question.h"

#include "win32.h"

int scene_run_question_title(const ShellTitle* t, const char* caption) {
  shell_title = t;
  window_width = t->windowed_width;
  window_height = t->windowed_height;
  fullscreen = MessageBoxA(NULL, "Start FullScreen ?", caption, MB_ICONQUESTION | MB_YESNO) == IDYES;
  if (fullscreen) {
    window_width = t->fullscreen_width;
    window_height = t->fullscreen_height;
  }
  if (!shell_create_window(t->window_caption, window_width, window_height, 32, fullscreen)) return 1;

  t->scene_init();
  if (vsync) shell_set_vsync(1);  // no dialog asks: vertical sync stays on
  shell_read_display_refresh();
  shell_loop_reset();

  WPARAM exit_code = shell_run_loop();

  shell_set_vsync(0);
  if (t->music_exit) t->music_exit();
  shell_free_scene();
  shell_kill_window();
  return (int)exit_code;
}
