// remake-plasmaart: the tables of the copper-plasma screens that are drawn by
// code: the plasma's base wave, the text pages' path tables and the glyphs'
// dissolve patterns.
//
//   remake-plasmaart --wave FILE --paths FILE --dissolve FILE
//
// wave:     783 ints (32-bit little-endian) between 1 and 500, a slow swell
//           starting at 500, then a 0 that ends the table.
// paths:    9 tables of 133 ints, three sets of (column, row, position) over
//           the 19 x 7 cells of a page: 0..2 row by row, 3..5 column by
//           column, 6..8 in a scattered order; position = row x 19 + column.
// dissolve: 15 patterns of 16 x 16 bytes, 1 = the pixel comes in at that
//           stage; every pixel comes in at exactly one stage.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int COLUMNS = 19, ROWS = 7, CELLS = COLUMNS * ROWS;

void put_int(std::vector<uint8_t>& out, int v) {
  for (int i = 0; i < 4; i++) out.push_back((uint8_t)((uint32_t)v >> (8 * i)));
}

bool write_file(const std::string& path, const std::vector<uint8_t>& data) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  return std::fclose(f) == 0 && ok;
}

uint32_t shuffle_state = 142;
int next_random(int bound) {
  shuffle_state = shuffle_state * 214013u + 2531011u;
  return (int)((shuffle_state >> 16) % (uint32_t)bound);
}

std::vector<uint8_t> wave() {
  std::vector<uint8_t> out;
  for (int k = 0; k < 783; k++) {
    double v = 250.5 + 249.5 * std::cos(2.0 * M_PI * k / 783.0) * std::cos(2.0 * M_PI * 3.0 * k / 783.0);
    int i = (int)std::lround(v);
    put_int(out, i < 1 ? 1 : i > 500 ? 500 : i);
  }
  put_int(out, 0);
  return out;
}

std::vector<uint8_t> paths() {
  int order[3][CELLS];
  for (int j = 0; j < CELLS; j++) {
    order[0][j] = j;                                   // row by row
    order[1][j] = (j % ROWS) * COLUMNS + j / ROWS;     // column by column
    order[2][j] = j;
  }
  for (int j = CELLS - 1; j > 0; j--) {
    int k = next_random(j + 1), t = order[2][j];
    order[2][j] = order[2][k];
    order[2][k] = t;
  }
  std::vector<uint8_t> out;
  for (int set = 0; set < 3; set++) {
    for (int j = 0; j < CELLS; j++) put_int(out, order[set][j] % COLUMNS);
    for (int j = 0; j < CELLS; j++) put_int(out, order[set][j] / COLUMNS);
    for (int j = 0; j < CELLS; j++) put_int(out, order[set][j]);
  }
  return out;
}

std::vector<uint8_t> dissolve() {
  int order[256];
  for (int i = 0; i < 256; i++) order[i] = i;
  for (int i = 255; i > 0; i--) {
    int k = next_random(i + 1), t = order[i];
    order[i] = order[k];
    order[k] = t;
  }
  std::vector<uint8_t> out(15 * 256, 0);
  for (int n = 0; n < 256; n++) {
    int stage = n * 15 / 256;
    out[(size_t)stage * 256 + order[n]] = 1;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const char* names[3] = {"--wave", "--paths", "--dissolve"};
  std::string files[3];
  for (int i = 1; i + 1 < argc; i += 2) {
    int k = 0;
    while (k < 3 && std::strcmp(argv[i], names[k]) != 0) k++;
    if (k == 3) {
      std::fprintf(stderr, "remake-plasmaart: unknown option %s\n", argv[i]);
      return 2;
    }
    files[k] = argv[i + 1];
  }
  std::vector<uint8_t> (*makers[3])() = {wave, paths, dissolve};
  for (int k = 0; k < 3; k++) {
    if (files[k].empty()) {
      std::fprintf(stderr, "usage: remake-plasmaart --wave FILE --paths FILE --dissolve FILE\n");
      return 2;
    }
    if (!write_file(files[k], makers[k]())) {
      std::fprintf(stderr, "remake-plasmaart: cannot write %s\n", files[k].c_str());
      return 1;
    }
  }
  return 0;
}
