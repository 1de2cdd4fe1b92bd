// The rest of the kernel stand-in: time queries, module handle, critical
// sections, string conversion, the program's path and process exit.
#include "kernel32.h"
#include "platform_clock.h"

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include <unistd.h>

void GetSystemTimeAsFileTime(LPFILETIME time) {
  if (!time) return;
  // 100 ns units from 1601 to 1970, and from 1601 to 2000.
  const unsigned long long UNIX_EPOCH = 116444736000000000ull, AUTOMATION_START = 125911584000000000ull;
  unsigned long long t;
  if (platform_clock_is_virtual()) {
    t = AUTOMATION_START + platform_clock_read_ns() / 100u;
  } else {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    t = UNIX_EPOCH + (unsigned long long)now.tv_sec * 10000000u + (unsigned long long)now.tv_nsec / 100u;
  }
  time->dwLowDateTime = (DWORD)t;
  time->dwHighDateTime = (DWORD)(t >> 32);
}

// The performance counter runs at 10 MHz on the layer's clock.
constexpr LONGLONG PERF_FREQUENCY = 10000000;

BOOL QueryPerformanceFrequency(LARGE_INTEGER* frequency) {
  if (!frequency) return FALSE;
  frequency->QuadPart = PERF_FREQUENCY;
  return TRUE;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* count) {
  if (!count) return FALSE;
  count->QuadPart = (LONGLONG)(platform_clock_read_ns() / (1000000000ull / PERF_FREQUENCY));
  return TRUE;
}

DWORD GetTickCount() { return (DWORD)(platform_clock_read_ns() / 1000000ull); }

namespace {
struct ModuleTag { int unused; } program_module;
}

HMODULE GetModuleHandleA(LPCSTR) { return reinterpret_cast<HMODULE>(&program_module); }

DWORD GetModuleFileNameA(HMODULE, LPSTR name, DWORD size) {
  if (!name || size == 0) return 0;
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) {
    name[0] = 0;
    return 0;
  }
  size_t copied = (size_t)n < size - 1 ? (size_t)n : size - 1;
  std::memcpy(name, path, copied);
  name[copied] = 0;
  return (DWORD)copied;
}

void ExitProcess(UINT code) {
  std::fflush(nullptr);
  std::exit((int)code);
}

void InitializeCriticalSection(LPCRITICAL_SECTION section) {
  if (section) section->lock = new std::recursive_mutex();
}

void EnterCriticalSection(LPCRITICAL_SECTION section) {
  static_cast<std::recursive_mutex*>(section->lock)->lock();
}

void LeaveCriticalSection(LPCRITICAL_SECTION section) {
  static_cast<std::recursive_mutex*>(section->lock)->unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION section) {
  if (!section) return;
  delete static_cast<std::recursive_mutex*>(section->lock);
  section->lock = nullptr;
}

// The programs' texts are 8-bit Latin-1; each byte becomes one UTF-16 unit.
int MultiByteToWideChar(UINT, DWORD, LPCSTR text, int length, LPWSTR wide, int wide_length) {
  if (!text) return 0;
  int n = 0;
  if (length < 0) {
    while (text[n]) n++;
    n++;  // the terminating NUL counts
  } else {
    n = length;
  }
  if (wide_length == 0) return n;
  if (!wide || wide_length < n) {
    // Like the system call: a buffer too small gives 0, with what fitted written.
    for (int i = 0; wide && i < wide_length; i++) wide[i] = (unsigned char)text[i];
    return 0;
  }
  for (int i = 0; i < n; i++) wide[i] = (unsigned char)text[i];
  return n;
}
