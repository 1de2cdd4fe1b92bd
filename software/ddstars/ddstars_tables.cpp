// The scene's fixed tables: charset, spiral reveal order, blue-white
// gradient, the scroller's wobble and the reveal masks.
#include <cmath>

#include "ddstars.h"

namespace ddstars {

const char DD_CHARSET[] = "abcdefghijklmnopqrstuvwxyz0123456789     !''()+,-./:;<=>?   ";
static_assert(sizeof DD_CHARSET - 1 == GLYPH_COUNT, "the font has 60 glyphs");

unsigned char DD_REVEAL_SPIRAL[PAGE_CHARS][2];
uint32_t DD_GRADIENT[GRADIENT_COLOURS];
int DD_WOBBLE_X[WOBBLE_ENTRIES], DD_WOBBLE_Y[WOBBLE_ENTRIES];
unsigned char DD_MASKS[MASK_FRAMES][GLYPH_WIDTH * GLYPH_WIDTH];

// The gradient's levels and how many entries each holds: up from 0 to 255
// in steps of 17 and back.
static const int GRADIENT_RUNS[31][2] = {
    {0, 5},   {17, 5},  {34, 5},  {51, 6},  {68, 5},  {85, 5},  {102, 6}, {119, 5}, {136, 5}, {153, 5}, {170, 6},
    {187, 5}, {204, 5}, {221, 6}, {238, 5}, {255, 5}, {238, 5}, {221, 6}, {204, 5}, {187, 6}, {170, 5}, {153, 5},
    {136, 6}, {119, 5}, {102, 6}, {85, 5},  {68, 5},  {51, 6},  {34, 5},  {17, 6},  {0, 7},
};

// A 4 x 4 ordered dither: frame d lets through the pixels whose rank is
// below 16 (5 - d) / 5.
static const int DITHER[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

void dd_build_tables() {
  // Ring by ring: top row right, right column down, bottom row left, left column up.
  int n = 0, left = 0, top = 0, right = PAGE_COLUMNS - 1, bottom = PAGE_ROWS - 1;
  auto put = [&n](int c, int r) {
    DD_REVEAL_SPIRAL[n][0] = (unsigned char)c;
    DD_REVEAL_SPIRAL[n][1] = (unsigned char)r;
    ++n;
  };
  while (left <= right && top <= bottom) {
    for (int c = left; c <= right; ++c) put(c, top);
    for (int r = top + 1; r <= bottom; ++r) put(right, r);
    if (top < bottom)
      for (int c = right - 1; c >= left; --c) put(c, bottom);
    if (left < right)
      for (int r = bottom - 1; r > top; --r) put(left, r);
    ++left, ++top, --right, --bottom;
  }
  n = 0;
  for (const auto& run : GRADIENT_RUNS)
    for (int k = 0; k < run[1]; ++k) DD_GRADIENT[n++] = (uint32_t)run[0] << 16 | (uint32_t)run[0] << 8 | 255;
  for (int i = 0; i < WOBBLE_ENTRIES; ++i) {
    double c = std::cos(2 * M_PI * i / WOBBLE_ENTRIES);
    DD_WOBBLE_X[i] = (int)std::lround(16 + 4 * c);
    DD_WOBBLE_Y[i] = (int)std::lround(4 + 4 * c);
  }
  for (int d = 0; d < MASK_FRAMES; ++d)
    for (int r = 0; r < GLYPH_WIDTH; ++r)
      for (int c = 0; c < GLYPH_WIDTH; ++c)
        DD_MASKS[d][r * GLYPH_WIDTH + c] = DITHER[r % 4][c % 4] < 16 * (5 - d) / 5 ? 1 : 0;
}

}  // namespace ddstars
