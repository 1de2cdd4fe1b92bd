// The virtual clock of automation mode (this test runs with REMAKE_AUTOMATION=fps=60).
#include "kernel32.h"
#include "kernel_objects.h"
#include "platform_clock.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

struct Ticker {
  std::atomic<int> ticks{0};
  std::atomic<bool> stop{false};
};

DWORD WINAPI tick_every_5ms(LPVOID p) {
  Ticker* t = static_cast<Ticker*>(p);
  while (!t->stop) {
    Sleep(5);
    t->ticks++;
  }
  return 0;
}

struct HookLog {
  int calls = 0;
  uint64_t last = 0;
  bool monotonic = true;
};

void log_hook(void* user, uint64_t now) {
  HookLog* log = static_cast<HookLog*>(user);
  if (now <= log->last) log->monotonic = false;
  log->last = now;
  log->calls++;
}

TEST(VirtualClock, FramesMoveTimeExactlyAndThreadsKeepStep) {
  ASSERT_TRUE(platform_clock_is_virtual());
  HookLog log;
  platform_clock_add_frame_hook(log_hook, &log);
  Ticker ticker;
  HANDLE t = CreateThread(nullptr, 0, tick_every_5ms, &ticker, 0, nullptr);
  LARGE_INTEGER f, c0, c1;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c0);
  DWORD tick0 = GetTickCount();
  platform_clock_frame();
  int after_first = ticker.ticks.load();
  for (int frame = 2; frame <= 60; frame++) {
    platform_clock_frame();
    // Every 5 ms deadline up to the frame's time has been served, none beyond.
    int expected = (int)(frame * 1000 / 60 / 5) ;
    ASSERT_EQ(ticker.ticks.load(), expected) << "frame " << frame;
  }
  QueryPerformanceCounter(&c1);
  EXPECT_EQ(c1.QuadPart - c0.QuadPart, f.QuadPart);  // 60 frames at 60 fps: exactly one second
  EXPECT_EQ(GetTickCount() - tick0, 1000u);
  EXPECT_EQ(after_first, 3);
  // The hooks saw every step, in order, ending at the frame's time.
  EXPECT_GE(log.calls, 60);
  EXPECT_TRUE(log.monotonic);
  EXPECT_EQ(log.last, platform_clock_ns());
  platform_clock_remove_frame_hook(log_hook, &log);

  // The main thread waiting for the worker lets virtual time pass by itself.
  ticker.stop = true;
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  CloseHandle(t);
}

TEST(VirtualClock, TimedWaitOnTheMainThreadEnds) {
  HANDLE e = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  uint64_t before = platform_clock_ns();
  EXPECT_EQ(WaitForSingleObject(e, 250), WAIT_TIMEOUT);
  EXPECT_EQ(platform_clock_ns() - before, 250000000ull);
  Sleep(40);
  EXPECT_EQ(platform_clock_ns() - before, 290000000ull);
  CloseHandle(e);
}

DWORD WINAPI mark_after_40ms(LPVOID p) {
  Sleep(40);
  static_cast<std::atomic<int>*>(p)->store(1);
  Sleep(1000);
  return 0;
}

// A wait of the main thread that ends at the time a layer thread's wait ends
// returns once that thread has run on to its next wait, every time.
TEST(VirtualClock, TheMainThreadsWaitEndsAfterTheThreadsDueWithIt) {
  for (int round = 0; round < 20; round++) {
    std::atomic<int> marked{0};
    HANDLE t = CreateThread(nullptr, 0, mark_after_40ms, &marked, 0, nullptr);
    Sleep(40);
    EXPECT_EQ(marked.load(), 1) << "round " << round;
    EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
    CloseHandle(t);
  }
}

// The main thread reads the clock around empty polls of its message queue.
// Reads of one pass (one poll between them) keep the time; reading the same
// time a second time running after a poll is waiting for time by polling:
// from then on every such read first lets a frame's time pass, without a
// frame, stepping through the threads' deadlines on the way. A read without a
// poll before it, or a frame, ends the polling.
TEST(VirtualClock, AThreadPollingForTimeSeesAFramesTimePassAtEachPoll) {
  const uint64_t frame_ns = 1000000000ull / 60;
  Ticker ticker;
  HANDLE t = CreateThread(nullptr, 0, tick_every_5ms, &ticker, 0, nullptr);
  platform_clock_frame();
  const uint64_t frames = platform_clock_frames();
  auto read = [] {  // a read of the program's, then the exact time
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return platform_clock_ns();
  };
  auto poll_and_read = [&] {
    platform_clock_note_empty_poll();
    return read();
  };
  const uint64_t t0 = read();
  EXPECT_EQ(poll_and_read(), t0);  // one pass: the frame's own reads
  const int ticks0 = ticker.ticks.load();
  const uint64_t t1 = poll_and_read();
  EXPECT_GE(t1 - t0, frame_ns);
  EXPECT_LE(t1 - t0, frame_ns + 1);
  platform_clock_note_empty_poll();
  GetTickCount();  // every clock the program reads counts
  const uint64_t t2 = platform_clock_ns();
  EXPECT_GE(t2 - t1, frame_ns);
  EXPECT_LE(t2 - t1, frame_ns + 1);
  const int ticks = ticker.ticks.load() - ticks0;  // every 5 ms of the 33 ms
  EXPECT_GE(ticks, 6);
  EXPECT_LE(ticks, 7);
  EXPECT_EQ(platform_clock_frames(), frames);  // no frame was counted
  EXPECT_EQ(read(), t2);                        // a read with no poll before it
  EXPECT_EQ(poll_and_read(), t2);
  platform_clock_frame();
  const uint64_t t3 = read();
  EXPECT_EQ(poll_and_read(), t3);
  ticker.stop = true;
  EXPECT_EQ(WaitForSingleObject(t, INFINITE), WAIT_OBJECT_0);
  CloseHandle(t);
}

// A thread that sleeps, then waits for an event, counting the times it was
// woken inside each wait.
struct Quiet {
  HANDLE event = nullptr;
  uint64_t sleep_wakes = 0, event_wakes = 0;
};

DWORD WINAPI sleep_then_wait(LPVOID p) {
  Quiet* q = static_cast<Quiet*>(p);
  uint64_t before = kernel::kernel_wakes_of_current_thread();
  Sleep(500);
  uint64_t slept = kernel::kernel_wakes_of_current_thread();
  WaitForSingleObject(q->event, INFINITE);
  q->sleep_wakes = slept - before;
  q->event_wakes = kernel::kernel_wakes_of_current_thread() - slept;
  return 0;
}

// Another thread's waits, a hundred and more of them, wake neither the
// sleeper before its deadline nor the event's waiter before the event.
TEST(VirtualClock, AWaiterWakesOnlyForItsDeadlineOrItsEvent) {
  Quiet q;
  q.event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  Ticker busy;
  HANDLE ticker = CreateThread(nullptr, 0, tick_every_5ms, &busy, 0, nullptr);
  HANDLE quiet = CreateThread(nullptr, 0, sleep_then_wait, &q, 0, nullptr);
  for (int frame = 0; frame < 45; frame++) platform_clock_frame();  // 0.75 s: the sleep ends at 0.5 s
  SetEvent(q.event);
  for (int frame = 0; frame < 15; frame++) platform_clock_frame();
  busy.stop = true;
  EXPECT_EQ(WaitForSingleObject(quiet, INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(ticker, INFINITE), WAIT_OBJECT_0);
  EXPECT_GE(busy.ticks.load(), 190);
  EXPECT_EQ(q.sleep_wakes, 1u);
  EXPECT_EQ(q.event_wakes, 1u);
  CloseHandle(quiet);
  CloseHandle(ticker);
  CloseHandle(q.event);
}

}  // namespace
