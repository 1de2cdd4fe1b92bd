// The spinning grid's state: the first frame writes entry 0 into slot A and
// fades it in over about 102 frames; line 1 waits 60 frames (hold 30); the
// holds of 80 (160 frames) and, after a '^' text in line 1, 105 with that
// text at full strength at once; '^' in line 0 only a blank; after entry 97
// entry 2; the glyph clip to the slots; the line from its lower end, flat
// lines too; the ramp index kept inside the ramps; the spins.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gridfade.h"

extern const gridfade::GridFadeTitle gridfade_remake_155;

namespace gridfade {
namespace {

std::string entries;

// A title copy whose list is `texts` (each padded to 20 characters).
const GridFadeTitle* with_lines(std::initializer_list<const char*> texts) {
  static GridFadeTitle t;
  entries.clear();
  for (const char* s : texts) entries += std::string(s) + std::string(20 - std::strlen(s), ' ');
  t = gridfade_remake_155;
  t.lines = entries.c_str();
  t.line_count = (int)texts.size();
  return &t;
}

void frame() {
  scene_gridfade_hold_step();
  scene_gridfade_fade_lines();
}

class GridFade : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_speed = 1.0f;
    scene_gridfade_reset(&gridfade_remake_155);
  }
};

TEST_F(GridFade, FirstTextsFadesAndHolds) {
  frame();
  EXPECT_EQ(text_index, 1);
  EXPECT_EQ(lines[0].fading, 1);
  EXPECT_EQ(lines[0].slot_toggle, 1) << "entry 0 went into slot A";
  EXPECT_EQ(lines[1].fading, 0);
  int f = 1, line1_written = 0, line0_done = 0;
  while (f < 400) {
    frame(), f++;
    if (!line1_written && text_index == 2) line1_written = f;
    if (!line0_done && !lines[0].fading) line0_done = f;
  }
  EXPECT_NEAR(line1_written, 62, 2) << "30 / 0.5 frames of hold first";
  EXPECT_NEAR(line0_done, 104, 2) << "about 102 frames of fade";
  scene_gridfade_reset(&gridfade_remake_155);
  frame();
  while (lines[0].fading) frame();
  EXPECT_EQ(lines[0].holding, 1);
  EXPECT_EQ(lines[0].hold_time, 80.0f);
  EXPECT_EQ(lines[0].first_alpha, 1.0f);
  EXPECT_EQ(lines[0].second_alpha, 0.0f);
  int held = 0;
  while (lines[0].holding) frame(), held++;
  EXPECT_NEAR(held, 161, 1);
  frame();
  EXPECT_EQ(lines[0].fading, 1) << "the next text";
  EXPECT_EQ(lines[0].slot_toggle, 0) << "into slot B";
}

TEST_F(GridFade, CaretInLineOneShowsAtOnceAndHoldsLonger) {
  scene_gridfade_reset(with_lines({"FIRST", "^ SECOND", "THIRD", "FOURTH"}));
  lines[1].holding = 0;
  frame();  // line 0 takes entry 0, line 1 entry 1 (the '^')
  EXPECT_EQ(lines[1].first_alpha, 1.0f);
  EXPECT_EQ(lines[1].second_alpha, 1.0f);
  EXPECT_EQ(lines[1].long_hold, 1);
  while (lines[1].fading) frame();
  EXPECT_EQ(lines[1].hold_time, 105.0f);
  EXPECT_EQ(lines[1].long_hold, 0);
  // In line 0 a '^' is a blank and nothing else.
  scene_gridfade_reset(with_lines({"^ FIRST", "SECOND", "THIRD"}));
  frame();
  EXPECT_EQ(lines[0].first_alpha, 0.0f);
  EXPECT_EQ(lines[0].long_hold, 0);
  const unsigned char* cell = rgba_pixel(text_buffer, 8, 55 + 8);
  EXPECT_EQ(cell[3], 0);
}

TEST_F(GridFade, ListGoesOnAtEntryTwo) {
  scene_gridfade_reset(&gridfade_remake_155);
  text_index = 97;
  scene_gridfade_write_line(0);
  EXPECT_EQ(text_index, 2);
}

TEST_F(GridFade, GlyphClipAndRamps) {
  std::memset(text_pixels, 0, sizeof text_pixels);
  scene_gridfade_put_glyph(0, 110, 310, 0, 'W' - 32);
  int outside = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++)
      if (rgba_pixel(text_buffer, x, y)[3]) outside += x > 319 || y > 118 || y < 110;
  EXPECT_EQ(outside, 0);
  // The ramps' runs, and rows beyond them take the last entry.
  EXPECT_EQ(grid_ramp[0][2], 34);
  EXPECT_EQ(grid_ramp[135][2], 255);
  EXPECT_EQ(red_ramp[8][0], 51);
  EXPECT_EQ(yellow_ramp[120][1], 255);
  std::memset(object_pixels, 0, sizeof object_pixels);
  scene_gridfade_plot(10, 250, 0);
  scene_gridfade_plot(10, 0, 0);
  EXPECT_EQ(rgba_pixel(object_buffer, 10, 250)[2], 255);
  EXPECT_EQ(rgba_pixel(object_buffer, 10, 0)[2], grid_ramp[45][2]);
  scene_gridfade_plot(360, 10, 0);
  scene_gridfade_plot(-1, 10, 0);
  EXPECT_EQ(rgba_pixel(object_buffer, 360, 10)[3], 0);
}

TEST_F(GridFade, LinesFromTheLowerEndAndFlatOnes) {
  gfx_reset_spans(1);
  scene_gridfade_draw_line(10, 20, 30, 20, 1);
  EXPECT_EQ(gfx_span_table[20].min_x, 10);
  EXPECT_EQ(gfx_span_table[20].max_x, 30);
  scene_gridfade_draw_line(0, 30, 5, 60, 1);
  for (int y = 30; y <= 60; y++) EXPECT_LT(gfx_span_table[y].min_x, 32000) << y;
  EXPECT_EQ(gfx_span_table[60].min_x, 5);
  EXPECT_EQ(gfx_span_table[30].min_x, 0);
  gfx_reset_spans(1);
}

TEST_F(GridFade, SpinsAndTheLayer) {
  for (int f = 0; f < 300; f++) scene_gridfade_draw_objects();
  // 90 + 1.5k first passes 360 at k = 181 and restarts at 0: 119 steps since.
  EXPECT_FLOAT_EQ(grid_angles[0], 1.5f * 119);
  EXPECT_LT(outline_angles[0], -200.0f) << "the falling angle is not wrapped";
  int grid = 0, red = 0, yellow = 0, outside = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 512; x++) {
      const unsigned char* p = rgba_pixel(object_buffer, x, y);
      if (!p[3]) continue;
      outside += x >= LAYER_WIDTH || y >= 170;
      if (p[1] == 0 && p[2] == 0) red++;
      else if (p[2] == 0) yellow++;
      else grid++;
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(grid, 500);
  EXPECT_GT(red, 500);
  EXPECT_GT(yellow, 10);
}

TEST_F(GridFade, TitleData) {
  EXPECT_EQ(std::string(gridfade_remake_155.lines).find("REMAKE-155") < 20, true);
  int carets = 0;
  for (int i = 0; i < 98; i++) carets += std::string(gridfade_remake_155.lines + 20 * i, 20).find('^') != std::string::npos;
  EXPECT_EQ(carets, 2);
}

}  // namespace
}  // namespace gridfade
