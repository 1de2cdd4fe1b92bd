// Internal to the kernel stand-in: waitable objects and the wait primitive
// shared by events, threads and sleeps.
#pragma once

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

// A thread created through the layer. In automation mode the clock only moves
// when every such thread is waiting.
struct LayerThread : KObject {
  LayerThread() : KObject(THREAD) {}
  uint32_t (*start)(void*) = nullptr;
  void* parameter = nullptr;
  uint32_t id = 0;
  uint32_t exit_code = 259;  // STILL_ACTIVE
  int priority = 0;
  KObject* resume_gate = nullptr;  // a manual event, set by ResumeThread
  bool finished = false;
  // What the thread waits for while `waiting` is set.
  bool waiting = false;
  KObject* wait_object = nullptr;
  uint64_t wait_deadline = 0;
  unsigned long native = 0;  // pthread_t
};

// The lock that guards every object's state and the scheduler.
std::mutex& kernel_lock();

// Wakes every waiter so it re-checks its condition; call with the lock held.
void kernel_notify_locked();

// Waits until `object` is signalled (auto-reset objects are consumed) or the
// clock reaches `deadline_ns`. `object` may be null (a plain sleep). Returns
// true when the object was signalled. Call with the lock held.
bool kernel_wait_locked(std::unique_lock<std::mutex>& lock, KObject* object, uint64_t deadline_ns);

// Thread registry for the scheduler; call with the lock held.
void kernel_thread_add_locked(LayerThread* thread);
void kernel_thread_remove_locked(LayerThread* thread);
// The layer thread running the caller, or null (main thread, foreign threads).
LayerThread*& kernel_current_thread();

// Registers and validates handles, so a stale or foreign handle is refused.
bool kernel_handle_valid_locked(KObject* object);
void kernel_handle_add_locked(KObject* object);
// Drops one reference; deletes the object at zero. Call with the lock held.
void kernel_release_locked(KObject* object);

}  // namespace kernel
