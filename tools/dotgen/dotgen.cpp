// remake-dotgen: the dot animation of the lit-cube cracktros, drawn by code.
//
//   remake-dotgen --counts FILE --cells FILE --shifts FILE
//
// 160 frames of a ring of white dots that turns about two axes round the
// picture's middle, as three tables of 32-bit little-endian ints: the dots of
// each frame (178 to 299, 40864 in all), then per dot its cell (row x 44 +
// column, rows 38 to 244, columns 0 to 43) and its shift (248 to 255): the dot
// lies at x = 8 column - shift from the cell grid's origin.
// The ring of each frame turns a little further and tilts to and fro.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "table_file.h"

namespace {

const int FRAMES = 160, TOTAL = 40864, COLUMNS = 44;
const int ROW_FIRST = 38, ROW_LAST = 244;
const double PI = 3.14159265358979323846;

// Dots in frame k: 255 on average, swelling and shrinking once a loop, with
// the 64 left over from 160 x 255 given to the first frames.
int dots_in(int k) { return 255 + (int)std::lround(43.0 * std::sin(2.0 * PI * k / FRAMES)) + (k < TOTAL - FRAMES * 255 ? 1 : 0); }

}  // namespace

int main(int argc, char** argv) {
  std::string counts_path, cells_path, shifts_path;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--counts") counts_path = argv[i + 1];
    else if (a == "--cells") cells_path = argv[i + 1];
    else if (a == "--shifts") shifts_path = argv[i + 1];
    else {
      std::fprintf(stderr, "remake-dotgen: unknown option %s\n", a.c_str());
      return 1;
    }
  }
  if (counts_path.empty() || cells_path.empty() || shifts_path.empty()) {
    std::fprintf(stderr, "usage: remake-dotgen --counts FILE --cells FILE --shifts FILE\n");
    return 2;
  }
  std::vector<int32_t> counts, cells, shifts;
  for (int k = 0; k < FRAMES; k++) {
    int n = dots_in(k);
    counts.push_back(n);
    double turn = 2.0 * PI * k / FRAMES, tilt = 0.6 + 0.4 * std::sin(turn);
    for (int d = 0; d < n; d++) {
      double a = 2.0 * PI * d / n + turn;
      // A ring of radius 130 turned about the vertical and tilted towards the
      // viewer, its middle at x -79 and row 139: the picture's (160, 128) in
      // the window (the scene adds 239 to x and takes 11 from the row).
      double x = 130.0 * std::cos(a), y = 60.0 * std::sin(a) * tilt + 40.0 * std::sin(3.0 * a + turn);
      int fx = (int)std::lround(-79.0 + x), row = (int)std::lround(139.0 + y);
      if (row < ROW_FIRST) row = ROW_FIRST;
      if (row > ROW_LAST) row = ROW_LAST;
      int column = (fx + 255) / 8, shift = 255 - (fx + 255) % 8;  // 8 column - shift = fx
      if (column >= COLUMNS) column = COLUMNS - 1, shift = 248;
      cells.push_back(row * COLUMNS + column);
      shifts.push_back(shift);
    }
  }
  if ((int)cells.size() != TOTAL) {
    std::fprintf(stderr, "remake-dotgen: %zu dots, not %d\n", cells.size(), TOTAL);
    return 1;
  }
  if (!write_ints(counts_path, counts) || !write_ints(cells_path, cells) || !write_ints(shifts_path, shifts)) {
    std::fprintf(stderr, "remake-dotgen: cannot write the tables\n");
    return 1;
  }
  return 0;
}
