// The layer's clock and its scheduler. A waiting thread blocks on a condition
// variable of its own, which only its object, its deadline or (for the thread
// that moves the virtual clock) every layer thread's waiting wakes. In
// automation mode time is virtual: SwapBuffers moves it by one frame, then
// waits until every layer thread is blocked again, so that what the threads do
// between two frames is the same on every run.
#include "kernel_objects.h"
#include "mmsystem.h"
#include "platform_clock.h"
#include "remake_automation.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unordered_set>
#include <vector>

namespace kernel {
namespace {

// The scheduler's state lives as long as the process: layer threads may still
// wait on it while the program exits, so it is never destroyed.
std::mutex& big_lock = *new std::mutex;
std::vector<LayerThread*>& threads = *new std::vector<LayerThread*>;
std::vector<Waiter*>& blocked = *new std::vector<Waiter*>;  // every thread now inside a wait
std::unordered_set<KObject*>& handles = *new std::unordered_set<KObject*>;

// Virtual time starts at 10 s, so no tick count is ever 0.
constexpr uint64_t CLOCK_BASE_NS = 10000000000ull;
std::atomic<uint64_t> virtual_now{CLOCK_BASE_NS};
// The virtual time up to which waits have ended: a step moves the clock, runs
// the hooks, and only then lets the waits due by the new time end.
uint64_t released_ns = CLOCK_BASE_NS;
uint64_t virtual_frames = 0;
uint64_t virtual_idle_ns = 0;  // time added by idle advances outside frames

std::mutex& hooks_lock = *new std::mutex;
std::vector<std::pair<PlatformFrameHook, void*>>& hooks = *new std::vector<std::pair<PlatformFrameHook, void*>>;

bool is_virtual() {
  static const bool v = automation_enabled();
  return v;
}

uint64_t real_now_ns() {
  static const auto start = std::chrono::steady_clock::now();
  auto d = std::chrono::steady_clock::now() - start;
  return CLOCK_BASE_NS + (uint64_t)std::chrono::duration_cast<std::chrono::nanoseconds>(d).count();
}

Waiter& own_waiter() {
  static thread_local Waiter outside;
  LayerThread* self = kernel_current_thread();
  return self ? self->waiter : outside;
}

bool satisfied_locked(KObject* object) { return object && object->signaled; }

// True when no layer thread can run before the clock moves.
bool quiescent_locked() {
  for (LayerThread* t : threads) {
    if (t->finished) continue;
    if (!t->waiting) return false;
    if (satisfied_locked(t->waiter.object) || t->waiter.deadline <= released_ns) return false;
  }
  return true;
}

uint64_t earliest_deadline_locked() {
  uint64_t d = NO_DEADLINE;
  for (LayerThread* t : threads)
    if (!t->finished && t->waiting && t->waiter.deadline > released_ns) d = std::min(d, t->waiter.deadline);
  return d;
}

// Once every layer thread waits, the threads outside the layer that wait in
// virtual time (the one that moves the clock among them) go on.
void wake_outside_if_quiescent_locked() {
  if (!is_virtual() || !quiescent_locked()) return;
  for (Waiter* w : blocked)
    if (!w->thread) w->cv.notify_one();
}

// The clock has reached `now`: the waits due by then end.
void release_locked(uint64_t now) {
  released_ns = now;
  for (Waiter* w : blocked)
    if (w->deadline <= now) w->cv.notify_one();
  wake_outside_if_quiescent_locked();
}

const auto NO_LIMIT = std::chrono::steady_clock::time_point::max();

// Blocks the caller on its own condition variable until something it waits
// for wakes it or `limit` (real time) passes.
std::cv_status block_locked(std::unique_lock<std::mutex>& lock, Waiter& w, KObject* object, uint64_t deadline_ns,
                            std::chrono::steady_clock::time_point limit) {
  w.object = object;
  w.deadline = deadline_ns;
  blocked.push_back(&w);
  if (w.thread) {
    w.thread->waiting = true;
    wake_outside_if_quiescent_locked();
  }
  std::cv_status status = std::cv_status::no_timeout;
  if (limit == NO_LIMIT)
    w.cv.wait(lock);
  else
    status = w.cv.wait_until(lock, limit);
  w.wakes++;
  if (w.thread) w.thread->waiting = false;
  blocked.erase(std::find(blocked.begin(), blocked.end(), &w));
  return status;
}

void run_hooks(uint64_t now) {
  std::vector<std::pair<PlatformFrameHook, void*>> copy;
  {
    std::lock_guard<std::mutex> g(hooks_lock);
    copy = hooks;
  }
  for (auto& h : copy) h.first(h.second, now);
}

// Moves the clock to `next`: the hooks run, then the waits due by `next` end.
void step_locked(std::unique_lock<std::mutex>& lock, uint64_t next) {
  virtual_now.store(next);
  lock.unlock();
  run_hooks(next);
  lock.lock();
  release_locked(next);
}

// Blocks the advancing thread until the layer threads are quiescent. A thread
// that never waits again would stall the run; after 20 s of real time the
// run goes on with a warning rather than hanging a test for ever.
void settle(std::unique_lock<std::mutex>& lock) {
  auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  Waiter& w = own_waiter();
  while (!quiescent_locked()) {
    if (block_locked(lock, w, nullptr, NO_DEADLINE, limit) == std::cv_status::timeout && !quiescent_locked()) {
      std::fprintf(stderr, "automation: a layer thread did not wait again within 20 s\n");
      return;
    }
  }
}

// The time of frame `frames` (time added outside frames included).
uint64_t frame_time_locked(uint64_t frames) {
  return CLOCK_BASE_NS + frames * 1000000000ull / (uint64_t)automation_config().fps + virtual_idle_ns;
}

// Walks the clock to `target` through every wait deadline on the way, one at
// a time, so a thread sleeping 5 ms in a loop runs every 5 ms of virtual time.
void advance_to_locked(std::unique_lock<std::mutex>& lock, uint64_t target) {
  while (virtual_now.load() < target) {
    step_locked(lock, std::min(earliest_deadline_locked(), target));
    settle(lock);
  }
}

// The clock reads of a thread outside the layer: whether its message queue was
// found empty since its last read, the time that read gave, and how many reads
// running found that time after an empty queue.
thread_local bool polled_empty = false;
thread_local uint64_t last_read_ns = 0;
thread_local int idle_polls = 0;

}  // namespace

std::mutex& kernel_lock() { return big_lock; }

void kernel_signal_locked(KObject* object) {
  for (Waiter* w : blocked)
    if (w->object == object) w->cv.notify_one();
}

LayerThread*& kernel_current_thread() {
  static thread_local LayerThread* current = nullptr;
  return current;
}

uint64_t kernel_wakes_of_current_thread() {
  std::lock_guard<std::mutex> g(big_lock);
  return own_waiter().wakes;
}

void kernel_thread_add_locked(LayerThread* thread) { threads.push_back(thread); }

void kernel_thread_remove_locked(LayerThread* thread) {
  threads.erase(std::remove(threads.begin(), threads.end(), thread), threads.end());
  wake_outside_if_quiescent_locked();
}

bool kernel_handle_valid_locked(KObject* object) { return object && handles.count(object) != 0; }

void kernel_handle_add_locked(KObject* object) { handles.insert(object); }

void kernel_release_locked(KObject* object) {
  if (--object->refs > 0) return;
  handles.erase(object);
  delete object;
}

bool kernel_wait_locked(std::unique_lock<std::mutex>& lock, KObject* object, uint64_t deadline_ns) {
  Waiter& w = own_waiter();
  for (;;) {
    if (satisfied_locked(object)) {
      if (!object->manual_reset) object->signaled = false;
      return true;
    }
    if (!is_virtual()) {
      uint64_t now = real_now_ns();
      if (now >= deadline_ns) return false;
      auto limit = deadline_ns == NO_DEADLINE
                       ? NO_LIMIT
                       : std::chrono::steady_clock::now() + std::chrono::nanoseconds(deadline_ns - now);
      block_locked(lock, w, object, deadline_ns, limit);
      continue;
    }
    if (released_ns >= deadline_ns) return false;
    // The main thread (or another thread outside the layer) waits: once every
    // layer thread waits too, nothing but time can end the wait, so the clock
    // moves on to the next deadline. The threads whose waits end there run
    // until they wait again before this wait looks at its own end, as they
    // would in a frame, so what it sees does not depend on which thread the
    // system runs first.
    if (!w.thread && quiescent_locked()) {
      uint64_t now = virtual_now.load();
      uint64_t next = std::min(deadline_ns, earliest_deadline_locked());
      if (next == NO_DEADLINE) {
        std::fprintf(stderr, "automation: a wait without time-out can never end\n");
        std::exit(3);
      }
      virtual_idle_ns += next - now;
      step_locked(lock, next);
      settle(lock);
      continue;
    }
    block_locked(lock, w, object, deadline_ns, NO_LIMIT);
  }
}

}  // namespace kernel

using namespace kernel;

uint64_t platform_clock_ns() { return is_virtual() ? virtual_now.load() : real_now_ns(); }

bool platform_clock_is_virtual() { return is_virtual(); }

int64_t platform_time_seconds() {
  // A fixed calendar second stands for the virtual clock's start, so that a run
  // reads the same wall clock on every try.
  constexpr int64_t VIRTUAL_EPOCH = 1700000000;
  if (is_virtual()) return VIRTUAL_EPOCH + (int64_t)((virtual_now.load() - CLOCK_BASE_NS) / 1000000000ull);
  return (int64_t)std::time(nullptr);
}

uint64_t platform_clock_frames() {
  std::lock_guard<std::mutex> g(big_lock);
  return virtual_frames;
}

void platform_clock_frame() {
  if (!is_virtual()) return;
  // The audio capture starts with the first frame, so the WAV lines up with
  // the frames even for a program that never plays a sound.
  static bool audio_started = false;
  if (!audio_started) {
    audio_started = true;
    platform_audio_automation_start();
  }
  std::unique_lock<std::mutex> lock(big_lock);
  // Whatever the threads were doing at the old time finishes first (a thread
  // just created reaches its first wait), then the clock walks to the frame's
  // time.
  settle(lock);
  virtual_frames++;
  advance_to_locked(lock, frame_time_locked(virtual_frames));
}

uint64_t platform_clock_read_ns() {
  if (!is_virtual()) return real_now_ns();
  if (!kernel_current_thread()) {
    // The same time read twice running, each time after an empty queue: the
    // caller waits for time by polling, so a frame's time passes without a
    // frame at this read and at every such read after it.
    idle_polls = polled_empty && virtual_now.load() == last_read_ns ? idle_polls + 1 : 0;
    if (idle_polls >= 2) {
      std::unique_lock<std::mutex> lock(big_lock);
      settle(lock);
      uint64_t span = frame_time_locked(virtual_frames + 1) - frame_time_locked(virtual_frames);
      virtual_idle_ns += span;
      advance_to_locked(lock, virtual_now.load() + span);
    }
    polled_empty = false;
    last_read_ns = virtual_now.load();
  }
  return virtual_now.load();
}

void platform_clock_note_empty_poll() { polled_empty = true; }

void platform_clock_add_frame_hook(PlatformFrameHook fn, void* user) {
  std::lock_guard<std::mutex> g(hooks_lock);
  hooks.emplace_back(fn, user);
}

void platform_clock_remove_frame_hook(PlatformFrameHook fn, void* user) {
  std::lock_guard<std::mutex> g(hooks_lock);
  hooks.erase(std::remove(hooks.begin(), hooks.end(), std::make_pair(fn, user)), hooks.end());
}

void platform_wait_until(uint64_t deadline_ns) {
  std::unique_lock<std::mutex> lock(big_lock);
  kernel_wait_locked(lock, nullptr, deadline_ns);
}
