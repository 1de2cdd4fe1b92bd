// remake-wavegen: a sine wave table, drawn by code.
//
//   remake-wavegen --count N --centre C --amplitude A [--periods P] --output FILE
//
// N 32-bit little-endian ints: entry k = C + round(A sin(2 pi P k / N)), so
// that the table runs P whole waves and wraps without a step.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "table_file.h"

int main(int argc, char** argv) {
  int count = 0, periods = 1;
  double centre = 0.0, amplitude = 0.0;
  std::string output;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--count") count = std::atoi(v.c_str());
    else if (a == "--centre") centre = std::atof(v.c_str());
    else if (a == "--amplitude") amplitude = std::atof(v.c_str());
    else if (a == "--periods") periods = std::atoi(v.c_str());
    else if (a == "--output") output = v;
    else {
      std::fprintf(stderr, "remake-wavegen: unknown option %s\n", a.c_str());
      return 1;
    }
  }
  if (count < 1 || count > 65536 || periods < 1 || output.empty()) {
    std::fprintf(stderr, "remake-wavegen: --count (1 to 65536), --periods (1 on) and --output are needed\n");
    return 1;
  }
  std::vector<int32_t> wave((size_t)count);
  const double pi = 3.14159265358979323846;
  for (int k = 0; k < count; k++)
    wave[(size_t)k] = (int32_t)std::lround(centre + amplitude * std::sin(2.0 * pi * periods * k / count));
  if (write_ints(output, wave)) return 0;
  std::fprintf(stderr, "remake-wavegen: cannot write %s\n", output.c_str());
  return 1;
}
