// The family's wire objects.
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

// Flat lettering, every point at z 50.
const Vertex3 LETTERING_VERTICES[30] = {
    {-45, -10, 50}, {-45, 10, 50}, {-35, 10, 50}, {-35, -10, 50}, {-30, -10, 50}, {-30, 10, 50}, {-20, 10, 50},
    {-20, 0, 50},   {-30, 0, 50},  {-25, 0, 50},  {-20, -10, 50}, {-15, -10, 50}, {-15, 10, 50}, {-5, 10, 50},
    {-5, -10, 50},  {-15, 0, 50},  {-5, 0, 50},   {10, -10, 50},  {0, -10, 50},   {0, 10, 50},   {10, 10, 50},
    {15, 10, 50},   {15, -10, 50}, {25, -10, 50}, {40, -10, 50},  {30, -10, 50},  {30, 10, 50},  {40, 10, 50},
    {30, 0, 50},    {35, 0, 50},
};
const int LETTERING_EDGES[22][2] = {
    {0, 1},   {1, 2},   {2, 3},   {3, 0},   {4, 5},   {5, 6},   {6, 7},   {7, 8},   {9, 10},  {11, 12}, {12, 13},
    {13, 14}, {15, 16}, {17, 18}, {18, 19}, {19, 20}, {21, 22}, {22, 23}, {24, 25}, {25, 26}, {26, 27}, {28, 29},
};

// The sign letterings, drawn on a grid and taken half as large again, every
// point at z 50: "R", a dash, "2", "4" and a crossed "7" in a frame, with a
// serif on the "2"; or "R-24" and "8", underlined, with a serif on the "2"
// and a tick on the underline.
constexpr Vertex3 P(int x, int y) { return {1.5f * (float)x, 1.5f * (float)y, 50.0f}; }
#define SIGN_R24 \
  P(-31, -10), P(-31, 10), P(-21, 10), P(-21, 0), P(-31, 0), P(-27, 0), P(-21, -10), P(-17, 0), \
      P(-12, 0), P(-8, 10), P(2, 10), P(2, 0), P(-8, 0), P(-8, -10), P(2, -10), P(6, 10), P(6, 0), \
      P(16, 0), P(14, 10), P(14, -10)
#define SIGN_R24_EDGES \
  {0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {10, 11}, {11, 12}, {12, 13}, {13, 14}, {15, 16}, {16, 17}, \
      {18, 19}
const Vertex3 SIGN_247_VERTICES[30] = {
    SIGN_R24,   P(20, 10),  P(30, 10),   P(22, -10), P(23, 0),
    P(29, 0),   P(-33, -14), P(32, -14), P(-33, 14), P(32, 14), P(-10, 8),
};
const int SIGN_247_EDGES[22][2] = {SIGN_R24_EDGES, {20, 21}, {21, 22}, {23, 24}, {25, 26},
                                   {27, 28}, {25, 27}, {26, 28}, {9, 29}};
const Vertex3 SIGN_248_VERTICES[30] = {
    SIGN_R24,   P(20, 10),   P(30, 10),  P(30, -10), P(20, -10), P(20, 0),
    P(30, 0),   P(-33, -14), P(32, -14), P(-10, 8),  P(32, -10),
};
const int SIGN_248_EDGES[22][2] = {SIGN_R24_EDGES, {20, 21}, {21, 22}, {22, 23}, {23, 20},
                                   {24, 25}, {26, 27}, {9, 28}, {27, 29}};
#undef SIGN_R24
#undef SIGN_R24_EDGES

}  // namespace

const WirevecObject WIREVEC_PLATE = {PLATE_VERTICES, 26, PLATE_EDGES, 31};
const WirevecObject WIREVEC_LOGO = {LOGO_VERTICES, 30, LOGO_EDGES, 20};
const WirevecObject WIREVEC_LETTERING = {LETTERING_VERTICES, 30, LETTERING_EDGES, 22};
const WirevecObject WIREVEC_SIGN_247 = {SIGN_247_VERTICES, 30, SIGN_247_EDGES, 22};
const WirevecObject WIREVEC_SIGN_248 = {SIGN_248_VERTICES, 30, SIGN_248_EDGES, 22};

}  // namespace wirevec
