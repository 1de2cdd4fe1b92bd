// Swap intervals where the display does not keep them (swap_pacing.h).
#include "swap_pacing.h"

#include "platform_clock.h"

#include <chrono>
#include <thread>

uint64_t swap_period_ns(int refresh_hz) { return 1000000000ull / (uint64_t)(refresh_hz > 1 ? refresh_hz : 60); }

uint64_t swap_pacer_deadline(SwapPacer* p, int interval, uint64_t period_ns, uint64_t before_ns, uint64_t after_ns,
                             bool driver_may_wait) {
  if (interval <= 0) {
    p->last_ns = 0;
    return 0;
  }
  uint64_t target = p->last_ns + (uint64_t)interval * period_ns;
  // A swap that blocked for a quarter of a period waited for the display.
  bool driver_waited = driver_may_wait && after_ns - before_ns >= period_ns / 4;
  // A swap later than an eighth of a period after its deadline (a slow
  // frame) starts the grid anew rather than hurrying the frames after it.
  if (!p->last_ns || driver_waited || after_ns >= target + period_ns / 8) {
    p->last_ns = after_ns;
    return 0;
  }
  p->last_ns = target;
  return after_ns >= target ? 0 : target;
}

void swap_pacer_wait(uint64_t deadline_ns) {
  for (uint64_t now = platform_clock_ns(); now < deadline_ns; now = platform_clock_ns())
    std::this_thread::sleep_for(std::chrono::nanoseconds(deadline_ns - now));
}
