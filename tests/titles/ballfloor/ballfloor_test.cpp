// The ball floor's scene state on remake-218's data: the picture and text
// lines in their rows, the formation drawn from the path tables into the
// cleared layer and clipped to it, the 225-frame course with every table
// index inside its table at any speed, and the text lines faded in, held 2 s,
// faded out and cycled through all twelve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ballfloor.h"
#include "fake_clock.h"

// Checks the scene's namespace-level state directly, with no window: a fixture resets that state
// on one title's data, the tests step the scene, then read the pixel buffer, the phases and the
// text flags. Expected pixels are worked out again from the title's own tables and palettes, so no
// reference images are kept. The ball layer sits above the picture in one shared buffer, which is
// why clipping at the layer's edge is tested. Text timing runs on a fake clock, advanced before
// the scene is asked whether a hold is over.
extern const ballfloor::BallFloorTitle ballfloor_remake_218;

namespace ballfloor {
namespace {

class BallFloorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    scene_ballfloor_reset(&ballfloor_remake_218);
  }
  static const unsigned char* at(int x, int y) { return rgba_pixel(BUFFER, x, y); }
  static int table(const unsigned char* t, int entries, int i) { return scene_ballfloor_table(t, entries, i); }
  // One 60th of a second of text time; the clock moves first, so the hold check already sees the
  // new time.
  static void frame() {
    fake_clock::step(60);
    scene_ballfloor_hold();
    scene_ballfloor_text_step();
  }
  // Runs at least one frame before asking, so a flag that is already set counts as 1. The -1 after
  // 5000 frames keeps a flag that never comes from hanging the test. The conditions are
  // capture-free lambdas, which convert to plain function pointers.
  static int frames_until(int (*done)()) {
    for (int f = 1; f <= 5000; f++) {
      frame();
      if (done()) return f;
    }
    return -1;
  }
};

TEST_F(BallFloorTest, PictureAndTextLinesInTheirRows) {
  const BallFloorTitle& t = ballfloor_remake_218;
  int wrong = 0, text = 0;
  for (int y = 0; y < PICTURE_H; y++)
    for (int x = 0; x < BUFFER_W; x++) {
      const int v = t.picture[y * BUFFER_W + x];
      const unsigned char* px = at(x, PICTURE_TOP + y);
      // Index 0 means transparent, so only alpha is checked there; any other index must be its
      // palette colour at full alpha.
      wrong += v ? std::memcmp(px, t.palette + 3 * v, 3) != 0 || px[3] != 255 : px[3] != 0;
    }
  for (int y = 0; y < TEXT_H; y++)
    for (int x = 0; x < TEXT_W; x++) {
      const int v = t.text[y * TEXT_W + x];
      const unsigned char* px = at(TEXT_X + x, TEXT_TOP + y);
      wrong += v ? std::memcmp(px, t.palette + 3 * v, 3) != 0 || px[3] != 255 : px[3] != 0;
      text += v != 0;
      if (v) { EXPECT_GE(v, 8) << "the text's colours from 8 on"; }
    }
  EXPECT_EQ(wrong, 0);
  // Every one of the twelve lines has letters, inside its own 7 rows.
  for (int l = 0; l < LINES; l++) {
    int lit = 0;
    for (int y = 0; y < LINE_ROWS; y++)
      for (int x = 0; x < TEXT_W; x++) lit += t.text[(LINE_ROWS * l + y) * TEXT_W + x] != 0;
    EXPECT_GT(lit, 40) << "line " << l;
  }
  EXPECT_GT(text, 1000);
}

TEST_F(BallFloorTest, TheFormationFromThePathTablesClippedToTheLayer) {
  const BallFloorTitle& t = ballfloor_remake_218;
  // Filled with a non-zero pattern so that pixels the step fails to clear show up as wrong.
  std::memset(buffer_pixels, 0x55, (size_t)BUFFER_W * LAYER_H * 4);
  // Fractions are cut off, giving entries 123 and 321. The expected image uses these starting
  // values, so the step must draw before it advances the phases.
  phase1 = 123.7f;
  phase2 = 321.2f;
  scene_ballfloor_step();
  EXPECT_EQ(layer_upload, 1);
  const int gx = table(t.group_x, GROUP_X_ENTRIES, 123) - 160, base = table(t.group_y, GROUP_Y_ENTRIES, 321) - 130;
  unsigned char expected[BUFFER_W * LAYER_H] = {};
  for (int b = 0; b < BALLS; b++) {
    // The first number of a formation pair is a lead along the x path, added to the index 123, not
    // a distance in pixels; the second is a plain row offset.
    const int x = table(t.ball_x, BALL_X_ENTRIES, 123 + table(t.formation, 66, 2 * b)) + gx;
    const int y = base + table(t.formation, 66, 2 * b + 1);
    for (int r = 0; r < BALL_H; r++)
      for (int c = 0; c < BALL_W; c++)
        if (t.ball[r * BALL_W + c] && x + c >= 0 && x + c < BUFFER_W && y + r >= 0 && y + r < LAYER_H)
          expected[(y + r) * BUFFER_W + x + c] = t.ball[r * BALL_W + c];
  }
  int wrong = 0, lit = 0;
  for (int i = 0; i < BUFFER_W * LAYER_H; i++) {
    const unsigned char* px = buffer_pixels + 4 * i;
    if (expected[i]) {
      lit++;
      wrong += std::memcmp(px, t.ball_palette + 3 * expected[i], 3) != 0 || px[3] != 255;
    } else {
      wrong += px[3] != 0 || px[0] != 0;
    }
  }
  EXPECT_EQ(wrong, 0) << "the balls, and the rest of the layer cleared";
  EXPECT_GT(lit, 20 * 50);
  // A ball put across the layer's edges leaves the picture's rows below alone.
  unsigned char below[BUFFER_W * 4];
  std::memcpy(below, at(0, PICTURE_TOP), sizeof below);
  // Crosses the left and bottom edges: ball column 5, row 3 lands on (0, LAYER_H - 1), the pixel
  // checked below to show that a clipped ball is still drawn.
  scene_ballfloor_put_ball(-5, LAYER_H - 4);
  scene_ballfloor_put_ball(BUFFER_W - 4, -3);
  EXPECT_EQ(std::memcmp(below, at(0, PICTURE_TOP), sizeof below), 0);
  EXPECT_EQ(at(0, LAYER_H - 1)[3], 255);
}

TEST_F(BallFloorTest, TheCourseRepeatsAndStaysInsideTheTables) {
  int period = 0;
  for (int f = 1; f <= 400 && !period; f++) {
    scene_ballfloor_step();
    // Exact comparison works because the restart assigns zero. At 0.8 a frame, passing 180 takes
    // about 225 frames, and float rounding can shift that by one.
    if (phase0 == 0.0f) period = f;
  }
  EXPECT_NEAR(period, 225, 1);
  for (float speed : {1.0f, 0.1f, 3.0f, 7.3f}) {
    scene_ballfloor_reset(&ballfloor_remake_218);
    frame_speed = speed;
    float most1 = 0.0f, most2 = 0.0f;
    for (int f = 0; f < 3000; f++) {
      // Sampled before the step, since those are the values it draws with. The phases advance in
      // the ratio 1:2:3 and restart together once the first passes 180, so the indexes peak near
      // 360 and 540.
      most1 = std::max(most1, phase1);
      most2 = std::max(most2, phase2);
      scene_ballfloor_step();
    }
    EXPECT_LT((int)most2, GROUP_Y_ENTRIES) << speed;
    EXPECT_LT((int)most1, GROUP_X_ENTRIES) << speed;
    // The x path is read furthest ahead by the ball with the largest lead, so each lead is added
    // to the highest phase.
    for (int b = 0; b < BALLS; b++)
      EXPECT_LT((int)most1 + table(ballfloor_remake_218.formation, 66, 2 * b), BALL_X_ENTRIES) << speed;
  }
  // The speed is a global that outlives the fixture, so it is put back for tests that run later in
  // the same process.
  frame_speed = 1.0f;
}

TEST_F(BallFloorTest, TextLinesFadeHoldTwoSecondsAndCycle) {
  scene_ballfloor_start_timer();
  EXPECT_EQ(fade_in, 1);
  const int in = frames_until([] { return hold; });
  EXPECT_NEAR(in, 101, 1) << "0.01 a frame";
  const int held = frames_until([] { return fade_out; });
  // 120 frames make exactly 2 s, and the hold must exceed that, hence 121.
  EXPECT_NEAR(held, 121, 1) << "more than 2 s";
  const int out = frames_until([] { return fade_in; });
  EXPECT_NEAR(out, 101, 1);
  EXPECT_EQ(line, 1);
  EXPECT_EQ(text_alpha, 0.0f);
  for (int l = 2; l <= LINES; l++) {
    frames_until([] { return fade_out; });
    frames_until([] { return fade_in; });
    EXPECT_EQ(line, l % LINES);
  }
  EXPECT_EQ(line, 0) << "after line 11, line 0";
}

}  // namespace
}  // namespace ballfloor
