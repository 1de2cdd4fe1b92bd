/* Linked into every program of the sanitizer build. The leak check runs when a
 * program ends, after SDL and the GL stack have closed the libraries they
 * opened (audio and video back-ends, the desktop bus, GL drivers): an
 * allocation made inside a library that is no longer loaded shows only as an
 * unknown module, which no suppression can name, so a system library's
 * allocations would fail the run on some machines and not on others. Every
 * library opened through dlopen is therefore opened so that it is never
 * unloaded; nothing else about opening and closing changes. */
#define _GNU_SOURCE
#include <dlfcn.h>

typedef void* (*OpenFn)(const char*, int);

void* dlopen(const char* file, int mode) {
  static OpenFn next_open;
  OpenFn next = __atomic_load_n(&next_open, __ATOMIC_ACQUIRE);
  if (!next) {
    next = (OpenFn)dlsym(RTLD_NEXT, "dlopen");
    __atomic_store_n(&next_open, next, __ATOMIC_RELEASE);
  }
  return next(file, mode | RTLD_NODELETE);
}
