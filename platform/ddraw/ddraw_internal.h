// Between the DirectDraw stand-in's parts: the object's state, taking a
// display mode, and showing pixels on a window.
#pragma once
#include "ddraw.h"

struct DirectDrawState {
  HWND window = nullptr;
  bool exclusive = false;
  int mode_width = 0, mode_height = 0, mode_bits = 0;  // bits 0: no mode set
  IDirectDrawSurface* primary = nullptr;
};

// "DirectDrawCreate" for GetProcAddress; null for any other name.
FARPROC ddraw_entry(LPCSTR name);

// Takes the mode for the window: it becomes a full-screen window whose client
// area is the mode's screen. False when the display cannot show the mode.
bool ddraw_take_mode(HWND window, int width, int height, int bits);

// Shows width x height pixels of the format (rows `pitch` bytes apart) on the
// window's client area, stretched to it, and counts the frame as presented
// (automation shots, frames=, the virtual clock). False when there is nothing
// to show on.
bool ddraw_present(HWND window, const unsigned char* pixels, int pitch, const DDPIXELFORMAT& format, int width,
                   int height);
// Lets go of the window's presenter (its GL context and texture).
void ddraw_presenter_release(HWND window);
