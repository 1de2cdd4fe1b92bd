// The yes/no menu's scene state on remake-402's data: the font lookup, the
// marker's row from the cursor, the answers and the exit row, the joystick
// step, the glints' clipping and restart, the bars' pause, and the stars.
#include <gtest/gtest.h>

#include <cstring>

#include "gfx_random.h"
#include "shell_internal.h"
#include "win32.h"
#include "ynmenu.h"

extern const ynmenu::YnMenuTitle ynmenu_remake_402;

using namespace ynmenu;

namespace {

const unsigned char* pixel(int x, int y) { return scene_buffer + 4 * (x + y * YN_BUFFER_WIDTH); }

void start() {
  scene_ynmenu_reset(&ynmenu_remake_402);
  frame_speed = 1.0f;
  fast_frame = 0;
  scene_ynmenu_picture_to_rgba();
  scene_ynmenu_print_text();
}
void move_to(int y) {
  ynmenu::cursor_y = y;
  scene_ynmenu_draw_marker();
}
// Opaque pixels of the 16 x 13 answer cell of a menu row.
int answer_pixels(int row) {
  int n = 0;
  for (int r = 0; r < 13; r++)
    for (int c = 0; c < 16; c++) n += pixel(48 + 176 + c, 84 + 14 * (row + 2) + r)[3] == 255;
  return n;
}
int marker_pixels(int row) {
  int n = 0;
  for (int r = 0; r < 14; r++)
    for (int c = 0; c < 8; c++) n += pixel(263 + c, 84 + 14 * (row + 2) + r)[3] == 255;
  return n;
}

TEST(YnMenuFont, CharsetPositionsAndTheBlank) {
  EXPECT_EQ(scene_ynmenu_glyph_index('A'), 0);
  EXPECT_EQ(scene_ynmenu_glyph_index('Y'), 24);
  EXPECT_EQ(scene_ynmenu_glyph_index('N'), 13);
  EXPECT_EQ(scene_ynmenu_glyph_index('@'), 43);
  for (char c : {' ', 'a', '~', '\0', ','}) EXPECT_EQ(scene_ynmenu_glyph_index(c), 44) << (int)c;
  start();
  // Glyph numbers outside the font leave the buffer alone.
  std::vector<unsigned char> before(scene_buffer, scene_buffer + YN_BUFFER_WIDTH * 170 * 4);
  for (int g : {-1, 45, 1000}) scene_ynmenu_put_glyph(48, 84, g);
  EXPECT_EQ(memcmp(before.data(), scene_buffer, before.size()), 0);
}

TEST(YnMenuMarker, RowFromTheCursorClamped) {
  start();
  const struct {
    int y, row;
  } cases[] = {{0, 0}, {80, 0}, {111, 0}, {112, 1}, {144, 2}, {176, 3}, {400, 3}, {-300, 0}};
  for (auto& c : cases) {
    move_to(c.y);
    EXPECT_EQ(menu_row, c.row) << c.y;
    for (int r = 0; r < 4; r++) EXPECT_EQ(marker_pixels(r) > 0, r == c.row) << c.y << " " << r;
  }
}

TEST(YnMenuAnswers, YesNoOnRowsZeroAndOneExitOnThree) {
  start();
  const int blank = answer_pixels(0);
  move_to(90);
  scene_ynmenu_window_proc(NULL, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  const int yes = answer_pixels(0);
  EXPECT_NE(yes, blank);
  scene_ynmenu_window_proc(NULL, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_NE(answer_pixels(0), yes);  // "N" in place of "Y"
  move_to(150);                      // row 2 takes no answer
  std::vector<unsigned char> before(scene_buffer, scene_buffer + YN_BUFFER_WIDTH * 170 * 4);
  scene_ynmenu_window_proc(NULL, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(memcmp(before.data(), scene_buffer, before.size()), 0);
  EXPECT_EQ(scene_exit_requested, 0);
  move_to(300);
  scene_ynmenu_window_proc(NULL, WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(scene_exit_requested, 1);
}

TEST(YnMenuJoystick, MovesTheRowAndHoldsTheBars) {
  start();
  move_to(0);
  const int marker_row0 = marker_pixels(0), marker_row3 = marker_pixels(3);
  JOYINFO info = {32767, 65535, 0, 0};
  for (int i = 0; i < 6; i++) scene_ynmenu_joystick_step(info);
  EXPECT_EQ(menu_row, 3);  // held down: stays at 3
  EXPECT_EQ(marker_pixels(0), marker_row0);  // the marker moves only with the mouse
  EXPECT_EQ(marker_pixels(3), marker_row3);
  info.wYpos = 32767;
  scene_ynmenu_joystick_step(info);
  EXPECT_EQ(menu_row, 3);
  info.wYpos = 0;
  scene_ynmenu_joystick_step(info);
  EXPECT_EQ(menu_row, 2);
  for (int i = 0; i < 6; i++) scene_ynmenu_joystick_step(info);
  EXPECT_EQ(menu_row, 0);
  for (unsigned b : {JOY_BUTTON1, JOY_BUTTON4, JOY_BUTTON6}) {
    info.wButtons = b;
    scene_ynmenu_joystick_step(info);
    EXPECT_EQ(bars_paused, 1) << b;
  }
  info.wButtons = 0x40;  // a seventh button does not hold them
  scene_ynmenu_joystick_step(info);
  EXPECT_EQ(bars_paused, 0);
}

TEST(YnMenuGlints, ClippedToThePictureAndRestarted) {
  start();
  // A cell left of column 0 and one past 319 only touch pixels inside; one
  // wholly outside nothing (the buffer's columns 320 on stay clear).
  for (int x : {120, 128, 210, 215, 0, 300}) {
    GlintRecord g = {10.0f, 100, x, 0.0f, x, 100};
    scene_ynmenu_draw_glint(g);
  }
  int outside = 0;
  for (int y = 0; y < 170; y++)
    for (int x = 320; x < 512; x++) outside += pixel(x, y)[3] != 0;
  EXPECT_EQ(outside, 0);
  // Each glint plays 33 frames (phase 0.5 a frame), then waits 72..215 quarter steps.
  start();
  gfx_srand(1);
  GlintRecord& g = glints[0];
  g.delay = 0.0f;
  g.phase = 0.0f;
  const int x = g.x;
  int frames = 0;
  while (g.phase > 0.0f || frames == 0) {
    scene_ynmenu_update_glints();
    frames++;
    ASSERT_LT(frames, 100);
  }
  EXPECT_EQ(frames, 65);  // rounded phase 32.5 reaches 33
  EXPECT_EQ(g.previous_x, x);
  EXPECT_GE(g.delay, 72.0f);
  EXPECT_LE(g.delay, 215.0f);
  EXPECT_GE(g.x, 72);
  EXPECT_LE(g.x, 215);
}

TEST(YnMenuStars, ThirdDrawKeptAndSpeedsBySlot) {
  gfx_srand(1);
  start();
  scene_ynmenu_init_stars();
  for (const StarRecord& s : stars) {
    EXPECT_EQ((int)s.x % 2, 0);
    EXPECT_LE(s.x, 612.0f);
    EXPECT_LT(s.y, 180);
  }
  gfx_srand(1);
  gfx_rand();
  const int y0 = gfx_rand() % 180;
  const float x0 = (float)(gfx_rand() % 307 * 2);
  EXPECT_EQ(stars[0].y, y0);
  EXPECT_FLOAT_EQ(stars[0].x, x0);
}

}  // namespace
