// The shell state the scene benchmarks start from: a width x height window
// (720 x 576 unless told), not full screen, at the design rate (speed factor
// 1, the fast flag clear).
#pragma once

#include "shell.h"

inline void start_shell(int width = 720, int height = 576) {
  window_width = width;
  window_height = height;
  fullscreen = 0;
  fast_frame = 0;
  frame_speed = 1.0f;
}

// The same on a 60 Hz display with vertical sync on (the design rate's own
// display).
inline void start_shell_at_60hz(int width = 720, int height = 576) {
  display_refresh = 60;
  vsync = 1;
  start_shell(width, height);
}
