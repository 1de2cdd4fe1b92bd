// The copper-plasma screen's state: table reading, the plasma modes the
// scroll text switches (mode 6 without distortion), the bars' phases (the
// falling one wrapped, never a negative index), the page builder's dissolve
// wave, holds and path sets, ticks that count once, cells outside the text
// mask, and the start without music.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "plasmatext.h"
#include "scene_common.h"
#include "shell.h"
#include "xm.h"

extern const plasmatext::PlasmatextData plasmatext_remake_142;

using namespace plasmatext;

namespace {

PlasmatextData test_data;

class PlasmatextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test_data = plasmatext_remake_142;
    plasmatext_data = &test_data;
    window_width = 736;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    scene_plasmatext_setup();
  }
  void tick() {
    plasma_tick = 1.0f;
    scene_plasmatext_plasma_tick();
    scene_plasmatext_text_tick();
  }
  int mask_set() {
    int n = 0;
    for (auto& row : text_mask)
      for (unsigned char b : row) n += b;
    return n;
  }
};

TEST_F(PlasmatextTest, PlacedInTheWindowAndInFullScreen) {
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(shake, 0);
  EXPECT_EQ(text_offset_x, 32);
  fullscreen = 1;
  window_width = 640;
  window_height = 480;
  scene_plasmatext_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(shake, 2);
  EXPECT_EQ(text_offset_x, 8);
  fullscreen = 0;
}

// n steps take n + 1 entries; the end mark gives the first entry and the
// position starts again at 1.
TEST_F(PlasmatextTest, ReadingATableByStepsWrapsAtItsEnd) {
  const int table[] = {7, 8, 9, 0};
  int position = 0;
  EXPECT_EQ(scene_plasmatext_read(table, &position, 0), 7);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(scene_plasmatext_read(table, &position, 1), 9);
  EXPECT_EQ(position, 3);
  EXPECT_EQ(scene_plasmatext_read(table, &position, 0), 7);  // the end mark
  EXPECT_EQ(position, 1);
  EXPECT_EQ(scene_plasmatext_table_a(0), 51);
  EXPECT_EQ(scene_plasmatext_table_a(PT_TABLE_A), 0);
  EXPECT_EQ(scene_plasmatext_table_b(0), 500);
  EXPECT_EQ(scene_plasmatext_table_b(PT_TABLE_B), 0);
}

// The text starts with "#", read by the scroller's first step at start: mode
// 0. Each later "#" loads the next mode; the row offsets are cleared, and
// mode 6 keeps them at 0.
TEST_F(PlasmatextTest, HashSignsStepThroughThePlasmaModes) {
  EXPECT_EQ(next_mode, 1);
  EXPECT_EQ(plasma_mode.offset, 1455);
  tick();
  int distorted = 0;
  for (int v : row_offsets) distorted += v != 0;
  EXPECT_GT(distorted, 50);
  static const char text[] = "######X";
  test_data.scroll_text = text;
  test_data.scroll_length = (int)sizeof text;
  scroll_countdown = -33;
  scroll_pos = 0;
  for (int m = 1; m <= 6; m++) {
    int before = scroll_pos;
    while (scroll_pos == before) scene_scroll_step();
  }
  EXPECT_EQ(next_mode, 7);
  EXPECT_EQ(plasma_mode.distort, 0);
  EXPECT_EQ(plasma_mode.s2, 5);
  for (int t = 0; t < 5; t++) tick();
  for (int v : row_offsets) EXPECT_EQ(v, 0);
  // A glyph every 33 steps, two steps a frame.
  int before = scroll_pos, steps = 0;
  while (scroll_pos == before) scene_scroll_step(), steps++;
  EXPECT_EQ(steps, 33);
  EXPECT_EQ(scroll_pacing.steps_per_frame, 2);
}

// The second phase falls by the speed each frame: it is wrapped within the
// 270 colours, so no index is ever negative.
TEST_F(PlasmatextTest, FallingBarPhaseWrapsWithinTheColours) {
  for (float speed : {1.0f, 3.7f, 500.0f}) {
    frame_speed = speed;
    for (int f = 0; f < 400; f++) {
      scene_plasmatext_move_bars();
      ASSERT_GE(bar_phase_2, 0.0f);
      ASSERT_LT(bar_phase_2, 270.0f);
      ASSERT_LT(bar_phase_1, 270.0f);
      for (int i = 0; i < window_width / 2; i += 37) {
        ASSERT_GE(scene_plasmatext_bar_index(bar_phase_2, i), 0);
        ASSERT_LT(scene_plasmatext_bar_index(bar_phase_2, i), 270);
      }
    }
  }
  frame_speed = 1.0f;
  scene_plasmatext_setup();
  scene_plasmatext_move_bars();
  EXPECT_EQ(bar_phase_2, 269.0f);  // one colour back from 0
  EXPECT_EQ(scene_plasmatext_bar_index(bar_phase_2, 1), 0);
}

// Fifteen stages open the wave, then one cell a tick: 14 + 133 ticks build a
// page; the next tick holds it for the slot's time, moves on to the next slot
// and path set; several ticks between two frames count once.
TEST_F(PlasmatextTest, PagesBuildHoldAndMoveOn) {
  path_set[0] = 0, path_set[1] = 1, path_set[2] = 2;  // a whole page, row by row
  for (int t = 0; t < 14; t++) tick();
  EXPECT_EQ(text_stage, 14);
  EXPECT_EQ(text_step, 0);
  for (int t = 0; t < 133; t++) tick();
  EXPECT_EQ(text_step, 133);
  int page = mask_set();
  EXPECT_GT(page, 300);
  tick();
  EXPECT_EQ(text_holding, 1);
  EXPECT_EQ(hold_ticks, 150);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(path_set[0], 3);
  EXPECT_EQ(set_index, 1);
  tick();  // held: nothing changes
  EXPECT_EQ(text_stage, 0);
  fake_ms_clock::now += 2990;
  scene_plasmatext_timers();
  EXPECT_EQ(text_holding, 1);
  fake_ms_clock::now += 20;
  scene_plasmatext_timers();
  EXPECT_EQ(text_holding, 0);
  // The blank slot erases the page with the same wave.
  for (int t = 0; t < 14 + 133; t++) tick();
  EXPECT_EQ(mask_set(), 0);
  // Three ticks' worth between two frames: one step, the value reset.
  plasma_tick = 3.0f;
  scene_plasmatext_text_tick();
  EXPECT_EQ(plasma_tick, 0.0f);
  EXPECT_EQ(text_holding, 1);
  EXPECT_EQ(page_index, 2);
}

// The start's path set reads a position path as rows: cells far below the
// mask are left out (the sanitizer build checks that nothing beyond the
// mask is written), and the page still completes and holds.
TEST_F(PlasmatextTest, CellsOutsideTheMaskAreLeftOut) {
  ASSERT_EQ(path_set[1], 2);
  for (int t = 0; t < 14 + 133 + 1; t++) tick();
  EXPECT_EQ(text_holding, 1);
  EXPECT_EQ(page_index, 1);
}

// "Silent!" starts without music: nothing plays, and nothing is stopped at exit.
TEST_F(PlasmatextTest, SilentStartLeavesTheModuleOff) {
  EXPECT_EQ(plasmatext_title.dialog_silent_start, 1);
  EXPECT_EQ(plasmatext_title.dialog_music_flag, &music_off);
  EXPECT_EQ(music_off, 1);
  EXPECT_EQ(plasmatext_title.music_exit, &scene_plasmatext_exit);
}

TEST_F(PlasmatextTest, FramesAtManySpeedsStayInsideTheBuffers) {
  for (float speed : {0.1f, 3.0f, 57.0f, 1000.0f}) {
    fast_frame = 1;
    frame_speed = speed;
    for (int f = 0; f < 300; f++) {
      fake_ms_clock::now += 17;
      scene_plasmatext_timers();
      scene_plasmatext_move_bars();
      scene_plasmatext_plasma_tick();
      for (int k = 1; k < PT_ROWS; k++) scene_plasmatext_plasma_colour(plasma_base, k);
      scene_scroll_advance(scroll_pacing);
      scene_plasmatext_text_tick();
    }
  }
  fast_frame = 0;
}

}  // namespace
