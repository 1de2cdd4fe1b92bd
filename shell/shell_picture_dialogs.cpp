// The picture start-up dialogs: the retro dialog (the title's picture, two
// check boxes, "Retro!" and "or Die!", a jingle while it is open) and the water
// dialog, the same with "Remake!" and the water over the picture.
#include "sc68host.h"
#include "shell_dialog_controls.h"
#include "shell_internal.h"
#include "shell_water.h"
#include "win32.h"

// What the two dialogs differ in.
struct ShellPictureDialogForm {
  const char* start_text;
  // Width of the picture control in pixels; its height is 110 in both forms.
  int picture_width;
  // Nonzero makes shell_water_start draw on the control in place of a fixed bitmap, and leaves out
  // the "Silent!" and "Mini" controls.
  int water;
};

static const ShellPictureDialogForm SHELL_RETRO_FORM = {"Retro!", 75, 0};
static const ShellPictureDialogForm SHELL_WATER_FORM = {"Remake!", 80, 1};

static const int SHELL_PICTURE_DEFAULT = 0x67;
// Owned here from the retro form's init until shell_picture_dialog_end deletes it. It stays null
// in the water form, where shell_water holds its own bitmap.
static HBITMAP shell_dialog_picture = nullptr;  // the picture given to the control

static HWND shell_dialog_button(HWND dialog, int id, const char* text, DWORD style, int x, int y, int width,
                                int height) {
  return shell_dialog_button(dialog, ShellDialogControl{id, text, style, x, y, width, height});
}

// Builds the controls in code and sets each box from the current setting. The command handler
// relies on this, because it flips the settings without reading the boxes back.
static void shell_picture_dialog_init(HWND dialog, const ShellPictureDialogForm& form) {
  HWND vsync_box = shell_dialog_button(dialog, 502, "VSync", BS_AUTOCHECKBOX, 176, 50, 60, 15);
  HWND fullscreen_box = shell_dialog_button(dialog, 503, "FullScreen", BS_AUTOCHECKBOX, 176, 20, 90, 15);
  shell_dialog_button(dialog, 500, form.start_text, BS_PUSHBUTTON, 110, 80, 80, 30);
  shell_dialog_button(dialog, 501, "or Die!", BS_PUSHBUTTON, 238, 80, 80, 30);
  SendMessageA(vsync_box, BM_SETCHECK, vsync != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  SendMessageA(fullscreen_box, BM_SETCHECK, fullscreen != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  // The copies start equal to the settings, so they agree even when the user leaves without
  // touching a box.
  vsync_copy = vsync;
  fullscreen_copy = fullscreen;
  if (shell_title && shell_title->dialog_silent_start && !form.water)
    shell_dialog_button(dialog, 504, "Silent!", BS_PUSHBUTTON, 270, 20, 60, 30);
  // The pointer is null for a title without a small-window mode; the box is then not made and the
  // command handler skips its mini steps.
  int* mini = shell_title ? shell_title->dialog_mini_flag : nullptr;
  if (mini && !form.water) {
    HWND mini_box = shell_dialog_button(dialog, 506, "Mini", BS_AUTOCHECKBOX, 270, 40, 70, 10);
    SendMessageA(mini_box, BM_SETCHECK, *mini != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
  }

  const char* caption = shell_title ? shell_title->window_caption : "";
  HWND picture = CreateWindowExA(0, "STATIC", caption,
                                 WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_SUNKEN | SS_REALSIZEIMAGE | SS_CENTERIMAGE, 10,
                                 5, form.picture_width, 110, dialog, (HMENU)(INT_PTR)505, shell_state.app_instance,
                                 NULL);
  // GCL_STYLE belongs to the window class, so this replaces the style bits for the class of the
  // control, not for this one window.
  SetClassLongA(picture, GCL_STYLE, CS_HREDRAW | CS_VREDRAW);
  if (form.water) {
    // The result is not needed: a failed start has released its own resources, and the dialog goes
    // on without the water.
    shell_water_start(picture);
  } else {
    int id = shell_title && shell_title->dialog_picture ? shell_title->dialog_picture : SHELL_PICTURE_DEFAULT;
    shell_dialog_picture =
        (HBITMAP)LoadImageA(shell_state.app_instance, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    // The handle is kept as well as given to the control, since the dialog deletes the bitmap
    // itself at the end.
    SendMessageA(picture, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)shell_dialog_picture);
  }
  if (shell_title && shell_title->dialog_jingle) {
    sc68host_start(shell_title->dialog_jingle, shell_title->dialog_jingle_size);
    sc68host_resume();
  }
}

// Both ways out: the jingle stops, the picture goes, the dialog ends.
static void shell_picture_dialog_end(HWND dialog) {
  // The same test as in the init, so a stop is issued just for a title whose jingle was started.
  if (shell_title && shell_title->dialog_jingle) sc68host_stop();
  if (shell_dialog_picture) {
    // The control must let go of the bitmap before it is deleted, or it could paint with a dead
    // handle.
    SendDlgItemMessageA(dialog, 505, STM_SETIMAGE, IMAGE_BITMAP, 0);
    DeleteObject(shell_dialog_picture);
    shell_dialog_picture = nullptr;
  }
  // The dialog result is 0 on each way out; the outcome travels in start_cancelled, which callers
  // set first. The water is not stopped here: its timer callback frees it once the control is no
  // longer a window.
  EndDialog(dialog, 0);
}

static void shell_picture_dialog_command(HWND dialog, int id) {
  int* music_flag = shell_title ? shell_title->dialog_music_flag : nullptr;
  int* mini = shell_title ? shell_title->dialog_mini_flag : nullptr;
  switch (id) {
    case 502:
      // A BS_AUTOCHECKBOX flips its own mark on a click, so flipping the variable keeps both in
      // step: vsync 1 with a checked box becomes 0 with a clear one.
      vsync = !vsync;
      vsync_copy = vsync;
      break;
    case 503:
      fullscreen = !fullscreen;
      fullscreen_copy = fullscreen;
      // A click on this box clears the small window whichever way the box went, also when full
      // screen was just turned off.
      if (mini) {
        *mini = 0;
        SendDlgItemMessageA(dialog, 506, BM_SETCHECK, BST_UNCHECKED, 0);
      }
      break;
    case 506:
      // The small window: never full screen.
      if (!mini) break;
      *mini = !*mini;
      // Turning mini on forces full screen off; turning it off leaves full screen as it is. With
      // case 503 clearing mini, no click leaves both set.
      if (*mini) fullscreen = 0;
      fullscreen_copy = fullscreen;
      SendDlgItemMessageA(dialog, 503, BM_SETCHECK, fullscreen != 0 ? BST_CHECKED : BST_UNCHECKED, 0);
      break;
    case 500:
      start_cancelled = 0;
      // An ordinary start withdraws an earlier silent choice.
      if (music_flag) *music_flag = 0;
      shell_picture_dialog_end(dialog);
      break;
    case 501:
      start_cancelled = 1;
      shell_picture_dialog_end(dialog);
      break;
    case 504:
      if (music_flag) *music_flag = 1;
      if (shell_title && shell_title->dialog_silent_start) {
        start_cancelled = 0;
        shell_picture_dialog_end(dialog);
      }
      break;
    default:
      break;
  }
}

// The shared body of both procedures; form decides the controls made at init and who gets the
// remaining messages.
static INT_PTR shell_picture_dialog(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam,
                                    const ShellPictureDialogForm& form) {
  switch (message) {
    case WM_INITDIALOG:
      shell_picture_dialog_init(dialog, form);
      // 0 from WM_INITDIALOG tells Windows not to set the default keyboard focus.
      return 0;
    case WM_CLOSE:
      start_cancelled = 1;
      shell_picture_dialog_end(dialog);
      return 0;
    case WM_COMMAND:
      shell_picture_dialog_command(dialog, LOWORD(wparam));
      return 0;
    default:
      return form.water ? shell_water_mouse(dialog, message, lparam) : 0;
  }
}

INT_PTR CALLBACK shell_retro_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return shell_picture_dialog(dialog, message, wparam, lparam, SHELL_RETRO_FORM);
}

INT_PTR CALLBACK shell_water_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam) {
  return shell_picture_dialog(dialog, message, wparam, lparam, SHELL_WATER_FORM);
}
