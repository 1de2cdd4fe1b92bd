// The animated picture's state: the first glyph after 33 steps and the next
// every 32, control characters that take a glyph's time without a shift,
// the pauses and their end on the timer, the speeds, the one-shot and the
// held flip (the strip keeping its centre), and the regions' countdowns,
// idle frames and sequence wrap.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "animpic.h"
#include "fake_clock.h"

extern const animpic::AnimPicTitle animpic_remake_183;

using namespace animpic;

namespace {

class AnimPicTest : public ::testing::Test {
 protected:
  AnimPicTitle t = animpic_remake_183;
  std::string text;
  void use_text(const std::string& s) {
    text = s;
    t.scroll_text = text.c_str();
    t.scroll_length = (int)text.size();
    scene_animpic_setup(&t);
  }
  void SetUp() override {
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    use_text("AB~C");
  }
  int lit_columns() {
    int n = 0;
    for (int c = 0; c < MASK_W; c++) {
      bool any = false;
      for (int r = 0; r < MASK_ROWS; r++) any = any || scroll_mask[r][c];
      n += any;
    }
    return n;
  }
};

TEST_F(AnimPicTest, PlacementOfBothModes) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(strip_x, 8);
  window_width = 800;
  window_height = 600;
  scene_animpic_setup(&t);
  EXPECT_EQ(centre_x, 80);
  EXPECT_EQ(centre_y, 44);
  EXPECT_EQ(strip_x, 48);
}

// The first glyph is written on step 33 at column 352 and shifted once; the
// next on step 65.
TEST_F(AnimPicTest, FirstGlyphAfterThirtyThreeStepsThenEveryThirtyTwo) {
  for (int s = 0; s < 32; s++) scene_animpic_scroll_step();
  EXPECT_EQ(scroll_pos, 0);
  EXPECT_EQ(lit_columns(), 0);
  scene_animpic_scroll_step();
  EXPECT_EQ(scroll_pos, 1);
  EXPECT_EQ(glyph_countdown, -1);
  // 'A' (glyph 0) now at columns 351..382.
  int wrong = 0;
  for (int r = 0; r < 32; r++)
    for (int c = 0; c < 32; c++) wrong += scroll_mask[r][351 + c] != t.font[r * FONT_PITCH + c];
  EXPECT_EQ(wrong, 0);
  for (int s = 0; s < 31; s++) scene_animpic_scroll_step();
  EXPECT_EQ(scroll_pos, 1);
  scene_animpic_scroll_step();
  EXPECT_EQ(scroll_pos, 2);
}

// '~' takes a glyph's time, shows nothing and does not shift in its step; it
// pauses the scroller (not the strip flip) until 50 x 0.02 s have passed.
TEST_F(AnimPicTest, PauseControlAndItsEnd) {
  for (int s = 0; s < 33 + 32; s++) scene_animpic_scroll_step();  // A and B written
  unsigned char before[MASK_ROWS][MASK_W];
  for (int s = 0; s < 31; s++) scene_animpic_scroll_step();
  std::memcpy(before, scroll_mask, sizeof before);
  scene_animpic_scroll_step();  // the '~'
  EXPECT_EQ(std::memcmp(before, scroll_mask, sizeof before), 0);
  EXPECT_EQ(pause_flag, 1);
  EXPECT_EQ(pause_length, 50);
  EXPECT_EQ(scroll_pos, 3);
  flip_on = 1;
  strip_upload = 0;
  for (int f = 0; f < 60; f++) {
    fake_clock::step(60);
    scene_animpic_pause_test();
    scene_animpic_update_strip();
  }
  EXPECT_EQ(pause_flag, 1);  // exactly 1.0 s: not more yet
  EXPECT_EQ(strip_upload, 0);
  EXPECT_EQ(std::memcmp(before, scroll_mask, sizeof before), 0);
  EXPECT_LT(flip_a, 33.0f);  // the flip went on
  fake_clock::step(60);
  scene_animpic_pause_test();
  EXPECT_EQ(pause_flag, 0);
  scene_animpic_update_strip();
  EXPECT_EQ(strip_upload, 1);
  // '#' pauses for 100.
  use_text("#A");
  for (int s = 0; s < 33; s++) scene_animpic_scroll_step();
  EXPECT_EQ(pause_length, 100);
}

TEST_F(AnimPicTest, SpeedControls) {
  use_text("<A>B");
  for (int s = 0; s < 33; s++) scene_animpic_scroll_step();
  EXPECT_EQ(pacing.steps_per_frame, 2);
  EXPECT_EQ(pacing.countdown, 2.0f);
  EXPECT_EQ(pacing.reload, 2.0f);
  glyph_countdown = -32;
  scene_animpic_scroll_step();
  glyph_countdown = -32;
  scene_animpic_scroll_step();
  EXPECT_EQ(pacing.steps_per_frame, 4);
  EXPECT_EQ(pacing.reload, 1.0f);
  // The fixed path makes the steps of a frame; a fast frame one step once the
  // countdown (falling by 10 x speed) is below 0.
  int pos = glyph_countdown;
  scene_animpic_update_strip();
  EXPECT_EQ(glyph_countdown, pos - 4);
  fast_frame = 1;
  frame_speed = 0.05f;
  scene_animpic_update_strip();  // 1.0 - 0.5
  EXPECT_EQ(glyph_countdown, pos - 4);
  scene_animpic_update_strip();  // 0.5 - 0.5 = 0: not below
  scene_animpic_update_strip();
  EXPECT_EQ(glyph_countdown, pos - 5);
}

// '|' runs one full cycle and stops; '[' flips until ']', which restores the
// full height at once. The centre b + a stays 455 throughout.
TEST_F(AnimPicTest, OneShotAndHeldFlips) {
  use_text("|AAAA");
  for (int s = 0; s < 33; s++) scene_animpic_scroll_step();
  ASSERT_EQ(flip_on, 1);
  ASSERT_EQ(flip_once, 1);
  pause_flag = 1;  // the scroller held still
  int states[4] = {0, 0, 0, 0}, frames = 0;
  while (flip_on && frames < 200) {
    scene_animpic_update_strip();
    EXPECT_FLOAT_EQ(flip_a + flip_b, 455.0f);
    states[flip_state == 1 ? 0 : -flip_state]++;
    frames++;
  }
  EXPECT_EQ(flip_on, 0);
  EXPECT_EQ(flip_state, 1);
  EXPECT_GT(states[1], 10);
  EXPECT_GT(states[2], 10);
  EXPECT_GT(states[3], 10);
  EXPECT_FLOAT_EQ(flip_a, 33.0f);
  EXPECT_EQ(frames, 4 * 17);  // 16 steps of 2 each way and a turn, four times
  // At a tenth of the speed the same flip takes ten times the frames.
  use_text("|A");
  for (int s = 0; s < 33; s++) scene_animpic_scroll_step();
  pause_flag = 1;
  frame_speed = 0.1f;
  frames = 0;
  while (flip_on && frames < 2000) scene_animpic_update_strip(), frames++;
  EXPECT_NEAR(frames, 10 * 4 * 16, 12);

  frame_speed = 1.0f;
  use_text("[A]A");
  for (int s = 0; s < 33; s++) scene_animpic_scroll_step();
  pause_flag = 1;
  for (int f = 0; f < 300; f++) scene_animpic_update_strip();
  EXPECT_EQ(flip_on, 1);
  pause_flag = 0;
  glyph_countdown = -32;
  scene_animpic_scroll_step();  // 'A'
  glyph_countdown = -32;
  scene_animpic_scroll_step();  // ']'
  EXPECT_EQ(flip_on, 0);
  pause_flag = 1;
  scene_animpic_update_strip();
  EXPECT_EQ(flip_a, 33.0f);
  EXPECT_EQ(flip_b, 422.0f);
  EXPECT_EQ(flip_state, 1);
}

// Regions 9 down to 0 count down by the speed factor from 0..10; at 0 the next
// sequence entry is shown (its atlas frame copied, index 0 too) unless it is
// the idle value; entries 0..length - 2 are used.
TEST_F(AnimPicTest, RegionFramesIdleAndWrap) {
  static unsigned char seq[REGIONS][470];
  for (int n = 0; n < REGIONS; n++) {
    t.sequences[n] = seq[n];
    for (int i = 0; i < 470; i++) seq[n][i] = (unsigned char)REGION_TABLE[n].idle;
  }
  seq[9][1] = 2;
  scene_animpic_setup(&t);
  picture_upload = 0;
  const Region& r = REGION_TABLE[9];
  scene_animpic_tick_regions();  // region 9 starts at 0: entry 1 shown
  EXPECT_EQ(region_position[9], 1);
  EXPECT_EQ(region_countdown[9], 10.0f);
  EXPECT_EQ(picture_upload, 1);
  EXPECT_FLOAT_EQ(region_countdown[8], 0.0f);
  int wrong = 0;
  const int ox = t.origins[9][2][0], oy = t.origins[9][2][1];
  for (int y = 0; y < r.height; y++)
    for (int x = 0; x < r.width; x++) {
      const unsigned char* want = PICTURE_PALETTE[t.atlas[(oy + y) * 320 + ox + x] & 31];
      const unsigned char* got = rgba_pixel(PICTURE_BUFFER, r.x + x, r.y + y);
      wrong += got[0] != want[0] || got[1] != want[1] || got[2] != want[2] || got[3] != 255;
    }
  EXPECT_EQ(wrong, 0);
  // Idle entries copy nothing.
  picture_upload = 0;
  for (int f = 0; f < 11; f++) scene_animpic_tick_regions();
  EXPECT_EQ(region_position[9], 2);
  EXPECT_EQ(picture_upload, 0);
  // The sequence of length 30 wraps after entry 28.
  region_position[9] = 28;
  region_countdown[9] = 0.0f;
  scene_animpic_tick_regions();
  EXPECT_EQ(region_position[9], 0);
}

}  // namespace
