// The picture and cell writers the typer families share: a paletted picture
// with its transparent index 0 and indexes past the palette, an 8 x 8 cell in
// ink and paper clipped at its limits, and a fixed block read past its text.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "scene_common.h"

namespace {

unsigned rgba(const RgbaBuffer& b, int x, int y) {
  const unsigned char* p = rgba_pixel(b, x, y);
  return (unsigned)p[0] << 24 | (unsigned)p[1] << 16 | (unsigned)p[2] << 8 | p[3];
}

TEST(SceneCells, PalettedPictureLeavesIndexZeroAndUnknownIndexesClear) {
  std::vector<unsigned char> bytes(16 * 4 * 4, 0x55);
  RgbaBuffer b{bytes.data(), 16, 4};
  const unsigned char pixels[] = {0, 1, 2, 3};  // a 2 x 2 picture; index 3 is past the palette
  const unsigned char palette[] = {9, 9, 9, 10, 20, 30, 40, 50, 60};
  scene_paletted_to_rgba(b, 15, 2, pixels, 2, 2, palette, 3);  // its right column falls outside
  EXPECT_EQ(rgba(b, 15, 2), 0u);
  EXPECT_EQ(rgba(b, 15, 3), 0x28323CFFu);
  EXPECT_EQ(rgba(b, 0, 2), 0x55555555u) << "nothing wraps to the next row";
}

TEST(SceneCells, CellInInkAndPaperClippedAtItsLimits) {
  unsigned char sheet[2 * 64] = {};
  for (int i = 0; i < 8; i++) sheet[64 + i * 8 + i] = 1;  // glyph 1: a diagonal
  std::vector<unsigned char> bytes(32 * 32 * 4, 0);
  RgbaBuffer b{bytes.data(), 32, 32};
  const SceneCellFont font{sheet, 2, {1, 2, 3}, 12, 10};
  const struct {
    int x, y, glyph;
    int written;  // pixels of the cell written
  } cases[] = {{0, 0, 1, 64}, {8, 0, 1, 4 * 8}, {0, 6, 1, 8 * 4}, {-4, -4, 1, 16}, {0, 0, 2, 0}, {0, 0, -1, 0}};
  for (const auto& c : cases) {
    std::memset(bytes.data(), 0, bytes.size());
    scene_cell_glyph(b, font, 10, 10, c.x, c.y, c.glyph, 200, 100, 50);
    int written = 0, ink = 0;
    for (int y = 0; y < 32; y++)
      for (int x = 0; x < 32; x++) {
        unsigned p = rgba(b, x, y);
        written += p != 0;
        ink += p == 0xC86432FFu;
        if (p) {
          EXPECT_TRUE(p == 0xC86432FFu || p == 0x010203FFu) << c.x << "," << c.y;
        }
      }
    EXPECT_EQ(written, c.written) << c.x << "," << c.y << " glyph " << c.glyph;
    if (c.x == 0 && c.y == 0 && c.glyph == 1) {
      EXPECT_EQ(ink, 8);
      EXPECT_EQ(rgba(b, 13, 13), 0xC86432FFu);
    }
  }
}

TEST(SceneCells, FixedBlockGoesOnInSpacesPastItsText) {
  const char text[3] = {'a', 'b', 'c'};  // no terminator: never read past the stored size
  EXPECT_EQ(scene_block_char(text, 3, 2), 'c');
  EXPECT_EQ(scene_block_char(text, 3, 3), ' ');
  EXPECT_EQ(scene_block_char(text, 3, 700), ' ');
  EXPECT_EQ(scene_block_char(text, 3, -1), ' ');
}

}  // namespace
