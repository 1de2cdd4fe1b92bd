// The water's arithmetic: drops, the damped wave update, the refracted render.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "shell.h"
#include "shell_water.h"
#include "win32.h"

namespace {

constexpr int W = 40, H = 30;

class Water : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(shell_water_make_buffers(W, H)); }
  void TearDown() override { shell_water_free(); }

  int& at(int map, int x, int y) { return shell_water.maps[map][y * W + x]; }
  int sum(int map) {
    long long s = 0;
    for (int i = 0; i < W * H; i++) s += shell_water.maps[map][i];
    return (int)s;
  }
};

TEST_F(Water, BuffersStartFlat) {
  EXPECT_EQ(shell_water.width, W);
  EXPECT_EQ(shell_water.height, H);
  EXPECT_EQ(shell_water.current, 0);
  for (int i = 0; i < W * H; i++) {
    ASSERT_EQ(shell_water.maps[0][i], 0);
    ASSERT_EQ(shell_water.maps[1][i], 0);
    ASSERT_EQ(shell_water.frame[i], 0u);
  }
}

TEST_F(Water, DropIsADiscOnTheMapWrittenNext) {
  shell_water.current = 1;
  shell_water_drop(20, 15, 3, 50);
  int cells = 0;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) {
      int dx = x - 20, dy = y - 15;
      int inside = dx * dx + dy * dy < 9;  // strictly inside the radius
      EXPECT_EQ(at(1, x, y), inside ? 50 : 0) << x << "," << y;
      EXPECT_EQ(at(0, x, y), 0);
      cells += inside;
    }
  EXPECT_EQ(cells, 25);
  shell_water_drop(20, 15, 1, 7);  // radius 1: the centre only
  EXPECT_EQ(at(1, 20, 15), 57);
  EXPECT_EQ(at(1, 21, 15), 50);
}

TEST_F(Water, DropsAreClippedToTheInterior) {
  shell_water_drop(0, 0, 4, 10);
  shell_water_drop(W - 1, H - 1, 4, 10);
  shell_water_drop(-30, 5, 4, 10);  // wholly outside
  for (int x = 0; x < W; x++) {
    EXPECT_EQ(at(0, x, 0), 0);
    EXPECT_EQ(at(0, x, H - 1), 0);
  }
  for (int y = 0; y < H; y++) {
    EXPECT_EQ(at(0, 0, y), 0);
    EXPECT_EQ(at(0, W - 1, y), 0);
  }
  EXPECT_EQ(at(0, 1, 1), 10);
  EXPECT_EQ(at(0, 3, 2), 10);   // 9 + 4 < 16
  EXPECT_EQ(at(0, 4, 1), 0);    // 16 + 1 is not inside
  EXPECT_EQ(at(0, W - 2, H - 2), 10);
}

// One update: v = (sum of the 8 neighbours in the other map) >> 2, less the
// map's own old value; then v - (v >> 5), with arithmetic shifts.
TEST_F(Water, UpdateIsTheDampedEightNeighbourSum) {
  shell_water.current = 1;
  at(0, 10, 10) = 400;
  at(0, 11, 11) = -100;
  at(1, 10, 11) = 30;
  shell_water_step();
  EXPECT_EQ(shell_water.current, 0);
  // (10, 11): neighbours 400 and -100 -> 300 >> 2 = 75; 75 - 30 = 45; 45 - 1 = 44.
  EXPECT_EQ(at(1, 10, 11), 44);
  // (11, 10): the same neighbours, nothing old: 75 - 2 = 73.
  EXPECT_EQ(at(1, 11, 10), 73);
  // (9, 9): only 400: 100 - 3 = 97.
  EXPECT_EQ(at(1, 9, 9), 97);
  // (12, 12): only -100: -25 - (-25 >> 5 = -1) = -24.
  EXPECT_EQ(at(1, 12, 12), -24);
  // (10, 10) itself: -100 >> 2 = -25 -> -24. (11, 11): 400 >> 2 = 100 -> 97.
  EXPECT_EQ(at(1, 10, 10), -24);
  EXPECT_EQ(at(1, 11, 11), 97);
  // The source map is left alone.
  EXPECT_EQ(at(0, 10, 10), 400);
  // A sum that is not a multiple of 4 shifts towards minus infinity.
  shell_water_free();
  ASSERT_TRUE(shell_water_make_buffers(W, H));
  shell_water.current = 1;
  at(0, 5, 5) = -3;
  shell_water_step();
  EXPECT_EQ(at(1, 6, 6), -1 - (-1 >> 5));  // -3 >> 2 = -1, then -1 - (-1) = 0
  EXPECT_EQ(at(1, 6, 6), 0);
}

TEST_F(Water, DampingShiftIsAParameter) {
  shell_water.current = 1;
  shell_water.damping_shift = 1;
  at(0, 10, 10) = 400;
  shell_water_step();
  EXPECT_EQ(at(1, 9, 9), 50);  // 100 - (100 >> 1)
  shell_water.damping_shift = 5;
}

// A drop makes a ring that spreads and fades; edge pixels never change.
TEST_F(Water, RingSpreadsAndFades) {
  shell_water_drop(20, 15, 3, 500);
  int peak_start = 0;
  for (int i = 0; i < W * H; i++) peak_start = std::max(peak_start, std::abs(shell_water.maps[0][i]));
  for (int step = 0; step < 8; step++) shell_water_step();
  // After 8 steps the disturbance has reached 8 pixels further than the drop.
  bool far = false;
  for (int x = 0; x < W; x++)
    for (int y = 0; y < H; y++) {
      int dx = x - 20, dy = y - 15;
      if (dx * dx + dy * dy >= 64 && (at(0, x, y) != 0 || at(1, x, y) != 0)) far = true;
    }
  EXPECT_TRUE(far);
  for (int step = 0; step < 600; step++) shell_water_step();
  int peak_end = 0;
  for (int m = 0; m < 2; m++)
    for (int i = 0; i < W * H; i++) peak_end = std::max(peak_end, std::abs(shell_water.maps[m][i]));
  EXPECT_LT(peak_end * 20, peak_start);
  for (int m = 0; m < 2; m++) {
    for (int x = 0; x < W; x++) {
      EXPECT_EQ(at(m, x, 0), 0);
      EXPECT_EQ(at(m, x, H - 1), 0);
    }
    for (int y = 0; y < H; y++) {
      EXPECT_EQ(at(m, 0, y), 0);
      EXPECT_EQ(at(m, W - 1, y), 0);
    }
  }
}

void fill_source() {
  for (int i = 0; i < shell_water.width * shell_water.height; i++)
    shell_water.source[i] = (DWORD)((i * 7) & 0xFF) << 16 | (DWORD)((i * 3) & 0xFF) << 8 | (DWORD)(i & 0xFF);
}

TEST_F(Water, FlatWaterShowsThePictureInside) {
  fill_source();
  for (int i = 0; i < W * H; i++) shell_water.frame[i] = 0x00ABCDEFu;
  shell_water_step();
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) {
      int p = y * W + x;
      bool interior = x >= 1 && x <= W - 2 && y >= 1 && y <= H - 2;
      ASSERT_EQ(shell_water.frame[p], interior ? shell_water.source[p] : 0x00ABCDEFu) << x << "," << y;
    }
}

// The render reads map 0: the slopes to the right and upwards pick the source
// pixel and the horizontal slope lightens or darkens it, clamped per byte.
TEST_F(Water, SlopesShiftAndShadeThePicture) {
  fill_source();
  int p = 10 * W + 10;
  shell_water.maps[0][p] = 100;
  shell_water.maps[0][p + 1] = 20;      // d = 80
  shell_water.maps[0][p + W] = 60;      // vertical slope 40 >> 3 = 5 rows
  shell_water.source[p + 5 * W + 10] = 0x00FF4020u;
  shell_water.current = 1;              // the maps' update is not looked at here
  shell_water_step();
  EXPECT_EQ(shell_water.frame[p], 0x00AF0000u);  // 255-80, 64-80 -> 0, 32-80 -> 0
  // A negative slope lightens: at p + 1, d = 20 - 0 = 20 (dark), at p - 1, d = -100.
  int q = p - 1;
  int src = q + ((0 - 0) >> 3) * W + (-100 >> 3);  // 13 columns to the left
  DWORD c = shell_water.source[src];
  auto up = [](int v) { return v + 100 > 255 ? 255 : v + 100; };
  DWORD expect = (DWORD)up((int)(c >> 16 & 0xFF)) << 16 | (DWORD)up((int)(c >> 8 & 0xFF)) << 8 | (DWORD)up((int)(c & 0xFF));
  EXPECT_EQ(shell_water.frame[q], expect);
}

TEST_F(Water, SourceOutsideThePictureKeepsTheOldPixel) {
  fill_source();
  int p = 1 * W + 5;
  shell_water.maps[0][p] = 0;
  shell_water.maps[0][p + W] = 200;  // -200 >> 3 = -25 rows: before the first pixel
  shell_water.frame[p] = 0x00123456u;
  shell_water.current = 1;
  shell_water_step();
  EXPECT_EQ(shell_water.frame[p], 0x00123456u);
  // src exactly 0 is outside too.
  shell_water_free();
  ASSERT_TRUE(shell_water_make_buffers(W, H));
  fill_source();
  p = 1 * W + 1;  // src = p - W - 1 = 0 with a slope of -8 up and -8 across
  shell_water.maps[0][p] = 0;
  shell_water.maps[0][p + W] = 8;
  shell_water.maps[0][p + 1] = 8;
  shell_water.frame[p] = 0x00654321u;
  shell_water.current = 1;
  shell_water_step();
  EXPECT_EQ(shell_water.frame[p], 0x00654321u);
}

TEST_F(Water, TimerFreesEverythingOnceTheControlIsGone) {
  shell_water.running = 1;
  shell_water.control = nullptr;
  shell_water_timer_proc(nullptr, WM_TIMER, 1, 0);
  EXPECT_EQ(shell_water.running, 0);
  EXPECT_EQ(shell_water.maps[0], nullptr);
  EXPECT_EQ(shell_water.frame, nullptr);
  EXPECT_EQ(shell_water.frame_dc, nullptr);
}

TEST(WaterSetup, RefusesSizesItCannotHold) {
  EXPECT_FALSE(shell_water_make_buffers(0, 10));
  shell_water_free();
  EXPECT_FALSE(shell_water_make_buffers(10, -1));
  shell_water_free();
  EXPECT_EQ(shell_water.maps[0], nullptr);
  EXPECT_FALSE(shell_water_start(nullptr));  // no control: nothing runs
  EXPECT_EQ(shell_water.running, 0);
}

TEST(WaterMouse, RightButtonTurnsTheWaterOffAndOn) {
  shell_water.water_on = 1;
  EXPECT_EQ(shell_water_mouse(nullptr, WM_RBUTTONDOWN, 0), 0);
  EXPECT_EQ(shell_water.water_on, 0);
  EXPECT_EQ(shell_water_mouse(nullptr, WM_RBUTTONUP, 0), 0);
  EXPECT_EQ(shell_water.water_on, 1);
  // Moves and left clicks are taken (1) even when the water does not run.
  EXPECT_EQ(shell_water_mouse(nullptr, WM_MOUSEMOVE, 0), 1);
  EXPECT_EQ(shell_water_mouse(nullptr, WM_LBUTTONDOWN, 0), 1);
  EXPECT_EQ(shell_water_mouse(nullptr, WM_LBUTTONUP, 0), 1);
  EXPECT_EQ(shell_water_mouse(nullptr, WM_KEYDOWN, 0), 0);
}

}  // namespace
