// The buttons of the start-up dialogs: a control list the dialogs create in
// order, and the two option groups set from the start-up options.
#pragma once

#include "win32.h"

struct ShellDialogControl {
  int id;
  const char* text;
  DWORD style;
  int x, y, width, height;
};

HWND shell_dialog_button(HWND dialog, const ShellDialogControl& control);
// Creates `count` controls into `created`, in order.
void shell_dialog_create_buttons(HWND dialog, const ShellDialogControl* controls, int count, HWND* created);
// Checks "VSync On"/"VSyncOff" and "Windowed"/"FullScreen" (the first four
// controls) from the options.
void shell_dialog_check_options(HWND* radios);

// The start-up dialogs' in-memory template: popup with caption, system menu
// and minimise box, centred, modal frame, 180 x 60 dialog units, no items;
// block holds SHELL_TEMPLATE_BYTES zeroed bytes.
extern const SIZE_T SHELL_TEMPLATE_BYTES;
void shell_fill_dialog_template(unsigned char* block, const char* caption);
