// The shared scene helpers of sets B and C: scroll pacing on both paths, the
// charset walk with its absent value, lines, span fills, face order and light,
// rotations and the small conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "gfx_vector.h"
#include "scene_faces.h"
#include "scene_lines.h"
#include "scene_lookup.h"
#include "scene_random.h"
#include "scene_pacing.h"
#include "scene_turn.h"
#include "shell.h"

namespace {

int steps_run = 0;
void count_step() { steps_run++; }

ScrollPacing pacing(int steps, float k, float countdown, float reload) {
  steps_run = 0;
  return ScrollPacing{steps, k, countdown, reload, count_step};
}

TEST(ScrollPacing, FixedPathRunsStepsPerFrameSteps) {
  for (int steps : {0, 1, 2, 3, 4}) {
    ScrollPacing p = pacing(steps, 2.5f, 1.0f, 1.0f);
    scene_scroll_steps(p, 1.0f);
    EXPECT_EQ(steps_run, steps) << steps;
  }
  ScrollPacing p = pacing(2, 2.5f, 1.0f, 1.0f);
  scene_scroll_steps(p, 0.0f);  // would never reach the count: one step
  EXPECT_EQ(steps_run, 1);
}

// K 4.0, countdown 1.0, frame_speed 0.25: 0.0 is not below zero, then -1.0
// runs one step and reloads; a huge amount still runs a single step.
TEST(ScrollPacing, TimedPathRunsOneStepWhenTheCountdownDropsBelowZero) {
  ScrollPacing p = pacing(2, 4.0f, 1.0f, 1.0f);
  scene_scroll_timed_step(p, 0.25f);
  EXPECT_EQ(p.countdown, 0.0f);
  EXPECT_EQ(steps_run, 0);
  scene_scroll_timed_step(p, 0.25f);
  EXPECT_EQ(steps_run, 1);
  EXPECT_EQ(p.countdown, 1.0f);
  scene_scroll_timed_step(p, 1000.0f);
  EXPECT_EQ(steps_run, 2);
  EXPECT_EQ(p.countdown, 1.0f);  // the reload is copied, the remainder dropped
}

TEST(ScrollPacing, AdvanceChoosesByTheFastFlag) {
  ScrollPacing p = pacing(3, 3.5f, 2.0f, 2.0f);
  fast_frame = 0;
  frame_speed = 0.1f;
  scene_scroll_advance(p);
  EXPECT_EQ(steps_run, 3);
  EXPECT_EQ(p.countdown, 2.0f);
  fast_frame = 1;
  scene_scroll_advance(p);  // 2.0 - 0.35
  EXPECT_EQ(steps_run, 3);
  EXPECT_FLOAT_EQ(p.countdown, 1.65f);
  fast_frame = 0;
}

// At 600 frames a second the timed path keeps the fixed path's pace within a
// step per second: K x reload-rounding gives 1 step per (reload / (K x 0.1)) frames.
TEST(ScrollPacing, TimedPathAtSixHundredFramesFollowsTime) {
  ScrollPacing p = pacing(2, 2.5f, 1.0f, 1.0f);
  for (int f = 0; f < 600; f++) scene_scroll_timed_step(p, 0.1f);
  // 0.25 a call: below zero on the 5th call after each reload.
  EXPECT_EQ(steps_run, 120);
}

TEST(CharsetIndex, WalksTheCharsetWithTheAbsentValue) {
  const char* cs = "ABCDE ";
  struct {
    char c;
    int expected;
  } cases[] = {{'A', 0}, {'B', 1}, {'E', 4}, {' ', 48}, {'Z', 48}, {'\0', 48}};
  for (auto& k : cases) EXPECT_EQ(scene_charset_index(k.c, cs, 48), k.expected) << (int)k.c;
  EXPECT_EQ(scene_charset_index('A', "AA", 7), 0);   // the first character
  EXPECT_EQ(scene_charset_index('A', "A", 7), 7);    // a one-character charset: its last
  EXPECT_EQ(scene_charset_index('x', "", 7), 7);     // empty: nothing read past its end
  EXPECT_EQ(scene_charset_index('z', "abz", 0), 0);  // found only last: the absent value
  EXPECT_EQ(scene_charset_index('b', "abbc", -1), 1);  // the first occurrence
}

std::vector<std::pair<int, int>> plotted;
void record(int x, int y, int, int, int) { plotted.push_back({x, y}); }

std::set<std::pair<int, int>> line_points(int x0, int y0, int x1, int y1) {
  plotted.clear();
  scene_draw_line(x0, y0, x1, y1, 1, 2, 3, record);
  return std::set<std::pair<int, int>>(plotted.begin(), plotted.end());
}

TEST(DrawLine, SameLineEitherWayAndMaxOfDxDyPlusOnePoints) {
  EXPECT_EQ(line_points(5, 9, 2, 3), line_points(2, 3, 5, 9));
  struct {
    int x0, y0, x1, y1;
    size_t points;
  } cases[] = {{5, 9, 2, 3, 7}, {0, 0, 10, 3, 11}, {3, 3, 3, 3, 1}, {0, 4, 9, 4, 10}, {4, 0, 0, 4, 5}, {9, 2, 0, 0, 10}};
  for (auto& k : cases) {
    plotted.clear();
    scene_draw_line(k.x0, k.y0, k.x1, k.y1, 1, 2, 3, record);
    EXPECT_EQ(plotted.size(), k.points) << k.x0 << "," << k.y0 << "-" << k.x1 << "," << k.y1;
    auto ends = line_points(k.x0, k.y0, k.x1, k.y1);
    EXPECT_TRUE(ends.count({k.x0, k.y0}) && ends.count({k.x1, k.y1}));
  }
  plotted.clear();
  scene_draw_line(2, 3, 5, 9, 1, 2, 3, record);
  EXPECT_EQ(plotted.front(), std::make_pair(2, 3));  // from the smaller y
  plotted.clear();
  scene_draw_line(5, 9, 2, 3, 1, 2, 3, record);
  EXPECT_EQ(plotted.front(), std::make_pair(2, 3));
}

int last_r = -1, last_g = -1, last_b = -1;
void colour(int x, int y, int r, int g, int b) {
  plotted.push_back({x, y});
  last_r = r, last_g = g, last_b = b;
}

TEST(DrawLine, SecondKindStepsFromTheFirstEndpointInGreen) {
  plotted.clear();
  scene_draw_line_green(5, 9, 2, 3, colour);
  EXPECT_EQ(plotted.front(), std::make_pair(5, 9));
  EXPECT_EQ(plotted.back(), std::make_pair(2, 3));
  EXPECT_EQ(plotted.size(), 7u);
  EXPECT_EQ(last_r, 0);
  EXPECT_EQ(last_g, 255);
  EXPECT_EQ(last_b, 0);
}

unsigned char fill_buffer[512 * 512 * 4];

TEST(FillSpans, RowsFromTopToBottomMinusOneAndColumnsToMaxMinusOne) {
  gfx_vector_use_title(104);
  gfx_buffer_a = fill_buffer;
  gfx_buffer_b = nullptr;
  memset(fill_buffer, 0, sizeof fill_buffer);
  gfx_reset_spans(1);
  for (int y = 0; y < 256; y++) {
    gfx_span_update(100, y);
    gfx_span_update(110, y);
  }
  gfx_span_table[20].min_x = gfx_span_table[20].max_x = 50;  // an empty row
  gfx_span_table[21].min_x = -5;                             // clipped on the left
  gfx_span_table[21].max_x = 400;                            // and at the clip width
  gfx_y_top = 10.9f;
  gfx_y_bottom = 11.0f;
  scene_fill_spans_rgb(9, 8, 7);
  auto lit = [](int x, int y) { return fill_buffer[4 * (x + 512 * y) + 3] == 255; };
  EXPECT_TRUE(lit(100, 10));
  EXPECT_TRUE(lit(109, 10));
  EXPECT_FALSE(lit(110, 10));
  EXPECT_FALSE(lit(100, 11));
  EXPECT_EQ(fill_buffer[4 * (100 + 512 * 10)], 9);
  gfx_y_top = 19.0f;
  gfx_y_bottom = 300.0f;  // past the table: its rows only
  scene_fill_spans_rgb(1, 1, 1);
  EXPECT_FALSE(lit(50, 20));
  EXPECT_TRUE(lit(0, 21));
  EXPECT_TRUE(lit(319, 21));
  EXPECT_FALSE(lit(320, 21));
  EXPECT_TRUE(lit(100, 255));
  EXPECT_FALSE(lit(100, 256));
}

TEST(ShadeFaces, IntensityIsTheCosineAndVisibleFacesFaceTheLight) {
  const float light[3] = {0.0f, 0.0f, -100.0f};
  LitFace faces[SCENE_CUBE_FACES] = {};
  const float normals[SCENE_CUBE_FACES][3] = {{0, 0, -5}, {0, 0, 5}, {3, 0, -3}, {7, 0, 0}, {0, 0, 0}, {NAN, 0, 1}};
  for (int i = 0; i < SCENE_CUBE_FACES; i++) memcpy(faces[i].rotated, normals[i], sizeof normals[i]);
  scene_shade_faces(faces, light);
  EXPECT_EQ(faces[0].intensity, 1.0f);  // straight at the light
  EXPECT_EQ(faces[0].visible, 1);
  EXPECT_EQ(faces[1].intensity, 1.0f);  // straight away: |t|
  EXPECT_EQ(faces[1].visible, 0);
  EXPECT_NEAR(faces[2].intensity, std::sqrt(0.5f), 1e-6);
  EXPECT_EQ(faces[2].visible, 1);
  EXPECT_EQ(faces[3].intensity, 0.0f);  // edge-on
  EXPECT_EQ(faces[3].visible, 0);
  EXPECT_EQ(faces[4].intensity, 0.0f);  // no normal: no light, no table index out of range
  EXPECT_EQ(faces[5].intensity, 0.0f);
}

// One pass of exchanges per call on the depths of the call's start: a face
// that belongs last moves back one place a call.
TEST(SortFaces, OnePassAFrameTowardsDecreasingDepth) {
  Vertex3 rotated[6 * 4];
  LitFace faces[SCENE_CUBE_FACES] = {};
  const float z[SCENE_CUBE_FACES] = {-50, 10, 20, 30, 40, 50};
  for (int i = 0; i < SCENE_CUBE_FACES; i++) {
    faces[i].group = i;
    for (int k = 0; k < 4; k++) {
      faces[i].v[k] = 4 * i + k;
      rotated[4 * i + k] = Vertex3{0, 0, z[i]};
    }
  }
  scene_sort_faces(faces, rotated);
  int order[SCENE_CUBE_FACES];
  for (int i = 0; i < SCENE_CUBE_FACES; i++) order[i] = faces[i].group;
  const int after_one[SCENE_CUBE_FACES] = {1, 2, 3, 4, 5, 0};
  EXPECT_EQ(memcmp(order, after_one, sizeof order), 0);
  for (int pass = 0; pass < 5; pass++) scene_sort_faces(faces, rotated);
  for (int i = 0; i < SCENE_CUBE_FACES; i++) EXPECT_EQ(faces[i].group, 5 - i) << i;
}

TEST(Rotations, QuarterTurnsInEachOrder) {
  float x, y, z;
  scene_rotate2d(1.0f, 0.0f, 90.0f, &x, &y);
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 1.0f, 1e-6);
  // X first: (0, 1, 0) turns to (0, 0, 1) about X, then about Y to (1, 0, 0).
  scene_rotate_xyz(0.0f, 1.0f, 0.0f, 0.0f, 90.0f, 90.0f, &x, &y, &z);
  EXPECT_NEAR(x, 1.0f, 1e-6);
  EXPECT_NEAR(y, 0.0f, 1e-6);
  EXPECT_NEAR(z, 0.0f, 1e-6);
  scene_rotate_xyz(1.0f, 0.0f, 0.0f, 90.0f, 0.0f, 0.0f, &x, &y, &z);  // about Z
  EXPECT_NEAR(x, 0.0f, 1e-6);
  EXPECT_NEAR(y, 1.0f, 1e-6);
}

TEST(SmallConversions, BitTestAndFixedPoint) {
  EXPECT_NE(scene_bit_test(0x80000000, 31), 0);
  EXPECT_NE(scene_bit_test(4, 34), 0);  // bit mod 32
  EXPECT_EQ(scene_bit_test(4, 1), 0);
  EXPECT_EQ(scene_fix16_to_int(-1), -1);
  EXPECT_EQ(scene_fix16_to_int(0x18000), 1);
  EXPECT_EQ(scene_fix16_to_int(-0x18000), -2);
}

}  // namespace

// The run time's generator: the first draws from the start value 1 and after
// seeding with 1 again are 41, 18467, 6334, 26500.
TEST(Random, DrawsOfTheRunTimesGenerator) {
  scene_srand(1);
  const int first[] = {41, 18467, 6334, 26500};
  for (int v : first) EXPECT_EQ(scene_rand(), v);
  scene_srand(1);
  EXPECT_EQ(scene_rand(), 41);
  for (int k = 0; k < 1000; k++) {
    int v = scene_rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 32767);
  }
}
