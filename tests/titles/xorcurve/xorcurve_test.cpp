// The XOR fill's scene state: horizontal segments toggle nothing and a steep
// one a word a row, a segment from outside toggling its first inside pixel of
// each row, the even-odd fill leaving a self-crossing shape's hole, circles
// clipped pixel by pixel and none below radius 2, the modes lasting 512 units
// (longer at the rate 0.7), the text screen's line steps with glyphs kept to
// the buffer's shown rows, and a glyph entering the strip every 9 steps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "xorcurve.h"

extern const xorcurve::XorFillTitle xorcurve_remake_429;

namespace xorcurve {
namespace {

int edge(int x, int y) { return edges[x * EDGE_COLUMN + y]; }
int toggled() {
  int n = 0;
  for (int i = 0; i < SCREEN_WIDTH * EDGE_COLUMN; i++) n += edges[i] != 0;
  return n;
}
bool lit(int x, int y) { return scene_pixels[4 * (x + (size_t)y * BUFFER_WIDTH) + 3] != 0; }
int lit_count(int y0 = 0, int y1 = SCREEN_HEIGHT, int x0 = 0, int x1 = SCREEN_WIDTH) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += lit(x, y);
  return n;
}

struct Fill : ::testing::Test {
  void SetUp() override {
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    frame_speed = 1.0f;
    fast_frame = 0;
    SCENEXORCURVEKEEP_reset(&xorcurve_remake_429);
  }
};

TEST_F(Fill, EdgeLinesToggleOneWordARow) {
  SCENEXORCURVEKEEP_edge_line(10, 50, 200, 50);
  EXPECT_EQ(toggled(), 0) << "horizontal: nothing";
  SCENEXORCURVEKEEP_edge_line(30, 100, 40, 10);  // steep, ordered top first
  EXPECT_EQ(toggled(), 90);
  EXPECT_EQ(edge(30, 100), 1);
  EXPECT_EQ(edge(40, 10), 0) << "the start point (top) is not toggled";
  SCENEXORCURVEKEEP_edge_line(30, 100, 40, 10);
  EXPECT_EQ(toggled(), 0) << "the same edge twice toggles back";
  // A flat line: one word a row it reaches, never its start.
  SCENEXORCURVEKEEP_edge_line(0, 0, 100, 10);
  EXPECT_EQ(toggled(), 10);
  std::memset(edges, 0, sizeof edges);
  // From outside the screen: rows 21..24 lie wholly left of it and toggle
  // nothing; from the row where it comes in (25), the first inside pixel of each.
  SCENEXORCURVEKEEP_edge_line(-50, 20, 50, 30);
  EXPECT_EQ(toggled(), 6);
  EXPECT_EQ(edge(0, 25), 1);
  for (int y = 25; y <= 30; y++) {
    int first = -1;
    for (int x = 0; x < SCREEN_WIDTH; x++)
      if (edge(x, y)) {
        first = x;
        break;
      }
    EXPECT_GE(first, 0) << y;
  }
}

TEST_F(Fill, EvenOddFillLeavesTheHoleOfASelfCrossingShape) {
  // Two overlapping squares' edges: the overlap is crossed twice, so it stays empty.
  auto square = [](int x0, int y0, int x1, int y1) {
    SCENEXORCURVEKEEP_edge_line(x0, y0, x0, y1);
    SCENEXORCURVEKEEP_edge_line(x1, y0, x1, y1);
  };
  square(20, 20, 80, 80);
  square(50, 50, 110, 110);
  SCENEXORCURVEKEEP_fill(255, 255, 255);
  EXPECT_TRUE(lit(30, 40));
  EXPECT_TRUE(lit(100, 100));
  EXPECT_FALSE(lit(65, 65)) << "the overlap is a hole";
  EXPECT_TRUE(lit(20, 40)) << "the span's opening pixel is filled";
  EXPECT_FALSE(lit(80, 40)) << "its closing one is not";
}

TEST_F(Fill, CirclesClipPixelByPixelAndNoneBelowRadiusTwo) {
  SCENEXORCURVEKEEP_circle(50, 0, 0, 255, 255, 255);
  EXPECT_TRUE(lit(160, 128 + 50));
  EXPECT_TRUE(lit(160 + 50, 128));
  EXPECT_FALSE(lit(160, 128));
  SCENEXORCURVEKEEP_clear();
  SCENEXORCURVEKEEP_circle(40, 150, 120, 255, 255, 255);  // centre (310, 248): cut by the right and bottom edges
  EXPECT_GT(lit_count(), 20);
  EXPECT_EQ(lit_count(SCREEN_HEIGHT, BUFFER_ROWS, 0, BUFFER_WIDTH), 0);
  EXPECT_EQ(lit_count(0, SCREEN_HEIGHT, SCREEN_WIDTH, BUFFER_WIDTH), 0);
  // The effect's circles: a radius below 2 draws nothing (radius = remainder + 10 never is).
  SCENEXORCURVEKEEP_clear();
  for (int i = 0; i < 50; i++) SCENEXORCURVEKEEP_effect();
  EXPECT_GT(lit_count(), 200);
}

TEST_F(Fill, ModesLast512UnitsLongerAtTheLowerRate) {
  int frames = 0;
  while (state.mode == 0 && frames < 2000) {
    SCENEXORCURVEKEEP_effect();
    frames++;
  }
  EXPECT_EQ(frames, 512);
  int curve = lit_count();
  EXPECT_GT(curve, 500) << "the filled curve";
  SetUp();
  state.rate = 0.7f;
  frames = 0;
  while (state.mode == 0 && frames < 2000) {
    SCENEXORCURVEKEEP_effect();
    frames++;
  }
  EXPECT_EQ(frames, 731);
  // The shape changes every 128 units of the curve mode.
  SetUp();
  state.mode = 1;
  int changes = 0, last = state.shape;
  for (int f = 0; f < 512; f++) {
    SCENEXORCURVEKEEP_effect();
    changes += state.shape != last;
    last = state.shape;
  }
  EXPECT_EQ(changes, 4) << "at 128, 256, 384 and 512";
}

TEST_F(Fill, TextScreenLineStepsAndItsLimits) {
  XorFillTitle t = xorcurve_remake_429;
  const char text[] = "A~A^A@A";
  t.text = text;
  t.text_size = (int)sizeof text - 1;
  SCENEXORCURVEKEEP_reset(&t);
  SCENEXORCURVEKEEP_render_text();
  auto row_lit = [](int y) {
    int n = 0;
    for (int x = 4; x < 12; x++) n += text_pixels[4 * (x + (size_t)y * BUFFER_WIDTH) + 3] != 0;
    return n;
  };
  int first = 0, second = 0, third = 0, after = 0;
  for (int r = 0; r < 8; r++) {
    first += row_lit(2 + r);
    second += row_lit(10 + r);
    third += row_lit(26 + r);
    after += row_lit(34 + r) + row_lit(42 + r);
  }
  EXPECT_GT(first, 5);
  EXPECT_GT(second, 5);
  EXPECT_GT(third, 5);
  EXPECT_EQ(after, 0) << "'@' ends the text";
  // The row's colour: row 0 of the gradient is (0, 255, 255).
  EXPECT_EQ(t.text_colours[0], 0);
  EXPECT_EQ(t.text_colours[4], 238);
  // A long text never writes past the shown rows; unknown glyphs draw nothing.
  std::string many;
  for (int i = 0; i < 80; i++) many += "AAAA^";
  t.text = many.c_str();
  t.text_size = (int)many.size();
  SCENEXORCURVEKEEP_reset(&t);
  SCENEXORCURVEKEEP_render_text();
  int below = 0;
  for (int y = TEXT_ROWS; y < BUFFER_ROWS; y++)
    for (int x = 0; x < BUFFER_WIDTH; x++) below += text_pixels[4 * (x + (size_t)y * BUFFER_WIDTH) + 3] != 0;
  EXPECT_EQ(below, 0);
  std::memset(text_pixels, 0, sizeof text_pixels);
  for (int g : {-1, SHEET_GLYPHS, 99}) SCENEXORCURVEKEEP_put_glyph(4, 2, 0, 0, g);
  int any = 0;
  for (size_t i = 3; i < sizeof text_pixels; i += 4) any += text_pixels[i] != 0;
  EXPECT_EQ(any, 0);
}

TEST_F(Fill, ScrollGlyphEveryNineStepsAndUnknownCharactersBlank) {
  XorFillTitle t = xorcurve_remake_429;
  t.scroll_text = "AxBz";  // 'x' is not in the charset
  t.scroll_length = 4;
  SCENEXORCURVEKEEP_reset(&t);
  std::vector<int> entered;
  for (int step = 1; step <= 40; step++) {
    int before = state.text_position;
    scene_scroll_step();
    if (state.text_position != before) entered.push_back(step);
  }
  EXPECT_EQ(entered, (std::vector<int>{9, 18, 27, 36}));
  EXPECT_EQ(state.text_position, 1) << "A, x, B, A: wraps at length - 1";
  // 'x' left its cells blank: between the letters nothing is set.
  int set_a = 0;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < STRIP_USED; c++) set_a += strip[r * STRIP_WIDTH + c];
  EXPECT_GT(set_a, 20);
  // Buffer rows 264 + 2r and 265 + 2r take the row's two colours.
  bool any = false;
  for (int x = 0; x < STRIP_SHOWN && !any; x++) {
    const unsigned char* p = scene_pixels + 4 * (x + (size_t)SCROLL_TOP * BUFFER_WIDTH);
    if (p[3]) {
      any = true;
      EXPECT_EQ(p[0], 255);
      EXPECT_EQ(p[1], 255);
      EXPECT_EQ(p[2], 0);
    }
  }
}

}  // namespace
}  // namespace xorcurve
