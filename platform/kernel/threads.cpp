// Events, threads, waits and sleeps of the kernel stand-in.
#include "kernel32.h"
#include "kernel_objects.h"
#include "platform_clock.h"

#include <pthread.h>
#include <sched.h>
#include <atomic>
#include <thread>

using namespace kernel;

namespace {

std::atomic<uint32_t> next_thread_id{100};
const HANDLE CURRENT_THREAD_PSEUDO = (HANDLE)(LONG_PTR)-2;
thread_local DWORD last_error = 0;

uint64_t deadline_after(DWORD milliseconds) {
  if (milliseconds == INFINITE) return NO_DEADLINE;
  return platform_clock_ns() + (uint64_t)milliseconds * 1000000ull;
}

KObject* object_of(HANDLE h) { return static_cast<KObject*>(h); }

void thread_main(LayerThread* self) {
  kernel_current_thread() = self;
  {
    std::unique_lock<std::mutex> lock(kernel_lock());
    if (self->resume_gate) kernel_wait_locked(lock, self->resume_gate, NO_DEADLINE);
  }
  uint32_t code = self->start(self->parameter);
  std::unique_lock<std::mutex> lock(kernel_lock());
  self->exit_code = code;
  self->finished = true;
  self->signaled = true;
  kernel_thread_remove_locked(self);
  if (self->resume_gate) kernel_release_locked(self->resume_gate);
  self->resume_gate = nullptr;
  kernel_signal_locked(self);
  kernel_release_locked(self);
}

// Applies a Win32 priority to a native thread: the top levels ask for a
// real-time policy, which the system may refuse; then the thread stays normal.
void apply_priority(pthread_t native, int priority) {
  if (platform_clock_is_virtual()) return;
  sched_param param{};
  if (priority >= THREAD_PRIORITY_HIGHEST) {
    param.sched_priority = priority >= THREAD_PRIORITY_TIME_CRITICAL ? 20 : 10;
    if (pthread_setschedparam(native, SCHED_RR, &param) == 0) return;
  }
  param.sched_priority = 0;
  pthread_setschedparam(native, SCHED_OTHER, &param);
}

LayerThread* thread_of_locked(HANDLE h) {
  if (h == CURRENT_THREAD_PSEUDO) return kernel_current_thread();
  KObject* o = object_of(h);
  if (!kernel_handle_valid_locked(o) || o->type != KObject::THREAD) return nullptr;
  return static_cast<LayerThread*>(o);
}

}  // namespace

DWORD GetLastError() { return last_error; }
void SetLastError(DWORD code) { last_error = code; }

HANDLE CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state, LPCSTR) {
  KObject* e = new KObject(KObject::EVENT);
  e->manual_reset = manual_reset != 0;
  e->signaled = initial_state != 0;
  std::lock_guard<std::mutex> g(kernel_lock());
  kernel_handle_add_locked(e);
  return e;
}

BOOL SetEvent(HANDLE event) {
  std::lock_guard<std::mutex> g(kernel_lock());
  KObject* e = object_of(event);
  if (!kernel_handle_valid_locked(e) || e->type != KObject::EVENT) return FALSE;
  e->signaled = true;
  kernel_signal_locked(e);
  return TRUE;
}

BOOL ResetEvent(HANDLE event) {
  std::lock_guard<std::mutex> g(kernel_lock());
  KObject* e = object_of(event);
  if (!kernel_handle_valid_locked(e) || e->type != KObject::EVENT) return FALSE;
  e->signaled = false;
  return TRUE;
}

BOOL CloseHandle(HANDLE object) {
  std::lock_guard<std::mutex> g(kernel_lock());
  KObject* o = object_of(object);
  if (!kernel_handle_valid_locked(o)) return FALSE;
  kernel_release_locked(o);
  return TRUE;
}

DWORD WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  uint64_t deadline = deadline_after(milliseconds);
  std::unique_lock<std::mutex> lock(kernel_lock());
  KObject* o = object == CURRENT_THREAD_PSEUDO ? nullptr : object_of(object);
  if (!kernel_handle_valid_locked(o)) return WAIT_FAILED;
  // The wait holds a reference, so closing the handle meanwhile is safe.
  o->refs++;
  bool got = kernel_wait_locked(lock, o, deadline);
  kernel_release_locked(o);
  return got ? WAIT_OBJECT_0 : WAIT_TIMEOUT;
}

void Sleep(DWORD milliseconds) {
  if (milliseconds == 0 && !platform_clock_is_virtual()) {
    std::this_thread::yield();
    return;
  }
  // A zero sleep in virtual time still lets the clock move, so a polling
  // thread does not spin for ever.
  uint64_t deadline = milliseconds == 0 ? platform_clock_ns() + 1 : deadline_after(milliseconds);
  platform_wait_until(deadline);
}

HANDLE CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start, LPVOID parameter, DWORD flags,
                    LPDWORD thread_id) {
  if (!start) return NULL;
  LayerThread* t = new LayerThread();
  t->start = start;
  t->parameter = parameter;
  t->id = next_thread_id++;
  t->refs = 2;  // the handle and the running thread
  {
    std::lock_guard<std::mutex> g(kernel_lock());
    if (flags & CREATE_SUSPENDED) {
      t->resume_gate = new KObject(KObject::EVENT);
      t->resume_gate->manual_reset = true;
      kernel_handle_add_locked(t->resume_gate);
    }
    kernel_handle_add_locked(t);
    kernel_thread_add_locked(t);
  }
  if (thread_id) *thread_id = t->id;
  std::thread worker(thread_main, t);
  {
    std::lock_guard<std::mutex> g(kernel_lock());
    t->native = (unsigned long)worker.native_handle();
  }
  worker.detach();
  return t;
}

DWORD ResumeThread(HANDLE thread) {
  std::lock_guard<std::mutex> g(kernel_lock());
  LayerThread* t = thread_of_locked(thread);
  if (!t) return (DWORD)-1;
  if (!t->resume_gate || t->resume_gate->signaled) return 0;
  t->resume_gate->signaled = true;
  kernel_signal_locked(t->resume_gate);
  return 1;
}

BOOL SetThreadPriority(HANDLE thread, int priority) {
  pthread_t native;
  {
    std::lock_guard<std::mutex> g(kernel_lock());
    LayerThread* t = thread_of_locked(thread);
    if (thread == CURRENT_THREAD_PSEUDO) {
      if (t) t->priority = priority;
      native = pthread_self();
    } else {
      if (!t || t->finished) return FALSE;
      t->priority = priority;
      native = (pthread_t)t->native;
    }
  }
  apply_priority(native, priority);
  return TRUE;
}

int GetThreadPriority(HANDLE thread) {
  std::lock_guard<std::mutex> g(kernel_lock());
  LayerThread* t = thread_of_locked(thread);
  return t ? t->priority : THREAD_PRIORITY_NORMAL;
}

HANDLE GetCurrentThread() { return CURRENT_THREAD_PSEUDO; }

DWORD GetCurrentThreadId() {
  LayerThread* t = kernel_current_thread();
  return t ? t->id : 1;
}

BOOL GetExitCodeThread(HANDLE thread, LPDWORD exit_code) {
  std::lock_guard<std::mutex> g(kernel_lock());
  LayerThread* t = thread_of_locked(thread);
  if (!t || !exit_code) return FALSE;
  *exit_code = t->exit_code;
  return TRUE;
}
