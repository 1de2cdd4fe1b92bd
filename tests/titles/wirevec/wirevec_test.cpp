// The wireframe cracktro's state: placement in both modes, the object's
// projection and turn, the stars' restart, the bar groups and their phases,
// the scroller's glyph timing and restart, on the data of every member.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "scene_common.h"
#include "wirevec.h"

extern const wirevec::WirevecData wirevec_remake_089;
extern const wirevec::WirevecData wirevec_remake_092;
extern const wirevec::WirevecData wirevec_remake_113;
extern const wirevec::WirevecData wirevec_remake_187;
extern const wirevec::WirevecData wirevec_remake_215;
extern const wirevec::WirevecData wirevec_remake_247;
extern const wirevec::WirevecData wirevec_remake_248;

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace wirevec;

namespace {

const unsigned char* pixel(int x, int y) { return rgba_pixel(SCENE_WORK_BUFFER, x, y); }
bool white(int x, int y) {
  const unsigned char* p = pixel(x, y);
  return p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
}

class WirevecTest : public ::testing::TestWithParam<const WirevecData*> {
 protected:
  void SetUp() override {
    wirevec_data = GetParam();
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_wirevec_setup();
  }
  // Strip column of the first set pixel in row 0, -1 when none.
  int first_ink() {
    for (int x = 0; x < WIREVEC_STRIP_WIDTH; x++)
      if (scroll_strip[0][x] || scroll_strip[2][x] || scroll_strip[4][x] || scroll_strip[6][x] ||
          scroll_strip[8][x] || scroll_strip[10][x] || scroll_strip[12][x] || scroll_strip[14][x])
        return x;
    return -1;
  }
  bool strip_empty() { return first_ink() < 0; }
};

TEST_P(WirevecTest, PlacedCentredWindowedAndAtTheTopInFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(strip_row, 228);
  EXPECT_EQ(band_offset, 0);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_wirevec_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(strip_row, 212);
  EXPECT_EQ(band_offset, 32);
}

TEST_P(WirevecTest, ScrollerPacingIsTwoStepsAtKTwoAndAHalf) {
  EXPECT_EQ(scroll_pacing.steps_per_frame, 2);
  EXPECT_EQ(scroll_pacing.k, 2.5f);
  EXPECT_EQ(scroll_pacing.countdown, wirevec_data->countdown_start);
  EXPECT_EQ(scroll_pacing.reload, wirevec_data->countdown_start);
  EXPECT_EQ((int)strlen(wirevec_data->scroll_text), wirevec_data->scroll_length - 1);
}

// The first glyph enters on step S + 1 (S the glyph spacing: 8, or 10), one
// every S steps after; after the last character the text restarts with
// countdown 0, so the next pass's first glyph comes S + 1 steps later. Glyph
// rows go to every other strip row.
TEST_P(WirevecTest, GlyphsEnterEveryEightStepsAndTheTextRestarts) {
  const int S = wirevec_data->glyph_spacing;
  for (int s = 0; s < S; s++) scene_scroll_step();
  EXPECT_TRUE(strip_empty());
  EXPECT_EQ(text_position, 0);
  scene_scroll_step();
  EXPECT_EQ(text_position, 1);
  for (int s = 0; s < S * 4; s++) scene_scroll_step();
  EXPECT_EQ(text_position, 5);
  for (int row = 1; row < WIREVEC_STRIP_ROWS; row += 2)
    for (int x = 0; x < WIREVEC_STRIP_WIDTH; x++) ASSERT_EQ(scroll_strip[row][x], 0) << row << "," << x;
  for (int row = 16; row < WIREVEC_STRIP_ROWS; row++)
    for (int x = 0; x < WIREVEC_STRIP_WIDTH; x++) ASSERT_EQ(scroll_strip[row][x], 0) << row << "," << x;

  int last = wirevec_data->scroll_length - 1;
  while (text_position != last - 1) scene_scroll_step();
  for (int s = 0; s < S; s++) scene_scroll_step();
  EXPECT_EQ(text_position, 0);
  EXPECT_EQ(glyph_countdown, 0);
  for (int s = 0; s < S; s++) scene_scroll_step();
  EXPECT_EQ(text_position, 0);
  scene_scroll_step();
  EXPECT_EQ(text_position, 1);
}

// The strip's visible columns become white or transparent pixels of the
// scroller rows; the glyph written at column 320 shows one column a step.
TEST_P(WirevecTest, StripRowsBecomeWhiteOnTransparentBlack) {
  for (int s = 0; s < wirevec_data->glyph_spacing + 1 + 40; s++) scene_scroll_step();
  int ink = first_ink();
  ASSERT_GE(ink, 320 - 41);
  ASSERT_LE(ink, 320 - 41 + 7);
  for (int s = 0; s < WIREVEC_STRIP_ROWS; s++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = pixel(x, strip_row + s);
      int v = scroll_strip[s][x] ? 255 : 0;
      ASSERT_TRUE(p[0] == v && p[1] == v && p[2] == v && p[3] == v) << s << "," << x;
    }
}

// Frame one draws the object unturned: the front outline's corners at
// 150 x 50 / (50 - 160) from (160, 100), truncated.
TEST_P(WirevecTest, ObjectIsProjectedAndTurnsByTheSpeedFactor) {
  if (wirevec_data->object != &WIREVEC_PLATE) GTEST_SKIP() << "the plate's members";
  scene_wirevec_draw_object();
  int d = (int)(150.0f * 50.0f / (50.0f - 160.0f));  // -68
  EXPECT_TRUE(white(160 + d, 100 + d));
  EXPECT_TRUE(white(160 - d, 100 - d));
  EXPECT_TRUE(white(160 + d, 100));  // on the left edge (vertex 0 to 1)
  EXPECT_FALSE(white(160, 100));
  EXPECT_FLOAT_EQ(object_angles[0], -1.5f);
  EXPECT_FLOAT_EQ(object_angles[1], -0.5f);
  EXPECT_FLOAT_EQ(object_angles[2], 1.5f);
  object_angles[2] = 359.0f;
  frame_speed = 2.0f;
  scene_wirevec_draw_object();
  EXPECT_EQ(object_angles[2], 0.0f);  // above 360: back to 0
  EXPECT_FLOAT_EQ(object_angles[0], -4.5f);
}

// A step moves the strip left: with eight-pixel spacing the glyph's last
// column (327) keeps its value, with ten-pixel spacing the whole strip moves
// and blank columns follow the glyph.
TEST_P(WirevecTest, TheShiftRepeatsTheLastColumnOrBringsInBlanks) {
  const bool whole = wirevec_data->glyph_spacing == 10;
  EXPECT_EQ(wirevec_data->shift_columns, whole ? 329 : 327);
  for (int x = WIREVEC_STRIP_PUT; x < WIREVEC_STRIP_PUT_END; x++) scroll_strip[0][x] = 1;
  glyph_countdown = 0;
  for (int step = 1; step <= 3; step++) {
    scene_scroll_step();
    for (int x = WIREVEC_STRIP_PUT - step; x < WIREVEC_STRIP_PUT_END - step; x++) ASSERT_EQ(scroll_strip[0][x], 1) << x;
    for (int x = WIREVEC_STRIP_PUT_END - step; x < WIREVEC_STRIP_PUT_END; x++)
      EXPECT_EQ(scroll_strip[0][x], whole ? 0 : 1) << step << " " << x;
    EXPECT_EQ(scroll_strip[0][WIREVEC_STRIP_WIDTH - 1], 0);
  }
  // A glyph never writes at or beyond column 328.
  scene_wirevec_put_glyph(WIREVEC_STRIP_PUT + 4, 33);
  for (int r = 0; r < WIREVEC_STRIP_ROWS; r++)
    for (int x = WIREVEC_STRIP_PUT_END; x < WIREVEC_STRIP_WIDTH; x++) ASSERT_EQ(scroll_strip[r][x], 0) << r << "," << x;
}

// remake-187's lettering, every point at z 50, is drawn unturned on frame
// one; its three angles fall by 1.5, 0.5 and 0.5 a frame unit and are never
// set back to 0 (a falling angle stays within one turn).
TEST_P(WirevecTest, TheLetteringTurnsWithFallingAngles) {
  if (wirevec_data->object != &WIREVEC_LETTERING) GTEST_SKIP() << "the lettering's member";
  EXPECT_EQ(wirevec_data->plain_backdrop, 1);
  scene_wirevec_draw_object();
  const WirevecObject& o = WIREVEC_LETTERING;
  EXPECT_EQ(o.vertex_count, 30);
  EXPECT_EQ(o.edge_count, 22);
  for (int e = 0; e < o.edge_count; e++)
    for (int end = 0; end < 2; end++) {
      const Vertex3& v = o.vertices[o.edges[e][end]];
      ASSERT_EQ(v.z, 50.0f);
      int x = (int)(150.0f * -v.x / (v.z - 160.0f)) + 160, y = (int)(150.0f * v.y / (v.z - 160.0f)) + 100;
      EXPECT_TRUE(white(x, y)) << "edge " << e << " end " << end;
    }
  EXPECT_FLOAT_EQ(object_angles[0], -1.5f);
  EXPECT_FLOAT_EQ(object_angles[1], -0.5f);
  EXPECT_FLOAT_EQ(object_angles[2], -0.5f);
  float previous = object_angles[0];
  for (int f = 0; f < 2000; f++) {
    scene_wirevec_draw_object();
    for (float a : object_angles) ASSERT_TRUE(a < 0.0f && a >= -360.0f) << f << " " << a;
    if (object_angles[0] > previous) { EXPECT_NEAR(object_angles[0], previous - 1.5f + 360.0f, 0.01f) << f; }
    previous = object_angles[0];
  }
}

// remake-092's letters start turned by -45 degrees in the x-z plane, seen
// through 160 / (rz - 200) from (150, 93): every edge's ends are drawn.
TEST_P(WirevecTest, LettersAreProjectedFromTheirStartAngle) {
  if (wirevec_data->object != &WIREVEC_LOGO) GTEST_SKIP() << "the letters' member";
  scene_wirevec_draw_object();
  const WirevecObject& o = WIREVEC_LOGO;
  for (int e = 0; e < o.edge_count; e++)
    for (int end = 0; end < 2; end++) {
      const Vertex3& v = o.vertices[o.edges[e][end]];
      float rx, ry, rz;
      gfx_rotate_point(-v.x, v.y, v.z, 0.0f, -45.0f, 0.0f, &rx, &ry, &rz);
      int x = (int)(160.0f * rx / (rz - 200.0f)) + 150, y = (int)(160.0f * ry / (rz - 200.0f)) + 93;
      EXPECT_TRUE(white(x, y)) << "edge " << e << " end " << end;
    }
  EXPECT_FLOAT_EQ(object_angles[0], -2.0f);
  EXPECT_FLOAT_EQ(object_angles[1], -46.0f);
  EXPECT_FLOAT_EQ(object_angles[2], 2.0f);
}

// The signs of remake-247 and remake-248: 30 points at z 50 and 22 edges
// between them, drawn unturned on frame one in the member's colour (orange
// or green), every edge's ends on the old screen.
TEST_P(WirevecTest, SignsAreDrawnInTheirMembersColour) {
  const WirevecObject* o = wirevec_data->object;
  if (o != &WIREVEC_SIGN_247 && o != &WIREVEC_SIGN_248) GTEST_SKIP() << "the signs' members";
  EXPECT_EQ(o->vertex_count, 30);
  EXPECT_EQ(o->edge_count, 22);
  EXPECT_EQ(wirevec_data->plain_backdrop, 1);
  const unsigned char* c = wirevec_data->colour;
  for (int k = 0; k < 3; k++) EXPECT_EQ(line_colour[k], c[k]);
  scene_wirevec_draw_object();
  bool used[30] = {};
  for (int e = 0; e < o->edge_count; e++)
    for (int end = 0; end < 2; end++) {
      int i = o->edges[e][end];
      ASSERT_TRUE(i >= 0 && i < o->vertex_count) << "edge " << e;
      used[i] = true;
      const Vertex3& v = o->vertices[i];
      ASSERT_EQ(v.z, 50.0f);
      int x = (int)(150.0f * -v.x / (v.z - 160.0f)) + 160, y = (int)(150.0f * v.y / (v.z - 160.0f)) + 100;
      const unsigned char* p = pixel(x, y);
      EXPECT_TRUE(p[0] == c[0] && p[1] == c[1] && p[2] == c[2] && p[3] == 255) << "edge " << e << " end " << end;
    }
  for (int i = 0; i < 30; i++) EXPECT_TRUE(used[i]) << "point " << i << " on no edge";
}

// The other members draw white; remake-215 keeps the bars without the bands.
TEST_P(WirevecTest, MembersColourAndBackdrop) {
  const WirevecData* d = wirevec_data;
  const bool sign = d->object == &WIREVEC_SIGN_247 || d->object == &WIREVEC_SIGN_248;
  if (!sign) {
    for (int k = 0; k < 3; k++) EXPECT_EQ(d->colour[k], 255);
  }
  EXPECT_FALSE(d->bars_only && d->plain_backdrop);
  EXPECT_EQ(d->bars_only, d == &wirevec_remake_215 ? 1 : 0);
}

TEST_P(WirevecTest, ObjectRowsAreClearedAndPixelsStayOnTheOldScreen) {
  rgba_put(SCENE_WORK_BUFFER, 10, strip_row - 1, 1, 1, 1, 255);
  rgba_put(SCENE_WORK_BUFFER, 10, strip_row, 1, 1, 1, 255);
  scene_wirevec_clear();
  EXPECT_EQ(pixel(10, strip_row - 1)[3], 0);
  EXPECT_EQ(pixel(10, strip_row)[3], 255);
  scene_put_pixel(320, 5, 9, 9, 9);
  scene_put_pixel(-1, 5, 9, 9, 9);
  scene_put_pixel(5, 256, 9, 9, 9);
  EXPECT_EQ(pixel(320, 5)[3], 0);
  EXPECT_EQ(pixel(5, 256)[3], 0);
  scene_put_pixel(319, 255, 9, 8, 7);
  EXPECT_EQ(pixel(319, 255)[0], 9);
}

TEST_P(WirevecTest, StarsStartDoubledAndRestartAtTheRightEdge) {
  EXPECT_EQ(stars[3].x, 90.0f);
  EXPECT_EQ(stars[3].y, 398.0f);
  stars[0].x = 1.5f;   // speed -1: -0.5 rounds to -1
  stars[1].x = 4.4f;   // speed -2: 0.4 rounds to 0
  float y1 = stars[1].y;
  scene_wirevec_move_stars();
  EXPECT_EQ(stars[0].x, 640.0f);
  EXPECT_FLOAT_EQ(stars[1].x, 0.4f);
  if (wirevec_data->diagonal_stars) {
    EXPECT_FLOAT_EQ(stars[1].y, y1 - 4.0f);
    stars[2].y = 3.0f;  // speed -2
    scene_wirevec_move_stars();
    EXPECT_EQ(stars[2].y, 440.0f);
  } else {
    EXPECT_EQ(stars[1].y, y1);
  }
}

TEST_P(WirevecTest, BarGroupsAreRampsOfThirteenLines) {
  const unsigned char ramp[13] = {34, 68, 102, 136, 170, 204, 255, 204, 170, 136, 102, 68, 34};
  const int lit[8][3] = {{0, 0, 1}, {1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 1}, {0, 0, 0}, {1, 1, 0}};
  for (int g = 0; g < 8; g++) {
    if (g == 4 || g == 6) continue;
    for (int i = 0; i < 13; i++)
      for (int c = 0; c < 3; c++) EXPECT_EQ(group_colours[g][i][c], lit[g][c] ? ramp[i] : 0) << g << "," << i;
  }
  EXPECT_EQ(group_colours[4][0][1], 17);
  EXPECT_EQ(group_colours[4][6][1], 119);
  EXPECT_EQ(group_colours[4][6][2], 255);
  EXPECT_EQ(group_colours[4][12][1], 17);
  EXPECT_EQ(group_colours[6][7][0], 204);
  EXPECT_EQ(group_colours[6][7][1], 136);
  EXPECT_EQ(group_colours[6][12][1], 51);
  EXPECT_EQ(group_positions[30], 85);
  EXPECT_EQ(group_positions[31], 80);
  EXPECT_EQ(group_positions[60], 1);
}

// A phase that rounds to 61 restarts at 0.0 before it is used; 60.4 uses
// entry 60 and 2.5 entry 2; the phase then moves by half the speed factor.
TEST_P(WirevecTest, GroupPhasesWrapBeforeUse) {
  struct {
    float phase;
    int line;
    float after;
  } cases[] = {{60.5f, 1, 0.5f}, {60.4f, 1, 60.9f}, {2.5f, 1, 3.0f}, {9.0f, 8, 9.5f}, {30.9f, 85, 31.4f}};
  for (auto& k : cases) {
    memset(bar_colours, 0, sizeof bar_colours);
    group_phases[2] = k.phase;
    scene_wirevec_cycle_colours(2);
    EXPECT_EQ(bar_colours[k.line][0], 34) << k.phase;
    EXPECT_EQ(bar_colours[k.line - 1][0], 0) << k.phase;
    EXPECT_FLOAT_EQ(group_phases[2], k.after) << k.phase;
  }
}

// Every path of a frame's state work stays inside its buffers at any speed.
TEST_P(WirevecTest, FramesAtManySpeedsStayInsideTheBuffers) {
  for (float speed : {0.1f, 1.0f, 3.0f, 57.0f, 1000.0f}) {
    frame_speed = speed;
    for (int fast : {0, 1}) {
      fast_frame = fast;
      for (int f = 0; f < 400; f++) {
        memset(bar_colours, 0, sizeof bar_colours);
        for (int g = 0; g < WIREVEC_GROUPS; g++) scene_wirevec_cycle_colours(g);
        scene_wirevec_move_stars();
        scene_wirevec_draw_object();
        scene_scroll_advance(scroll_pacing);
      }
      for (float a : object_angles) EXPECT_TRUE(a >= -360.0f && a <= 360.0f) << a;
      for (float p : group_phases) EXPECT_TRUE(p >= 0.0f && p < 61.0f + 0.5f * speed) << p;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, WirevecTest,
                         ::testing::Values(&wirevec_remake_089, &wirevec_remake_092, &wirevec_remake_113,
                                           &wirevec_remake_187, &wirevec_remake_215, &wirevec_remake_247,
                                           &wirevec_remake_248));

}  // namespace
