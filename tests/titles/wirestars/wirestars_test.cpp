// The dots (laid out by the run time's generator, 2, 4 and 6 pixels a frame by
// layer, back to 0 past 639 on the same row), the object (only the second
// angle moves, by -1.5 a step, never wrapped; its lines clipped to x 0..320
// and y 0..240), the scroller (a glyph every 9 steps, the shadow one pixel
// right of and above the text) and the step size with and without the fast flag.
#include <gtest/gtest.h>

#include <cstring>

#include "wirestars.h"

extern const wirestars::WireStarsTitle wirestars_remake_182;

namespace wirestars {
namespace {

class WireStarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fast_frame = 0;
    frame_speed = 1.0f;
    gfx_vector_use_title(182);
    scene_wirestars_reset(&wirestars_remake_182);
  }
};

TEST_F(WireStarsTest, DotsByLayerAndTheirWrap) {
  // The generator from 1: the first draws are 41, 18467, 6334.
  EXPECT_EQ(dots[0].x, 2.0f * (6334 % 320));
  EXPECT_EQ(dots[0].y, 2.0f * (18467 % 210));
  Dot before[WIRE_DOTS];
  memcpy(before, dots, sizeof before);
  scene_wirestars_move_stars(nullptr);
  for (int k = 0; k < 3; k++)
    if (before[k].x + 2 * (k + 1) < 639.5f) {
      EXPECT_EQ(dots[k].x, before[k].x + 2 * (k + 1)) << k;
    }
  dots[2].x = 633.0f;  // layer 3: 639 stays, 645 wraps
  dots[5].x = 634.0f;
  scene_wirestars_move_stars(nullptr);
  EXPECT_EQ(dots[2].x, 639.0f);
  EXPECT_EQ(dots[5].x, 0.0f);
  EXPECT_EQ(dots[5].y, before[5].y) << "on the same row";
  fast_frame = 1;
  frame_speed = 0.25f;
  EXPECT_EQ(scene_wirestars_step_size(), 0.25f);
  fast_frame = 0;
  EXPECT_EQ(scene_wirestars_step_size(), 1.0f);
}

TEST_F(WireStarsTest, OnlyTheSecondAngleMovesAndTheObjectStaysInItsRows) {
  for (int n = 0; n < 300; n++) scene_wirestars_draw_object();
  EXPECT_EQ(angles[0], 0.0f);
  EXPECT_EQ(angles[2], 0.0f);
  EXPECT_FLOAT_EQ(angles[1], -450.0f) << "falling, never wrapped";
  int lit = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      const unsigned char* p = rgba_pixel(screen_buffer, x, y);
      if (!p[3]) continue;
      EXPECT_TRUE(y < WIRE_OBJECT_ROWS && x <= 320) << x << "," << y;
      EXPECT_EQ(p[0] & p[1] & p[2], 255);
      lit++;
    }
  EXPECT_GT(lit, 300);
}

TEST_F(WireStarsTest, LinesAreClippedToTheOldScreenWithBothEnds) {
  gfx_buffer_a = buffer_pixels;
  memset(buffer_pixels, 0, sizeof buffer_pixels);
  gfx_draw_line_spans(-40, 240, 500, 240, 0x00FFFFFF, 0, 1);
  gfx_draw_line_spans(5, -30, 5, 300, 0x00FFFFFF, 0, 1);
  EXPECT_EQ(rgba_pixel(screen_buffer, 0, 240)[3], 255);
  EXPECT_EQ(rgba_pixel(screen_buffer, 320, 240)[3], 255);
  EXPECT_EQ(rgba_pixel(screen_buffer, 321, 240)[3], 0);
  EXPECT_EQ(rgba_pixel(screen_buffer, 5, 0)[3], 255);
  EXPECT_EQ(rgba_pixel(screen_buffer, 5, 241)[3], 0);
}

TEST_F(WireStarsTest, AGlyphEveryNineStepsWithItsShadow) {
  int puts = 0, last = scroll_pos;
  for (int s = 1; s <= 90; s++) {
    scene_wirestars_scroll_step();
    if (scroll_pos != last) {
      EXPECT_EQ(s % 9, 0) << s;
      puts++;
      last = scroll_pos;
    }
  }
  EXPECT_EQ(puts, 10);
  for (int s = 0; s < 300; s++) scene_wirestars_scroll_step();
  int text = 0, shadowed = 0;
  for (int y = 201; y < 210; y++)
    for (int x = 0; x < 319; x++) {
      const unsigned char* p = rgba_pixel(screen_buffer, x, y);
      if (p[3] && p[0] == 255) {
        text++;
        const unsigned char* s = rgba_pixel(screen_buffer, x + 1, y - 1);
        shadowed += s[3] && (s[0] == 85 || s[0] == 255);
      }
    }
  EXPECT_GT(text, 100);
  EXPECT_EQ(shadowed, text) << "a shadow pixel (or text) one right and one up of every text pixel";
  for (int x = 320; x < 512; x++) EXPECT_EQ(rgba_pixel(screen_buffer, x, 205)[3], 0);
  // The text wraps after its last character.
  scroll_pos = wirestars_remake_182.scroll_length - 1;
  glyph_countdown = -8;
  scene_wirestars_scroll_step();
  EXPECT_EQ(scroll_pos, 0);
}

}  // namespace
}  // namespace wirestars
