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
