// The remix dialog: the plain dialog's option buttons, and the start buttons
// "Remix" and "Original" that choose the title's music.
#include "shell.h"
#include "shell_dialog_controls.h"
#include "win32.h"

// Turns clicks in the dialog straight into the shell's global settings. The radio buttons write
// vsync and fullscreen together with their copies at once, while the start buttons also record the
// tune here: 0 for "Remix", 1 for "Original". Each way out sets start_cancelled before EndDialog,
// because the dialog result is 0 in either case. Cancelling leaves the tune choice and any option
// already clicked as they are.
int play_original_tune = 0;

// WS_GROUP on 502 and 504 splits the radio buttons into two pairs, so choosing a screen mode does
// not clear the vsync choice.
static const ShellDialogControl shell_remix_controls[] = {
    {502, "VSync On", BS_AUTORADIOBUTTON | WS_GROUP, 54, 20, 150, 15},
    {503, "VSyncOff", BS_AUTORADIOBUTTON, 54, 50, 150, 15},
    {504, "Windowed", BS_AUTORADIOBUTTON | WS_GROUP, 234, 20, 150, 15},
    {505, "FullScreen", BS_AUTORADIOBUTTON, 234, 50, 150, 15},
    {500, "Remix", BS_PUSHBUTTON, 59, 80, 80, 30},
    {506, "Original", BS_PUSHBUTTON, 149, 80, 80, 30},
    {501, "Cancel", BS_PUSHBUTTON, 239, 80, 80, 30},
};

static void shell_remix_init(HWND dialog) {
  HWND controls[7];
  // The 7 here and in the array must both match the table's number of entries.
  shell_dialog_create_buttons(dialog, shell_remix_controls, 7, controls);
  shell_dialog_check_options(controls);
  vsync_copy = vsync;
  fullscreen_copy = fullscreen;
}

static void shell_remix_start(HWND dialog, int original) {
  start_cancelled = 0;
  play_original_tune = original;
  EndDialog(dialog, 0);
}

INT_PTR CALLBACK shell_remix_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      shell_remix_init(dialog);
      break;
    case WM_CLOSE:
      start_cancelled = 1;
      EndDialog(dialog, 0);
      break;
    case WM_COMMAND:
      switch (LOWORD(wparam)) {
        case 500: shell_remix_start(dialog, 0); break;
        case 506: shell_remix_start(dialog, 1); break;
        case 501:
          start_cancelled = 1;
          EndDialog(dialog, 0);
          break;
        // Radio buttons store fixed values, so a repeated click on the same one changes nothing.
        case 502: vsync = vsync_copy = 1; break;
        case 503: vsync = vsync_copy = 0; break;
        case 504: fullscreen = fullscreen_copy = 0; break;
        case 505: fullscreen = fullscreen_copy = 1; break;
        default: break;
      }
      break;
    default:
      break;
  }
  return 0;
}
