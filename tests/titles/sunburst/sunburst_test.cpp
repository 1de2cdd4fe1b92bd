// The sunburst scene's state: placement and density windowed and in full
// screen, the edge tracer (one flag a crossed row, none for horizontal
// edges, so a centre on a border keeps the fill closed), the centres' paths,
// the option keys with their wrap and fixed start x, the centring of the
// menu lines, and the scroller's proportional spacing and wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>
#include <string>

#include "sunburst.h"

extern const sunburst::SunburstData sunburst_remake_079;

using namespace sunburst;

namespace {

const unsigned char* work(int x, int y) { return scene_work_buffer + 4 * (x + 512 * y); }

class SunburstTest : public ::testing::Test {
 protected:
  void SetUp() override { use(0); }
  void use(int full) {
    sunburst_data = &sunburst_remake_079;
    fullscreen = full;
    window_width = full ? 800 : 720;
    window_height = full ? 600 : 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_sunburst_setup();
  }
  int text_width(const char* s) {
    int w = 0;
    for (; *s; s++) w += scene_sunburst_width(scene_sunburst_glyph(*s));
    return w;
  }
  std::string option(int which) {
    char t[24];
    scene_sunburst_option_text(which, t);
    return t;
  }
};

TEST_F(SunburstTest, PlacementAndDensity) {
  EXPECT_EQ(centre_x, 8);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(fan_w, 352);
  EXPECT_EQ(fan_h, 288);
  EXPECT_EQ(fan_top_points, 23);
  EXPECT_EQ(fan_side_points, 17);
  EXPECT_EQ(fan_speed, 0.25f);
  use(1);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(fan_w, 400);
  EXPECT_EQ(strip_width, 400);
  EXPECT_EQ(fan_h, 300);
  EXPECT_EQ(fan_top_points, 25);
  EXPECT_EQ(fan_side_points, 18);
  EXPECT_EQ(fan_speed, 0.5f);
}

// Every edge toggles one flag in each row below its upper end down to its
// lower end (inside the layer); a horizontal edge toggles none.
TEST_F(SunburstTest, EdgeTracer) {
  struct {
    int x0, y0, x1, y1;
  } edges[] = {{0, 15, 102, 100}, {351, 271, 200, 100}, {160, 0, 100, 288}, {300, 288, 10, 250}, {5, 40, 300, 40}};
  for (auto& e : edges) {
    scene_sunburst_clear();
    scene_sunburst_toggle_line(e.x0, e.y0, e.x1, e.y1);
    int top = std::min(e.y0, e.y1), bottom = std::max(e.y0, e.y1);
    for (int y = 0; y < fan_h; y++) {
      int n = 0;
      for (int x = 0; x < fan_w; x++) n += edge_flags[x * SB_FLAG_ROWS + y];
      EXPECT_EQ(n, y > top && y <= bottom ? 1 : 0) << e.x0 << "," << e.y0 << " row " << y;
    }
  }
}

// With a centre on the top border the edges from that border are horizontal
// and add nothing: the fan is the same as without them.
TEST_F(SunburstTest, ACentreOnABorderKeepsTheFillClosed) {
  scene_sunburst_clear();
  scene_sunburst_fan(200, 0);
  std::vector<uint16_t> with(edge_flags, edge_flags + SB_FLAG_COLUMNS * SB_FLAG_ROWS);
  scene_sunburst_clear();
  for (int i = 0; i < fan_top_points; i++) scene_sunburst_toggle_line(16 * i, fan_h, 200, 0);
  for (int i = 0; i < fan_side_points; i++) {
    scene_sunburst_toggle_line(0, 16 * i + 15, 200, 0);
    scene_sunburst_toggle_line(fan_w - 1, 16 * i + 15, 200, 0);
  }
  EXPECT_TRUE(std::equal(with.begin(), with.end(), edge_flags));
  scene_sunburst_fill(0, 0, 255);
  int blue = 0;
  for (int y = 0; y < fan_h; y++)
    for (int x = 0; x < fan_w; x++) blue += work(x, y)[2] == 255;
  EXPECT_GT(blue, fan_w * fan_h / 5);
  EXPECT_LT(blue, fan_w * fan_h * 4 / 5);
}

// The fill paints exactly the pixels of the parity walk over the flags: in
// each row, from a flag of 1 that flips the inside state on up to the one
// that flips it off; over several frames of both fans and windowed and in
// full screen.
TEST_F(SunburstTest, FillFollowsTheParityOfTheFlags) {
  for (int full : {0, 1}) {
    use(full);
    for (int f = 0; f < 40; f++) {
      scene_sunburst_draw(1.0f);
      scene_sunburst_clear();
      scene_sunburst_fan(centre_a[0], centre_a[1]);
      scene_sunburst_fan(centre_b[0], centre_b[1]);
      scene_sunburst_fill(0, 0, 255);
      for (int y = 0; y < fan_h; y++) {
        int inside = 0;
        for (int x = 0; x < fan_w; x++) {
          if (edge_flags[x * SB_FLAG_ROWS + y] == 1) inside = !inside;
          ASSERT_EQ(work(x, y)[3], inside ? 255 : 0) << full << " frame " << f << " at " << x << "," << y;
        }
      }
    }
  }
}

// The centres take the path entries of the positions before the frame's
// step: A from (0, 0), B from (38, 12), a quarter a frame, wrapping at 49.
TEST_F(SunburstTest, CentresFollowTheirPaths) {
  scene_sunburst_draw(1.0f);
  EXPECT_EQ(centre_a[0], 176);
  EXPECT_EQ(centre_a[1], 144);
  EXPECT_EQ(centre_b[0], 38);
  EXPECT_EQ(centre_b[1], 243);
  for (int f = 0; f < 3; f++) scene_sunburst_draw(1.0f);
  EXPECT_EQ(centre_a[0], 176) << "position 0.75";
  scene_sunburst_draw(1.0f);
  EXPECT_EQ(centre_a[0], 193);
  for (int f = 0; f < 39; f++) scene_sunburst_draw(1.0f);
  EXPECT_EQ(path_pos[2], 0.0f) << "38 + 44 quarters reaches 49 and starts again";
  for (float p : path_pos) EXPECT_LT(p, 49.0f);
}

// F1 flips the lives flag, F2 steps the level 0 to 49 and back to 00; the
// lines keep the start x of their first text.
TEST_F(SunburstTest, OptionKeys) {
  EXPECT_EQ(option(1), "F1 Unlimited lives OFF");
  EXPECT_EQ(option(2), "F2 Start at level 00 ");
  int x3 = line_centre[3], x4 = line_centre[4];
  scene_sunburst_option_key(1);
  EXPECT_EQ(option(1), "F1 Unlimited lives ON ");
  scene_sunburst_option_key(1);
  EXPECT_EQ(option(1), "F1 Unlimited lives OFF");
  for (int i = 0; i < 49; i++) scene_sunburst_option_key(2);
  EXPECT_EQ(option(2), "F2 Start at level 49 ");
  scene_sunburst_option_key(2);
  EXPECT_EQ(option(2), "F2 Start at level 00 ");
  EXPECT_EQ(line_centre[3], x3);
  EXPECT_EQ(line_centre[4], x4);
  EXPECT_EQ(x3, (352 - text_width("F1 Unlimited lives OFF")) / 2);
}

// A menu line starts at (352 - the sum of its widths) / 2; its glyphs stand
// in rows 302 + the line's row.
TEST_F(SunburstTest, MenuLinesAreCentred) {
  EXPECT_EQ(line_centre[2], (352 - text_width("STORM HARBOUR")) / 2);
  int lit = 0;
  for (int y = 302 + 60; y < 302 + 70; y++)
    for (int x = 0; x < 352; x++) lit += work(x, y)[3] != 0;
  EXPECT_GT(lit, 200);
  for (int y = 302 + 120; y < 302 + 170; y++)
    for (int x = 0; x < 352; x++) ASSERT_EQ(work(x, y)[3], 0) << x << "," << y;
}

// Each glyph is written at strip column 352 when the previous one has moved
// its width plus one pixel; the text restarts after its last character.
TEST_F(SunburstTest, ScrollerSpacingAndWrap) {
  const char* text = sunburst_data->scroll;
  int expected = scene_sunburst_width(scene_sunburst_glyph(text[0])) + 1, previous = 0;
  for (int s = 1, k = 0; k < 6 && s < 200; s++) {
    scene_sunburst_scroll_step();
    if (scroll_position != previous) {
      EXPECT_EQ(s, expected) << "glyph " << k;
      expected = s + scene_sunburst_width(scene_sunburst_glyph(text[k])) + 1;
      previous = scroll_position;
      k++;
    }
  }
  scroll_position = sunburst_data->scroll_length - 2;
  scroll_countdown = -glyph_gap;
  scene_sunburst_scroll_step();
  EXPECT_EQ(scroll_position, 0);
}

}  // namespace
