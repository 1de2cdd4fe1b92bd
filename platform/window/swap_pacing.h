// Swap intervals where the display does not keep them. With an interval of N
// set, SwapBuffers returns no earlier than N refresh periods after the
// previous one, on a grid of deadlines (a late wake-up costs no time later
// on). A driver that waits itself is left to do so: a swap that took a good
// part of a period waits no more, and neither does one that came back after
// its deadline; one well after it (a slow frame) starts the grid anew rather
// than hurrying the frames after it. With the interval 0 the loop runs free.
#pragma once

#include <cstdint>

struct SwapPacer {
  uint64_t last_ns = 0;  // the deadline the previous swap was held to (0: none yet)
};

// The refresh period of a display reporting `refresh_hz` (60 Hz where it
// reports none).
uint64_t swap_period_ns(int refresh_hz);

// After the driver's swap, which ran from before_ns to after_ns on the
// layer's clock: the time until which SwapBuffers waits (0: none). interval
// is the swap interval set; driver_may_wait says the driver took it.
uint64_t swap_pacer_deadline(SwapPacer* p, int interval, uint64_t period_ns, uint64_t before_ns, uint64_t after_ns,
                             bool driver_may_wait);

// Waits on the real clock until deadline_ns (no wait for 0 or a time passed).
void swap_pacer_wait(uint64_t deadline_ns);
