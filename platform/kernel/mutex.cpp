// Named mutexes as lock files: the process that makes a name holds an
// exclusive flock on its file until its last handle closes; every other
// process finds the lock taken and opens the mutex as an existing one.
#include "kernel32.h"
#include "kernel_objects.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace kernel {
namespace {

struct LayerMutex : KObject {
  LayerMutex() : KObject(MUTEX) {}
  ~LayerMutex() override {
    if (fd >= 0) close(fd);  // closing drops the flock
  }
  int fd = -1;
  bool owned = false;
};

// The lock file of a name: only letters, digits, '-', '_' and '.' are kept.
std::string lock_path(const char* name) {
  std::string file;
  for (const char* c = name; *c; ++c) {
    char ch = *c;
    bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '-' ||
                 ch == '_' || ch == '.';
    file += plain ? ch : '_';
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime && access(runtime, W_OK) == 0) return std::string(runtime) + "/" + file + ".lock";
  const char* tmp = std::getenv("TMPDIR");
  std::string dir = tmp && *tmp ? tmp : "/tmp";
  return dir + "/" + file + "-" + std::to_string((unsigned long)getuid()) + ".lock";
}

}  // namespace
}  // namespace kernel

using namespace kernel;

HANDLE CreateMutexA(LPSECURITY_ATTRIBUTES, BOOL initial_owner, LPCSTR name) {
  LayerMutex* m = new LayerMutex();
  bool existed = false;
  if (name && *name) {
    std::string path = lock_path(name);
    m->fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m->fd < 0) {
      delete m;
      SetLastError(5);  // ERROR_ACCESS_DENIED
      return nullptr;
    }
    if (flock(m->fd, LOCK_EX | LOCK_NB) != 0) existed = true;
  }
  m->owned = initial_owner && !existed;
  {
    std::lock_guard<std::mutex> g(kernel_lock());
    kernel_handle_add_locked(m);
  }
  SetLastError(existed ? ERROR_ALREADY_EXISTS : 0);
  return m;
}

BOOL ReleaseMutex(HANDLE mutex) {
  std::lock_guard<std::mutex> g(kernel_lock());
  KObject* o = static_cast<KObject*>(mutex);
  if (!kernel_handle_valid_locked(o) || o->type != KObject::MUTEX) return FALSE;
  LayerMutex* m = static_cast<LayerMutex*>(o);
  if (!m->owned) {
    SetLastError(ERROR_NOT_OWNER);
    return FALSE;
  }
  m->owned = false;
  return TRUE;
}
