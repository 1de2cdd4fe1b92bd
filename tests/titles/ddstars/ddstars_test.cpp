// The starfield and text-page scene's state: the spiral reveal order, the
// gradient, the page sequence and its wrap, the stars' colours and the
// scroller's steps in both sizes.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "ddstars.h"

namespace {

using namespace ddstars;

// 17 pages whose cells hold the page's letter ('a' for page 1 ...).
std::vector<char> pages_text() {
  std::vector<char> t(PAGE_CHARS * 17);
  for (int p = 0; p < 17; ++p)
    for (int n = 0; n < PAGE_CHARS; ++n) t[p * PAGE_CHARS + n] = (char)('a' + p);
  return t;
}

struct Scene {
  std::vector<char> pages = pages_text();
  std::vector<unsigned char> font = std::vector<unsigned char>(GLYPH_COUNT * GLYPH_WIDTH * GLYPH_HEIGHT, 0);
  StarsTitle title{font.data(), pages.data(), "abc"};
  explicit Scene(int s) {
    screen_scale = s;
    dd_width = 320 * s;
    dd_height = 240 * s;
    scene_dd_reset(&title);
    dd_scale_scene();
    dd_scene_init();
  }
  void frame() {
    dd_clear(0);
    scene_dd_frame();
  }
};

TEST(DdStars, SpiralVisitsEveryCellClockwiseInward) {
  dd_build_tables();
  std::set<int> seen;
  for (auto& c : DD_REVEAL_SPIRAL) seen.insert(c[1] * PAGE_COLUMNS + c[0]);
  EXPECT_EQ(seen.size(), 150u);
  EXPECT_EQ(DD_REVEAL_SPIRAL[0][0], 0);
  EXPECT_EQ(DD_REVEAL_SPIRAL[14][0], 14);  // the top row ends at column 14
  EXPECT_EQ(DD_REVEAL_SPIRAL[15][0], 14);  // then column 14 downward
  EXPECT_EQ(DD_REVEAL_SPIRAL[15][1], 1);
  EXPECT_EQ(DD_REVEAL_SPIRAL[23][1], 9);
  EXPECT_EQ(DD_REVEAL_SPIRAL[24][0], 13);  // row 9 right to left
  EXPECT_EQ(DD_REVEAL_SPIRAL[24][1], 9);
  EXPECT_EQ(DD_REVEAL_SPIRAL[38][0], 0);   // column 0 upward
  EXPECT_EQ(DD_REVEAL_SPIRAL[38][1], 8);
  EXPECT_EQ(DD_REVEAL_SPIRAL[46][0], 1);   // the next ring
  EXPECT_EQ(DD_REVEAL_SPIRAL[46][1], 1);
  // Neighbours follow each other.
  for (int n = 1; n < PAGE_CHARS; ++n)
    EXPECT_EQ(std::abs(DD_REVEAL_SPIRAL[n][0] - DD_REVEAL_SPIRAL[n - 1][0]) +
                  std::abs(DD_REVEAL_SPIRAL[n][1] - DD_REVEAL_SPIRAL[n - 1][1]),
              1)
        << n;
}

TEST(DdStars, GradientClimbsToWhiteAndBack) {
  dd_build_tables();
  EXPECT_EQ(DD_GRADIENT[0], 0x0000FFu);
  EXPECT_EQ(DD_GRADIENT[5], 0x1111FFu);
  EXPECT_EQ(DD_GRADIENT[80], 0xFFFFFFu);
  EXPECT_EQ(DD_GRADIENT[166], 0x0000FFu);
  EXPECT_EQ(DD_GRADIENT[160], 0x0000FFu);
  EXPECT_EQ(DD_GRADIENT[159], 0x1111FFu);
  EXPECT_EQ(DD_WOBBLE_X[0], 20);
  EXPECT_EQ(DD_WOBBLE_Y[128], 0);
  for (int d = 0; d + 1 < MASK_FRAMES; ++d) {
    int a = 0, b = 0;
    for (int i = 0; i < GLYPH_WIDTH * GLYPH_WIDTH; ++i) a += DD_MASKS[d][i], b += DD_MASKS[d + 1][i];
    EXPECT_GT(a, b) << "frame " << d + 1 << " shows less than frame " << d;
  }
}

TEST(DdStars, PagesTurnEvery420FramesAndWrapToTheFirstChange) {
  Scene scene(1);
  scene.frame();
  EXPECT_EQ(stars.page_index, 1);
  EXPECT_EQ(stars.page_timer, PAGE_FRAMES);
  for (int f = 2; f <= 151; ++f) scene.frame();
  int revealed = 0;
  for (unsigned char r : stars.revealed) revealed += r;
  EXPECT_EQ(revealed, 150) << "one cell a frame";
  for (int f = 152; f <= 421; ++f) scene.frame();
  EXPECT_EQ(stars.page_index, 1);
  EXPECT_EQ(stars.page_timer, 0);
  scene.frame();
  EXPECT_EQ(stars.page_index, 2);
  for (int p = 3; p <= 16; ++p)
    for (int f = 0; f < PAGE_FRAMES + 1; ++f) scene.frame();
  EXPECT_EQ(stars.page_index, 16) << "page 16 changes into page 17";
  for (int f = 0; f < PAGE_FRAMES + 1; ++f) scene.frame();
  EXPECT_EQ(stars.page_index, 1) << "after the last page, page 1 changes into page 2 again";
}

TEST(DdStars, StarColoursAndScrollerStepsInBothSizes) {
  for (int s : {1, 2}) {
    Scene scene(s);
    // Star 5 moves 6 pixels a frame in the colour word of 306 grey.
    const int x = stars.star_x[5], y = stars.star_y[5];
    scene.frame();
    if (x + 6 < stars.width) {
      EXPECT_EQ(stars.star_x[5], x + 6);
      EXPECT_EQ(dd_framebuffer[y * dd_width + x + 6], 0x1333332u) << s;
    }
    for (int i = 0; i < STAR_COUNT; ++i) {
      EXPECT_GE(stars.star_y[i], 13 * s + 4);
      EXPECT_LT(stars.star_y[i], 188 * s);
    }
    // The scroll x is truncated toward zero: 1 pixel a frame at 1.5, 3 at 3.0.
    std::vector<int> xs;
    for (int f = 0; f < 4; ++f) {
      xs.push_back(stars.scroll_x);
      scene.frame();
    }
    EXPECT_EQ(xs[2] - xs[3], s == 1 ? 1 : 3) << s;
  }
}

}  // namespace
