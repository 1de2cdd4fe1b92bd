// The countdown screen's state: the clock's second a pass, its run-out and the
// restart point, the scroller's wait for order 7, its proportional steps and
// its one pass through the text, and the clock digits' places.
#include <gtest/gtest.h>

#include <cstring>

#include "clockscroll.h"

extern const clockscroll::ClockscrollData clockscroll_remake_131;

using namespace clockscroll;

namespace {

class ClockscrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clockscroll_data = &clockscroll_remake_131;
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_clockscroll_setup();
    music_restart = 0;  // the tests never start the player
    clock_last = 1000;
  }
  const unsigned char* scroll_px(int x, int y) { return scroll_buffer + 4 * (x + 1024 * y); }
};

TEST_F(ClockscrollTest, PlacementAndPicture) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  window_width = 800;
  window_height = 600;
  scene_clockscroll_setup();
  EXPECT_EQ(centre_x, 80);
  EXPECT_EQ(centre_y, 44);
  // Picture rows 0..431 opaque, 432..511 transparent, columns from 640 on too.
  EXPECT_EQ(picture_buffer[4 * (10 + 1024 * 431) + 3], 255);
  EXPECT_EQ(picture_buffer[4 * (10 + 1024 * 432) + 3], 0);
  EXPECT_EQ(picture_buffer[4 * (640 + 1024 * 10) + 3], 0);
  EXPECT_EQ(0, memcmp(picture_buffer + 4 * (5 + 1024 * 7), clockscroll_remake_131.picture + 4 * (5 + 640 * 7), 3));
}

TEST_F(ClockscrollTest, OneSecondAPassAtMostAndTheRunOut) {
  // A pass three seconds late moves the clock by one second only.
  EXPECT_EQ(scene_clockscroll_count(1003), 0);
  EXPECT_EQ(clock_minutes, 14);
  EXPECT_EQ(clock_seconds, 59);
  EXPECT_EQ(scene_clockscroll_count(1003), 0);  // same second: nothing
  EXPECT_EQ(clock_seconds, 59);
  int64_t now = 1003, expired_at = -1;
  for (int pass = 0; pass < 1000 && expired_at < 0; pass++)
    if (scene_clockscroll_count(++now)) expired_at = now;
  EXPECT_EQ(expired_at, 1003 + 900);  // 14:59 down to 00:00 in 899 s, one more runs it out
  EXPECT_EQ(clock_minutes, 0);
  EXPECT_EQ(clock_seconds, 0);
  // From then on every pass, even in the same second, finds it run out.
  EXPECT_EQ(scene_clockscroll_count(now), 1);
  EXPECT_EQ(scene_clockscroll_count(now), 1);
  EXPECT_EQ(clock_minutes, 0);
  scene_clockscroll_draw_clock();
  EXPECT_STREQ(clock_text, "00:00");
}

TEST_F(ClockscrollTest, RestartOnlyAtOrder86Row62AfterTheRunOut) {
  struct {
    int order, row, expired, minutes, seconds;
    bool restarts;
  } cases[] = {
      {86, 62, 1, 0, 0, true},   {86, 62, 0, 0, 0, false}, {86, 61, 1, 0, 0, false},
      {85, 62, 1, 0, 0, false},  {86, 62, 1, 0, 1, false}, {86, 63, 1, 0, 0, false},
  };
  for (auto& c : cases) {
    clock_minutes = c.minutes;
    clock_seconds = c.seconds;
    clock_tick = 1;
    music_restart = 0;
    scroll_stopped = 0;
    scene_clockscroll_cues(c.order, c.row, c.expired);
    EXPECT_EQ(music_restart, c.restarts ? 1 : 0) << c.order << ":" << c.row;
    if (c.restarts) {
      EXPECT_EQ(clock_minutes, 15);
      EXPECT_EQ(clock_seconds, 0);
      EXPECT_EQ(clock_tick, 0);
    }
  }
}

TEST_F(ClockscrollTest, ScrollerWaitsForOrderSevenAndRunsOnce) {
  for (int order : {0, 3, 6, 8}) {
    scene_clockscroll_cues(order, 0, 0);
    scene_clockscroll_scroll_advance();
    EXPECT_EQ(scroll_stopped, 1) << order;
  }
  EXPECT_EQ(scroll_countdown, 0);
  scene_clockscroll_cues(7, 0, 0);
  EXPECT_EQ(scroll_stopped, 0);
  // One step a frame: the first glyph is written at column 640 on the 49th step
  // and then shifted in a column a step; each glyph moves the countdown by its width.
  for (int f = 0; f < 49; f++) scene_clockscroll_scroll_advance();
  EXPECT_EQ(scroll_pos, 1);
  int first = (unsigned char)clockscroll_remake_131.scroll_text[0] - 32;
  EXPECT_EQ(scroll_countdown, -49 + clockscroll_remake_131.scroll_widths[first]);
  EXPECT_EQ(scroll_dirty, 1);
  // Through the text's last characters to its end, then still for good, also
  // when order 7 comes back.
  scroll_pos = CLOCKSCROLL_TEXT_LENGTH - 5;
  int frames = 0;
  while (scroll_pos != -1 && frames < 2000) scene_clockscroll_scroll_advance(), frames++;
  EXPECT_LT(frames, 5 * 50);
  EXPECT_EQ(scroll_pos, -1);
  EXPECT_EQ(scroll_stopped, 1);
  scene_clockscroll_cues(7, 0, 0);
  int countdown = scroll_countdown;
  unsigned char before[sizeof scroll_mask];
  memcpy(before, scroll_mask, sizeof before);
  for (int f = 0; f < 10; f++) scene_clockscroll_scroll_advance();
  EXPECT_EQ(scroll_countdown, countdown);
  EXPECT_EQ(0, memcmp(before, scroll_mask, sizeof before));
}

TEST_F(ClockscrollTest, FastFramesStepByTheTimedCountdown) {
  scroll_stopped = 0;
  fast_frame = 1;
  frame_speed = 0.1f;  // 600 frames a second: a step when 2.0 has fallen by 10 x 0.1 twice and more
  int steps = 0, last = scroll_countdown;
  for (int f = 0; f < 30; f++) {
    scene_clockscroll_scroll_advance();
    if (scroll_countdown != last) steps++, last = scroll_countdown;
  }
  EXPECT_EQ(steps, 10);  // every third frame
}

TEST_F(ClockscrollTest, ClockDigitsAtTheirColumnsAndClippedAt48) {
  clock_minutes = 8;
  clock_seconds = 8;
  scene_clockscroll_draw_clock();
  EXPECT_STREQ(clock_text, "08:08");
  const unsigned char* font = clockscroll_remake_131.clock_font;
  const int xs[5] = {0, 8, 15, 21, 29};
  const int glyphs[5] = {0, 8, 10, 0, 8};
  for (int k = 0; k < 5; k++)
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        int col = xs[k] + x;
        if (k + 1 < 5 && col >= xs[k + 1]) continue;  // the next glyph paints over
        bool set = font[y * 88 + glyphs[k] * 8 + x] != 0;
        const unsigned char* p = clock_buffer + 4 * (col + 64 * y);
        EXPECT_EQ(p[0], set ? 255 : 0) << k << "," << x << "," << y;
        EXPECT_EQ(p[3], 255);
      }
  for (int y = 0; y < 16; y++)
    for (int x = 48; x < 64; x++) EXPECT_EQ(clock_buffer[4 * (x + 64 * y) + 3], 0);
}

}  // namespace
