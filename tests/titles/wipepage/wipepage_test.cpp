// The wiped-page scene's state: the tint sequence and the step wait, the wipe
// that pushes each glyph's left columns to the right of its cell, the fade-out
// by the frame time, a second exit request, the two-page requests and the
// step timer of the main loop, on the titles' data.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "wipepage.h"

extern const wipepage::WipePageData wipepage_remake_467;
extern const wipepage::WipePageData wipepage_remake_470;

using namespace wipepage;

namespace {

void start(const WipePageData* d) {
  fullscreen = 0;
  window_width = 720;
  window_height = 576;
  display_pending = 0;
  scene_wipepage_reset(d);
}

// Steps until the step wait has been cleared `n` times.
void steps(int n) {
  for (int i = 0; i < n; i++) {
    scene_wipepage_step();
    wipepage_state.step_wait = 0;
  }
}

TEST(WipePage, TintRunsThroughSevenColoursThenTheFinalTint) {
  start(&wipepage_remake_467);
  for (int k = 0; k < 7; k++) {
    scene_wipepage_step();
    EXPECT_EQ(memcmp(wipepage_state.tint_colour, tint_sequence[k], 3), 0) << k;
    EXPECT_EQ(wipepage_state.step_wait, 1);
    scene_wipepage_step();  // waiting: nothing changes
    EXPECT_EQ(wipepage_state.tint_index, k + 1);
    wipepage_state.step_wait = 0;
  }
  scene_wipepage_step();
  EXPECT_EQ(wipepage_state.tint_running, 0);
  const unsigned char final_tint[3] = {153, 255, 221};
  EXPECT_EQ(memcmp(wipepage_state.tint_colour, final_tint, 3), 0);
  EXPECT_EQ(wipepage_state.step_wait, 0);
}

TEST(WipePage, NothingWhileTheStartDelayIsPending) {
  start(&wipepage_remake_467);
  display_pending = 64;
  wipepage_state.exit_request = 1;
  steps(20);
  EXPECT_EQ(wipepage_state.tint_index, 0);
  EXPECT_EQ(wipepage_state.glyph_columns, 8);
  display_pending = 0;
}

// With k columns left, the glyph's left k columns sit at the right of its cell.
TEST(WipePage, WipeStepsPushTheGlyphsOutOfTheirCells) {
  const WipePageData* d = &wipepage_remake_467;
  start(d);
  const int glyph = 'M' - 32;
  for (int k = 8; k >= 0; k--) {
    wipepage_state.glyph_columns = k;
    scene_wipepage_put_glyph(8 - k, 100, 16, 0, glyph, 255, 255, 255);
    for (int gy = 0; gy < 8; gy++)
      for (int x = 0; x < 8; x++) {
        const unsigned char* p = text_buffer + 4 * (16 + x + (100 + gy) * WIPEPAGE_BUFFER_WIDTH);
        int gx = x - (8 - k);
        bool set = gx >= 0 && d->font[64 * glyph + 8 * gy + gx];
        ASSERT_EQ(p[0], set ? 255 : 0) << k << " " << x << "," << gy;
        ASSERT_EQ(p[3], 255);
      }
  }
}

TEST(WipePage, ExitWipesInEightStepsThenFadesByTheFrameTime) {
  start(&wipepage_remake_467);
  steps(8);  // tint done
  wipepage_state.exit_request = 1;
  frame_time = 0.25;
  for (int k = 7; k >= 0; k--) {
    steps(1);
    EXPECT_EQ(wipepage_state.glyph_columns, k);
  }
  // The frame of the last wipe step already takes the first fade step.
  EXPECT_FLOAT_EQ(wipepage_state.page_alpha, 0.75f);
  steps(3);
  EXPECT_FLOAT_EQ(wipepage_state.page_alpha, 0.0f);
  EXPECT_EQ(wipepage_state.scene_done, 0);  // tested before it is lowered
  steps(1);
  EXPECT_EQ(wipepage_state.scene_done, 1);
  EXPECT_EQ(wipepage_state.page_alpha, 0.0f);
  // A second request changes nothing.
  wipepage_state.exit_request = 1;
  steps(3);
  EXPECT_EQ(wipepage_state.scene_done, 1);
  EXPECT_EQ(wipepage_state.glyph_columns, 0);
}

TEST(WipePage, PageRequestsWipeAndTintTheOtherPageIn) {
  start(&wipepage_remake_470);
  steps(8);
  wipepage_state.page1_request = 1;
  wipepage_state.exit_request = 1;  // waits while a page request is pending
  for (int k = 7; k >= 0; k--) {
    steps(1);
    EXPECT_EQ(wipepage_state.glyph_columns, k);
    EXPECT_EQ(wipepage_state.scene_done, 0);
  }
  steps(1);
  EXPECT_EQ(wipepage_state.page_index, 1);
  EXPECT_EQ(wipepage_state.glyph_columns, 8);
  EXPECT_EQ(wipepage_state.page1_request, 0);
  EXPECT_EQ(wipepage_state.tint_running, 1);
  EXPECT_EQ(wipepage_state.tint_index, 0);
}

// The step wait ends strictly after 0.05 s on the loop's step timer.
TEST(WipePage, StepTimerClearsTheWaitAfterFiftyMilliseconds) {
  fake_clock::install(1);
  start(&wipepage_remake_467);
  scene_wipepage_step();
  ASSERT_EQ(wipepage_state.step_restart, 1);
  wipepage_step_timer();
  EXPECT_EQ(wipepage_state.step_restart, 0);
  for (int frame = 1; frame <= 3; frame++) {
    fake_clock::step(60);
    wipepage_step_timer();
    EXPECT_EQ(wipepage_state.step_wait, 1) << frame;
  }
  fake_clock::step(60);
  wipepage_step_timer();
  EXPECT_EQ(wipepage_state.step_wait, 0);
}

}  // namespace
