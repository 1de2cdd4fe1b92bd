// The audio notification thread: completion callbacks (MM_WOM_DONE and the
// like) run here, one after another in the order they were posted, never on
// the mixer's thread, so a callback may call the wave functions again.
#include "audio_internal.h"

#include <atomic>

namespace {

constexpr int QUEUE_SIZE = 4096;

struct Notice {
  AudioNotifyFn fn;
  void* target;
  uint32_t generation;
  void* arg;
};

Notice queue[QUEUE_SIZE];
int queue_head = 0;  // next to deliver
int queue_count = 0;
void* running_target = nullptr;  // the target whose notice runs now
bool running = false;
// Auto-reset: work was posted. Device threads kick it, also while it is created.
std::atomic<HANDLE> wake_event{nullptr};
HANDLE idle_event = nullptr;  // auto-reset: a notice was delivered
HANDLE thread = nullptr;
bool quitting = false;
std::atomic<DWORD> thread_id{0};

bool pending_for_locked(void* target) {
  if (running && (!target || running_target == target)) return true;
  for (int i = 0; i < queue_count; i++)
    if (!target || queue[(queue_head + i) % QUEUE_SIZE].target == target) return true;
  return false;
}

DWORD WINAPI notify_main(LPVOID) {
  thread_id = GetCurrentThreadId();
  for (;;) {
    WaitForSingleObject(wake_event, INFINITE);
    {
      std::lock_guard<std::mutex> g(audio_lock());
      if (quitting) return 0;
    }
    for (;;) {
      Notice n;
      {
        std::lock_guard<std::mutex> g(audio_lock());
        if (queue_count == 0) break;
        n = queue[queue_head];
        queue_head = (queue_head + 1) % QUEUE_SIZE;
        queue_count--;
        running = true;
        running_target = n.target;
      }
      n.fn(n.target, n.generation, n.arg);
      {
        std::lock_guard<std::mutex> g(audio_lock());
        running = false;
        running_target = nullptr;
      }
      SetEvent(idle_event);
    }
  }
  return 0;
}

}  // namespace

bool audio_notify_start() {
  if (thread) return true;
  wake_event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  idle_event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
  thread = CreateThread(nullptr, 0, notify_main, nullptr, 0, nullptr);
  if (!thread) return false;
  SetThreadPriority(thread, THREAD_PRIORITY_TIME_CRITICAL);
  return true;
}

void audio_notify_stop() {
  if (!thread || audio_notify_on_thread()) return;
  {
    std::lock_guard<std::mutex> g(audio_lock());
    quitting = true;
  }
  SetEvent(wake_event);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  thread = nullptr;
  thread_id = 0;
}

void audio_notify_post_locked(AudioNotifyFn fn, void* target, uint32_t generation, void* arg) {
  // The queue holds far more notices than there can be buffers in flight; a
  // full queue would mean a client writing without end and keeps the oldest.
  if (queue_count == QUEUE_SIZE) return;
  queue[(queue_head + queue_count) % QUEUE_SIZE] = Notice{fn, target, generation, arg};
  queue_count++;
}

void audio_notify_kick() {
  if (wake_event) SetEvent(wake_event);
}

bool audio_notify_on_thread() { return thread_id != 0 && GetCurrentThreadId() == thread_id; }

void audio_notify_wait(void* target) {
  if (!thread || audio_notify_on_thread()) return;
  audio_notify_kick();
  for (;;) {
    {
      std::lock_guard<std::mutex> g(audio_lock());
      if (!pending_for_locked(target)) return;
    }
    // A short time-out: another waiter may have taken the last signal.
    WaitForSingleObject(idle_event, 2);
  }
}
