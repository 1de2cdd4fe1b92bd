// The shell rows of the shared set-D loop forms.
#include "setd_loops.h"

namespace setd_loops {

// Fills in just the shell fields that titles of one loop form share and returns them by value, so
// each title can add its own hooks and textures.
ShellTitle setd_sinebar_loop(void (*page_hold)()) {
  ShellTitle t;
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 640;
  t.fullscreen_height = 480;
  t.loop_form = SHELL_LOOP_D;
  t.proc_variant = SHELL_PROC_MOUSEMOVE_SWALLOWED;
  t.window_flags = SHELL_WINDOW_ADJUST_RECT | SHELL_WINDOW_NO_ORTHO;
  t.dialog_variant = SHELL_DIALOG_OPTION_COPIES;
  t.before_draw = page_hold;
  return t;
}

// Sets no window flags or dialog variant, so these stay as ShellTitle starts them.
ShellTitle setd_still_loop(void (*page_timer)()) {
  ShellTitle t;
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = 640;
  t.windowed_height = 512;
  t.fullscreen_width = 800;
  t.fullscreen_height = 600;
  t.loop_form = SHELL_LOOP_A;
  t.loop_flags = SHELL_LOOP_NO_TIMING;
  t.proc_variant = SHELL_PROC_ALL_MOUSE_SWALLOWED;
  t.before_draw = page_timer;
  return t;
}

}  // namespace setd_loops
