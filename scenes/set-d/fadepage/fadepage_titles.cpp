// The shell side of the faded-page members: the text-page framework's dialog,
// window and loop, the 1280 ms start delay of full screen, the hold timer of
// the members that end each hold, and the menu member's keys.
#include "fadepage.h"

#include "win32.h"

namespace fadepage {

namespace {

FrameTimer hold_timer;

// The menu member's keys: Space shows the menu page, F1..F4 toggle its options.
LRESULT CALLBACK fadepage_menu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN) {
    if (wparam == VK_SPACE) fadepage_state.menu_shown = 1;
    if (wparam >= VK_F1 && wparam <= VK_F4) scene_fadepage_toggle_option((int)(wparam - VK_F1) + 1);
  }
  return shell_window_proc(window, message, wparam, lparam);
}

ShellTitle fadepage_shell_title(const FadePageData* data) {
  ShellTitle t;
  t.window_caption = "Darid Iverorad Edered";
  t.dialog_caption = "Zored Izorezezu Vavarad";
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 640;
  t.fullscreen_height = 480;
  t.loop_form = SHELL_LOOP_A;
  t.loop_flags = SHELL_LOOP_NO_SPEED;
  t.proc_variant = SHELL_PROC_DELAY_1280_PENDING;
  t.textures = &SHELL_TEXTURES_1X512;
  t.texture_buffers[0] = text_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = scene_noop;
  if (data->hold_timer) t.before_draw = fadepage_hold_timer_step;
  if (data->form == FADEPAGE_MENU) {
    t.click_exit_flag = &fadepage_state.menu_shown;
    t.window_proc = fadepage_menu_window_proc;
  }
  return t;
}

ShellTitle fadepage_title;

}  // namespace

void fadepage_hold_timer_step() {
  if (fadepage_state.hold_restart) {
    shell_timer_start(hold_timer);
    fadepage_state.hold_restart = 0;
  } else if (fadepage_state.fade_hold && shell_timer_elapsed(hold_timer, (float)FADEPAGE_HOLD_SECONDS)) {
    fadepage_state.fade_hold = 0;
  }
}

int fadepage_title_main(const FadePageData* data) {
  fadepage_data = data;
  fadepage_title = fadepage_shell_title(data);
  return shell_run_title(&fadepage_title);
}

}  // namespace fadepage
