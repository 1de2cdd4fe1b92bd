// The family's two wire objects.
#include "wirevec.h"

namespace wirevec {

namespace {

// A plate with a window and a slot: front face at z 50, back face (the same
// 13 points) at z 45.
#define PLATE_FACE(z) \
  {-50, 50, z}, {-50, -40, z}, {-40, -50, z}, {50, -50, z}, {50, 50, z}, {-45, 45, z}, {45, 45, z}, {45, 20, z}, \
      {-45, 20, z}, {-25, -15, z}, {25, -15, z}, {25, -50, z}, {-25, -50, z}
const Vertex3 PLATE_VERTICES[26] = {PLATE_FACE(50), PLATE_FACE(45)};
#undef PLATE_FACE

#define PLATE_LOOPS(n) \
  {0 + n, 1 + n}, {1 + n, 2 + n}, {2 + n, 3 + n}, {3 + n, 4 + n}, {4 + n, 0 + n}, {5 + n, 6 + n}, {6 + n, 7 + n}, \
      {7 + n, 8 + n}, {8 + n, 5 + n}, {9 + n, 10 + n}, {10 + n, 11 + n}, {11 + n, 12 + n}, {12 + n, 9 + n}
const int PLATE_EDGES[31][2] = {PLATE_LOOPS(0), PLATE_LOOPS(13), {0, 13}, {1, 14}, {2, 15}, {3, 16}, {4, 17}};
#undef PLATE_LOOPS

const Vertex3 LOGO_VERTICES[30] = {
    {80, 20, 50},  {70, 20, 50},  {60, 20, 50},  {70, -12, 50}, {54, 20, 50},  {34, 20, 50},  {54, 4, 50},
    {34, 4, 50},   {54, -12, 50}, {34, -12, 50}, {28, 20, 50},  {8, 20, 50},   {28, 4, 50},   {18, 4, 50},
    {28, -12, 50}, {8, -12, 50},  {86, -30, 50}, {62, -30, 50}, {86, -62, 50}, {62, -62, 50}, {56, -30, 50},
    {32, -30, 50}, {56, -62, 50}, {32, -62, 50}, {26, -30, 50}, {2, -30, 50},  {26, -46, 50}, {14, -46, 50},
    {26, -62, 50}, {2, -62, 50},
};
const int LOGO_EDGES[20][2] = {
    {0, 2},   {1, 3},   {4, 8},   {5, 9},   {6, 7},   {10, 11}, {12, 13}, {14, 15}, {10, 14}, {16, 17},
    {17, 19}, {19, 18}, {18, 16}, {20, 22}, {21, 23}, {20, 23}, {24, 25}, {26, 27}, {28, 29}, {24, 28},
};

}  // namespace

const WirevecObject WIREVEC_PLATE = {PLATE_VERTICES, 26, PLATE_EDGES, 31};
const WirevecObject WIREVEC_LOGO = {LOGO_VERTICES, 30, LOGO_EDGES, 20};

}  // namespace wirevec
