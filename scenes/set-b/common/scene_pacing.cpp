/*
 * Calls a title's step routine either a fixed number of times or by a timed countdown, as
 * fast_frame selects on each call.
 */
#include "scene_pacing.h"

#include "shell.h"

void scene_scroll_steps(ScrollPacing& pacing, float increment) {
  if (pacing.steps_per_frame <= 0) return;
  if (!(increment > 0.0f)) {
    pacing.step();
    return;
  }
  // The sum starts afresh each call: steps_per_frame 3 with increment 2.0 gives two steps.
  float accumulator = 0.0f;
  do {
    pacing.step();
    accumulator += increment;
  } while (accumulator < (float)pacing.steps_per_frame);
}

void scene_scroll_timed_step(ScrollPacing& pacing, float amount) {
  pacing.countdown -= amount * pacing.k;
  if (pacing.countdown < 0.0f) {
    pacing.countdown = pacing.reload;
    pacing.step();
  }
}

void scene_scroll_advance(ScrollPacing& pacing) {
  if (fast_frame)
    scene_scroll_timed_step(pacing, frame_speed);
  else
    scene_scroll_steps(pacing, 1.0f);
}
