// Whole runs of the DirectDraw programs in automation mode under the current
// display: a run of 1 frame (process start, dialog, set-up, first frame) and
// one of 601 frames; their difference over 600 is the wall-clock time of a
// frame (scene, conversion and presenting). Each in both frame sizes.
//
//   dd_programs_bench [repeats]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "../common/program_run.h"

namespace {

double run_seconds(const std::string& program, const std::string& items) {
  double s = program_run_seconds(program, items);
  if (s < 0) std::fprintf(stderr, "%s (%s) failed\n", program.c_str(), items.c_str());
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 3;
  const char* programs[] = {"remake-405", "remake-425", "remake-434", "remake-459", "remake-460", "remake-465"};
  const struct {
    const char* name;
    const char* dialog;
  } sizes[] = {{"320x240", "503,500"}, {"640x480", "502,500"}};
  std::printf("%-12s %-8s %14s %14s\n", "program", "frame", "first frame ms", "a frame ms");
  for (const char* p : programs)
    for (const auto& size : sizes) {
      std::string program = std::string(TITLES_BIN) + "/" + p;
      double first = 1e9, frame = 1e9;
      for (int r = 0; r < repeats; ++r) {
        std::string d = std::string("dialog=") + size.dialog;
        double one = run_seconds(program, d + ";frames=1");
        double many = run_seconds(program, d + ";frames=601");
        if (one < first) first = one;
        if ((many - one) / 600 < frame) frame = (many - one) / 600;
      }
      std::printf("%-12s %-8s %14.1f %14.3f\n", p, size.name, first * 1000, frame * 1000);
    }
  return 0;
}
