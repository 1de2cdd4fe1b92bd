// The scroller form of the title slide (remake-147): the upright strip (the
// copy one place on in row order and the copy one row down), the slots at
// their start (blank, timer 21: a first frame step after 3 ticks), the
// flyer sizes over 20 frames, the frame step every 24 ticks, the bar colours
// by non-negative remainder, the scroller (a glyph every 8 steps at the
// visible width, the text back to 0 at its length - 1, row colours) and the
// placement in both modes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "scene_common.h"
#include "slides.h"

extern const slides::SlidesData slides_remake_147;

using namespace slides;

namespace {

class SlidesScrollerTest : public ::testing::Test {
 protected:
  void SetUp() override { use(0); }
  void use(int full) {
    slides_data = &slides_remake_147;
    fullscreen = full;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    frame_speed = 1.0f;
    fast_frame = 0;
    scene_slides_setup();
  }
};

TEST_F(SlidesScrollerTest, PlacementInBothModes) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(scroller_x, 8);
  EXPECT_EQ(scroll_width, 352);
  use(1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, -16) << "the centring stays in full screen";
  EXPECT_EQ(scroller_x, -80);
  EXPECT_EQ(scroll_width, 400);
}

TEST_F(SlidesScrollerTest, TheUprightStrip) {
  // A set pixel's copy one place on in row order is (102, 51, 153); its copy
  // one row down (204, 153, 255), or (153, 102, 204) where it meets the
  // first copy.
  const unsigned char* m = slides_remake_147.strip_mask;
  const RgbaBuffer strip = {strip_buffer, SLIDES_VSTRIP_W, SLIDES_VSTRIP_H};
  int checked = 0;
  for (int i = 1; i < SLIDES_VSTRIP_W * SLIDES_VSTRIP_H; i++) {
    const int x = i % 16, y = i / 16;
    const bool right = m[i - 1] != 0, below = y > 0 && m[i - 16] != 0;
    const unsigned char* p = rgba_pixel(strip, x, y);
    const unsigned rgb = (unsigned)p[0] << 16 | p[1] << 8 | p[2];
    if (below)
      ASSERT_EQ(rgb, right ? 0x9966CCu : 0xCC99FFu) << x << "," << y;
    else if (right)
      ASSERT_EQ(rgb, 0x663399u) << x << "," << y;
    else
      ASSERT_EQ(p[3], 0) << x << "," << y;
    checked += right || below;
  }
  EXPECT_GT(checked, 500);
}

TEST_F(SlidesScrollerTest, SlotsSizesAndFrames) {
  EXPECT_EQ(slots[0].glyph, 1);
  EXPECT_EQ(slots[0].timer, 21.0f);
  EXPECT_EQ(slots[3].x_index, 16.0f);
  EXPECT_EQ(slots[3].y_index, 48.0f);
  const int sizes[20] = {16, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 0, 0, 0, 0};
  for (int f = 0; f < 20; f++) EXPECT_EQ(scene_slides_flyer_size(f), sizes[f]) << f;
  // Timer 21: the first frame step after 3 ticks, then every 24.
  slots[0].x_index = 1.0f;
  for (int t = 0; t < 3; t++) {
    flyer_ticks = 1.0f;
    scene_slides_flyers_step(nullptr);
  }
  EXPECT_EQ(slots[0].frame, 1);
  for (int t = 0; t < 24 * 30; t++) {
    flyer_ticks = 1.0f;
    scene_slides_flyers_step(nullptr);
    ASSERT_LE(slots[40].frame, 19);
  }
}

TEST_F(SlidesScrollerTest, BarsTheScrollerAndItsText) {
  // Negative offsets take the non-negative remainder.
  EXPECT_EQ(scene_slides_bar(-1.0f, 0), scene_slides_bar(0.0f, 58));
  EXPECT_EQ(scene_slides_bar(-0.5f, 0), scene_slides_bar(0.0f, 0)) << "int() truncates toward zero";
  EXPECT_EQ(scene_slides_bar(3.0f, 57), scene_slides_bar(0.0f, 1));
  std::vector<int> puts;
  int last = scroll_position;
  for (int s = 1; s <= 40; s++) {
    scene_slides_scroll_step();
    if (scroll_position != last) puts.push_back(s), last = scroll_position;
  }
  EXPECT_EQ(puts, (std::vector<int>{8, 16, 24, 32, 40}));
  for (int s = 0; s < 400; s++) scene_slides_scroll_step();
  static const unsigned ROWS[8] = {0x006688, 0x117799, 0x3388AA, 0x5599BB, 0x77AACC, 0x99BBDD, 0xBBCCEE, 0xDDDDFF};
  int lit = 0;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < SLIDES_SCROLL_RGBA_W; c++) {
      const unsigned char* p = &scroll_rgba[4 * (r * SLIDES_SCROLL_RGBA_W + c)];
      if (!p[3]) continue;
      EXPECT_LT(c, scroll_width);
      EXPECT_EQ((unsigned)p[0] << 16 | p[1] << 8 | p[2], ROWS[r]);
      lit++;
    }
  EXPECT_GT(lit, 300);
  scroll_position = slides_remake_147.scroll_length - 2;
  scroll_counter = -7;
  scene_slides_scroll_step();
  EXPECT_EQ(scroll_position, 0) << "back to 0 at the length - 1";
}

}  // namespace
