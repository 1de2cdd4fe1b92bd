// One frame's timing: frame time, speed factor, fast-flag latch and the
// start-delay step, run by every loop form before scene_draw.
#include "shell.h"
#include "kernel32.h"

ShellLoopState shell_loop;

static LONGLONG shell_frame_count() {
  if (shell_loop.use_ticks) return (LONGLONG)shell_clock.tick_count();
  LARGE_INTEGER count;
  count.QuadPart = 0;
  shell_clock.query_counter(&count);
  return count.QuadPart;
}

void shell_loop_reset() {
  LARGE_INTEGER frequency;
  frequency.QuadPart = 0;
  if (shell_clock.query_frequency(&frequency) && frequency.QuadPart > 0) {
    perf_frequency = frequency.QuadPart;
    use_perf_counter = 1;
  }
  // The loop's own frequency and first count; a counter that cannot be read
  // leaves the frame timing on the tick count.
  LARGE_INTEGER loop_frequency, count;
  loop_frequency.QuadPart = 0;
  count.QuadPart = 0;
  if (shell_clock.query_frequency(&loop_frequency) && loop_frequency.QuadPart > 0 &&
      shell_clock.query_counter(&count)) {
    shell_loop.use_ticks = 0;
    shell_loop.frequency = loop_frequency.QuadPart;
    shell_loop.previous = count.QuadPart;
  } else {
    shell_loop.use_ticks = 1;
    shell_loop.frequency = 1000;
    shell_loop.previous = (LONGLONG)shell_clock.tick_count();
  }
  fast_frame = 0;
  fast_frame_changed = 0;
  shell_loop.slow_frames = 0;
}

void shell_frame_step() {
  unsigned flags = shell_title ? shell_title->loop_flags : 0u;
  LONGLONG now = shell_frame_count();
  frame_time = (double)(now - shell_loop.previous) / (double)shell_loop.frequency;
  shell_loop.previous = now;

  if (!(flags & SHELL_LOOP_NO_SPEED)) {
    frame_rate = (float)(1.0 / frame_time);
    if (display_refresh == design_refresh && vsync)
      frame_speed = 1.0f;
    else
      frame_speed = (float)(design_refresh * frame_time * refresh_ratio);

    if (!(flags & SHELL_LOOP_NO_FAST)) {
      float threshold = (float)(display_refresh + 5);
      if (frame_rate > threshold) {
        if (shell_loop.slow_frames < 2) {
          fast_frame_changed = fast_frame == 0;
          fast_frame = 1;
          shell_loop.slow_frames = 0;
        }
      } else {
        fast_frame_changed = fast_frame == 1;
        fast_frame = 0;
        if (shell_loop.slow_frames < 2) shell_loop.slow_frames++;  // only "fewer than 2" matters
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
