// The shell tables of the wave text pages: the picture start-up dialog
// (picture 0x68, "Retro!" clearing the title's music flag) with the title's
// jingle; "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full
// screen; the tune resumed after the swap interval and stopped at exit when
// it was started; the right press handed to the page machine; two 512 x 512
// textures from the text and logo buffers. The cycling titles run the
// reference loop (a left press or Escape ends them); the title that ends
// after its last page takes a message and a frame each pass, a quit message
// or a left press ending the loop after that pass, and the end flag after
// the frame on which it was set.
#include "wavetext.h"

#include "sc68host.h"
#include "win32.h"

namespace wavetext {

namespace {

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_RBUTTONDOWN) scene_wavetext_right_click();
}

void stop_tune() { sc68host_stop_at_exit_if_started(tune_started); }

ShellTitle title = {
    .window_caption = "Rozad Oreru-Zezoda",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_A,
    .proc_variant = SHELL_PROC_RIGHT_PAGE_CHANGE,
    .dialog_proc = shell_retro_dialog_proc,
    .dialog_picture = 0x68,
    .dialog_music_flag = &music_flag,
    .textures = &SHELL_TEXTURES_2X512,
    .texture_buffers = {text_buffer, logo_buffer},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = stop_tune,
    .after_scene_init = sc68host_resume,
    .message_hook = on_message,
};

}  // namespace

int wavetext_title_main(const WaveTextData* data) {
  wavetext_data = data;
  if (data->ends_after_last_page) {
    title.loop_form = SHELL_LOOP_C;
    title.loop_flags = SHELL_LOOP_CLICK_STOPS;
    title.end_test = scene_wavetext_ended;
  }
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  return shell_run_title(&title);
}

}  // namespace wavetext
