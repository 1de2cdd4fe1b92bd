// The start-up dialog of the DirectDraw programs: frame size and window mode.
#include "ddshell.h"
#include "shell_dialog_controls.h"

// Asks for frame size and window mode before any DirectDraw object exists. The dialog procedure
// builds its buttons from this table on WM_INITDIALOG, and a click on a radio button writes
// screen_scale or dd_fullscreen at once. The caller reads the answers from these globals after the
// dialog ends, with dd_cancelled telling Start from Cancel. WS_GROUP on the first of each pair
// keeps the two radio choices independent.
static const ShellDialogControl dd_dialog_controls[] = {
    {503, "320x240 (original)", BS_AUTORADIOBUTTON | WS_GROUP, 54, 20, 150, 15},
    {502, "640x480 (doubled)", BS_AUTORADIOBUTTON, 54, 50, 150, 15},
    {504, "Windowed", BS_AUTORADIOBUTTON | WS_GROUP, 234, 20, 150, 15},
    {505, "FullScreen", BS_AUTORADIOBUTTON, 234, 50, 150, 15},
    {500, "Start", BS_PUSHBUTTON, 54, 80, 80, 30},
    {501, "Cancel", BS_PUSHBUTTON, 234, 80, 80, 30},
};

static void dd_dialog_init(HWND dialog) {
  HWND c[6];
  // The indexes below rely on table order, not on the control numbers: c[0] is 503 and c[1] is
  // 502.
  shell_dialog_create_buttons(dialog, dd_dialog_controls, 6, c);
  SendMessageA(c[0], BM_SETCHECK, screen_scale == 1 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(c[1], BM_SETCHECK, screen_scale == 2 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(c[2], BM_SETCHECK, dd_fullscreen ? BST_UNCHECKED : BST_CHECKED, 0);
  SendMessageA(c[3], BM_SETCHECK, dd_fullscreen ? BST_CHECKED : BST_UNCHECKED, 0);
}

INT_PTR CALLBACK dd_startup_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      dd_dialog_init(dialog);
      break;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case 500:
          dd_cancelled = 0;
          EndDialog(dialog, 0);
          break;
        case 501:
          dd_cancelled = 1;
          EndDialog(dialog, 0);
          break;
        case 502:
          screen_scale = 2;
          break;
        case 503:
          screen_scale = 1;
          break;
        case 504:
          dd_fullscreen = 0;
          break;
        case 505:
          dd_fullscreen = 1;
          break;
      }
      break;
    case WM_CLOSE:
      dd_cancelled = 1;
      EndDialog(dialog, 0);
      break;
  }
  return FALSE;
}
