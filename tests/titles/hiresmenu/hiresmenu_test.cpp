// The high-resolution menu: the special characters and the two glyph ranges,
// the left button only switching on and the right only off, the markers, and
// the page holding only characters of the font.
#include <gtest/gtest.h>

#include "hiresmenu.h"
#include "win32.h"

extern const hiresmenu::HiresMenuTitle hiresmenu_remake_352;
extern const hiresmenu::HiresMenuTitle hiresmenu_remake_391;

namespace hiresmenu {
namespace {

TEST(HiresMenu, GlyphNumbers) {
  const struct {
    char c;
    int glyph;
  } cases[] = {{'0', 0}, {'9', 9}, {'-', 11}, {'?', 12}, {'^', 12}, {' ', 13}, {'=', 13}, {'>', 14}, {'A', 14},
               {'Z', 39}, {'|', 40}, {'~', 41}, {'$', 41}, {'*', 42}, {'+', 43}, {'a', 46}, {'z', 71}, {'/', 72},
               {'\\', 73}, {':', 74}, {'(', 79}, {')', 80}, {'.', 81}, {'!', 82}, {'_', 84}, {',', -1}, {'\0', -1},
               {'\x10', -1}, {'\x88', 85}};
  for (const auto& k : cases) EXPECT_EQ(scene_menu_glyph_index(k.c), k.glyph) << (int)(unsigned char)k.c;
}

TEST(HiresMenu, LeftSwitchesOnRightOffMarkersAndPage) {
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  scene_hiresmenu_reset(&hiresmenu_remake_352);
  scene_menu_build_markers();
  cursor_y = 400;
  scene_menu_pick_row();
  EXPECT_EQ(menu_row, 0) << "the pick is always row 0";
  for (int k = 0; k < 3; k++) {
    scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(option_on[0], 1);
  }
  EXPECT_STREQ(menu_state_text(0), " ON");
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(option_on[0], 0);
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(option_on[0], 0);
  // The markers: red pixels at columns 0..7 and 122..129 of rows 256..263 only.
  int left = 0, right = 0, elsewhere = 0;
  for (int y = MARKER_ROW; y < MARKER_ROW + 8; y++)
    for (int x = 0; x < 140; x++) {
      const unsigned char* p = rgba_pixel(text_buffer, x, y);
      if (!p[3]) continue;
      EXPECT_TRUE(p[0] == 221 && p[1] == 34 && p[2] == 34);
      if (x < 8) left++;
      else if (x >= 122 && x < 130) right++;
      else elsewhere++;
    }
  EXPECT_GT(left, 10);
  EXPECT_GT(right, 10);
  EXPECT_EQ(elsewhere, 0);
  // Every character of the page has a glyph.
  for (int i = 0; i < hiresmenu_remake_352.text_size && hiresmenu_remake_352.text[i] != '@'; i++) {
    char c = hiresmenu_remake_352.text[i];
    if (c == '%' || c == '\n') continue;
    EXPECT_GE(scene_menu_glyph_index(c), 0) << "character " << (int)c << " at " << i;
  }
}

// remake-391: rows 0..3 in 8-pixel client steps from 160, the fixed row 4
// never reached; left switches on, only right switches off.
TEST(HiresMenu, FourOptionsOfRemake391) {
  scene_hiresmenu_reset(&hiresmenu_remake_391);
  const int picks[][2] = {{0, 0}, {167, 0}, {168, 1}, {184, 3}, {400, 3}};
  for (const auto& k : picks) {
    cursor_y = k[0];
    scene_menu_pick_row();
    EXPECT_EQ(menu_row, k[1]) << k[0];
  }
  for (int r = 0; r < 4; r++) {
    cursor_y = 160 + 8 * r;
    scene_menu_pick_row();
    scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    scene_menu_message(WM_LBUTTONDOWN, MK_LBUTTON, 0);
    EXPECT_EQ(option_on[r], 1) << r;
  }
  scene_menu_message(WM_RBUTTONDOWN, MK_RBUTTON, 0);
  EXPECT_EQ(option_on[3], 0);
  EXPECT_EQ(option_on[2], 1);
}

}  // namespace
}  // namespace hiresmenu
