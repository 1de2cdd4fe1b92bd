// The two line objects and the star classes, the same in every member: the
// word "vector" in open strokes (each stroke its own vertices), and the word
// "ok" with a small pointed figure in front of it whose doubled tip
// (vertices 14 and 16) swings back and forth.
#include "motionvec.h"

namespace motionvec {

namespace {

// Six letters 40 wide with gaps of 9, from x -142 to 142, y -19 to 20.
const Vertex3f WORD_VERTICES[32] = {
    // v: two strokes meeting at the foot
    {-142, 20, 0}, {-122, -19, 0}, {-102, 20, 0}, {-122, -19, 0},
    // e: spine, top, middle, bottom
    {-93, 20, 0}, {-93, -19, 0}, {-93, 20, 0}, {-53, 20, 0}, {-93, 0, 0}, {-63, 0, 0}, {-93, -19, 0}, {-53, -19, 0},
    // c: chamfered
    {-4, 20, 0}, {-34, 20, 0}, {-44, 10, 0}, {-44, -9, 0}, {-34, -19, 0}, {-4, -19, 0},
    // t: bar and stem
    {5, 20, 0}, {45, 20, 0}, {25, 20, 0}, {25, -19, 0},
    // o
    {54, 20, 0}, {94, 20, 0}, {94, -19, 0}, {54, -19, 0},
    // r: stem, bowl and leg
    {103, -19, 0}, {103, 20, 0}, {142, 20, 0}, {142, 0, 0}, {103, 0, 0}, {142, -19, 0},
};
const int WORD_EDGES[22][2] = {
    {0, 1},   {2, 3},   {4, 5},   {6, 7},   {8, 9},   {10, 11}, {12, 13}, {13, 14}, {14, 15}, {15, 16}, {16, 17},
    {18, 19}, {20, 21}, {22, 23}, {23, 24}, {24, 25}, {25, 22}, {26, 27}, {27, 28}, {28, 29}, {29, 30}, {30, 31},
};

// "ok" from x -70 to 69, y -29 to 30; the figure from z 30 to 60.
const Vertex3f OK_VERTICES[18] = {
    {-70, 30, 0}, {-10, 30, 0}, {-10, -29, 0}, {-70, -29, 0},                   // o
    {9, 30, 0},   {9, -29, 0},  {9, 0, 0},     {69, 30, 0}, {9, 0, 0}, {69, -29, 0},  // k
    {-20, -20, 30}, {20, -20, 30}, {20, 20, 30}, {-20, 20, 30},                 // the figure's base
    {0, 0, 60},   {0, -10, 40}, {0, 0, 60},    {0, 10, 40},                     // its tip, twice
};
const int OK_EDGES[14][2] = {
    {0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {6, 7}, {8, 9},
    {10, 14}, {11, 14}, {12, 16}, {13, 16}, {15, 14}, {17, 16}, {15, 17},
};

}  // namespace

const MotionObject MV_OBJECTS[2] = {{WORD_VERTICES, 32, WORD_EDGES, 22}, {OK_VERTICES, 18, OK_EDGES, 14}};

// 23, 23, 29, 29 and 21 stars of classes 1 to 5, mixed.
const unsigned char MV_STAR_CLASSES[MV_STARS] = {
    1, 2, 3, 4, 5, 3, 4, 1, 2, 5, 3, 4, 1, 2, 5, 3, 4, 1, 2, 3, 4, 5, 3, 4, 1, 2, 5, 3, 4, 1, 2, 5,
    3, 4, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 4, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3,
    4, 3, 4, 1, 2, 5, 3, 4, 1, 2, 5, 3, 4, 1, 2, 5, 3, 4, 1, 2, 3, 4, 5, 3, 4, 1, 2, 5, 3, 4, 1, 2,
    3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 3, 4, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4,
};

}  // namespace motionvec
