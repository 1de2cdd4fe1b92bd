// The fade-in of a text that is then held: the level rises by `step` a frame
// unit while it is below 1; on the frame it is 1 or more it becomes 1, the
// fade ends and the hold starts with its timer.
#pragma once

#include "shell.h"

inline void scene_fade_in_to_hold(float& level, float step, int& fade_in, int& hold, FrameTimer& timer) {
  if (level >= 1.0f) {
    level = 1.0f;
    fade_in = 0;
    hold = 1;
    shell_timer_start(timer);
  } else {
    level += step * frame_speed;
  }
}
