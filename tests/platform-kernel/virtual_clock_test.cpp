// The virtual clock of automation mode (this test runs with REMAKE_AUTOMATION=fps=60).
#include "kernel32.h"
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

}  // namespace
