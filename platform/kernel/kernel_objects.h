// Internal to the kernel stand-in: waitable objects and the wait primitive
// shared by events, threads and sleeps.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace kernel {

constexpr uint64_t NO_DEADLINE = UINT64_MAX;

struct KObject {
  enum Type { EVENT, THREAD, MUTEX } type;
  int refs = 1;            // handle plus, for threads, the running thread itself
  bool signaled = false;
  bool manual_reset = true;
  explicit KObject(Type t) : type(t) {}
  virtual ~KObject() = default;
};

struct LayerThread;

// A thread inside the wait primitive: what it waits for, and a condition
// variable of its own, so that only its object, its deadline or (for a thread
// outside the layer in virtual time) the layer threads' all waiting wakes it.
struct Waiter {
  std::condition_variable cv;
  KObject* object = nullptr;
  uint64_t deadline = NO_DEADLINE;
  LayerThread* thread = nullptr;  // null: the main thread or a thread outside the layer
  uint64_t wakes = 0;             // returns from the condition variable
};

// A thread created through the layer. In automation mode the clock only moves
// when every such thread is waiting.
struct LayerThread : KObject {
  LayerThread() : KObject(THREAD) { waiter.thread = this; }
  uint32_t (*start)(void*) = nullptr;
  void* parameter = nullptr;
  uint32_t id = 0;
  uint32_t exit_code = 259;  // STILL_ACTIVE
  int priority = 0;
  KObject* resume_gate = nullptr;  // a manual event, set by ResumeThread
  bool finished = false;
  // Set while the thread waits; `waiter` holds what for.
  bool waiting = false;
  Waiter waiter;
  unsigned long native = 0;  // pthread_t
};

// The lock that guards every object's state and the scheduler.
std::mutex& kernel_lock();

// `object` was signalled: wakes the threads that wait for it. Call with the lock held.
void kernel_signal_locked(KObject* object);

// Waits until `object` is signalled (auto-reset objects are consumed) or the
// clock reaches `deadline_ns`. `object` may be null (a plain sleep). Returns
// true when the object was signalled. Call with the lock held.
bool kernel_wait_locked(std::unique_lock<std::mutex>& lock, KObject* object, uint64_t deadline_ns);

// Thread registry for the scheduler; call with the lock held.
void kernel_thread_add_locked(LayerThread* thread);
void kernel_thread_remove_locked(LayerThread* thread);
// The layer thread running the caller, or null (main thread, foreign threads).
LayerThread*& kernel_current_thread();
// How many times the calling thread has been woken inside the wait primitive.
uint64_t kernel_wakes_of_current_thread();

// Registers and validates handles, so a stale or foreign handle is refused.
bool kernel_handle_valid_locked(KObject* object);
void kernel_handle_add_locked(KObject* object);
// Drops one reference; deletes the object at zero. Call with the lock held.
void kernel_release_locked(KObject* object);

}  // namespace kernel
