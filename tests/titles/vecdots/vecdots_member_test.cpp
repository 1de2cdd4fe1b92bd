// The vector dots titles that hold their screens (remake-067, -071, -075,
// -076, -078): a finished screen is held from the frame it is finished in and
// then cleared for the next; the fade after the click plots the dots in flight;
// Space turns the cubes on its press, or not at all where the cubes always show
// their insides.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "shell.h"
#include "vecdots.h"

extern const vecdots::VecdotsTitle vecdots_remake_062;
extern const vecdots::VecdotsTitle vecdots_remake_067;
extern const vecdots::VecdotsTitle vecdots_remake_071;
extern const vecdots::VecdotsTitle vecdots_remake_075;
extern const vecdots::VecdotsTitle vecdots_remake_076;
extern const vecdots::VecdotsTitle vecdots_remake_078;

namespace {

using namespace vecdots;

void reset(const VecdotsTitle& data, const char* text = nullptr) {
  static VecdotsTitle with_text;
  with_text = data;
  if (text) with_text.text = text;
  vecdots::title = &with_text;
  fake_clock::install(1);
  window_width = 720;
  window_height = 576;
  scene_vecdots_init_state();
  scene_vecdots_init_tables();
  scene_vecdots_init_cubes();
  scene_vecdots_init_text();
  scene_vecdots_expand_logo();
  while (!scene_vecdots_logo_step()) {
  }
}

int landed_pixels() {
  int n = 0;
  for (int y = 0; y < 236; y++)
    for (int x = 0; x < 336; x++) n += text_buffer[4 * (y * BUFFER_WIDTH + x) + 3] != 0;
  return n;
}

struct Member {
  const VecdotsTitle* data;
  int hold_ticks;
  SpaceKey space;
  int always_inside_out;
};
const Member MEMBERS[] = {
    {&vecdots_remake_067, 500, SPACE_PRESS, 0}, {&vecdots_remake_071, 500, SPACE_IGNORED, 1},
    {&vecdots_remake_075, 400, SPACE_PRESS, 0}, {&vecdots_remake_076, 300, SPACE_PRESS, 0},
    {&vecdots_remake_078, 600, SPACE_PRESS, 0},
};

TEST(VecdotsMembers, TablesKeepTheFirstTitlesWaysAndGiveTheMembersTheirOwn) {
  EXPECT_EQ(vecdots_remake_062.member.screen_hold_ticks, 0);
  EXPECT_EQ(vecdots_remake_062.member.fade_plots_dots, 0);
  EXPECT_EQ(vecdots_remake_062.member.space, SPACE_RELEASE);
  for (const Member& m : MEMBERS) {
    EXPECT_EQ(m.data->member.screen_hold_ticks, m.hold_ticks);
    EXPECT_EQ(m.data->member.fade_plots_dots, 1);
    EXPECT_EQ(m.data->member.space, m.space);
    EXPECT_EQ(m.data->member.always_inside_out, m.always_inside_out);
  }
  EXPECT_EQ(vecdots_remake_067.module_size, 28363);
  EXPECT_EQ(vecdots_remake_071.module_size, 28363);
  EXPECT_EQ(memcmp(vecdots_remake_067.module, vecdots_remake_071.module, 28363), 0);
  EXPECT_EQ(vecdots_remake_075.module_size, 22787);
  EXPECT_EQ(vecdots_remake_076.module_size, 17364);
  EXPECT_EQ(vecdots_remake_078.module_size, 21123);
}

// Frames of the text driver (and the loop's hold step) until `done` holds.
template <class Test>
int frames_until(Test done, int limit = 100000) {
  for (int frame = 1; frame <= limit; frame++) {
    fake_clock::step(60);
    scene_vecdots_hold();
    scene_vecdots_text_driver();
    if (done()) return frame;
  }
  return -1;
}

TEST(VecdotsMembers, AFinishedScreenIsHeldItsTimeFromItsLastFrameThenCleared) {
  for (const Member& m : MEMBERS) {
    // One line with dots, then empty lines to the end of the screen.
    reset(*m.data, "AB~~~~~~~~~~~~~~~~~~~~~~~~~~~CD~~~~~~~~~~~~~~~~~~~~~~~~~~@");
    ASSERT_GT(frames_until([] { return screen_complete != 0; }), 0);
    EXPECT_TRUE(screen_held);
    EXPECT_EQ(dot_count, 0);
    const int lit = landed_pixels();
    EXPECT_GT(lit, 10);
    // Held: nothing more is formed, the landed line stays, for exactly the
    // hold's time in 0.02 s (at 60 frames a second: 3 frames per 0.05 s).
    const int hold_frames = m.hold_ticks * 60 / 50;
    for (int frame = 1; frame <= hold_frames; frame++) {
      fake_clock::step(60);
      scene_vecdots_hold();
      scene_vecdots_text_driver();
      ASSERT_TRUE(screen_held) << frame;
      EXPECT_EQ(line_number, 0);
    }
    EXPECT_EQ(landed_pixels(), lit);
    fake_clock::step(60);
    scene_vecdots_hold();
    EXPECT_FALSE(screen_held);
    EXPECT_FALSE(screen_complete);
    EXPECT_EQ(landed_pixels(), 0);  // the scroller's rows are not touched
    // The next screen forms the text's next 27 lines.
    scene_vecdots_text_driver();
    EXPECT_TRUE(dots_on);
    EXPECT_GT(dot_count, 10);
  }
}

TEST(VecdotsMembers, TheFirstTitleKeepsItsFinishedScreenUntilTheClick) {
  reset(vecdots_remake_062, "AB~~~~~~~~~~~~~~~~~~~~~~~~~~~@");
  ASSERT_GT(frames_until([] { return screen_complete != 0; }), 0);
  EXPECT_FALSE(screen_held);
  for (int frame = 0; frame < 2000; frame++) {
    fake_clock::step(60);
    scene_vecdots_hold();
  }
  EXPECT_TRUE(screen_complete);
  EXPECT_GT(landed_pixels(), 10);
}

TEST(VecdotsMembers, SpacePressTurnsTheCubesExceptWhereTheyAlwaysShowTheirInsides) {
  for (const Member& m : MEMBERS) {
    reset(*m.data);
    const int start = m.always_inside_out;
    EXPECT_EQ(inside_out, start);
    scene_vecdots_space(1);
    EXPECT_EQ(inside_out, m.space == SPACE_PRESS ? !start : start);
    scene_vecdots_space(0);  // the release does nothing
    EXPECT_EQ(inside_out, m.space == SPACE_PRESS ? !start : start);
    scene_vecdots_space(1);
    EXPECT_EQ(inside_out, start);
  }
  reset(vecdots_remake_062);
  scene_vecdots_space(1);
  EXPECT_EQ(inside_out, 0);
  scene_vecdots_space(0);
  EXPECT_EQ(inside_out, 1);
}

TEST(VecdotsMembers, TheFadePlotsTheDotsInFlightWhereTheyStand) {
  for (const VecdotsTitle* data : {&vecdots_remake_067, &vecdots_remake_062}) {
    reset(*data, "AB~@");
    for (int frame = 0; frame < 20; frame++) scene_vecdots_text_driver();  // the dots are on their way
    ASSERT_TRUE(dots_on);
    const float x = dots[0].x, y = dots[0].y;
    scene_vecdots_click();
    memset(text_buffer, 0, sizeof text_buffer);
    scene_vecdots_text_stage();
    const int plotted = text_buffer[4 * (((int)y + 20) * BUFFER_WIDTH + (int)x) + 3];
    if (data->member.fade_plots_dots) {
      EXPECT_EQ(plotted, 221);
      EXPECT_EQ(dots[0].x, x);  // plotted, not moved
      EXPECT_EQ(dot_stage, 16);
    } else {
      EXPECT_EQ(plotted, 0);
    }
    EXPECT_FLOAT_EQ(text_alpha, 1.0f - 0.03f);
    // The fade ends in stage 3 with the text buffer (the dots' too) cleared.
    for (int frame = 0; frame < 40 && stage == STAGE_FADING; frame++) scene_vecdots_text_stage();
    EXPECT_EQ(stage, STAGE_ENDING);
    int left = 0;
    for (int i = 0; i < 4 * BUFFER_WIDTH * TEXT_ROWS; i++) left += text_buffer[i] != 0;
    EXPECT_EQ(left, 0);
  }
}

}  // namespace
