// The sine sprites' scene state: the tables of both screen modes, the start
// phases and a move, moves at most once a frame and once a tick (60 or 85 a
// second at any frame rate), the space's glyph 59 and a character outside the
// charset leaving a blank cell, a glyph every 16 steps with the text's wrap,
// and the strip's bounce.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "sinesprites.h"

extern const sinesprites::SineSpritesTitle sinesprites_remake_446;

namespace sinesprites {
namespace {

struct Sprites : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    window_width = 640;
    window_height = 512;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_sinesprites_reset(&sinesprites_remake_446);
    scene_sprites_build();
  }
  void TearDown() override {
    fast_frame = 0;
    frame_speed = 1.0f;
    fullscreen = 0;
  }
};

TEST_F(Sprites, TablesOfBothModes) {
  EXPECT_EQ(wave[0], 0);
  EXPECT_EQ(wave[89], 100);
  EXPECT_EQ(wave[267], -100);
  EXPECT_EQ(table_x[89], 266);
  EXPECT_EQ(table_y[267], 0);
  fullscreen = 1;
  window_height = 600;
  scene_sprites_build();
  EXPECT_EQ(table_x[89], 306);
  EXPECT_EQ(table_y[89], 252);
  EXPECT_EQ(wave[89], 240) << "d rescaled to 120 d / 100 + 120";
  EXPECT_EQ(wave[267], 0);
}

TEST_F(Sprites, StartPhasesAndAMove) {
  EXPECT_EQ(sprites[5].a, 110);
  EXPECT_EQ(sprites[6].a, 430);
  EXPECT_EQ(sprites[10].b, 160);
  sprites[0] = Sprite{2, 4, 3, 0, 0};
  scene_sprites_move();
  EXPECT_EQ(sprites[0].a, 710);
  EXPECT_EQ(sprites[0].b, 710);
  EXPECT_EQ(sprites[0].c, 709);
  EXPECT_EQ(sprites[0].x, 2 * ((table_x[354] + table_x[355]) / 2 + 10));
  EXPECT_EQ(sprites[0].y, 2 * table_y[355]);
}

// Moves a second at `fps` frames a second: the loop's tick check, then the draw's move.
int moves_in_a_second(int fps, int fast) {
  fast_frame = fast;
  int moves = 0;
  for (int f = 0; f < fps; f++) {
    fake_clock::step(fps);
    fast_frame = fast;
    scene_sinesprites_loop_step();
    int before = sprites[0].a;
    if (fast) state.rate = 60;
    if (!state.tick) {
      scene_sprites_move();
      shell_timer_start(tick_timer);
      state.tick = 1;
    }
    moves += sprites[0].a != before;
  }
  return moves;
}

TEST_F(Sprites, MovesKeepTheTicksPaceAtAnyFrameRate) {
  EXPECT_EQ(moves_in_a_second(60, 0), 60) << "once a frame at 60 (the tick of 85 is shorter)";
  // At 600 frames a second a tick ends on the first frame past 1/60 s (the
  // 11th) or past 1/85 s (the 8th): a fixed pace, whatever the frame rate.
  int fast = moves_in_a_second(600, 1);
  EXPECT_GE(fast, 54);
  EXPECT_LE(fast, 55);
  state.tick = 0;
  state.rate = 85;
  EXPECT_EQ(moves_in_a_second(600, 0), 75);
  state.tick = 0;
  state.rate = 85;
  int slow = moves_in_a_second(20, 0);
  EXPECT_EQ(slow, 20) << "at most one move a frame";
}

TEST_F(Sprites, SpaceTakesTheLastCellAndUnknownCharactersABlankOne) {
  EXPECT_EQ(scene_sinesprites_glyph(' '), 59);
  EXPECT_EQ(scene_sinesprites_glyph('A'), 0);
  EXPECT_EQ(scene_sinesprites_glyph('\\'), 49);
  EXPECT_EQ(scene_sinesprites_glyph('a'), -1);
  std::memset(strip, 7, sizeof strip);
  scene_scroll_put_glyph(-1);
  for (int row = 0; row < STRIP_ROWS; row++)
    for (int c = STRIP_SHOWN; c < STRIP_WIDTH; c++) ASSERT_EQ(strip[row * STRIP_WIDTH + c], 0);
  EXPECT_EQ(strip[STRIP_SHOWN - 1], 7) << "only the entry columns";
  scene_scroll_put_glyph(0);  // 'A'
  int set = 0;
  for (int row = 0; row < STRIP_ROWS; row++)
    for (int c = STRIP_SHOWN; c < STRIP_WIDTH; c++) set += strip[row * STRIP_WIDTH + c] != 0;
  EXPECT_GT(set, 30);
}

TEST_F(Sprites, GlyphEverySixteenStepsAndTheTextWraps) {
  SineSpritesTitle t = sinesprites_remake_446;
  t.scroll_text = "AB?";
  t.scroll_length = 3;
  scene_sinesprites_reset(&t);
  std::vector<int> entered;
  for (int step = 1; step <= 60; step++) {
    int before = state.text_position;
    scene_scroll_step();
    if (state.text_position != before) entered.push_back(step);
  }
  EXPECT_EQ(entered, (std::vector<int>{17, 33, 49}));
  EXPECT_EQ(state.text_position, 1) << "A, B, A: the last byte never shows";
  // The strip is opaque: every shown pixel alpha 255, black where no glyph is set.
  const unsigned char* p = strip_pixels;
  for (int x = 0; x < STRIP_SHOWN; x++) ASSERT_EQ(p[4 * x + 3], 255);
}

TEST_F(Sprites, StripBouncesOnTheWave) {
  scene_scroll_advance();
  EXPECT_EQ(state.phase, PHASES - 2.0f);
  EXPECT_EQ(state.offset, 2 * (wave[355] + 120));
  state.phase = 180;  // index 89
  scene_scroll_advance();
  EXPECT_EQ(state.offset, 2 * (wave[89] + 120));
  EXPECT_EQ(state.offset, 440);
  // The timed form moves the phase only while the tick flag is clear.
  fast_frame = 1;
  frame_speed = 0.5f;
  state.tick = 1;
  float phase = state.phase;
  scene_scroll_advance();
  EXPECT_EQ(state.phase, phase);
  EXPECT_EQ(state.rate, 60);
  state.tick = 0;
  scene_scroll_advance();
  EXPECT_EQ(state.phase, phase - 2);
}

}  // namespace
}  // namespace sinesprites
