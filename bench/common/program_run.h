// A program run in automation mode for the whole-run benchmarks: its
// wall-clock seconds from start to exit, -1 when it did not end with 0.
#pragma once

#include <chrono>
#include <cstdlib>
#include <string>

inline double program_run_seconds(const std::string& program, const std::string& automation) {
  std::string command = "REMAKE_AUTOMATION='" + automation + "' '" + program + "' >/dev/null 2>&1";
  auto start = std::chrono::steady_clock::now();
  int status = std::system(command.c_str());
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return status == 0 ? seconds : -1.0;
}
