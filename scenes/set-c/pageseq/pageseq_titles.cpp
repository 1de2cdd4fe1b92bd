// The shell table of the page sequence: the picture start-up dialog (picture
// 0x68, "Retro!" clearing the title's music flag) with the title's jingle;
// "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full screen; one
// message a pass, a left press reaching the scene (which starts the closing
// fades) instead of ending the loop, the right button swallowed; the loop
// ends after the frame before which the closing fades were found done; the
// wait timer started before the loop (nothing reads it); one 1024 x 1024
// texture from the text buffer. No music plays, so none is stopped at exit.
#include "pageseq.h"

#include "win32.h"

namespace pageseq {

namespace {

int closed_before_draw = 0;

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_seq_left_click();
}

void start_timer() { shell_timer_start(); }
void note_closed() { closed_before_draw = scene_seq_closed(); }
int closed() { return closed_before_draw; }

}  // namespace

ShellTitle pageseq_title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_B,
    .proc_variant = SHELL_PROC_LEFT_CLICK_ENDS_ONCE,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &music_flag,
    .textures = &SHELL_TEXTURES_1X1024,
    .texture_buffers = {text_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = scene_noop,
    .before_loop = start_timer,
    .before_draw = note_closed,
    .end_test = closed,
    .message_hook = on_message,
};

int pageseq_title_main(const PageSeqData* data) {
  pageseq_data = data;
  ShellTitle& title = pageseq_title;
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace pageseq
