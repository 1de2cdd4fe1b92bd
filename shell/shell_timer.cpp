// Frame timers: a start count and a test whether more than some seconds have
// passed, on the performance counter or, when its frequency query failed at
// start, on the millisecond tick count.
#include "shell_internal.h"
#include "kernel32.h"

static LONGLONG shell_timer_read() {
  if (shell_state.use_perf_counter) {
    LARGE_INTEGER count;
    count.QuadPart = 0;
    shell_state.clock.query_counter(&count);
    return count.QuadPart;
  }
  return (LONGLONG)shell_state.clock.tick_count();  // high half 0
}

void shell_timer_start(FrameTimer& timer) { timer.start = shell_timer_read(); }

int shell_timer_elapsed(FrameTimer& timer, float seconds) {
  timer.now = shell_timer_read();
  LONGLONG elapsed = timer.now - timer.start;
  long double elapsed_seconds;
  if (shell_state.use_perf_counter)
    elapsed_seconds = (long double)elapsed / (long double)shell_state.perf_frequency;
  else
    elapsed_seconds = (long double)elapsed / 1000.0L;
  return elapsed_seconds > (long double)seconds ? 1 : 0;
}

void shell_timer_start() { shell_timer_start(shell_state.wait_timer); }
int shell_timer_elapsed(float seconds) { return shell_timer_elapsed(shell_state.wait_timer, seconds); }
