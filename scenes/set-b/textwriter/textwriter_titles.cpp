// The shell side of the trainer pages: the picture start-up dialog with the
// title's jingle, 720 x 576 windowed and 640 x 480 in full screen; the loop
// ends on closing, on Escape, or after the frame on which the stars have
// zoomed out; the function keys and Space switch the options, Enter or a
// left press starts the zoom-out, the other mouse messages are swallowed.
// The member without stars ends after the frame of Enter or Escape, and at
// once on a left press. The SC68 members resume their tune after the set-up;
// each member's exit stops what it plays.
#include "sc68host.h"
#include "shell.h"
#include "textwriter.h"
#include "win32.h"
#include "xm.h"

namespace textwriter {

namespace {

int quit_test() { return quit_requested; }

}  // namespace

LRESULT CALLBACK scene_textwriter_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wparam < 256) key_down[wparam] = 1;
      if (wparam >= VK_F1 && (int)(wparam - VK_F1) < textwriter_data->options)
        scene_textwriter_toggle_option((int)(wparam - VK_F1) + 1);
      if (wparam == VK_SPACE) {
        if (textwriter_data->options > 0) scene_textwriter_toggle_option(0);
        return 0;
      }
      if (wparam == VK_ESCAPE || wparam == VK_RETURN) {
        if (textwriter_data->quits_at_once)
          quit_requested = 1;
        else
          page_shown = 0;
      }
      return 0;
    case WM_LBUTTONDOWN:
      if (!textwriter_data->quits_at_once) page_shown = 0;  // else the loop ends on the press
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_TIMER:
    case WM_CREATE:
      return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

void textwriter_member_title(const TextwriterData* data, ShellTitle* title) {
  title->loop_form = data->quits_at_once ? SHELL_LOOP_A : SHELL_LOOP_B;
  title->music_exit = data->music == TEXTWRITER_SC68_TUNE   ? sc68host_stop
                      : data->music == TEXTWRITER_XM_MODULE ? xm_stop_at_exit
                                                            : scene_noop;
  title->after_scene_init = data->music == TEXTWRITER_SC68_TUNE ? sc68host_resume : nullptr;
  // The star corner's texture and the page's with the logo.
  title->textures = data->stars == TEXTWRITER_ONE_STAR ? &SHELL_TEXTURES_256_1024X512 : &SHELL_TEXTURES_128_1024X512;
}

int textwriter_title_main(const TextwriterData* data) {
  textwriter_data = data;
  static ShellTitle title = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .dialog_proc = shell_retro_dialog_proc,
      .texture_buffers = {shape_buffer, text_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop,
      .after_scene_init = sc68host_resume,
      .end_test = quit_test,
      .window_proc = scene_textwriter_window_proc,
  };
  textwriter_member_title(data, &title);
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace textwriter
