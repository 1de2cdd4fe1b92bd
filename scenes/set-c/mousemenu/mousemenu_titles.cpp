// The shell table of the mouse trainer menus: the picture start-up dialog
// (picture 0x68, "Retro!" clearing the title's music flag) with the title's
// jingle; "Rozad Oreru-Zezoda", 720 x 576 windowed and 640 x 480 in full
// screen; one message a pass, the buttons reaching the menu instead of ending
// the loop, the cursor's client position stored on every move; the loop ends
// after the frame before which the fade to black was found done; one
// 1024 x 1024 texture from the text buffer. The members with a tune resume it
// after the swap interval and stop it at exit.
#include "mousemenu.h"

#include "sc68host.h"
#include "win32.h"

namespace mousemenu {

namespace {

int closed_before_draw = 0;

void on_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_trainer_left_button();
  if (message == WM_RBUTTONDOWN) scene_trainer_right_button();
}

void note_closed() { closed_before_draw = scene_trainer_closed(); }
int closed() { return closed_before_draw; }
void stop_tune() { sc68host_stop_at_exit_if_started(tune_started); }

}  // namespace

int mousemenu_title_main(const TrainerData* data) {
  trainer_data = data;
  static ShellTitle title = {
      .window_caption = "Rozad Oreru-Zezoda",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_TRAINER_MOUSE,
      .dialog_proc = shell_retro_dialog_proc,
      .dialog_picture = 0x68,
      .dialog_music_flag = &music_flag,
      .textures = &SHELL_TEXTURES_1X1024,
      .texture_buffers = {text_buffer},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_noop,
      .before_draw = note_closed,
      .end_test = closed,
      .message_hook = on_message,
  };
  title.dialog_jingle = data->jingle;
  title.dialog_jingle_size = data->jingle_size;
  if (data->tune) {
    title.after_scene_init = sc68host_resume;
    title.music_exit = stop_tune;
  }
  return shell_run_title(&title);
}

}  // namespace mousemenu
