// The flying cube scene's state: the path on the ticks and the freeze, the
// cube's turn and its faces inside the 400 x 256 cube area, the scroller's
// glyph spacing, pause marks and text restart, the bounce and its wrap, and
// the tag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "flycube.h"
#include "scene_lookup.h"

extern const flycube::FlycubeData flycube_remake_112;
extern const flycube::FlycubeData flycube_remake_135;
extern const flycube::FlycubeData flycube_remake_163;

using namespace flycube;

namespace {

const unsigned char* px(int x, int y) { return rgba_pixel(FLYCUBE_BUFFER, x, y); }
int opaque(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += px(x, y)[3] != 0;
  return n;
}

class FlycubeTest : public ::testing::TestWithParam<const FlycubeData*> {
 protected:
  void SetUp() override {
    flycube_data = GetParam();
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_flycube_setup();
  }
  // Scroller steps until the next glyph goes in; returns the steps taken.
  int steps_to_next_glyph() {
    int from = text_position, n = 0;
    while (text_position == from && n < 1000) scene_cube_scroll_step(), n++;
    return n;
  }
};

TEST_P(FlycubeTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, -40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(y_position, 128.0f);
  window_width = 800;
  window_height = 600;
  fullscreen = 1;
  scene_flycube_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 44);
  EXPECT_EQ(y_position, 150.0f);
}

TEST_P(FlycubeTest, ThePathMovesOnTicksOnlyAndStandsStillWhileFrozen) {
  scene_cube_draw_object();
  // Index 0 of the sine is 0: depth 2658, the eye at 0.4 of it, the path's centre.
  EXPECT_EQ(cube_depth, 2658.0f);
  EXPECT_NEAR(eye_distance, 1063.2f, 1e-3f);
  EXPECT_EQ(x_position, 200.0f);
  EXPECT_EQ(y_position, 128.0f);
  EXPECT_EQ(flycube_cube.angles[0], 65.5f);
  // No tick: the indices stay. A tick: they fall by 7, 9 and 6, and below 0
  // they wrap to 1017, 1015 and 1018.
  scene_cube_draw_object();
  EXPECT_EQ(sine_index[0], 0.0f);
  tick_flag = 1;
  scene_cube_draw_object();
  EXPECT_EQ(tick_flag, 0);
  EXPECT_EQ(sine_index[0], 1017.0f);
  EXPECT_EQ(sine_index[1], 1015.0f);
  EXPECT_EQ(sine_index[2], 1018.0f);
  tick_flag = 1;
  scene_cube_draw_object();
  EXPECT_EQ(sine_index[0], 1010.0f);
  EXPECT_EQ(sine_index[1], 1006.0f);
  EXPECT_EQ(sine_index[2], 1012.0f);
  int t1 = scene_cube_sine(1010.0f), t2 = scene_cube_sine(1006.0f), t3 = scene_cube_sine(1012.0f);
  EXPECT_LT(t1, 0);  // the words past 0x7FFF are negative
  EXPECT_EQ(cube_depth, (float)((t1 >> 4) + 2658));
  EXPECT_EQ(x_position, (float)((int)((float)(t2 >> 8) * (cube_depth - 600.0f)) / 5000 + 200));
  EXPECT_EQ(y_position, (float)((int)((float)(t3 >> 8) * (cube_depth - 600.0f)) / 5000 + 128));
  // Frozen: a tick changes nothing of the path, the cube still turns.
  float x = x_position, a = flycube_cube.angles[1];
  freeze_flag = 1;
  tick_flag = 1;
  scene_cube_draw_object();
  EXPECT_EQ(sine_index[0], 1010.0f);
  EXPECT_EQ(tick_flag, 1);
  EXPECT_EQ(x_position, x);
  EXPECT_EQ(flycube_cube.angles[1], a + 1.5f);
}

TEST_P(FlycubeTest, TheCubeStaysInsideItsFourHundredColumnsAndTwoHundredFiftySixRows) {
  int drawn = 0;
  for (int f = 0; f < 1200; f++) {
    tick_flag = 1;
    rgba_clear_rect(FLYCUBE_BUFFER, 0, 0, 512, FLYCUBE_CUBE_ROWS);
    scene_cube_draw_object();
    ASSERT_EQ(opaque(400, 0, 512, 256), 0) << f;
    drawn += opaque(0, 0, 400, 256) > 0;
  }
  EXPECT_EQ(drawn, 1200);
  // The faces take their group's shade by their light.
  const unsigned char* c = px((int)x_position, (int)y_position);
  bool in_palette = false;
  for (int i = 0; i < 48; i++)
    in_palette |= c[0] == GetParam()->palette[i][0] && c[1] == GetParam()->palette[i][1] && c[2] == GetParam()->palette[i][2];
  EXPECT_TRUE(in_palette);
  // The tag row is left alone.
  EXPECT_GT(opaque(344, 256, 360, 264), 10);
}

TEST_P(FlycubeTest, TheTagSitsAtColumnThreeHundredFortyFourOfTheTagRow) {
  for (int y = 256; y < 264; y++)
    for (int x = 0; x < 512; x++) {
      const unsigned char* p = px(x, y);
      if (x < 344 || x >= 360) {
        ASSERT_EQ(p[3], 0) << x << "," << y;
      } else if (p[3]) {
        ASSERT_TRUE(p[0] == 136 && p[1] == 136 && p[2] == 255) << x << "," << y;
      }
    }
  EXPECT_GT(opaque(344, 256, 360, 264), 10);
}

TEST_P(FlycubeTest, GlyphsComeEveryThirtyThreeStepsAndTwoSoonerAfterTheNarrowSigns) {
  const std::string text = GetParam()->scroll_text;
  EXPECT_EQ(steps_to_next_glyph(), 33);
  EXPECT_EQ(steps_to_next_glyph(), 33);
  // Run to the first "]": the glyph after it follows in 31 steps.
  int guard = 0;
  while (text[text_position] != ']' && guard++ < 2000) {
    if (pause_flag) pause_flag = 0;
    steps_to_next_glyph();
  }
  ASSERT_EQ(text[text_position], ']');
  steps_to_next_glyph();
  EXPECT_EQ(spacing_adjust, 2);
  EXPECT_EQ(steps_to_next_glyph(), 31);
  EXPECT_EQ(spacing_adjust, 0);
}

TEST_P(FlycubeTest, PauseMarksStopTheScrollerForTheirTicksAndAreNotShown) {
  const std::string text = GetParam()->scroll_text;
  for (char mark : {'a', 'b'}) {
    size_t at = text.find(mark);
    ASSERT_NE(at, std::string::npos);
    text_position = (int)at;
    step_counter = -32;
    memset(scroll_bytes, 0, sizeof scroll_bytes);
    scene_cube_scroll_step();
    EXPECT_EQ(pause_flag, 1) << mark;
    EXPECT_EQ(pause_length, mark == 'a' ? 60 : 120);
    EXPECT_EQ(text_position, (int)at + 1);
    // Nothing went into the strip and nothing moves while paused.
    int set = 0;
    for (auto& row : scroll_bytes)
      for (unsigned char b : row) set += b != 0;
    EXPECT_EQ(set, 0) << mark;
    scroll_bytes[10][100] = 1;
    for (int s = 0; s < 50; s++) scene_cube_scroll_step();
    EXPECT_EQ(scroll_bytes[10][100], 1);
    EXPECT_EQ(step_counter, 0);
    // The main loop ends the pause after pause length x 0.02 s.
    fake_clock::install(1);
    scene_cube_start_timers();
    int frames = 0;
    while (pause_flag && frames < 1000) {
      fake_clock::step(60);
      scene_cube_timers();
      frames++;
    }
    EXPECT_NEAR(frames, mark == 'a' ? 72 : 144, 1) << mark;  // 1.2 s or 2.4 s at 60 frames a second
    scene_cube_scroll_step();
    EXPECT_EQ(scroll_bytes[10][99], 1);
  }
}

TEST_P(FlycubeTest, TheTextRestartsAtItsLengthLessOne) {
  const FlycubeData* d = GetParam();
  text_position = d->scroll_length - 2;
  step_counter = -32;
  scene_cube_scroll_step();
  EXPECT_EQ(text_position, 0);
}

TEST_P(FlycubeTest, CharactersOutsideTheCharsetDrawNothing) {
  scene_cube_put_glyph(400, -1);
  scene_cube_put_glyph(400, 41);
  int set = 0;
  for (auto& row : scroll_bytes)
    for (unsigned char b : row) set += b != 0;
  EXPECT_EQ(set, 0);
  // A glyph is copied to columns 400 to 431, 432 never written.
  scene_cube_put_glyph(400, 'W' - 'A');
  set = 0;
  for (auto& row : scroll_bytes) {
    EXPECT_EQ(row[432], 0);
    for (int x = 400; x < 432; x++) set += row[x] != 0;
  }
  EXPECT_GT(set, 100);
}

TEST_P(FlycubeTest, TheBounceFallsEightAFrameWrapsToTenSixteenAndStaysInItsRows) {
  scene_cube_bounce();
  EXPECT_EQ(bounce_index, 1016.0f);  // 0 - 8 rounds below 0
  scene_cube_bounce();
  EXPECT_EQ(bounce_index, 1008.0f);
  int low = 1000, high = -1000;
  for (int f = 0; f < 300; f++) {
    scene_cube_bounce();
    low = std::min(low, scroller_y), high = std::max(high, scroller_y);
  }
  EXPECT_GE(low, 36);
  EXPECT_LE(high, 163);
  EXPECT_LT(low, 45);
  EXPECT_GT(high, 155);
  // Two steps a frame at the display's rate render the strip into rows 264 to 313.
  EXPECT_GT(opaque(0, 264, 400, 314), 500);
  EXPECT_EQ(opaque(400, 264, 512, 314), 0);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Members, FlycubeTest, ::testing::Values(&flycube_remake_112, &flycube_remake_135, &flycube_remake_163));
