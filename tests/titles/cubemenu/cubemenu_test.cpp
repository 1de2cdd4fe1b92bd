// The shaded cube trainer's state: the shade ramp, the first frame's
// distance and angles, the phase ends by the rounded counter, the fly-in and
// fly-out, the menu page (a 'z' is not drawn), and the option keys.
#include <gtest/gtest.h>

#include <cstring>

#include "cubemenu.h"
#include "win32.h"

extern const cubemenu::CubeMenuTitle cubemenu_remake_151;

using namespace cubemenu;

namespace {

class CubeMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_cubemenu_setup(&cubemenu_remake_151);
  }
  void frame() {
    std::memset(scene_buffer, 0, (size_t)256 * 512 * 4);
    scene_cubemenu_draw_object();
  }
  const unsigned char* px(int x, int y) { return rgba_pixel(BUFFER, x, y); }
  // The 8 x 8 cell at column `column` of buffer row y shows `c` of the font.
  bool cell_shows(int column, int y, char c) {
    int g = (int)(strchr(MENU_CHARSET, c) - MENU_CHARSET);
    for (int i = 0; i < 8; i++)
      for (int j = 0; j < 8; j++) {
        bool set = cubemenu_remake_151.font[i * 480 + 8 * g + j] == 1;
        const unsigned char* p = px(8 * column + j, y + i);
        if (set != (p[3] == 255)) return false;
        if (set && (p[0] != 119 || p[1] != 136 || p[2] != 187)) return false;
      }
    return true;
  }
  bool cell_blank(int column, int y) {
    for (int i = 0; i < 8; i++)
      for (int j = 0; j < 8; j++)
        if (px(8 * column + j, y + i)[3]) return false;
    return true;
  }
};

TEST_F(CubeMenuTest, ShadeRampAndPlacement) {
  for (int s = 0; s <= 2; s++) {
    EXPECT_EQ(cube_shades[s][0], 0);
    EXPECT_EQ(cube_shades[s][1], 17);
    EXPECT_EQ(cube_shades[s][2], 34);
  }
  EXPECT_EQ(cube_shades[15][0], 221);
  EXPECT_EQ(cube_shades[15][2], 255);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
}

// The distance step comes before the projection, the angle steps after the
// drawing: the first frame shows the cube unturned at 1365.5, its front face
// a square round (160, 128).
TEST_F(CubeMenuTest, FirstFrameUnturnedAtTheFirstDistance) {
  frame();
  EXPECT_FLOAT_EQ(cube.distance, 1365.5f);
  EXPECT_FLOAT_EQ(cube.angles[0], -0.5f);
  EXPECT_EQ(cube.angles[1], 0.0f);
  EXPECT_EQ(px(160, 128)[3], 255);
  const int half = (int)(308.0f * 75.0f / (1365.5f - 75.0f));
  EXPECT_EQ(px(160 + half + 3, 128)[3], 0);
  EXPECT_EQ(px(160, 128 + half + 3)[3], 0);
  EXPECT_EQ(px(160 + half - 2, 128 + half - 2)[3], 255);
}

// A phase of length 95 ends on the first frame whose counter rounds to 95
// (94.5, after 189 frames); b and c restart at 0, a keeps turning.
TEST_F(CubeMenuTest, PhasesEndByTheRoundedCounter) {
  for (int f = 0; f < 189; f++) frame();
  EXPECT_EQ(phase_index, 0);
  EXPECT_FLOAT_EQ(phase_counter, 94.5f);
  EXPECT_FLOAT_EQ(cube.distance, 1370.0f - 4.5f * 189);
  frame();
  EXPECT_EQ(phase_index, 1);
  EXPECT_EQ(phase_counter, 0.0f);
  EXPECT_FLOAT_EQ(cube.distance, 1370.0f - 4.5f * 189);  // phase 1 holds the distance
  EXPECT_FLOAT_EQ(cube.angles[1], 2.0f);                  // b moves twice its rate of 1.0
  EXPECT_FLOAT_EQ(cube.angles[2], 1.0f);
  // Phases 1..6 hold the distance; phase 7 takes the cube back; then phase 0 again.
  int frames = 0;
  while (phase_index != 7 && frames < 10000) frame(), frames++;
  EXPECT_EQ(frames, 2 * (360 + 180 + 360 + 180 + 360 + 360));  // a phase of length L lasts 2L frames
  EXPECT_FLOAT_EQ(cube.distance, 1370.0f - 4.5f * 189 + 4.5f);
  while (phase_index != 0 && frames < 20000) frame(), frames++;
  EXPECT_GT(cube.distance, 1360.0f);
}

// On fast frames the steps follow the speed factor.
TEST_F(CubeMenuTest, FastFramesStepBySpeed) {
  fast_frame = 1;
  frame_speed = 0.25f;
  frame();
  EXPECT_FLOAT_EQ(cube.distance, 1370.0f - 4.5f * 0.25f);
  EXPECT_FLOAT_EQ(phase_counter, 0.125f);
  EXPECT_FLOAT_EQ(cube.angles[0], -0.125f);
}

TEST_F(CubeMenuTest, MenuPageWithoutItsZ) {
  const char* menu = cubemenu_remake_151.menu;
  int checked = 0, zs = 0;
  for (int i = 0; i < MENU_CHARS; i++) {
    char c = menu[i];
    int col = i % 40, y = MENU_TOP + MENU_ROW_PITCH * (i / 40);
    if (c == 'z') {
      zs++;
      EXPECT_TRUE(cell_blank(col, y)) << i;
    } else if (c != ' ') {
      EXPECT_TRUE(cell_shows(col, y, c)) << i;
      checked++;
    }
  }
  EXPECT_GT(checked, 100);
  EXPECT_GT(zs, 0);
}

// F1 shows "yes" on the F1 line (2 rows below row 6) and "no " on the F2 line;
// again, "no "; other keys change nothing.
TEST_F(CubeMenuTest, OptionKeys) {
  const int f1 = MENU_TOP + 56, f2 = MENU_TOP + 72;
  EXPECT_TRUE(cell_blank(30, f1));
  EXPECT_TRUE(cell_blank(30, f2));
  scene_cubemenu_window_proc(nullptr, WM_KEYDOWN, VK_F1, 0);
  EXPECT_EQ(key_down[VK_F1], 1);
  EXPECT_EQ(trainer_options[0], 1);
  EXPECT_TRUE(cell_shows(30, f1, 'y') && cell_shows(31, f1, 'e') && cell_shows(32, f1, 's'));
  EXPECT_TRUE(cell_shows(30, f2, 'n') && cell_shows(31, f2, 'o') && cell_blank(32, f2));
  scene_cubemenu_window_proc(nullptr, WM_KEYDOWN, VK_F3, 0);
  scene_cubemenu_window_proc(nullptr, WM_KEYDOWN, 'A', 0);
  EXPECT_EQ(trainer_options[0], 1);
  EXPECT_EQ(trainer_options[1], 0);
  scene_cubemenu_window_proc(nullptr, WM_KEYDOWN, VK_F1, 0);
  EXPECT_EQ(trainer_options[0], 0);
  EXPECT_TRUE(cell_shows(30, f1, 'n') && cell_blank(32, f1));
  scene_cubemenu_window_proc(nullptr, WM_KEYDOWN, VK_F2, 0);
  EXPECT_EQ(trainer_options[1], 1);
  EXPECT_TRUE(cell_shows(30, f2, 'y'));
  scene_cubemenu_window_proc(nullptr, WM_KEYUP, VK_F1, 0);
  EXPECT_EQ(key_down[VK_F1], 0);
}

}  // namespace
