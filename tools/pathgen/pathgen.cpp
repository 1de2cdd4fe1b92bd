// remake-pathgen: the flight tables of the music-synchronised cube, drawn by code.
//
//   remake-pathgen --path FILE --depth FILE
//
// As 32-bit little-endian ints: the path, 2560 (x, y) pairs of a Lissajous
// loop with x in 2..216 and y in 52..182; the depth table, 255 entries:
// 0..127 half a sine wave from 0 up to 65535 at entry 64 and back down to
// 1608, then 127 entries swaying between 26130 and 32767.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "table_file.h"

namespace {

const double PI = 3.14159265358979323846;

}  // namespace

int main(int argc, char** argv) {
  std::string path_file, depth_file;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--path") path_file = argv[i + 1];
    else if (a == "--depth") depth_file = argv[i + 1];
  }
  if (path_file.empty() || depth_file.empty()) {
    std::fprintf(stderr, "usage: remake-pathgen --path FILE --depth FILE\n");
    return 2;
  }
  std::vector<int32_t> path, depth;
  for (int k = 0; k < 2560; k++) {
    double t = 2.0 * PI * k / 2560.0;
    path.push_back((int32_t)std::lround(109.0 + 107.0 * std::sin(3.0 * t)));
    path.push_back((int32_t)std::lround(117.0 + 65.0 * std::sin(5.0 * t + 0.5)));
  }
  for (int i = 0; i < 128; i++) depth.push_back((int32_t)(65535.0 * std::sin(PI * i / 128.0)));
  for (int i = 128; i < 255; i++)
    depth.push_back((int32_t)std::lround(29448.5 + 3318.5 * std::cos(2.0 * PI * (i - 128) / 127.0)));
  if (!write_ints(path_file, path) || !write_ints(depth_file, depth)) {
    std::fprintf(stderr, "remake-pathgen: cannot write the tables\n");
    return 1;
  }
  return 0;
}
