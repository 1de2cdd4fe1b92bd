// The layer's one time source. Real time normally; in automation mode a virtual
// clock that moves only when the program presents a frame (or, outside the frame
// loop, when the main thread waits and every layer thread waits too, or polls
// the clock for time to pass), so that a run is the same frame for frame and
// sample for sample.
#pragma once

#include <cstdint>

uint64_t platform_clock_ns();
bool platform_clock_is_virtual();

// The clock as the program reads it (GetTickCount, timeGetTime, the
// performance counter, the system time). In automation mode, when the main
// thread has read the same time twice running, each time after finding its
// message queue empty, it polls for time to pass: from then on each such read
// first moves the clock by 1/fps without a frame (stepping through the wait
// deadlines on the way, as a frame does), so a loop that paces its frames by
// the clock goes on.
uint64_t platform_clock_read_ns();
// PeekMessage found the caller's queue empty.
void platform_clock_note_empty_poll();

// The C library's wall clock (time()) in whole seconds; in automation mode a
// fixed second plus the virtual clock's seconds since its start.
int64_t platform_time_seconds();

// Called once by SwapBuffers after presenting. In automation mode: let every
// thread created through the layer reach a wait, then move the clock by 1/fps,
// stepping through every wait deadline on the way (each step runs the hooks and
// lets the woken threads run until they wait again). No-op in real time.
void platform_clock_frame();

// Hooks that run at every step of a virtual advance (on the advancing thread,
// after the clock moved, before the waits due at the new time are woken); a
// frame may take several steps, so a hook works from the time it is given, not
// from a count of calls. The audio mixer consumes the elapsed samples here.
typedef void (*PlatformFrameHook)(void* user, uint64_t now_ns);
void platform_clock_add_frame_hook(PlatformFrameHook fn, void* user);
void platform_clock_remove_frame_hook(PlatformFrameHook fn, void* user);

// Sleep-like wait until an absolute time on this clock (virtual-aware).
void platform_wait_until(uint64_t deadline_ns);

// Number of virtual frames presented so far (0 in real time).
uint64_t platform_clock_frames();
