// Multimedia timers: each timer is a layer thread that waits on the layer's
// clock, so timers fire in virtual time in automation mode. A late thread
// catches up period by period (at most ten behind), as a real timer would.
#include "kernel32.h"
#include "mmsystem.h"
#include "platform_clock.h"

#include <cstdlib>
#include <mutex>

namespace {

constexpr int MAX_TIMERS = 16;
constexpr uint64_t MS = 1000000ull;

struct MmTimer {
  bool used;
  UINT id;
  UINT delay;
  LPTIMECALLBACK callback;
  DWORD_PTR user;
  UINT flags;
  HANDLE kill_event;
  HANDLE thread;
  DWORD thread_id;
  bool killed;
  bool self_killed;
};

std::mutex timers_lock;
MmTimer timers[MAX_TIMERS];
UINT next_id = 1;

void fire(MmTimer* t) {
  if (t->flags & TIME_CALLBACK_EVENT_SET) {
    SetEvent(reinterpret_cast<HANDLE>(t->callback));
  } else if (t->flags & TIME_CALLBACK_EVENT_PULSE) {
    SetEvent(reinterpret_cast<HANDLE>(t->callback));
    ResetEvent(reinterpret_cast<HANDLE>(t->callback));
  } else if (t->callback) {
    t->callback(t->id, 0, t->user, 0, 0);
  }
}

DWORD WINAPI timer_main(LPVOID parameter) {
  MmTimer* t = static_cast<MmTimer*>(parameter);
  uint64_t period = (uint64_t)t->delay * MS;
  uint64_t next = platform_clock_ns() + period;
  for (;;) {
    uint64_t now = platform_clock_ns();
    if (now < next) {
      DWORD wait_ms = (DWORD)((next - now + MS - 1) / MS);
      if (WaitForSingleObject(t->kill_event, wait_ms) == WAIT_OBJECT_0) break;
      continue;
    }
    if (WaitForSingleObject(t->kill_event, 0) == WAIT_OBJECT_0) break;
    fire(t);
    if (!(t->flags & TIME_PERIODIC)) break;
    next += period;
    if (now > next + 10 * period) next = now;
  }
  std::lock_guard<std::mutex> g(timers_lock);
  if (t->self_killed) {
    // Killed from its own callback: nobody waits for this thread.
    CloseHandle(t->kill_event);
    CloseHandle(t->thread);
    t->used = false;
  }
  return 0;
}

MmTimer* find_locked(UINT id) {
  for (MmTimer& t : timers)
    if (t.used && t.id == id) return &t;
  return nullptr;
}

}  // namespace

MMRESULT timeBeginPeriod(UINT period) { return period == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR; }

MMRESULT timeEndPeriod(UINT period) { return period == 0 ? TIMERR_NOCANDO : TIMERR_NOERROR; }

DWORD timeGetTime() { return (DWORD)(platform_clock_read_ns() / MS); }

// Timers still running at process exit end before the layer goes away.
static void kill_all_at_exit() {
  for (MmTimer& t : timers) {
    UINT id = 0;
    {
      std::lock_guard<std::mutex> g(timers_lock);
      if (t.used && !t.killed) id = t.id;
    }
    if (id) timeKillEvent(id);
  }
}

MMRESULT timeSetEvent(UINT delay, UINT, LPTIMECALLBACK callback, DWORD_PTR user, UINT flags) {
  if (delay == 0 || delay > 1000000) return 0;
  static bool exit_hook = false;
  if (!exit_hook) {
    exit_hook = true;
    std::atexit(kill_all_at_exit);
  }
  MmTimer* t = nullptr;
  {
    std::lock_guard<std::mutex> g(timers_lock);
    for (MmTimer& x : timers) {
      if (!x.used) {
        t = &x;
        break;
      }
    }
    if (!t) return 0;
    *t = MmTimer{};
    t->used = true;
    t->id = next_id++;
    if (next_id == 0) next_id = 1;
  }
  t->delay = delay;
  t->callback = callback;
  t->user = user;
  t->flags = flags;
  t->kill_event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  t->thread = CreateThread(nullptr, 0, timer_main, t, CREATE_SUSPENDED, &t->thread_id);
  if (!t->kill_event || !t->thread) {
    if (t->kill_event) CloseHandle(t->kill_event);
    std::lock_guard<std::mutex> g(timers_lock);
    t->used = false;
    return 0;
  }
  SetThreadPriority(t->thread, THREAD_PRIORITY_TIME_CRITICAL);
  ResumeThread(t->thread);
  return t->id;
}

MMRESULT timeKillEvent(UINT id) {
  MmTimer* t;
  {
    std::lock_guard<std::mutex> g(timers_lock);
    t = find_locked(id);
    if (!t || t->killed) return MMSYSERR_INVALPARAM;
    t->killed = true;
  }
  // From inside its own callback the timer only stops; its thread cleans up.
  if (GetCurrentThreadId() == t->thread_id) {
    std::lock_guard<std::mutex> g(timers_lock);
    t->self_killed = true;
    SetEvent(t->kill_event);
    return TIMERR_NOERROR;
  }
  SetEvent(t->kill_event);
  WaitForSingleObject(t->thread, INFINITE);
  CloseHandle(t->thread);
  CloseHandle(t->kill_event);
  std::lock_guard<std::mutex> g(timers_lock);
  t->used = false;
  return TIMERR_NOERROR;
}
