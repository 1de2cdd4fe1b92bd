// Each still picture goes into a buffer (and texture) of its width's size:
// index 0 transparent, every other index its palette colour with alpha 255;
// nothing beside or below the picture.
#include <gtest/gtest.h>

#include "stills.h"

extern const stills::StillsTitle stills_remake_192;
extern const stills::StillsTitle stills_remake_193;

namespace stills {
namespace {

class StillsTest : public ::testing::TestWithParam<const StillsTitle*> {};

TEST_P(StillsTest, PictureIntoItsBuffer) {
  const StillsTitle* t = GetParam();
  scene_stills_reset(t);
  EXPECT_EQ(picture_buffer.width, t->picture_width == 320 ? 512 : 1024);
  int transparent = 0, coloured = 0;
  for (int y = 0; y < picture_buffer.width; y++)
    for (int x = 0; x < picture_buffer.width; x++) {
      const unsigned char* p = rgba_pixel(picture_buffer, x, y);
      if (x >= t->picture_width || y >= STILLS_PICTURE_H) {
        ASSERT_EQ(p[3], 0) << x << "," << y;
        continue;
      }
      const int v = t->picture[y * t->picture_width + x];
      ASSERT_LT(v, t->colours);
      if (v == 0) {
        ASSERT_EQ(p[3], 0);
        transparent++;
        continue;
      }
      ASSERT_EQ(p[3], 255);
      ASSERT_EQ(p[0], t->palette[3 * v]);
      ASSERT_EQ(p[1], t->palette[3 * v + 1]);
      ASSERT_EQ(p[2], t->palette[3 * v + 2]);
      coloured++;
    }
  EXPECT_GT(transparent, 1000) << "the background shows through";
  EXPECT_GT(coloured, 10000);
  EXPECT_EQ(texture_dirty, 1) << "uploaded on the first drawn frame";
}

INSTANTIATE_TEST_SUITE_P(Titles, StillsTest, ::testing::Values(&stills_remake_192, &stills_remake_193),
                         [](const ::testing::TestParamInfo<const StillsTitle*>& i) {
                           return std::string("remake") + (i.param->picture_width == 320 ? "192" : "193");
                         });

}  // namespace
}  // namespace stills
