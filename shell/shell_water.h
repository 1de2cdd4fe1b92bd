// The water of the water dialog (library shell_picture_dialogs): two height
// maps over the picture, the scaled picture and the output frame as 32-bit
// bottom-up DIB sections (0x00RRGGBB).
#pragma once

#include "win32_types.h"

struct ShellWater {
  int width, height;       // the picture control's client size
  int* maps[2];            // width x height heights each
  int current;             // the map written next
  int water_on;            // 0 while the right button is held
  int damping_shift;       // each update keeps v - (v >> damping_shift)
  HWND control;
  HDC control_dc;
  HDC frame_dc, picture_dc, source_dc;
  HBITMAP frame_bitmap, picture_bitmap, source_bitmap;
  HGDIOBJ frame_old, picture_old, source_old;
  DWORD* frame;            // the output frame's pixels
  DWORD* source;           // the scaled picture's pixels
  UINT_PTR timer;
  int running;
};
extern ShellWater shell_water;

// Starts the water on a picture control (nothing when it already runs):
// returns 0 when a step failed (everything made is released again).
int shell_water_start(HWND picture);
// The frame, picture and maps of width x height without a window (the part of
// shell_water_start that needs none); 0 on failure.
int shell_water_make_buffers(int width, int height);
void CALLBACK shell_water_timer_proc(HWND window, UINT message, UINT_PTR id, DWORD time);
void shell_water_step();
void shell_water_drop(int x, int y, int radius, int strength);
void shell_water_free();
// The water dialog's mouse rules for one dialog message (client point in
// lparam); returns the dialog procedure's result.
INT_PTR shell_water_mouse(HWND dialog, UINT message, LPARAM lparam);
