// The shell table of the vector trainer: 720 x 576, 640 x 480 in full screen;
// the reference loop (a left click ends it); its own window procedure (F1 to
// F4) and the retro start-up dialog with one more box, "AGA".
#include "sc68host.h"
#include "shell_dialog_controls.h"
#include "vectortrainer.h"
#include "win32.h"

namespace vectortrainer {

// The object, text and picture textures.
static const ShellTextureSet TEXTURES = {3, {{512, 512, 1}, {512, 512, 1}, {1024, 1024, 1}}};

LRESULT CALLBACK scene_vectrainer_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  trainer_window = window;
  switch (message) {
    case WM_KEYDOWN:
      if (wparam >= VK_F1 && wparam <= VK_F4) scene_vectrainer_toggle_option((int)(wparam - VK_F1) + 1);
      return shell_window_proc(window, message, wparam, lparam);
    case WM_CREATE:
    case WM_TIMER:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

INT_PTR CALLBACK scene_vectrainer_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_INITDIALOG) {
    INT_PTR result = shell_retro_dialog_proc(dialog, message, wparam, lparam);
    HWND box = shell_dialog_button(dialog, ShellDialogControl{506, "AGA", BS_AUTOCHECKBOX, 270, 40, 70, 10});
    SendMessageA(box, BM_SETCHECK, aga ? BST_CHECKED : BST_UNCHECKED, 0);
    return result;
  }
  if (message == WM_COMMAND && LOWORD(wparam) == 506) {
    aga = !aga;
    return 0;
  }
  return shell_retro_dialog_proc(dialog, message, wparam, lparam);
}

int vectortrainer_title_main(const VectorTrainerTitle* data) {
  title = data;
  static ShellTitle table = {};
  table.window_caption = "Darid Iverorad Edered";
  table.windowed_width = 720;
  table.windowed_height = 576;
  table.fullscreen_width = 640;
  table.fullscreen_height = 480;
  table.loop_form = SHELL_LOOP_A;
  table.dialog_proc = scene_vectrainer_dialog_proc;
  table.textures = &TEXTURES;
  table.texture_buffers[0] = object_buffer;
  table.texture_buffers[1] = text_buffer;
  table.texture_buffers[2] = logo_buffer;
  table.scene_init = scene_init;
  table.scene_draw = scene_draw;
  table.music_exit = sc68host_stop;
  table.window_proc = scene_vectrainer_window_proc;
  return shell_run_title(&table);
}

}  // namespace vectortrainer
