// The vector-logo scene's state: the curtain and the fade, the ramp and its
// last position, the logo's zoom, spin and rows, the stars, the typing of a
// page cell by cell, the hold and the page cycle of each member.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "vecobj.h"

extern const vecobj::VecobjData vecobj_remake_086;
extern const vecobj::VecobjData vecobj_remake_109;
extern const vecobj::VecobjData vecobj_remake_115;

using namespace vecobj;

namespace {

class VecobjTest : public ::testing::TestWithParam<const VecobjData*> {
 protected:
  void SetUp() override {
    vecobj_data = GetParam();
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    frame_speed = 1.0f;
    scene_vecobj_setup();
  }
};

TEST_P(VecobjTest, LayoutWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(curtain_top, 168);
  EXPECT_EQ(curtain_bottom, 504);
  EXPECT_EQ(text_top, 184);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_vecobj_setup();
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(curtain_top, 160);
  EXPECT_EQ(curtain_bottom, 478);
  EXPECT_EQ(text_top, 172);
}

TEST_P(VecobjTest, TheCurtainOpensInNinetyFramesAndTheBandFadesInEightyFiveTicks) {
  int frames = 0;
  while (!curtain_open && frames < 1000) scene_vecobj_curtain_step(), frames++;
  EXPECT_EQ(frames, 91);  // 90 steps of 8 reach 720, the next one opens
  EXPECT_EQ(fade_phase, 1);
  EXPECT_EQ(curtain_right, 0.0f);
  int ticks = 0;
  while (fade_phase && ticks < 1000) {
    tick_count = 1.0f;
    scene_vecobj_curtain_step();
    scene_vecobj_plasma_tick();
    ticks++;
  }
  EXPECT_EQ(ticks, 85);  // 255 / 3
  EXPECT_EQ(band_blue, 51.0f);
  EXPECT_EQ(class_colour[0][2], 51.0f);
  EXPECT_EQ(class_colour[3][0], 153.0f);
  EXPECT_EQ(class_colour[3][2], 221.0f);
  // Without a tick nothing fades.
  SetUp();
  for (int f = 0; f < 200; f++) scene_vecobj_curtain_step();
  EXPECT_EQ(band_blue, 0.0f);
}

TEST_P(VecobjTest, TheRampIsATriangleAndItsLastPositionStaysInTheTable) {
  // Channel value of position i = word (i + 1) / 2 of the triangle 1..15..1.
  for (int i = 0; i < 479; i++) {
    int k = (i + 1) / 2, m = k % 145;
    int word = m < 75 ? 1 + m / 5 : 14 - (m - 75) / 5;
    ASSERT_EQ(scene_vecobj_channel(i), word) << i;
  }
  EXPECT_EQ(scene_vecobj_channel(479), plasma_ramp[479] + plasma_ramp[479]);
  EXPECT_EQ(scene_vecobj_channel(479), 0);  // the high byte of the last word, once
  EXPECT_EQ(red_table[25], 300);
  EXPECT_EQ(green_table[105], 0);
  // The phases' ranges.
  for (int t = 0; t < 500; t++) {
    scene_vecobj_plasma_tick();
    ASSERT_TRUE(red_phase < 99 && green_phase < 139 && blue_phase >= 1 && blue_phase <= 120 && wave_phase < 40);
  }
}

TEST_P(VecobjTest, TheLogoZoomsToElevenHundredThenSpinsInsideItsRows) {
  int frames = 0;
  while (logo_depth != VECOBJ_NEAR && frames < 1000) scene_vecobj_object(), frames++;
  EXPECT_EQ(frames, 99);  // 99 steps of 100 bring it to 1100
  EXPECT_EQ(logo_spin, -1.5f);
  for (int f = 0; f < 400; f++) {
    scene_vecobj_object();
    for (int i = 0; i < VECOBJ_VERTICES; i++) {
      int y = 41 + (int)projected[i].y;
      ASSERT_TRUE(y >= 3 && y <= 79) << f << ": vertex " << i << " row " << y;
    }
    for (int y = 0; y < 512; y++)
      for (int x = 0; x < 512; x++) {
        const unsigned char* p = rgba_pixel(vecobj_buffer, x, y);
        if (y < 90 && p[3]) { ASSERT_TRUE(x <= 320 && y <= 84) << x << "," << y; }
      }
  }
  // Facing the viewer the logo is a white fill.
  SetUp();
  for (int f = 0; f < 100; f++) scene_vecobj_object();
  int white = 0;
  for (int y = 0; y < 85; y++)
    for (int x = 0; x <= 320; x++) white += rgba_pixel(vecobj_buffer, x, y)[0] == 255;
  EXPECT_GT(white, 3000);
}

TEST_P(VecobjTest, ClassZeroStarsStandStillAndTheOthersWrapAtSixHundredForty) {
  float x0 = star_x[0], x4 = star_x[4], x3 = star_x[3];
  scene_vecobj_move_stars();
  EXPECT_EQ(star_x[0], x0);
  EXPECT_EQ(star_x[4], x0 == x4 ? x0 : x4);
  EXPECT_EQ(star_x[3], x3 + 6.0f >= 639.5f ? 0.0f : x3 + 6.0f);
  for (int f = 0; f < 1000; f++) {
    scene_vecobj_move_stars();
    for (int i = 0; i < VECOBJ_STARS; i++) ASSERT_LT(star_x[i], 640.0f);
  }
}

TEST_P(VecobjTest, APageIsTypedCellByCellHeldThreeSecondsAndTheMembersPagesCycle) {
  const VecobjData* d = GetParam();
  int steps = 0;
  while (!page_done && steps < 2000) scene_vecobj_type_step(), steps++;
  EXPECT_EQ(steps, 800);  // two steps a cell at speed 1
  for (int k = 0; k < VECOBJ_PAGE_CHARS; k++)
    ASSERT_EQ(glyph_grid[k / 40][k % 40], (unsigned char)d->page_text[k] - 32) << k;
  fake_clock::install(1);
  shell_timer_start(page_timer);
  shell_timer_start(tick_timer);
  int frames = 0;
  float ticks = 0.0f;
  while (page_done && frames < 1000) {
    fake_clock::step(60);
    scene_vecobj_timers();
    frames++;
  }
  ticks = tick_count;
  EXPECT_NEAR(frames, 180, 1);
  EXPECT_GT(ticks, 80.0f);  // a tick a frame at 60 frames a second
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(type_position, 0.0f);
  // The next page types over the previous one; after the last page the first.
  for (int p = 1; p <= d->pages; p++) {
    page_done = 1;
    fake_clock::now += fake_clock::FREQUENCY * 4;
    scene_vecobj_timers();
    shell_timer_start(page_timer);
  }
  EXPECT_EQ(page_index, 1);
  // A speed above 2 skips cells: they keep the previous page's glyph.
  memset(glyph_grid, 0, sizeof glyph_grid);
  page_done = 0;
  type_position = 0.0f;
  frame_speed = 5.0f;
  while (!page_done) scene_vecobj_type_step();
  int kept = 0;
  for (auto& row : glyph_grid)
    for (int g : row) kept += g == 0;
  EXPECT_GT(kept, 300);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Members, VecobjTest, ::testing::Values(&vecobj_remake_086, &vecobj_remake_109, &vecobj_remake_115));
