// The shell state the scene benchmarks start from: the 720 x 576 window, at
// the display's own rate.
#pragma once

#include "shell.h"

inline void start_shell() {
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  fast_frame = 0;
  frame_speed = 1.0f;
}
