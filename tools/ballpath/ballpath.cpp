// remake-ballpath: the flight tables of a ball formation, drawn by code.
//
//   remake-ballpath --ball-x FILE --group-x FILE --group-y FILE --formation FILE
//
// As 32-bit little-endian ints: the ball x table, 5280 entries of a loop
// swinging from 10 to 300 eight times; the group x table, 480 entries
// swaying round 160 by 30; the group y table, 541 entries bobbing round 160
// (so that the formation's top row lies from 2 to 58 in its 110-row layer);
// and the formation, 33 (path offset, row offset) pairs: five rows (row
// offsets 40, 30, 20, 10, 0) of balls strung along the loop, each row half
// a swing behind the one before.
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
  std::string ball_x, group_x, group_y, formation;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--ball-x") ball_x = v;
    else if (a == "--group-x") group_x = v;
    else if (a == "--group-y") group_y = v;
    else if (a == "--formation") formation = v;
    else {
      std::fprintf(stderr, "remake-ballpath: unknown option %s\n", a.c_str());
      return 1;
    }
  }
  if (ball_x.empty() || group_x.empty() || group_y.empty() || formation.empty()) {
    std::fprintf(stderr, "remake-ballpath: --ball-x, --group-x, --group-y and --formation are needed\n");
    return 1;
  }
  std::vector<int32_t> bx(5280), gx(480), gy(541), f;
  for (int t = 0; t < 5280; t++) bx[(size_t)t] = (int32_t)std::lround(155.0 + 145.0 * std::sin(2.0 * PI * t / 660.0));
  for (int t = 0; t < 480; t++) gx[(size_t)t] = (int32_t)std::lround(160.0 + 30.0 * std::sin(2.0 * PI * t / 240.0));
  for (int t = 0; t < 541; t++) gy[(size_t)t] = (int32_t)std::lround(160.0 + 28.0 * std::sin(2.0 * PI * t / 270.0));
  // Rows of 7, 7, 7, 6 and 6 balls, each row a little further along the loop.
  const int counts[5] = {7, 7, 7, 6, 6};
  for (int row = 0; row < 5; row++)
    for (int b = 0; b < counts[row]; b++) {
      f.push_back(815 + 94 * b + 330 * row);
      f.push_back(40 - 10 * row);
    }
  const bool ok = write_ints(ball_x, bx) && write_ints(group_x, gx) && write_ints(group_y, gy) && write_ints(formation, f);
  if (!ok) std::fprintf(stderr, "remake-ballpath: cannot write the tables\n");
  return ok ? 0 : 1;
}
