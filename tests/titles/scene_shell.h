// The shell state the scene-state tests start from: a width x height window
// (720 x 576 unless told), in full screen or not, at the design rate (speed
// factor 1, the fast flag clear).
#pragma once

#include "shell.h"

inline void start_scene_shell(int width = 720, int height = 576, int full = 0) {
  window_width = width;
  window_height = height;
  fullscreen = full;
  fast_frame = 0;
  frame_speed = 1.0f;
}
