// The bouncing logo on the scene's state: the bounce table's rest, top and
// return, centred lines, the 6 s hold and the 128-step wipe in stripes, the
// slides and the clicks they ignore.
#include <gtest/gtest.h>

#include <cmath>

#include "bouncelogo.h"
#include "fake_clock.h"
#include "win32.h"

// Checks the bouncing logo on its global state, with a fake clock and no window. Each test starts
// from a full reset, then calls the page, motion and hold steps by hand in place of a main loop.
// The flags tie these steps together: opening holds back printing and clicks, printed lets the
// hold run, the hold raises wiping, and the finished wipe lets the next page print.
extern const bouncelogo::BounceLogoTitle bouncelogo_remake_360;

namespace bouncelogo {
namespace {

struct Logo : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    frame_speed = 1.0f;
    scene_bouncelogo_reset(&bouncelogo_remake_360);
    scene_bouncelogo_build();
    scene_bouncelogo_measure();
  }
};

TEST_F(Logo, BounceTableAndCentredLines) {
  for (int i : {0, 1, 2, 3, 4, 114}) EXPECT_EQ(bounce_positions[i], 8) << i;
  // The rise fits 134 * (k / 55)^2 with k = i - 4: k = 1 gives 0.044, which rounds to 0, so entry
  // 5 still rests at 8; k = 55 gives the full 134, the top at 142.
  EXPECT_EQ(bounce_positions[5], 8 + (int)std::lround(134.0 / 55 / 55));
  EXPECT_EQ(bounce_positions[59], 142);
  for (int i = 5; i <= 59; i++) EXPECT_GE(bounce_positions[i], bounce_positions[i - 1]);
  for (int i = 60; i < 115; i++) EXPECT_LE(bounce_positions[i], bounce_positions[i - 1]);
  // Line 15 of page 0: "REMAKE 360 PRESENTS" (19 characters) centred on 40.
  EXPECT_EQ(line_x[0][15], (40 - 19) * 8 / 2);
  EXPECT_EQ(line_x[0][0], 160) << "an empty line";
}

TEST_F(Logo, OpeningHoldWipeAndTheNextPage) {
  int frames = 0;
  while (opening && frames < 100) scene_bouncelogo_page_step(), scene_bouncelogo_motion(), frames++;
  EXPECT_EQ(frames, 41);
  EXPECT_EQ(printed, 0) << "the pages wait for the opening";
  scene_bouncelogo_window_proc(nullptr, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(closing, 1) << "a click after the opening starts the closing";
  closing = 0;
  scene_bouncelogo_page_step();
  EXPECT_EQ(printed, 1);
  EXPECT_EQ(page, 1);
  int held = 0;
  while (printed && held < 1000) fake_clock::step(60), scene_bouncelogo_hold_step(), held++;
  // 360 steps of a sixtieth make exactly 6 s, and the hold ends only past that.
  EXPECT_EQ(held, 361) << "more than 6 s";
  EXPECT_EQ(wiping, 1);
  int steps = 0, frames_wiping = 0;
  while (wiping && frames_wiping < 1000) {
    int top = wipe_top;
    scene_bouncelogo_page_step();
    frames_wiping++;
    // Frames that leave wipe_top alone are not counted, which keeps steps apart from frames.
    if (wipe_top != top) steps++;
  }
  EXPECT_EQ(steps, 129) << "128 steps of two rows, then the blank buffer";
  EXPECT_NEAR(frames_wiping, 2 * 129, 2) << "a step every second frame";
  for (int y = 0; y < 256; y++) EXPECT_EQ(rgba_pixel(text_buffer, 100, y)[3], 0);
  scene_bouncelogo_page_step();
  EXPECT_EQ(printed, 1) << "the next page prints";
  EXPECT_EQ(page, 2);
}

TEST_F(Logo, ClicksDuringTheSlidesAndTheEnd) {
  scene_bouncelogo_window_proc(nullptr, WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(closing, 0) << "ignored during the opening";
  while (opening) scene_bouncelogo_motion();
  scene_bouncelogo_window_proc(nullptr, WM_LBUTTONDOWN, 0, 0);
  ASSERT_EQ(closing, 1);
  scene_bouncelogo_motion();
  scene_bouncelogo_window_proc(nullptr, WM_LBUTTONDOWN, 0, 0);
  // Starts at 1 for the motion call made before the second click; the total of 41 shows that this
  // click did not restart the slide.
  int frames = 1;
  while (!leave && frames < 100) scene_bouncelogo_motion(), frames++;
  EXPECT_EQ(leave, 1);
  EXPECT_EQ(slide, -40.0f);
  EXPECT_EQ(frames, 41);
}

}  // namespace
}  // namespace bouncelogo
