// The two-tone logo scene's state: the lettering's tables, the slow turn and
// the switch to the fast one on the main loop's timer, the split colour, the
// clipping of points and fills to the logo rows, and the thin scroller's
// glyph timing, text restart and strip rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "tonelogo.h"

// Declared outside the unnamed namespace, because inside it the name would get internal linkage
// and no longer refer to the title's table.
extern const tonelogo::TonelogoData tonelogo_remake_101;

using namespace tonelogo;

namespace {

// Points at the four bytes of one work buffer pixel, red, green, blue, alpha. The tests read byte
// 3 as "something was drawn here".
const unsigned char* px(int x, int y) { return rgba_pixel(work_buffer, x, y); }
bool rgba_is(const unsigned char* p, int r, int g, int b, int a) {
  return p[0] == r && p[1] == g && p[2] == b && p[3] == a;
}
// Counts drawn pixels over all 512 columns of rows y0 to y1 - 1. Comparing the total with an exact
// number also catches stray pixels that single probes would miss.
int opaque_in_rows(int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = 0; x < 512; x++) n += px(x, y)[3] != 0;
  return n;
}

// The scene lives in globals that every test changes, so each test starts from a cleared buffer,
// fresh object and scroller state, and whole-step pacing (fast_frame 0, speed 1).
class TonelogoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tonelogo_data = &tonelogo_remake_101;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_clear_work_buffer();
    scene_tonelogo_init_object();
    scene_tonelogo_init_scroller();
  }
};

TEST_F(TonelogoTest, TheLetteringIsFlatAndItsListClosesFiftyPolygons) {
  const TonelogoData& d = tonelogo_remake_101;
  float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
  for (int i = 0; i < TONELOGO_VERTICES; i++) {
    EXPECT_EQ(d.vertices[i].z, 0.0f) << i;
    x0 = std::min(x0, d.vertices[i].x), x1 = std::max(x1, d.vertices[i].x);
    y0 = std::min(y0, d.vertices[i].y), y1 = std::max(y1, d.vertices[i].y);
  }
  EXPECT_EQ(x0, -88.0f);
  EXPECT_EQ(x1, 85.0f);
  EXPECT_EQ(y0, -18.0f);
  EXPECT_EQ(y1, 13.0f);
  int polygons = 0, triangles = 0, edges = 0;
  // The list holds vertex index pairs, one per edge, and a (-1, -1) pair closes a polygon. The
  // edge count restarts at each closing pair, so exactly three edges before it make a triangle.
  for (int i = 0; i < TONELOGO_LIST; i++) {
    int a = d.polygons[i][0], b = d.polygons[i][1];
    if (a == -1 && b == -1) {
      polygons++;
      triangles += edges == 3;
      edges = 0;
      continue;
    }
    ASSERT_TRUE(a >= 0 && a < TONELOGO_VERTICES && b >= 0 && b < TONELOGO_VERTICES) << i;
    edges++;
  }
  EXPECT_EQ(polygons, 50);
  EXPECT_EQ(triangles, 45);
  // The last entry has to be a closing pair, otherwise the edges after the previous one would
  // belong to no polygon.
  EXPECT_EQ(d.polygons[TONELOGO_LIST - 1][0], -1);
  // The length is one more than strlen gives: 1407 characters and the terminating zero.
  EXPECT_EQ(d.scroll_length, 1408);
  EXPECT_EQ(strlen(d.scroll_text), 1407u);
}

TEST_F(TonelogoTest, OnlyTheInPlaneAngleTurnsUntilTheSwitch) {
  for (int f = 1; f <= 100; f++) scene_tonelogo_draw_object();
  // 100 draws of -0.6 degrees each.
  EXPECT_NEAR(angle1, -60.0f, 1e-3f);
  EXPECT_EQ(angle2, 0.0f);
  EXPECT_EQ(angle3, 0.0f);
  // Fast frames step by the speed factor.
  fast_frame = 1;
  frame_speed = 0.1f;
  scene_tonelogo_draw_object();
  // One fast frame adds -0.6 x 0.1 = -0.06.
  EXPECT_NEAR(angle1, -60.06f, 1e-3f);
  // The armed switch sets the fast rates on the next draw, which already
  // turns by them, and is stored as done.
  fast_frame = 0;
  switch_state = TONELOGO_SWITCH_ARMED;
  scene_tonelogo_draw_object();
  EXPECT_EQ(switch_state, TONELOGO_SWITCH_DONE);
  // -60.06 + 2.0: the fast in-plane rate runs the other way from the slow one.
  EXPECT_NEAR(angle1, -58.06f, 1e-3f);
  EXPECT_EQ(angle2, 1.5f);
  EXPECT_EQ(angle3, 1.0f);
  // An angle above 360 becomes 0.
  angle2 = 359.0f;
  scene_tonelogo_draw_object();
  // 359 + 1.5 = 360.5 passes the limit, and the angle drops to exactly 0 instead of keeping the
  // 0.5 left over.
  EXPECT_EQ(angle2, 0.0f);
}

TEST_F(TonelogoTest, TheMainLoopArmsTheSwitchOnceAfterSevenPointFourSeconds) {
  fake_clock::install(1);
  shell_timer_start();
  int armed_at = 0;
  for (int f = 1; f <= 500 && !armed_at; f++) {
    // On pass f the clock has moved f - 1 frames. Pass 445 sees 444 / 60 = 7.4 s, which is not yet
    // more than 7.4; pass 446 sees about 7.417 s.
    scene_tonelogo_arm_switch();
    if (switch_state == TONELOGO_SWITCH_ARMED) armed_at = f;
    fake_clock::step(60);
  }
  // Strictly more than 7.4 s: 445 frames have passed before frame 446.
  EXPECT_EQ(armed_at, 446);
  // The time is still past the limit here, so only the stored "done" state keeps the switch from
  // being armed again.
  switch_state = TONELOGO_SWITCH_DONE;
  scene_tonelogo_arm_switch();
  EXPECT_EQ(switch_state, TONELOGO_SWITCH_DONE);
}

TEST_F(TonelogoTest, PlotsTakeTheLowerColourFromRowOneThirtyNineAndStayInTheLogoRows) {
  struct {
    int x, y;
    bool drawn, spanned;
  } cases[] = {{10, 138, true, true}, {10, 139, true, true}, {320, 20, true, true},
               {321, 20, false, true}, {-1, 20, false, true}, {10, 255, true, true},
               {10, 256, false, false}, {10, -1, false, false}};
  for (auto& c : cases) {
    // The spans must be emptied too: (320, 20) would otherwise leave a minimum of 320 that hides
    // the next case's 321.
    scene_tonelogo_clear(1);
    scene_tonelogo_plot(c.x, c.y, 0, 141, 197, 1);
    if (c.drawn) {
      const unsigned char* p = px(c.x, c.y);
      if (c.y >= 139)
        EXPECT_TRUE(rgba_is(p, 197, 0, 85, 255)) << c.x << "," << c.y;
      else
        EXPECT_TRUE(rgba_is(p, 0, 141, 197, 255)) << c.x << "," << c.y;
    }
    EXPECT_EQ(opaque_in_rows(0, 512), c.drawn ? 1 : 0) << c.x << "," << c.y;
    // A point left or right of the picture draws no pixel but still widens its row's span, so a
    // polygon partly off screen keeps its true edges. Rows outside 0 to 255 have no span to look
    // at.
    if (c.y >= 0 && c.y < 256) { EXPECT_EQ(span_table[c.y].min_x == c.x, c.spanned) << c.x << "," << c.y; }
  }
}

TEST_F(TonelogoTest, FillsCoverTheirRowsFromMinimumToMaximumLessOneAndNeverTheScrollerRows) {
  scene_tonelogo_clear(1);
  for (int y = 130; y < 256; y++) {
    span_table[y].min_x = 300;
    span_table[y].max_x = 400;
  }
  // The top is cut to row 130, and the bottom of 300 is limited to the logo's 256 rows.
  y_top = 130.7f;
  y_bottom = 300.0f;
  scene_tonelogo_fill();
  EXPECT_TRUE(rgba_is(px(300, 130), 0, 141, 197, 255));
  EXPECT_TRUE(rgba_is(px(300, 138), 0, 141, 197, 255));
  EXPECT_TRUE(rgba_is(px(300, 139), 197, 0, 85, 255));
  EXPECT_TRUE(rgba_is(px(320, 255), 197, 0, 85, 255));
  EXPECT_EQ(px(321, 200)[3], 0);
  EXPECT_EQ(px(299, 200)[3], 0);
  EXPECT_EQ(px(300, 129)[3], 0);
  EXPECT_EQ(opaque_in_rows(256, 512), 0);
  // Columns 300 to 320 are 21, as the span's 400 is clipped at column 320; rows 130 to 255 are
  // 126.
  EXPECT_EQ(opaque_in_rows(0, 256), 21 * 126);
  // A top not above the bottom fills nothing; the last row is left out.
  scene_tonelogo_clear(0);
  y_top = y_bottom = 140.0f;
  scene_tonelogo_fill();
  EXPECT_EQ(opaque_in_rows(0, 256), 0);
  y_top = 140.0f;
  y_bottom = 142.9f;
  scene_tonelogo_fill();
  // 142.9 is cut to 142 and that row is left out, so rows 140 and 141 remain. They still use the
  // spans set above, which neither the fill nor clearing with 0 has emptied.
  EXPECT_EQ(opaque_in_rows(0, 256), 21 * 2);
}

TEST_F(TonelogoTest, TheFirstFrameFillsTheLetteringBetweenItsProjectedRows) {
  scene_tonelogo_draw_object();
  // y from -18 to 13, doubled and projected at 250 / 200: rows 85 to 162.
  int top = -1, bottom = -1, left = 1 << 30, right = -1;
  // Rows are scanned downwards, so the first hit fixes the top and the latest one the bottom.
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 512; x++)
      if (px(x, y)[3]) {
        if (top < 0) top = y;
        bottom = y;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  // With a centre row of 130, -18 x 2 x 1.25 gives -45 and so row 85; 13 x 2 x 1.25 gives 32.5 and
  // so row 162.
  EXPECT_EQ(top, 85);
  EXPECT_EQ(bottom, 162);
  EXPECT_EQ(left, 50);   // -88 x 1.25 + 160
  EXPECT_EQ(right, 266);  // 85 x 1.25 + 160, truncated
  EXPECT_TRUE(rgba_is(px(160 - 81, 90), 0, 141, 197, 255));  // the left "1"'s stem
  EXPECT_TRUE(rgba_is(px(160 - 81, 145), 197, 0, 85, 255));  // its foot
  EXPECT_EQ(opaque_in_rows(256, 512), 0);
  // The spans are reset after every polygon.
  for (const SpanRow& row : span_table) EXPECT_EQ(row.min_x, GFX_SPAN_EMPTY_MIN);
}

TEST_F(TonelogoTest, AGlyphEntersEveryEightStepsOnStripRowsOneToFive) {
  std::string text(tonelogo_remake_101.scroll_text);
  int entered = 0, first = 0;
  // Entries fall on steps 9, 17 and so on to 9 + 8 x 19 = 161. The next would be step 169, so 168
  // steps see exactly 20.
  for (int s = 1; s <= 8 * 20 + 8; s++) {
    int before = text_position;
    scene_scroll_step();
    // A changed text position is the sign that a character went in.
    if (text_position != before) {
      entered++;
      if (!first) first = s;
    }
  }
  EXPECT_EQ(first, 9);
  EXPECT_EQ(entered, 20);
  for (int x = 0; x < 320; x++) {
    EXPECT_EQ(scroll_strip[0][x], 0) << x;
    EXPECT_EQ(scroll_strip[6][x], 0) << x;
  }
  int set = 0;
  for (int row = 1; row <= 5; row++)
    for (int x = 0; x < 320; x++) set += scroll_strip[row][x] != 0;
  EXPECT_GT(set, 100);
  // The strip's rows become opaque white and black rows 256 to 262.
  for (int row = 0; row < 7; row++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = px(x, 256 + row);
      int v = scroll_strip[row][x] ? 255 : 0;
      ASSERT_TRUE(rgba_is(p, v, v, v, 255)) << x << "," << row;
    }
  // The strip array is wider than the 320 columns shown; a glyph is put in at column 320, out of
  // sight, and shifts into view.
  EXPECT_EQ(px(320, 256)[3], 0);
}

TEST_F(TonelogoTest, TheTextRestartsAfterItsLastCharacterWhileTheCountdownRunsOn) {
  const TonelogoData& d = tonelogo_remake_101;
  text_position = 1406;
  glyph_countdown = -8;
  scene_scroll_step();
  EXPECT_EQ(text_position, 0);
  // The countdown goes from -8 to -9, which is below -8, so a glyph enters and 8 is added. The
  // text restart leaves this count alone.
  EXPECT_EQ(glyph_countdown, -1);
  // The last character went in at column 320 and shifted to 319.
  int glyph = (unsigned char)d.scroll_text[1406] - 32;
  // A font row is 768 bytes, 96 glyphs of 8 columns side by side, starting with the space (code
  // 32).
  for (int row = 0; row < 5; row++)
    for (int column = 0; column < 8; column++)
      EXPECT_EQ(scroll_strip[1 + row][319 + column], d.font[row * 768 + glyph * 8 + column]) << row << "," << column;
  // Seven steps later the first character follows.
  for (int s = 0; s < 8; s++) scene_scroll_step();
  EXPECT_EQ(text_position, 1);
  glyph = (unsigned char)d.scroll_text[0] - 32;
  for (int row = 0; row < 5; row++)
    for (int column = 0; column < 8; column++)
      EXPECT_EQ(scroll_strip[1 + row][319 + column], d.font[row * 768 + glyph * 8 + column]) << row << "," << column;
}

TEST_F(TonelogoTest, GlyphsOutsideTheFontDrawNothingAndColumnsPastTheStripAreSkipped) {
  // Valid glyph numbers are 0 to 95, so -1 and 96 are the nearest ones outside.
  for (int glyph : {-1, -32, 96, 200}) {
    scene_tonelogo_put_glyph(100, 1, glyph);
    for (auto& row : scroll_strip)
      for (unsigned char b : row) ASSERT_EQ(b, 0) << glyph;
  }
  const TonelogoData& d = tonelogo_remake_101;
  int glyph = 'H' - 32;
  // At 324 the glyph's first four columns land on 324 to 327; at -4 its last four land on 0 to 3.
  scene_tonelogo_put_glyph(324, 1, glyph);
  scene_tonelogo_put_glyph(-4, 1, glyph);
  for (int row = 0; row < 5; row++)
    for (int column = 0; column < 4; column++) {
      EXPECT_EQ(scroll_strip[1 + row][324 + column], d.font[row * 768 + glyph * 8 + column]);
      EXPECT_EQ(scroll_strip[1 + row][column], d.font[row * 768 + glyph * 8 + 4 + column]);
    }
}

TEST_F(TonelogoTest, FastFramesStepTheScrollerWhenTheCountdownRunsOut) {
  fast_frame = 1;
  frame_speed = 0.1f;  // 1.5 x 0.1 a frame: the countdown of 1.0 runs out on the seventh
  int steps = 0, frames_to_first = 0;
  for (int f = 1; f <= 70; f++) {
    int before = glyph_countdown;
    scene_scroll_advance(tonelogo_pacing);
    // Every step changes the glyph countdown, by -1 or by +7 when it wraps, so a change marks a
    // step even when no character enters.
    if (glyph_countdown != before) {
      steps++;
      if (!frames_to_first) frames_to_first = f;
    }
  }
  EXPECT_EQ(frames_to_first, 7);
  EXPECT_EQ(steps, 10);
  fast_frame = 0;
  int countdown = glyph_countdown;
  scene_scroll_advance(tonelogo_pacing);
  // A slow frame takes one whole step whatever is left of the fast-frame countdown. The expected
  // value repeats the wrap rule: -3 becomes -4, but -8 becomes -1.
  EXPECT_EQ(glyph_countdown, countdown - 1 + (countdown - 1 < -8 ? 8 : 0));
}

}  // namespace
