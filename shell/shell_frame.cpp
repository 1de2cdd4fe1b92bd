// One frame's timing: frame time, speed factor, fast-flag latch and the
// start-delay step, run by every loop form before scene_draw.
#include "shell_internal.h"
#include "kernel32.h"

static LONGLONG shell_frame_count() {
  if (shell_state.loop.use_ticks) return (LONGLONG)shell_state.clock.tick_count();
  LARGE_INTEGER count;
  count.QuadPart = 0;
  shell_state.clock.query_counter(&count);
  return count.QuadPart;
}

void shell_loop_reset() {
  ShellLoopState& loop = shell_state.loop;
  LARGE_INTEGER frequency;
  frequency.QuadPart = 0;
  if (shell_state.clock.query_frequency(&frequency) && frequency.QuadPart > 0) {
    shell_state.perf_frequency = frequency.QuadPart;
    shell_state.use_perf_counter = 1;
  }
  // The loop's own frequency and first count; a counter that cannot be read
  // leaves the frame timing on the tick count.
  LARGE_INTEGER loop_frequency, count;
  loop_frequency.QuadPart = 0;
  count.QuadPart = 0;
  if (shell_state.clock.query_frequency(&loop_frequency) && loop_frequency.QuadPart > 0 &&
      shell_state.clock.query_counter(&count)) {
    loop.use_ticks = 0;
    loop.frequency = loop_frequency.QuadPart;
    loop.previous = count.QuadPart;
  } else {
    loop.use_ticks = 1;
    loop.frequency = 1000;
    loop.previous = (LONGLONG)shell_state.clock.tick_count();
  }
  fast_frame = 0;
  fast_frame_changed = 0;
  loop.slow_frames = 0;
}

void shell_frame_step() {
  ShellLoopState& loop = shell_state.loop;
  unsigned flags = shell_title ? shell_title->loop_flags : 0u;
  LONGLONG now = shell_frame_count();
  frame_time = (double)(now - loop.previous) / (double)loop.frequency;
  loop.previous = now;

  if (!(flags & SHELL_LOOP_NO_SPEED)) {
    frame_rate = (float)(1.0 / frame_time);
    if (display_refresh == design_refresh && vsync && !(flags & SHELL_LOOP_ALWAYS_MEASURED))
      frame_speed = 1.0f;
    else
      frame_speed = (float)(design_refresh * frame_time * refresh_ratio);

    if (!(flags & SHELL_LOOP_NO_FAST)) {
      float threshold = (float)(display_refresh + 5);
      if (frame_rate > threshold) {
        if (loop.slow_frames < 2) {
          fast_frame_changed = fast_frame == 0;
          fast_frame = 1;
          loop.slow_frames = 0;
        }
      } else {
        fast_frame_changed = fast_frame == 1;
        fast_frame = 0;
        if (loop.slow_frames < 2) loop.slow_frames++;  // only "fewer than 2" matters
      }
    }
  }

  if (wait_state == 1) {
    if (shell_timer_elapsed(wait_seconds)) {
      waiting = 0;
      scene_go = 1;
      wait_state = 0;
    }
  } else if (wait_state == 2 && (flags & SHELL_LOOP_WAIT_STATE_2)) {
    if (shell_timer_elapsed(wait_seconds)) {
      waiting = 0;
      wait_state = 0;
    }
  }
}
