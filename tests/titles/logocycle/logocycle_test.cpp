// The logo machine (alpha by 0.01 a frame, the ground by 3 a tick toward the
// logo's colour (one tick past it, then the colour) and back, one tick below
// 0 before it is set to 0, the logos
// in turn, the module once the first logo is in), the scroller (a glyph every
// 9 steps, the gradient index by row and block), the bob chain (one table
// entry a tick, neighbours two apart, the wraps) and the typer (the cell of
// the rounded position, the page's end, cells skipped at high speed).
#include <gtest/gtest.h>

#include <cstring>

#include "logocycle.h"
#include "xm.h"

extern const logocycle::LogoCycleTitle logocycle_remake_160;

namespace logocycle {
namespace {

class LogoCycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_logocycle_reset(&logocycle_remake_160);
  }
  void TearDown() override { xm_stop_at_exit(); }
};

TEST_F(LogoCycleTest, TheFirstFadeInStartsTheRest) {
  int frames = 0;
  while (machine.fade_in && frames < 500) {
    scene_logocycle_update_machine();
    frames++;
  }
  EXPECT_GE(frames, 100);
  EXPECT_LE(frames, 101);
  EXPECT_EQ(machine.stage, 2);
  EXPECT_EQ(module_started, 1);
  EXPECT_TRUE(machine.hold);
  EXPECT_EQ(machine.logo_alpha, 1.0f);
}

TEST_F(LogoCycleTest, TheGroundFollowsTheLogoByTicks) {
  machine.logo_index = 2;  // target green 17, blue 34
  int greens[8];
  for (int t = 0; t < 8; t++) {
    machine.background_ticks = 1.0f;
    scene_logocycle_update_machine();
    greens[t] = machine.green;
  }
  EXPECT_EQ(greens[0], 3);
  EXPECT_EQ(greens[4], 15);
  EXPECT_EQ(greens[5], 18) << "15 is below the target: + 3";
  EXPECT_EQ(greens[6], 17) << "not below: the target";
  EXPECT_EQ(greens[7], 17);
  machine.fade_in = 0;
  machine.fade_out = 1;
  machine.logo_alpha = 1.0f;
  int seen_negative = 0;
  for (int t = 0; t < 12; t++) {
    machine.background_ticks = 1.0f;
    scene_logocycle_update_machine();
    seen_negative += machine.green < 0;
  }
  EXPECT_EQ(seen_negative, 1) << "17 - 6 x 3 = -1 for one tick";
  EXPECT_EQ(machine.green, 0);
  // Without ticks the ground keeps its colour; the alpha falls by frame.
  machine.fade_out = 1;
  machine.fade_in = 0;
  machine.logo_alpha = 0.5f;
  machine.green = 9;
  for (int f = 0; f < 60; f++) scene_logocycle_update_machine();
  EXPECT_EQ(machine.green, 9);
  EXPECT_EQ(machine.logo_index, 0) << "after logo 2 comes logo 0";
  EXPECT_TRUE(machine.fade_in);
}

TEST_F(LogoCycleTest, ScrollerGlyphsAndGradient) {
  int puts = 0, last = scroll_pos;
  for (int s = 1; s <= 90; s++) {
    scene_logocycle_scroll_step();
    if (scroll_pos != last) {
      EXPECT_EQ(s % 9, 0);
      puts++, last = scroll_pos;
    }
  }
  EXPECT_EQ(puts, 10);
  for (int s = 0; s < 200; s++) scene_logocycle_scroll_step();
  int checked = 0;
  for (int r = 0; r < 16; r++)
    for (int c = 0; c < 328; c++) {
      const unsigned char* p = rgba_pixel(main_buffer, c, r);
      if (!p[3]) continue;
      int i = (8 - r > 0 ? 8 - r : 0) + c / 8;
      if (i > 44) i = 44;
      ASSERT_EQ(memcmp(p, gradient_rgb[i], 3), 0) << r << "," << c;
      checked++;
    }
  EXPECT_GT(checked, 500);
}

TEST_F(LogoCycleTest, TheChainAdvancesOneEntryATick) {
  const int* xs = logocycle_remake_160.x_table;
  scene_logocycle_feed_bobs();
  EXPECT_EQ(bob_x[7], xs[0]);
  EXPECT_EQ(bob_x[6], xs[2]);
  EXPECT_EQ(bob_x[0], xs[14]);
  EXPECT_EQ(x_index, 1);
  EXPECT_EQ(y_index, 1);
  scene_logocycle_feed_bobs();
  EXPECT_EQ(bob_x[7], xs[1]);
  EXPECT_EQ(bob_x[0], xs[15]);
  x_index = 440;
  scene_logocycle_feed_bobs();
  EXPECT_EQ(bob_x[0], xs[92 + 2]) << "past 451 the x index goes on from 92";
  EXPECT_EQ(bob_x[1], xs[92]);
  EXPECT_EQ(x_index, 95 - 14) << "then back by 14";
}

TEST_F(LogoCycleTest, TheTyperWritesTheCellOfItsPosition) {
  int cells = 0;
  for (int f = 0; f < 4; f++) scene_logocycle_type(nullptr);  // positions 0 .. 0.45
  EXPECT_EQ(typer_grid[0][0], 'R' - 32);
  EXPECT_EQ(typer_grid[0][1], 0) << "0.15 a frame: 0.45 still rounds to 0";
  scene_logocycle_type(nullptr);  // 0.6 rounds to 1
  EXPECT_EQ(typer_grid[0][1], 'E' - 32);
  for (int f = 0; f < 3000; f++) scene_logocycle_type(nullptr);
  EXPECT_EQ(typer_page, 1);
  for (auto& row : typer_grid)
    for (unsigned char g : row) cells += g != 0;
  EXPECT_GT(cells, 100) << "the grid is not cleared at a new page";
  // Above about 6.7 a frame cells are skipped and keep the page before.
  memset(typer_grid, 0, sizeof typer_grid);
  typing_position = 0.0f;
  frame_speed = 50.0f;
  for (int f = 0; f < 60; f++) scene_logocycle_type(nullptr);
  int written = 0;
  for (int c = 0; c < 35; c++) written += typer_grid[0][c] != 0;
  EXPECT_LT(written, 10);
}

}  // namespace
}  // namespace logocycle
