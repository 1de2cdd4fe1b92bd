// Files automation mode could not write, and windows it could not create.
// Each is reported when it fails; the program still ends through its own close
// path, and then with exit code 1 whatever it returned, so that a lost picture
// or WAV or a run without its window is never taken for a good run.
#include "remake_automation.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The leak check of a sanitizer build, which the exit below would skip.
extern "C" void __lsan_do_leak_check() __attribute__((weak));

namespace {

std::atomic<bool> run_failed{false};

// Registered before anything else of the layer registers its own exit work,
// so it runs after that work (the WAV is closed by then).
void end_with_failure() {
  if (!run_failed) return;
  std::fflush(nullptr);
  if (__lsan_do_leak_check) __lsan_do_leak_check();
  std::_Exit(1);
}

}  // namespace

void automation_watch_failures() { std::atexit(end_with_failure); }

void automation_report_failure() { run_failed = true; }

void automation_report_write_failure(const std::string& path, int error) {
  automation_report_failure();
  std::fprintf(stderr, "automation: cannot write %s: %s\n", path.c_str(),
               error ? std::strerror(error) : "write failed");
}
