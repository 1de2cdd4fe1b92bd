// The about box.
#include "snake.h"

void snake_about_open(HWND) {}

INT_PTR CALLBACK snake_about_dialog_proc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }
