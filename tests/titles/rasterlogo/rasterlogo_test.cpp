// The bouncing logo's state on the members' data: the arc and its counter at
// the design rate and on fast frames, the rasters one frame behind the logo,
// the scroller's glyph spacing, wrap and pacing, and the logo parts' and the
// scroller's conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "rasterlogo.h"

extern const rasterlogo::RasterLogoTitle rasterlogo_remake_281;
extern const rasterlogo::RasterLogoTitle rasterlogo_remake_319;

using namespace rasterlogo;

namespace {

class RasterLogoTest : public ::testing::TestWithParam<const RasterLogoTitle*> {
 protected:
  void SetUp() override {
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_rasterlogo_reset(GetParam());
  }
  const RasterLogoTitle& t() const { return *GetParam(); }
};

// The arc starts at the window top, reaches 184 half way and comes back,
// each step moving little enough for a smooth bounce.
TEST_P(RasterLogoTest, TheArcGoesDownToItsLowestRowAndBack) {
  EXPECT_EQ(t().bounce[0], 0);
  EXPECT_EQ(t().bounce[90], BOUNCE_MAX);
  int highest = 0;
  for (int i = 0; i < BOUNCE_ENTRIES; i++) {
    highest = std::max(highest, (int)t().bounce[i]);
    if (i) { EXPECT_LE(std::abs(t().bounce[i] - t().bounce[i - 1]), 5) << i; }
  }
  EXPECT_EQ(highest, BOUNCE_MAX);
  EXPECT_LE(t().bounce[BOUNCE_ENTRIES - 1], 1);
}

// At the design rate one step a frame: 180 frames run the arc once and it
// repeats without a pause.
TEST_P(RasterLogoTest, OneStepAFrameAndTheArcRepeats) {
  for (int k = 0; k < 2 * BOUNCE_ENTRIES; k++) {
    scene_bounce_advance();
    EXPECT_EQ(bounce_value, t().bounce[k % BOUNCE_ENTRIES]) << k;
  }
  EXPECT_EQ(bounce_index, 0);
}

// On fast frames the counter grows by the speed factor: at a tenth of the
// design step ten frames make one step.
TEST_P(RasterLogoTest, FastFramesStepByTheSpeedFactor) {
  fast_frame = 1;
  frame_speed = 0.1f;
  for (int k = 0; k < 1000; k++) scene_bounce_advance();
  EXPECT_NEAR(bounce_counter, 100.0f, 0.01f);
  EXPECT_NEAR(bounce_index, 100, 1);
  fast_frame = 0;
}

// Raster colour i of a frame is entry (previous value + i) of the table,
// wrapping at its end.
TEST_P(RasterLogoTest, RasterColoursFollowTheBounceValue) {
  bounce_value = 7;
  int a[3], b[3];
  scene_bounce_raster_colour(0, a);
  scene_bounce_raster_colour(t().raster_count, b);
  EXPECT_EQ(std::memcmp(a, b, sizeof a), 0);
  const unsigned char* e = t().rasters + 2 * 7;
  EXPECT_EQ(a[0], e[0] & 15);
  EXPECT_EQ(a[1], e[1] >> 4);
  EXPECT_EQ(a[2], e[1] & 15);
  for (int i = 0; i < 300; i++) {
    scene_bounce_raster_colour(i, a);
    for (int c : a) EXPECT_TRUE(c >= 0 && c <= 15);
  }
}

// The first character goes in after 25 steps at column 400 and has moved one
// column by the end of its step; every later one follows 24 steps after the
// one before; the text starts again before its last character.
TEST_P(RasterLogoTest, GlyphsEnterEvery24StepsAndTheTextWraps) {
  for (int s = 0; s < 24; s++) scene_bounce_scroll_step();
  EXPECT_EQ(text_index, 0);
  scene_bounce_scroll_step();
  EXPECT_EQ(text_index, 1);
  EXPECT_EQ(scroll_countdown, -1);
  const int glyph = (unsigned char)t().text[0] - 32;
  for (int row = 0; row < FONT_HEIGHT; row++)
    for (int column = 0; column < FONT_WIDTH - 1; column++)
      ASSERT_EQ(scroll_mask[row][399 + column], t().font[row * FONT_PITCH + glyph * FONT_WIDTH + column])
          << row << "," << column;
  for (int s = 0; s < 23; s++) scene_bounce_scroll_step();
  EXPECT_EQ(text_index, 1);
  scene_bounce_scroll_step();
  EXPECT_EQ(text_index, 2);
  text_index = t().text_length - 2;
  for (int s = 0; s < 24; s++) scene_bounce_scroll_step();
  EXPECT_EQ(text_index, 0);
}

// Two steps a frame at the design rate; on fast frames the countdown falls by
// twice the speed factor and a step runs each time it drops below 0.
TEST_P(RasterLogoTest, TheScrollerRunsTwoStepsAFrame) {
  scene_bounce_scroll_tick();
  EXPECT_EQ(scroll_countdown, -2);
  fast_frame = 1;
  frame_speed = 0.1f;
  for (int k = 0; k < 50; k++) scene_bounce_scroll_tick();
  EXPECT_NEAR(scroll_countdown, -12, 1);
  fast_frame = 0;
}

// The scroller's visible 400 columns: a set byte its palette colour, opaque,
// a clear one transparent; the logo parts in their buffers' corners.
TEST_P(RasterLogoTest, ConversionOfTheScrollerAndTheLogoParts) {
  for (int s = 0; s < 60; s++) scene_bounce_scroll_step();
  int opaque = 0;
  for (int row = 0; row < FONT_HEIGHT; row++)
    for (int column = 0; column < MASK_VISIBLE; column++) {
      const unsigned char* p = rgba_pixel(scroll_buffer, column, row);
      const int b = scroll_mask[row][column];
      if (b) {
        ASSERT_EQ(std::memcmp(p, t().scroll_palette + 3 * b, 3), 0);
        ASSERT_EQ(p[3], 255);
        opaque++;
      } else {
        ASSERT_EQ(p[3], 0);
      }
    }
  EXPECT_GT(opaque, 100);
  int logo1 = 0, logo2 = 0, outside = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      const bool in = x < LOGO1_WIDTH && y < LOGO_HEIGHT;
      (in ? logo1 : outside) += rgba_pixel(logo1_buffer, x, y)[3] == 255;
    }
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 256; x++) {
      const bool in = x < LOGO2_WIDTH && y < LOGO_HEIGHT;
      (in ? logo2 : outside) += rgba_pixel(logo2_buffer, x, y)[3] == 255;
    }
  EXPECT_GT(logo1, 2000);
  EXPECT_GT(logo2, 1000);
  EXPECT_EQ(outside, 0);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Members, RasterLogoTest, ::testing::Values(&rasterlogo_remake_281, &rasterlogo_remake_319));
