// The checkerboard scene's state on remake-251's data: the XOR edge lines
// (one toggled cell a row, none for a horizontal line, the start never
// toggled, the toggle passed on at the buffer's edge), the parity fill in
// each row's colour, the board's grid and edges, the angles, the roll's
// wave and typing with its tick and line pauses, the stars, and the window
// procedure's draw gate.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "win32.h"
#include "xorfill.h"

extern const xorfill::XorFillTitle xorfill_remake_251;

namespace xorfill {
namespace {

class XorFillTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    scene_xorfill_reset(&xorfill_remake_251);
  }
  void TearDown() override { frame_speed = 1.0f; }
};

int toggles_in_row(int y) {
  int n = 0;
  for (int x = 0; x < EDGE_W; x++) n += edges[x * EDGE_H + y];
  return n;
}
int all_toggles() {
  int n = 0;
  for (unsigned short e : edges) n += e;
  return n;
}

TEST_F(XorFillTest, EdgeLinesToggleOneCellARowAndNeverTheirStart) {
  const struct {
    int x0, y0, x1, y1;
  } lines[] = {{10, 10, 10, 30}, {10, 10, 60, 20}, {60, 20, 10, 10}, {100, 5, 90, 150}, {300, 50, 5, 52},
               {5, 199, 200, 0}, {50, 50, 60, 60}};
  for (auto l : lines) {
    scene_xorfill_clear();
    scene_xorfill_line(l.x0, l.y0, l.x1, l.y1);
    const int top = std::min(l.y0, l.y1), bottom = std::max(l.y0, l.y1);
    for (int y = 0; y < EDGE_H; y++)
      ASSERT_EQ(toggles_in_row(y), y > top && y <= bottom ? 1 : 0) << l.x0 << "," << l.y0 << " row " << y;
    const int sx = l.y0 < l.y1 ? l.x0 : l.x1;
    EXPECT_EQ(edges[sx * EDGE_H + top], 0);
  }
  scene_xorfill_clear();
  scene_xorfill_line(0, 40, 300, 40);
  EXPECT_EQ(all_toggles(), 0) << "a horizontal line adds no cells";
}

TEST_F(XorFillTest, OutsideTheBufferNothingIsTouchedAndTheToggleMovesToTheEdge) {
  // A flat line that starts left of the buffer: its rows outside get their
  // toggle at column 0 or later, never outside.
  scene_xorfill_clear();
  scene_xorfill_line(-100, 10, 100, 20);
  for (int y = 11; y <= 20; y++) EXPECT_LE(toggles_in_row(y), 1) << y;
  EXPECT_GE(all_toggles(), 5);
  // Lines above, below and beside the buffer touch nothing, and a line
  // leaving through the right edge keeps only the rows it crosses inside.
  scene_xorfill_clear();
  scene_xorfill_line(-50, -40, 500, -10);
  scene_xorfill_line(10, 210, 300, 260);
  scene_xorfill_line(400, 10, 420, 100);
  EXPECT_EQ(all_toggles(), 0);
  scene_xorfill_line(350, 0, 380, 3);
  EXPECT_LE(all_toggles(), 1);
}

TEST_F(XorFillTest, TheParityFillPaintsBetweenTheEdgesInEachRowsColour) {
  scene_xorfill_clear();
  // A square 40..80 x 30..70 as four edges.
  scene_xorfill_line(40, 30, 80, 30);
  scene_xorfill_line(80, 30, 80, 70);
  scene_xorfill_line(80, 70, 40, 70);
  scene_xorfill_line(40, 70, 40, 30);
  scene_xorfill_fill();
  const unsigned char* colours = xorfill_remake_251.fill_colours;
  for (int y = 0; y < EDGE_H; y++)
    for (int x = 0; x < EDGE_W; x++) {
      const unsigned char* p = rgba_pixel(FILL, x, y);
      const bool in = y > 30 && y <= 70 && x >= 40 && x < 80;
      ASSERT_EQ(p[3], in ? 255 : 0) << x << "," << y;
      if (in) {
        ASSERT_EQ(std::memcmp(p, colours + 3 * y, 3), 0);
      }
    }
  // Below row 157 the last colour.
  scene_xorfill_clear();
  scene_xorfill_line(10, 150, 10, 190);
  scene_xorfill_line(20, 150, 20, 190);
  scene_xorfill_fill();
  EXPECT_EQ(std::memcmp(rgba_pixel(FILL, 15, 180), colours + 3 * (FILL_COLOURS - 1), 3), 0);
  // A square seen edge-on fills nothing.
  scene_xorfill_clear();
  scene_xorfill_line(40, 30, 80, 30);
  scene_xorfill_line(80, 30, 40, 30);
  scene_xorfill_fill();
  EXPECT_EQ(rgba_pixel(FILL, 60, 30)[3], 0);
}

TEST_F(XorFillTest, TheBoardIsTwentyFiveSquaresOfTheGrid) {
  EXPECT_EQ(grid_points[0][0], -350.0f);
  EXPECT_EQ(grid_points[0][1], 350.0f);
  EXPECT_EQ(grid_points[POINTS - 1][0], 350.0f);
  EXPECT_EQ(grid_points[POINTS - 1][1], -350.0f);
  int squares[GRID][GRID] = {};
  for (const auto& e : edge_list) {
    const int a = std::min(e[0], e[1]), b = std::max(e[0], e[1]);
    ASSERT_TRUE(b - a == 1 || b - a == GRID) << a << "-" << b;
    squares[a / GRID][a % GRID]++;
  }
  int cells = 0;
  for (int r = 0; r < GRID - 1; r++)
    for (int c = 0; c < GRID - 1; c++) cells += (r & 1) == (c & 1);
  EXPECT_EQ(cells, SQUARES);
  // The board, seen flat: filled cells in checker order.
  angles[0] = angles[1] = angles[2] = 0.0f;
  scene_xorfill_draw_object();
  int filled = 0;
  for (int y = 0; y < EDGE_H; y++)
    for (int x = 0; x < EDGE_W; x++) filled += rgba_pixel(FILL, x, y)[3] != 0;
  EXPECT_GT(filled, 20000);
  EXPECT_LT(filled, 40000);
}

TEST_F(XorFillTest, AnglesTurnByTheirRatesAndStayWithinATurn) {
  EXPECT_EQ(angles[2], 90.0f);
  frame_speed = 2.0f;
  scene_xorfill_draw_object();
  EXPECT_EQ(angles[0], -1.0f);
  EXPECT_EQ(angles[1], 4.0f);
  EXPECT_EQ(angles[2], 91.0f);
  angles[1] = 359.0f;
  scene_xorfill_draw_object();
  EXPECT_EQ(angles[1], 0.0f) << "above 360 it starts again at 0";
  angles[0] = -359.5f;
  scene_xorfill_draw_object();
  EXPECT_GE(angles[0], -360.0f);
}

TEST_F(XorFillTest, TheRollRisesALineInAWaveAndTypesBehindIt) {
  const XorFillTitle& t = xorfill_remake_251;
  auto tick = [] {
    roll_waiting = 0;
    scene_roll_tick();
  };
  for (int k = 0; k < COLUMNS; k++) tick();
  EXPECT_EQ(column_counter, 0);
  EXPECT_EQ(line_index, 1);
  EXPECT_EQ(char_index, 0);
  EXPECT_EQ(roll_countdown, LINE_WAIT);
  for (int k = 0; k < COLUMNS; k++) tick();
  // Line 0 has risen eight rows, line 1 sits in the typing row; column c
  // holds character c - 1, column 0 nothing.
  auto matches = [&](int line, int column, int top) {
    const int glyph = scene_charset_index(t.text[line * LINE_CHARS + column - 1], TEXT_CHARSET);
    for (int row = 0; row < 8; row++)
      for (int col = 0; col < 8; col++) {
        const bool set = glyph >= 0 && t.font[row * SHEET_WIDTH + glyph * 8 + col] != 0;
        if ((rgba_pixel(TEXT, 8 * column + col, top + row)[3] != 0) != set) return false;
      }
    return true;
  };
  for (int c = 1; c < COLUMNS - 3; c++) {
    EXPECT_TRUE(matches(0, c, TYPE_ROW - 8)) << c;
    EXPECT_TRUE(matches(1, c, TYPE_ROW)) << c;
  }
  for (int y = TEXT_TOP; y < TEXT_ROWS; y++)
    for (int x = 0; x < 8; x++) ASSERT_EQ(rgba_pixel(TEXT, x, y)[3], 0) << "column 0 gets no text";
  // After the last line the first follows.
  line_index = t.lines - 1;
  char_index = LINE_CHARS - 1;
  scene_roll_type_char(5);
  EXPECT_EQ(line_index, 0);
  // Rows at 90 or below are not drawn.
  scene_roll_put_glyph(100, TEXT_ROWS - 4, 0);
  for (int x = 100; x < 108; x++) EXPECT_EQ(rgba_pixel(TEXT, x, TEXT_ROWS)[3], 0);
}

TEST_F(XorFillTest, ATickEveryThirdFrameAndA51FramePauseAfterALine) {
  std::vector<int> ticks;
  for (int f = 0; f < 400; f++) {
    scene_roll_wait();
    const int before = column_counter;
    scene_roll_tick();
    if (column_counter != before) ticks.push_back(f);
  }
  ASSERT_GT(ticks.size(), 50u);
  EXPECT_EQ(ticks[0], 0) << "the first frame ticks";
  EXPECT_EQ(ticks[1] - ticks[0], 3);
  EXPECT_EQ(ticks[43] - ticks[42], 51) << "after the line's last tick";
  EXPECT_EQ(ticks[44] - ticks[43], 3);
}

TEST_F(XorFillTest, StarsAreConvertedAndWrapByLayer) {
  const StarRecord& s0 = xorfill_remake_251.stars[0];
  EXPECT_EQ(stars[0].x, 2.0f * s0.x);
  EXPECT_EQ(stars[0].y, (s0.y - 46.0f) * 2.0f);
  for (int layer = 1; layer <= 3; layer++) {
    stars[0] = StarRecord{0, 640.0f - 6.0f * layer - layer - 0.5f, layer};
    scene_xorfill_move_stars(1.0f);
    EXPECT_NE(stars[0].x, -2.0f * layer);
    scene_xorfill_move_stars(1.0f);
    EXPECT_EQ(stars[0].x, -2.0f * layer) << layer;
  }
}

TEST_F(XorFillTest, TheWindowOpensTheGateAtOnceOnlyWhenWindowed) {
  fullscreen = 0;
  display_ready = 0;
  EXPECT_EQ(scene_xorfill_window_proc(NULL, WM_CREATE, 0, 0), 0);
  EXPECT_EQ(display_ready, 1);
  display_ready = 0;
  scene_xorfill_window_proc(NULL, WM_TIMER, 1, 0);
  EXPECT_EQ(display_ready, 0) << "windowed, no timer";
  right_button_down = 0;
  for (UINT m : {WM_MOUSEMOVE, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP})
    EXPECT_EQ(scene_xorfill_window_proc(NULL, m, 0, 0), 0);
  EXPECT_EQ(right_button_down, 0);
  scene_xorfill_window_proc(NULL, WM_KEYDOWN, 0x41, 0);
  EXPECT_EQ(key_down[0x41], 1) << "the shell's rows";
  scene_xorfill_window_proc(NULL, WM_KEYUP, 0x41, 0);
}

}  // namespace
}  // namespace xorfill
