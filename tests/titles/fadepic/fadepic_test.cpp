// The fading picture's state: the fade-in over 15 frames with a click
// ignored, the click's fade-out (a second click ignored) and the end flag
// after it; the scroller's strokes (two black pixels, then red, the run
// carried from row to row), its glyph every 17 steps; the bounce phase
// staying inside its table at any frame speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "fadepic.h"

extern const fadepic::FadePicTitle fadepic_remake_150;

namespace fadepic {
namespace {

class FadePic : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_speed = 1.0f;
    fast_frame = 0;
    scene_fadepic_reset(&fadepic_remake_150);
  }
};

TEST_F(FadePic, FadesAndClicks) {
  int frames = 0;
  while (fading_in && frames < 50) {
    scene_fadepic_click();
    EXPECT_EQ(fading_out, 0) << "a click during the fade-in is ignored";
    scene_fadepic_fade_step(), frames++;
  }
  EXPECT_NEAR(frames, 16, 1);
  EXPECT_EQ(fade_alpha, 1.0f);
  scene_fadepic_click();
  EXPECT_EQ(fading_out, 1);
  frames = 0;
  while (!fade_done && frames < 50) {
    scene_fadepic_click();
    EXPECT_EQ(fading_out, 1) << "a second click changes nothing";
    scene_fadepic_fade_step(), frames++;
  }
  EXPECT_NEAR(frames, 16, 1) << "15 steps down, then the end";
  EXPECT_EQ(fade_alpha, 0.0f);
  EXPECT_EQ(fading_out, 0);
}

TEST_F(FadePic, StrokesBlackThenRed) {
  std::memset(scroll_mask, 0, sizeof scroll_mask);
  // Row 0: a 2-pixel stroke, a 5-pixel stroke; row 0 ends on a set pixel and
  // row 1 starts with one: the run goes on.
  for (int x : {10, 11, 20, 21, 22, 23, 24, 639}) scroll_mask[x] = 1;
  scroll_mask[MASK_WIDTH + 0] = 1;
  scroll_mask[MASK_WIDTH + 1] = 1;
  scene_fadepic_scroll_to_rgba();
  auto red = [](int x, int y) { return rgba_pixel(scroll_buffer, x, y)[0] == 187; };
  auto black = [](int x, int y) {
    const unsigned char* p = rgba_pixel(scroll_buffer, x, y);
    return p[0] == 0 && p[3] == 255;
  };
  EXPECT_TRUE(black(10, 0) && black(11, 0)) << "narrower than three: all black";
  EXPECT_TRUE(black(20, 0) && black(21, 0) && red(22, 0) && red(24, 0));
  EXPECT_EQ(rgba_pixel(scroll_buffer, 25, 0)[3], 0);
  EXPECT_TRUE(black(639, 0) && black(0, 1) && red(1, 1)) << "the run is carried into the next row";
}

TEST_F(FadePic, GlyphEverySeventeenSteps) {
  int puts = 0, last = -1;
  for (int s = 1; s <= 17 * 5; s++) {
    int before = scroll_pos;
    scene_scroll_step();
    if (scroll_pos != before) {
      if (last >= 0) {
        EXPECT_EQ(s - last, 17);
      }
      last = s, puts++;
    }
  }
  EXPECT_EQ(puts, 5);
  // Two steps a frame at the fixed rate; the timed step with fast_frame.
  scene_fadepic_reset(&fadepic_remake_150);
  for (int f = 0; f < 17; f++) scene_fadepic_scroll_advance();
  EXPECT_EQ(scroll_pos, 2);
  scene_fadepic_reset(&fadepic_remake_150);
  fast_frame = 1;
  frame_speed = 0.5f;
  int steps = 0;
  for (int f = 0; f < 20; f++) {
    int c = scroll_countdown;
    scene_fadepic_scroll_advance();
    steps += scroll_countdown != c;
  }
  EXPECT_EQ(steps, 10) << "the countdown falls 0.75 a frame from 1.0";
  fast_frame = 0;
}

TEST_F(FadePic, BouncePhaseStaysInsideTheTable) {
  for (float speed : {1.0f, 7.3f, 100.0f, 1000.0f}) {
    scene_fadepic_reset(&fadepic_remake_150);
    frame_speed = speed;
    for (int f = 0; f < 500; f++) {
      int v = scene_fadepic_bounce_step();
      ASSERT_GE(v, -50);
      ASSERT_LE(v, 0);
      ASSERT_GE((int)bounce_phase, 0) << speed;
      ASSERT_LT((int)bounce_phase, BOUNCE_ENTRIES) << speed;
      ASSERT_LT(scene_round(bounce_phase), BOUNCE_ENTRIES) << speed;
    }
  }
  frame_speed = 1.0f;
  scene_fadepic_reset(&fadepic_remake_150);
  for (int f = 0; f < 78; f++) scene_fadepic_bounce_step();
  EXPECT_EQ(bounce_phase, 0.0f) << "156 / 2 frames a bounce";
}

TEST_F(FadePic, TitleData) {
  const int* b = fadepic_remake_150.bounce;
  EXPECT_EQ(b[0], 0);
  int lowest = 0;
  for (int i = 0; i < BOUNCE_ENTRIES; i++) lowest = std::min(lowest, b[i]);
  EXPECT_EQ(lowest, -50);
  EXPECT_GT(b[BOUNCE_ENTRIES - 1], -5);
  EXPECT_EQ(std::string(fadepic_remake_150.scroll_text, 10), "REMAKE-150");
}

}  // namespace
}  // namespace fadepic
