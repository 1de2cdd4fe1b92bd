// Pacing of a strip scroller: how many one-pixel steps of the title's own step
// routine run in a frame. At the display's own rate a fixed number of steps
// runs every frame; on fast frames the steps follow the elapsed time through a
// countdown that falls by the speed factor times K and runs one step each time
// it drops below zero.
#pragma once

struct ScrollPacing {
  int steps_per_frame;  // steps of a fixed-rate frame (0: none)
  float k;              // timed factor
  float countdown;      // starts at the title's value
  float reload;         // copied into the countdown whenever it runs out
  void (*step)();       // the title's one-pixel step
};

// The title's step until the increments summed from 0 reach steps_per_frame
// (with increment 1.0: exactly steps_per_frame steps). A non-positive
// increment would never reach it: one step then.
void scene_scroll_steps(ScrollPacing& pacing, float increment);

// Countdown -= amount x K; below 0.0 the reload is copied in and one step runs.
// The remainder below zero is dropped: never more than one step a call.
void scene_scroll_timed_step(ScrollPacing& pacing, float amount);

// The per-frame driver: the timed step by frame_speed while fast_frame is
// set, else the fixed steps with increment 1.0.
void scene_scroll_advance(ScrollPacing& pacing);
