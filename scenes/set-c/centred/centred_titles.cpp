// The shell tables of the centred pages: the picture start-up dialog (picture
// 0x68, "Retro!" clearing the title's music flag) with the title's jingle;
// "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen; the
// reference loop (a left press or Escape ends the title); one 1024 x 1024
// texture from the text buffer; no music to stop at exit. The cycling titles'
// window procedure hands the right press to the page cycle; the single-page
// titles swallow the left press in the window procedure (the loop has taken
// it already) and start the wait timer before the loop (nothing reads it).
#include "centred.h"

#include "win32.h"

namespace centred {

namespace {

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_RBUTTONDOWN) scene_pages_right_click();
}

void start_timer() { shell_timer_start(); }

ShellTitle title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &music_flag,
    .textures = &SHELL_TEXTURES_1X1024,
    .texture_buffers = {text_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_noop,
};

}  // namespace

int centred_title_main(const CentredData* data) {
  centred_data = data;
  if (data->form == FORM_CYCLE) {
    title.proc_variant = SHELL_PROC_RIGHT_PAGE_CHANGE;
    title.message_hook = on_message;
  } else {
    title.proc_variant = SHELL_PROC_LEFT_CLICK_SWALLOWED;
    title.before_loop = start_timer;
  }
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace centred
