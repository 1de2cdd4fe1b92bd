// A fake performance counter for the scene state tests: the shell's timers
// and frame step read it, and a test moves it on frame by frame.
#pragma once

#include "shell.h"
#include "shell_internal.h"

namespace fake_clock {

inline LONGLONG now = 0;
constexpr LONGLONG FREQUENCY = 600000;

inline BOOL frequency(LARGE_INTEGER* f) {
  f->QuadPart = FREQUENCY;
  return TRUE;
}
inline BOOL counter(LARGE_INTEGER* c) {
  c->QuadPart = now;
  return TRUE;
}
inline DWORD ticks() { return (DWORD)(now * 1000 / FREQUENCY); }

// The shell reads this clock from now on, starting at 0, with a 60 Hz display
// and the given vertical-sync choice; the loop's clock starts again.
inline void install(int vsync_on) {
  shell_state.clock.query_frequency = frequency;
  shell_state.clock.query_counter = counter;
  shell_state.clock.tick_count = ticks;
  now = 0;
  display_refresh = 60;
  refresh_ratio = 1.0f;
  vsync = vsync_on;
  shell_loop_reset();
  frame_speed = 1.0f;
  fast_frame = 0;
}

// One frame of 1/fps seconds: the counter moves on and the shell's frame step runs.
inline void step(int fps) {
  now += FREQUENCY / fps;
  shell_frame_step();
}

}  // namespace fake_clock

// A millisecond performance counter for the scene tests that move time in
// milliseconds themselves (fake_ms_clock::now += 17): the shell's counter
// reads it at 1000 counts a second. `now` is the test's to set.
namespace fake_ms_clock {

inline LONGLONG now = 0;

inline BOOL frequency(LARGE_INTEGER* f) {
  f->QuadPart = 1000;
  return TRUE;
}
inline BOOL counter(LARGE_INTEGER* c) {
  c->QuadPart = now;
  return TRUE;
}

inline void install() {
  shell_state.clock.query_frequency = frequency;
  shell_state.clock.query_counter = counter;
  shell_state.use_perf_counter = 1;
  shell_state.perf_frequency = 1000;
}

}  // namespace fake_ms_clock
