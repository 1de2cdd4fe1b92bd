// The shell's DirectDraw objects, for its own files and tests.
#pragma once
#include "ddraw.h"
#include "ddshell.h"

struct DdDevice {
  const char* title;
  HMODULE library;
  IDirectDraw* draw;
  IDirectDrawSurface* primary;
  IDirectDrawSurface* drawing;  // back buffer (full screen) or offscreen surface (windowed)
  IDirectDrawClipper* clipper;
  HWND window;
  int width, height;
  DdPixelConverter convert;
};
extern DdDevice dd_device;
extern const DdProgram* dd_program;
