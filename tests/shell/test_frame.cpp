// The loop's frame step on a fake clock: speed factor, fast-flag latch, start delay.
#include <gtest/gtest.h>

#include "shell_internal.h"

namespace {

// Runs shell_frame_step and the shell timers on a clock made of plain variables, so each test
// chooses its frame lengths and nothing waits. The fixture puts the fake functions into
// shell_state.clock, gives the shell's globals a known start and resets the loop; a test then
// advances the clock frame by frame and reads the results from those globals. State carries over
// between the frames of a test, which the fast-flag tests depend on. The FrameTimer tests skip the
// fixture and set up the clock themselves.
LONGLONG fake_count = 0;
LONGLONG fake_frequency = 1000000;
DWORD fake_ticks = 0;
bool counter_works = true;

BOOL fake_query_frequency(LARGE_INTEGER* f) {
  if (!counter_works) return FALSE;
  f->QuadPart = fake_frequency;
  return TRUE;
}
BOOL fake_query_counter(LARGE_INTEGER* c) {
  if (!counter_works) return FALSE;
  c->QuadPart = fake_count;
  return TRUE;
}
DWORD fake_tick_count() { return fake_ticks; }

ShellTitle test_title = {};

class FrameStep : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the shell_loop_reset at the end, which takes its starting count from this
    // clock: 5000 becomes loop.previous.
    shell_state.clock = {fake_query_frequency, fake_query_counter, fake_tick_count};
    fake_count = 5000;
    fake_ticks = 7000;
    counter_works = true;
    shell_state.use_perf_counter = 0;
    shell_state.perf_frequency = 0;
    test_title = ShellTitle{};
    test_title.loop_flags = SHELL_LOOP_START_DELAY;
    shell_title = &test_title;
    display_refresh = 60;
    refresh_ratio = 1.0f;
    vsync = 1;
    wait_state = 0;
    waiting = 0;
    scene_go = 1;
    fast_frame = 1;
    fast_frame_changed = 1;
    shell_loop_reset();
  }
  // Advance the fake clock by seconds (microsecond counts and ticks), then step.
  void frame(double seconds) {
    // Adding 0.5 rounds to the nearest count: 1/60 s is 16666.67 counts and becomes 16667, so the
    // checks on measured values allow a small tolerance.
    fake_count += (LONGLONG)(seconds * fake_frequency + 0.5);
    fake_ticks += (DWORD)(seconds * 1000 + 0.5);
    shell_frame_step();
  }
};

TEST_F(FrameStep, ResetClearsFlagsAndUsesCounter) {
  EXPECT_EQ(shell_state.use_perf_counter, 1);
  EXPECT_EQ(shell_state.perf_frequency, fake_frequency);
  EXPECT_EQ(shell_state.loop.use_ticks, 0);
  EXPECT_EQ(shell_state.loop.previous, 5000);
  EXPECT_EQ(fast_frame, 0);
  EXPECT_EQ(fast_frame_changed, 0);
}

TEST_F(FrameStep, SpeedFactor) {
  struct Case {
    int refresh;
    int vsync_on;
    double seconds;
    float speed;
  } cases[] = {
      {60, 1, 1.0 / 60, 1.0f},   // 60 Hz with vertical sync: exactly 1
      {60, 1, 0.5, 1.0f},        // whatever the frame time
      {60, 0, 1.0 / 600, 0.1f},  // no vertical sync: refresh periods in the frame
      {60, 0, 1.0 / 30, 2.0f},
      {120, 1, 1.0 / 120, 1.0f}, // 120 Hz: refresh periods of 1/120 s, ratio 2
  };
  for (const Case& c : cases) {
    display_refresh = c.refresh;
    refresh_ratio = (float)c.refresh / 60.0f;
    vsync = c.vsync_on;
    frame(c.seconds);
    EXPECT_NEAR(frame_time, c.seconds, 1e-6) << c.refresh << " " << c.seconds;
    EXPECT_NEAR(frame_speed, c.speed, 1e-4) << c.refresh << " " << c.seconds;
  }
  display_refresh = 60;
  refresh_ratio = 1.0f;
  vsync = 1;
  // Compared exactly: a measured factor for 0.25 s would be 15 periods of 1/60 s, so 1.0 shows the
  // frame time was not used.
  frame(0.25);
  EXPECT_EQ(frame_speed, 1.0f);
}

TEST_F(FrameStep, FastFlagAt600FramesPerSecond) {
  vsync = 0;
  frame(1.0 / 600);
  EXPECT_NEAR(frame_rate, 600.0f, 0.5f);
  EXPECT_EQ(fast_frame, 1);
  EXPECT_EQ(fast_frame_changed, 1);
  frame(1.0 / 600);
  EXPECT_EQ(fast_frame, 1);
  EXPECT_EQ(fast_frame_changed, 0);
}

TEST_F(FrameStep, ThresholdFrameRateCountsAsSlow) {
  frame(1.0 / 600);
  ASSERT_EQ(fast_frame, 1);
  frame(1.0 / 65);  // exactly display_refresh + 5
  EXPECT_EQ(fast_frame, 0);
  EXPECT_EQ(fast_frame_changed, 1);
}

TEST_F(FrameStep, OneSlowFrameBetweenFastFramesDoesNotLatch) {
  const double fast = 1.0 / 600, slow = 1.0 / 30;
  frame(fast);
  frame(slow);
  EXPECT_EQ(fast_frame, 0);
  frame(fast);
  EXPECT_EQ(fast_frame, 1);
  EXPECT_EQ(fast_frame_changed, 1);
  // A second slow and fast pair shows that separate slow frames do not add up to a latch.
  frame(slow);
  frame(fast);
  EXPECT_EQ(fast_frame, 1);
}

TEST_F(FrameStep, TwoSlowFramesLatchTheFlagOff) {
  const double fast = 1.0 / 600, slow = 1.0 / 30;
  frame(fast);
  frame(slow);
  EXPECT_EQ(fast_frame_changed, 1);
  // The flag is already 0 after the first slow frame, so this one changes nothing and leaves
  // fast_frame_changed at 0.
  frame(slow);
  EXPECT_EQ(fast_frame, 0);
  EXPECT_EQ(fast_frame_changed, 0);
  for (int i = 0; i < 100; i++) {
    frame(fast);
    EXPECT_EQ(fast_frame, 0);
    EXPECT_EQ(fast_frame_changed, 0);  // keeps its last value while latched
  }
}

TEST_F(FrameStep, NoFastAndNoSpeedForms) {
  test_title.loop_flags = SHELL_LOOP_NO_FAST;
  vsync = 0;
  frame(1.0 / 600);
  EXPECT_EQ(fast_frame, 0);
  EXPECT_NEAR(frame_speed, 0.1f, 1e-4);
  test_title.loop_flags = SHELL_LOOP_NO_SPEED;
  // Marker values that measuring would overwrite: a frame of 1/30 s would give speed 2 and rate
  // 30.
  frame_speed = 7.0f;
  frame_rate = 7.0f;
  frame(1.0 / 30);
  EXPECT_NEAR(frame_time, 1.0 / 30, 1e-6);
  EXPECT_EQ(frame_speed, 7.0f);
  EXPECT_EQ(frame_rate, 7.0f);
}

// At the design rate with vsync the speed factor is 1.0, unless the title
// always measures it from the frame time.
TEST_F(FrameStep, AlwaysMeasuredFormIgnoresTheDesignRateShortcut) {
  display_refresh = design_refresh;
  refresh_ratio = 1.0f;
  vsync = 1;
  frame(1.0 / 30);
  EXPECT_EQ(frame_speed, 1.0f);
  test_title.loop_flags = SHELL_LOOP_ALWAYS_MEASURED;
  frame(1.0 / 30);
  EXPECT_NEAR(frame_speed, 2.0f, 1e-4);
}

TEST_F(FrameStep, StartDelayEndsOnTheFirstFrameAfterOneSecond) {
  waiting = 1;
  wait_state = 1;
  scene_go = 0;
  wait_seconds = 1.0f;
  shell_timer_start();
  for (int i = 0; i < 60; i++) {  // 60 frames of 1/60 s: exactly 1.0 s, not more
    // 1/60 s is not a whole number of counts, so three frames add 16667 + 16667 + 16666 = 50000
    // and sixty add exactly 1000000. The frame helper would add 16667 each time, pass one second
    // by 20 counts and end the delay a frame early.
    fake_count += i % 3 == 2 ? 16666 : 16667;
    shell_frame_step();
    ASSERT_EQ(waiting, 1) << "frame " << i;
    ASSERT_EQ(scene_go, 0);
  }
  ASSERT_EQ(fake_count - shell_state.wait_timer.start, fake_frequency);
  frame(1.0 / 60);
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(scene_go, 1);
  EXPECT_EQ(wait_state, 0);
}

TEST_F(FrameStep, WaitStateTwoOnlyWhereTheTitleRunsIt) {
  wait_state = 2;
  waiting = 1;
  scene_go = 0;
  wait_seconds = 0.5f;
  shell_timer_start();
  frame(1.0);
  EXPECT_EQ(wait_state, 2);
  EXPECT_EQ(waiting, 1);
  test_title.loop_flags |= SHELL_LOOP_WAIT_STATE_2;
  // The timer still runs from before the first frame, so 1.1 s have passed against a wait of 0.5
  // s. Unlike state 1, state 2 ends without setting scene_go.
  frame(0.1);
  EXPECT_EQ(wait_state, 0);
  EXPECT_EQ(waiting, 0);
  EXPECT_EQ(scene_go, 0);
}

TEST_F(FrameStep, UnreadableCounterFallsBackToTicks) {
  counter_works = false;
  // SetUp has already reset the loop with a working counter, so the choice is cleared and the
  // reset repeated; the previous time is then taken in ticks as well.
  shell_state.use_perf_counter = 0;
  shell_loop_reset();
  EXPECT_EQ(shell_state.use_perf_counter, 0);
  EXPECT_EQ(shell_state.loop.use_ticks, 1);
  frame(0.5);
  EXPECT_NEAR(frame_time, 0.5, 1e-9);
  EXPECT_NEAR(frame_speed, 1.0f, 1e-6);
}

TEST(FrameTimer, ElapsedIsStrictAndDoesNotRestart) {
  shell_state.clock = {fake_query_frequency, fake_query_counter, fake_tick_count};
  counter_works = true;
  shell_state.use_perf_counter = 1;
  shell_state.perf_frequency = 1000;
  fake_frequency = 1000;
  fake_count = 0;
  FrameTimer t{};
  shell_timer_start(t);
  EXPECT_EQ(shell_timer_elapsed(t, 1.0f), 0);
  fake_count = 1000;
  EXPECT_EQ(shell_timer_elapsed(t, 1.0f), 0);  // exactly 1.0 s
  fake_count = 1001;
  EXPECT_EQ(shell_timer_elapsed(t, 1.0f), 1);
  EXPECT_EQ(shell_timer_elapsed(t, 1.0f), 1);
  // The FrameStep tests share this variable and count in microseconds, so the value has to be put
  // back.
  fake_frequency = 1000000;
}

TEST(FrameTimer, TickCountPath) {
  shell_state.clock = {fake_query_frequency, fake_query_counter, fake_tick_count};
  shell_state.use_perf_counter = 0;
  fake_ticks = 100000;
  FrameTimer t{};
  shell_timer_start(t);
  EXPECT_EQ(t.start, 100000);
  fake_ticks += 1500;
  EXPECT_EQ(shell_timer_elapsed(t, 1.0f), 1);
  EXPECT_EQ(shell_timer_elapsed(t, 2.0f), 0);
}

}  // namespace
