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

namespace {

double run_seconds(const std::string& program, const std::string& items) {
  std::string command = "REMAKE_AUTOMATION='" + items + "' '" + program + "' >/dev/null 2>&1";
  auto start = std::chrono::steady_clock::now();
  int status = std::system(command.c_str());
  auto end = std::chrono::steady_clock::now();
  if (status != 0) std::fprintf(stderr, "%s (%s) ended with %d\n", program.c_str(), items.c_str(), status);
  return std::chrono::duration<double>(end - start).count();
}

}  // namespace

int main(int argc, char** argv) {
  int repeats = argc > 1 ? std::atoi(argv[1]) : 3;
  const char* programs[] = {"remake-425", "remake-459", "remake-460", "remake-465"};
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
