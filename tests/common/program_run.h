// Runs a program's command line for an end-to-end test.
//
// In the sanitizer build the leak checker walks every thread at exit. While
// the GL driver's and the audio layer's threads are still winding down, its
// thread tracer now and then dies itself ("LeakSanitizer has encountered a
// fatal error"), which says nothing about the program under test. Such a run
// is made again, up to four times (on a loaded machine it has died three
// times running); a leak it reports is a finding and stands.
#pragma once

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

inline bool program_run_tracer_died(const std::string& err_path) {
  std::ifstream in(err_path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str().find("LeakSanitizer has encountered a fatal error") != std::string::npos;
}

// `command` sends its standard error to `err_path`; returns std::system's status.
inline int program_run(const std::string& command, const std::string& err_path) {
  int status = std::system(command.c_str());
  for (int again = 0; again < 4 && program_run_tracer_died(err_path); ++again) status = std::system(command.c_str());
  return status;
}
