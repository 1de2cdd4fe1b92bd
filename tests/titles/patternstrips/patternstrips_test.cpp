// The pattern strips: offsets and speeds from the ramp, the wrap of a turn,
// the rotation of the speeds, the two pattern layouts, and the pages' fade,
// 5 s hold and turn to the next.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "patternstrips.h"

extern const patternstrips::PatternStripsTitle patternstrips_remake_381;
extern const patternstrips::PatternStripsTitle patternstrips_remake_395;

namespace patternstrips {
namespace {

// The clock is faked and the frame speed fixed at 1, so the frame counts below are exact. Each
// test starts on remake-381; a test of the other title resets again itself.
struct Strips : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    frame_speed = 1.0f;
    scene_patternstrips_reset(&patternstrips_remake_381);
  }
};

TEST_F(Strips, OffsetsWrapAndSpeedsRotate) {
  for (int j = 0; j < STRIPS; j++) {
    EXPECT_EQ(strip_speeds[j], SPEED_RAMP[j]);
    // A reset copies the ramp into both speed and offset, so a strip with speed 0 also starts at
    // offset 0.
    EXPECT_EQ(strip_offsets[j], (float)SPEED_RAMP[j]);
  }
  for (int k = 0; k < 200; k++) {
    scene_strips_move();
    for (float o : strip_offsets) {
      EXPECT_GE(o, 0.0f);
      // The limit applies to the rounded offset: 93.7 would already fail.
      EXPECT_LT(scene_round(o), 94);
    }
  }
  // Speed 0 stands still until the rotation brings another speed.
  scene_patternstrips_reset(&patternstrips_remake_381);
  scene_strips_move();
  EXPECT_EQ(strip_offsets[0], 0.0f);
  int before[STRIPS];
  std::memcpy(before, strip_speeds, sizeof before);
  int frames = 0;
  while (std::memcmp(before, strip_speeds, sizeof before) == 0 && frames < 10) scene_speed_rotation(), frames++;
  EXPECT_EQ(frames, 4) << "three frames of countdown, then the rotation";
  // The speeds move one strip down the list, and the last strip takes the first one's through the
  // modulo.
  for (int j = 0; j < STRIPS; j++) EXPECT_EQ(strip_speeds[j], before[(j + 1) % STRIPS]);
}

TEST_F(Strips, PatternLayouts) {
  scene_build_pattern();
  // Tests the alpha byte; w is the row stride in pixels, so (2, 1) at stride 46 reads byte 4 * 48
  // + 3 = 195.
  auto lit = [](int x, int y, int w) { return pattern_pixels[4 * (y * w + x) + 3] == 255; };
  const unsigned char* pat = patternstrips_remake_381.pattern;
  for (int y = 0; y < STRIP_ROWS; y++)
    for (int x = 0; x < PATTERN_WIDTH; x++) EXPECT_EQ(lit(x, y, 46), pat[y * 46 + x] == '1');
  // The layout follows the title set by the reset, so the reset must precede the build. pat still
  // points at remake-381's pattern, which both titles must therefore match.
  scene_patternstrips_reset(&patternstrips_remake_395);
  scene_build_pattern();
  for (int c = 0; c < 9; c++)
    for (int y = 0; y < STRIP_ROWS; y++) {
      // Copies start every 47 columns: the last, c = 8, covers 376 to 421 of the 424.
      for (int x = 0; x < PATTERN_WIDTH; x++) EXPECT_EQ(lit(47 * c + x, y, 424), pat[y * 46 + x] == '1') << c;
      if (c < 8) { EXPECT_FALSE(lit(47 * c + 46, y, 424)) << "a clear column between the copies"; }
    }
}

TEST_F(Strips, PagesFadeInHoldFiveSecondsFadeOut) {
  scene_print_page();
  int frames = 0;
  while (fading_in && frames < 1000) fake_clock::step(60), scene_hold_step(), scene_text_fade(), frames++;
  EXPECT_NEAR(frames, 100, 1);
  EXPECT_EQ(holding, 1);
  int held = 0;
  while (!fading_out && held < 1000) fake_clock::step(60), scene_hold_step(), scene_text_fade(), held++;
  // 5 s at 60 steps a second is 300 frames, with up to two more allowed for the change of state.
  EXPECT_GE(held, 300);
  EXPECT_LE(held, 302);
  for (int k = 0; k < 4 * 400 && page_index != 0; k++) fake_clock::step(60), scene_hold_step(), scene_text_fade();
  int turns = 0, last = page_index;
  for (int k = 0; k < 4 * 600; k++) {
    fake_clock::step(60);
    scene_hold_step();
    scene_text_fade();
    if (page_index != last) {
      EXPECT_EQ(page_index, (last + 1) % PAGES);
      last = page_index;
      turns++;
    }
  }
  // Four turns in 2400 frames allow each page 600 on average for fade-in, hold and fade-out.
  EXPECT_GE(turns, 4) << "the four pages cycle";
}

}  // namespace
}  // namespace patternstrips
