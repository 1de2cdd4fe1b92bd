// The plain start-up dialog: vertical sync on or off, windowed or full screen,
// Start or Cancel. Its variants keep copies of the options for the title.
#include "shell_internal.h"
#include "shell_dialog_controls.h"
#include "win32.h"

static const ShellDialogControl shell_dialog_controls[] = {
    {502, "VSync On", BS_AUTORADIOBUTTON | WS_GROUP, 54, 20, 150, 15},
    {503, "VSyncOff", BS_AUTORADIOBUTTON, 54, 50, 150, 15},
    {504, "Windowed", BS_AUTORADIOBUTTON | WS_GROUP, 234, 20, 150, 15},
    {505, "FullScreen", BS_AUTORADIOBUTTON, 234, 50, 150, 15},
    {500, "Start", BS_PUSHBUTTON, 54, 80, 80, 30},
    {501, "Cancel", BS_PUSHBUTTON, 234, 80, 80, 30},
};

HWND shell_dialog_button(HWND dialog, const ShellDialogControl& c) {
  return CreateWindowExA(0, "BUTTON", c.text, c.style | WS_CHILD | WS_VISIBLE, c.x, c.y, c.width, c.height, dialog,
                         (HMENU)(INT_PTR)c.id, shell_state.app_instance, NULL);
}

void shell_dialog_create_buttons(HWND dialog, const ShellDialogControl* controls, int count, HWND* created) {
  for (int i = 0; i < count; i++) created[i] = shell_dialog_button(dialog, controls[i]);
}

void shell_dialog_check_options(HWND* radios) {
  SendMessageA(radios[0], BM_SETCHECK, vsync != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(radios[1], BM_SETCHECK, vsync == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(radios[2], BM_SETCHECK, fullscreen == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(radios[3], BM_SETCHECK, fullscreen != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
}

static ShellDialogVariant shell_dialog_variant() {
  return shell_title ? shell_title->dialog_variant : SHELL_DIALOG_PLAIN;
}

static void shell_dialog_init(HWND dialog) {
  ShellDialogVariant variant = shell_dialog_variant();
  HWND controls[6];
  shell_dialog_create_buttons(dialog, shell_dialog_controls, 6, controls);
  if (variant != SHELL_DIALOG_PLAIN) vsync_copy = 1;
  if (variant == SHELL_DIALOG_OPTION_COPIES || variant == SHELL_DIALOG_OPTION_COPIES_START) fullscreen_copy = 0;
  shell_dialog_check_options(controls);
}

static void shell_dialog_command(HWND dialog, int id) {
  ShellDialogVariant variant = shell_dialog_variant();
  int copies = variant == SHELL_DIALOG_OPTION_COPIES || variant == SHELL_DIALOG_OPTION_COPIES_START;
  int vsync_copied = variant != SHELL_DIALOG_PLAIN;
  switch (id) {
    case 500:
      start_cancelled = 0;
      if (variant == SHELL_DIALOG_OPTION_COPIES_START) music_started = 1;
      EndDialog(dialog, 0);
      break;
    case 501:
      start_cancelled = 1;
      EndDialog(dialog, 0);
      break;
    case 502:
      vsync = 1;
      if (vsync_copied) vsync_copy = vsync;
      break;
    case 503:
      vsync = 0;
      if (vsync_copied) vsync_copy = vsync;
      break;
    case 504:
      fullscreen = 0;
      if (copies) fullscreen_copy = fullscreen;
      break;
    case 505:
      fullscreen = 1;
      if (copies) fullscreen_copy = fullscreen;
      break;
    default:
      break;
  }
}

INT_PTR CALLBACK shell_startup_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      shell_dialog_init(dialog);
      break;
    case WM_CLOSE:
      start_cancelled = 1;
      EndDialog(dialog, 0);
      break;
    case WM_COMMAND:
      shell_dialog_command(dialog, LOWORD(wparam));
      break;
    default:
      break;
  }
  return 0;
}
