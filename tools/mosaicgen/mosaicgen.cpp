// remake-mosaicgen: the order in which a mosaic's cells appear, drawn by code.
//
//   remake-mosaicgen --columns N --rows N --seed S --output FILE
//
// Every cell of the grid once, as (column, row) byte pairs: the cells sorted
// by their distance from the grid's middle, so that the picture grows outward
// like a ripple, each ring shuffled with a small generator seeded with S.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

int fail(const char* what) {
  std::fprintf(stderr, "remake-mosaicgen: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  int columns = 0, rows = 0;
  uint32_t seed = 1;
  std::string output;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--columns") columns = std::atoi(v.c_str());
    else if (a == "--rows") rows = std::atoi(v.c_str());
    else if (a == "--seed") seed = (uint32_t)std::strtoul(v.c_str(), nullptr, 0);
    else if (a == "--output") output = v;
    else return fail("unknown option");
  }
  if (columns < 1 || columns > 255 || rows < 1 || rows > 255) return fail("--columns and --rows run from 1 to 255");
  if (output.empty()) return fail("--output is needed");
  struct Cell {
    int column, row;
    int ring;
    uint32_t key;
  };
  std::vector<Cell> cells;
  const double mx = (columns - 1) / 2.0, my = (rows - 1) / 2.0;
  for (int r = 0; r < rows; r++)
    for (int c = 0; c < columns; c++) {
      seed = seed * 1103515245u + 12345u;
      const int ring = (int)std::lround(std::hypot(c - mx, (r - my) * 1.2) / 1.5);
      cells.push_back({c, r, ring, seed >> 8});
    }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const Cell& a, const Cell& b) { return a.ring != b.ring ? a.ring < b.ring : a.key < b.key; });
  FILE* f = std::fopen(output.c_str(), "wb");
  if (!f) return fail("cannot write the output");
  bool ok = true;
  for (const Cell& c : cells) {
    const unsigned char pair[2] = {(unsigned char)c.column, (unsigned char)c.row};
    ok = ok && std::fwrite(pair, 1, 2, f) == 2;
  }
  return std::fclose(f) == 0 && ok ? 0 : fail("cannot write the output");
}
