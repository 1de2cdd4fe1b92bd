// The bob patterns' scene state on the titles' data: the pattern machine's
// hold, growth, pattern change, shrink and pause; the ball motion's formula;
// the scrollers' pace and the charset's missing glyphs; the streaks' wrap;
// and the ball gate of the scaled member.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "bobpatterns.h"
#include "scene_common.h"
#include "shell_internal.h"

extern const bobpatterns::BobTitle bobpatterns_remake_424, bobpatterns_remake_438;

using namespace bobpatterns;

namespace {

void start(const BobTitle& t) {
  scene_bobs_reset(&t);
  fullscreen = 0;
  window_width = 720;
  window_height = 576;
  centre_x = 40;
  centre_y = 32;
  frame_speed = 1.0f;
  fast_frame = 0;
  scene_bobs_layout();
  scene_bobs_init();
  fake_ms_clock::install();
  fake_ms_clock::now = 100000;
  shell_timer_start(timer_a);  // the main loop starts it before the first frame
}
void passes(int frames) {
  for (int i = 0; i < frames; i++) scene_bobs_pattern_step();
}

TEST(BobPatterns, HoldGrowChangeShrinkAndPause) {
  start(bobpatterns_remake_424);
  EXPECT_EQ(machine.pattern_hold, 1);
  EXPECT_EQ(machine.current_pause, 350);
  passes(100);
  EXPECT_EQ(machine.level, 0);  // held: nothing
  fake_ms_clock::now += 7000;
  scene_bobs_timers();
  EXPECT_EQ(machine.pattern_hold, 1);  // more than 7 s
  fake_ms_clock::now += 1;
  scene_bobs_timers();
  ASSERT_EQ(machine.pattern_hold, 0);
  // One pass every fourth frame: the frames grow 1..9, then the first pattern.
  passes(4);
  EXPECT_EQ(machine.level, 1);
  EXPECT_EQ(bobs[0].frame, 1);
  passes(4 * 8);
  EXPECT_EQ(bobs[28].frame, 9);
  EXPECT_EQ(machine.stage, 0);
  passes(4);
  EXPECT_EQ(machine.stage, 1);
  EXPECT_EQ(machine.next_pattern, 1);
  EXPECT_EQ(machine.next_pause, 400);
  EXPECT_EQ(machine.steps[1], 6);
  for (int k = 0; k < BOBS; k++) EXPECT_EQ(bobs[k].phase[0], k * 10 % 355) << k;
  EXPECT_EQ(bobs[0].frame, 9);
  // Hold 25 passes (the first time), then shrink one frame a pass.
  passes(4 * 26);
  EXPECT_EQ(machine.level, 9);
  EXPECT_EQ(bobs[0].frame, 9);
  passes(4 * 8);
  EXPECT_EQ(machine.level, 1);
  passes(4);
  EXPECT_EQ(machine.level, 0);
  EXPECT_EQ(machine.pattern_hold, 1);
  EXPECT_EQ(machine.current_pause, 400);
  EXPECT_EQ(machine.hold_count, 10);
}

TEST(BobPatterns, PatternsCycleThroughAllThirteen) {
  start(bobpatterns_remake_438);
  int pauses[BOB_PATTERNS];
  for (int p = 0; p < BOB_PATTERNS + 1; p++) {
    machine.pattern_hold = 0;
    while (!machine.pattern_hold) scene_bobs_pattern_step();
    if (p < BOB_PATTERNS) pauses[p] = machine.current_pause;
  }
  const int expected[BOB_PATTERNS] = {400, 400, 400, 400, 400, 400, 400, 800, 400, 400, 200, 400, 800};
  for (int p = 0; p < BOB_PATTERNS; p++) EXPECT_EQ(pauses[p], expected[p]) << p;
  EXPECT_EQ(machine.next_pattern, 1);
}

TEST(BobPatterns, MotionFormulaTruncatesTowardZero) {
  start(bobpatterns_remake_424);
  const int* wave = bobpatterns_remake_424.wave;
  EXPECT_EQ(wave[0], 0);
  EXPECT_EQ(wave[89], 100);
  EXPECT_EQ(wave[177], 2);
  for (int i = 0; i < 178; i++) EXPECT_EQ(wave[178 + i], -wave[i]);
  const int steps[6] = {3, 6, 3, 6, 3, 6};
  memcpy(machine.steps, steps, sizeof steps);
  bobs[0].phase[0] = 350;
  scene_bobs_move();
  EXPECT_EQ(bobs[0].phase[0], (350 + 3) % 355);
  int s[6];
  for (int i = 0; i < 6; i++) s[i] = wave[bobs[0].phase[i]];
  const int X = 152, Y = 120;
  EXPECT_EQ(bobs[0].x, (X + s[4] + (2 * X + s[0] + s[2]) / 2) / 2);
  EXPECT_EQ(bobs[0].y, (Y + s[5] + (2 * Y + s[1] + s[3]) / 2) / 2);
  // Every place stays inside the 320 x 256 part of the buffer.
  for (int n = 0; n < 400; n++) {
    scene_bobs_move();
    for (const BobRecord& b : bobs) {
      ASSERT_GE(b.x, 0);
      ASSERT_LE(b.x + BOB_SIZE, 320);
      ASSERT_GE(b.y, 0);
      ASSERT_LE(b.y + BOB_SIZE, 256);
    }
  }
}

TEST(BobScrollers, PaceAndMissingGlyphs) {
  EXPECT_EQ(scene_bobs_glyph('A'), 0);
  EXPECT_EQ(scene_bobs_glyph('\''), 48);
  EXPECT_EQ(scene_bobs_glyph('^'), -1);  // the charset's last character has no glyph
  EXPECT_EQ(scene_bobs_glyph('a'), -1);
  start(bobpatterns_remake_424);
  // The first character enters after 33 steps, the next every 32.
  for (int i = 0; i < 32; i++) scene_bobs_scroll_step(1);
  EXPECT_EQ(scrolls[1].position, 0);
  scene_bobs_scroll_step(1);
  EXPECT_EQ(scrolls[1].position, 1);
  for (int i = 0; i < 32; i++) scene_bobs_scroll_step(1);
  EXPECT_EQ(scrolls[1].position, 2);
  // Two top steps and one bottom step a frame at the design rate.
  start(bobpatterns_remake_424);
  scene_bobs_update_scrollers();
  EXPECT_EQ(scrolls[0].countdown, -2);
  EXPECT_EQ(scrolls[1].countdown, -1);
  // With the fast flag: countdowns 1.0 and 2.0 fall by 1.5 x the frame step.
  start(bobpatterns_remake_424);
  fast_frame = 1;
  frame_speed = 1.0f;
  scene_bobs_update_scrollers();
  EXPECT_EQ(scrolls[0].countdown, -1);
  EXPECT_EQ(scrolls[1].countdown, 0);
  scene_bobs_update_scrollers();
  EXPECT_EQ(scrolls[1].countdown, -1);
  // The text restarts after its last character.
  start(bobpatterns_remake_438);
  scrolls[0].position = bobpatterns_remake_438.scroll_length[0] - 2;
  for (int i = 0; i < 33; i++) scene_bobs_scroll_step(0);
  EXPECT_EQ(scrolls[0].position, 0);
}

TEST(BobStreaks, SpeedsAndWrap) {
  start(bobpatterns_remake_424);
  scene_bobs_init_streaks();
  for (const StreakRecord& s : streaks) {
    EXPECT_GE(s.speed, 0);
    EXPECT_LE(s.speed, 2);
    EXPECT_LT(s.y, 512.0f);
  }
  start(bobpatterns_remake_438);
  fullscreen = 1;
  scene_bobs_layout();
  scene_bobs_init_streaks();
  for (const StreakRecord& s : streaks) {
    EXPECT_GE(s.speed, 1);
    EXPECT_LE(s.speed, 3);
    EXPECT_LT(s.y, 480.0f);
  }
  EXPECT_EQ(top_row, 16);
  EXPECT_EQ(bottom_row, 414);
  EXPECT_EQ(machine.centre_y, 112);
  fullscreen = 0;
}

}  // namespace
