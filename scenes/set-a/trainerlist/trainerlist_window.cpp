// The trainer list's mouse rows on the shell's window procedure, and the
// shell table it runs with.
#include "sc68host.h"
#include "trainerlist.h"
#include "win32.h"

namespace trainerlist {

// Turns mouse input into changes of the shared list state and gives the shell the title's
// callbacks. A click acts on the row under the last recorded mouse position: rows 0 to 9 are
// options 1 to 10, and row 10 sets the quit flag that scene_list_quit reports. Messages other than
// moves and the two button presses go on to the shell's procedure.
static void button(int on) {
  const int selection = scene_list_selection();
  if (selection == 10) {
    list.quit = 1;
    return;
  }
  list.option_on[selection + 1] = on;
  list.dirty = 1;
}

LRESULT CALLBACK scene_list_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      const int64_t at = scene_get_cursor_pos();
      // x sits in the low 32 bits and y in the high ones; the int32_t casts keep negative
      // coordinates negative.
      list.mouse_x = (int)(int32_t)(at & 0xFFFFFFFF);
      list.mouse_y = (int)(int32_t)(at >> 32);
      // A move may change the chosen line, which has its own colours, so the page is rendered
      // again.
      list.rerender = list.dirty = 1;
      return 0;
    }
    case WM_LBUTTONDOWN:
      button(0);
      return 0;
    case WM_RBUTTONDOWN:
      button(1);
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

int scene_list_quit() { return list.quit; }

// The title's own window size and rows, on the shell's loop form B.
static constexpr ShellTitle list_shell_title() {
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.question_caption = "Rozad Oreru Zezoda";
  t.windowed_width = 704;
  t.windowed_height = 512;
  t.fullscreen_width = 800;
  t.fullscreen_height = 600;
  t.loop_form = SHELL_LOOP_B;
  t.window_flags = SHELL_WINDOW_ADJUST_RECT;
  t.dialog_variant = SHELL_DIALOG_PLAIN;
  t.textures = &SHELL_TEXTURES_1024_512;
  t.texture_buffers[0] = list_text_buffer;
  t.texture_buffers[1] = list_scroll_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = sc68host_stop_at_exit;
  t.before_draw = scene_list_pause_timer;
  t.end_test = scene_list_quit;
  t.window_proc = scene_list_window_proc;
  return t;
}
static constexpr ShellTitle LIST_SHELL = list_shell_title();

int list_title_main(const ListData* data) {
  // This comes before the shell runs because drawing reads through list_data.
  list_data = data;
  scene_list_reset();
  return shell_run_title(&LIST_SHELL);
}

}  // namespace trainerlist
