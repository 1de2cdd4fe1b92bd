// The trainer menu scene's state: the fade machine's stages and their lengths
// at step 1, the six- and seven-state endings, the palettes' fades, the row
// the pointer picks, the presses each state accepts, the counters' wrap, the
// scroller's glyph spacing and wrap, and the outline's tracing, clamping and
// fill.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "vumenu.h"
#include "win32.h"

extern const vumenu::VumenuData vumenu_remake_083;
extern const vumenu::VumenuData vumenu_remake_091;
extern const vumenu::VumenuData vumenu_remake_156;
extern const vumenu::VumenuData vumenu_remake_166;

using namespace vumenu;

namespace {

const unsigned char* work(int x, int y) { return scene_work_buffer + 4 * (x + 512 * y); }

class VumenuTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&vumenu_remake_083); }
  void use(const VumenuData* d) {
    vumenu_data = d;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    cursor_x = cursor_y = 0;
    scene_vumenu_setup();
    step = 1.0f;
  }
  // Frames of the state machine until the state changes; its length.
  int run_state() {
    int s = menu_fade_state, n = 0;
    while (menu_fade_state == s && n < 10000) scene_vumenu_advance_state(), n++;
    return n;
  }
  std::string state_text(int i) {
    char t[4];
    scene_vumenu_state_text(i, t);
    return t;
  }
};

TEST_F(VumenuTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 88);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_vumenu_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
}

// Rules: 2.5 a frame until rounded above 255 (103 frames); the backdrop rises
// 2 a frame (128) and falls back below zero (129); after a right press the
// same rise and fall end the six-state members, while the seven-state ones
// then fade the rules out (129 frames) and keep them lit in state 5.
TEST_F(VumenuTest, StagesAndTheirLengthsAtStepOne) {
  struct {
    const VumenuData* data;
    int final_state;
  } members[] = {{&vumenu_remake_083, 6}, {&vumenu_remake_091, 7}};
  for (auto& m : members) {
    use(m.data);
    EXPECT_EQ(vumenu_final_state(), m.final_state);
    EXPECT_EQ(run_state(), 103);
    EXPECT_EQ(rule_level, 255.0f);
    EXPECT_EQ(run_state(), 128);
    EXPECT_EQ(backdrop_level, 255.0f);
    EXPECT_EQ(run_state(), 129);
    EXPECT_EQ(menu_fade_state, 3);
    EXPECT_EQ(backdrop_level, 0.0f);
    for (int i = 0; i < 500; i++) scene_vumenu_advance_state();
    EXPECT_EQ(menu_fade_state, 3) << "idle until the right press";
    scene_vumenu_message(WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(menu_fade_state, 4);
    EXPECT_EQ(run_state(), 128);
    EXPECT_EQ(menu_fade_state, 5);
    EXPECT_EQ(run_state(), 129);
    if (m.final_state == 6) {
      // The rules fall with the backdrop and end a step below zero, drawn black.
      EXPECT_EQ(rule_level, -1.0f);
      EXPECT_EQ(scene_vumenu_level_byte(rule_level), 0);
      EXPECT_TRUE(scene_vumenu_finished());
    } else {
      EXPECT_EQ(rule_level, 255.0f);
      EXPECT_FALSE(scene_vumenu_finished());
      EXPECT_EQ(run_state(), 129);
      EXPECT_EQ(rule_level, 0.0f);
      EXPECT_TRUE(scene_vumenu_finished());
    }
  }
}

// The right press jumps to the closing fade from states 0 to 3 and does
// nothing later; the left press acts from state 2 on, also while closing.
TEST_F(VumenuTest, PressesByState) {
  scene_vumenu_message(WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(option_flag[0], 0) << "state 0";
  menu_fade_state = 1;
  scene_vumenu_message(WM_LBUTTONDOWN, 0, 0);
  EXPECT_EQ(option_flag[0], 0) << "state 1";
  scene_vumenu_message(WM_RBUTTONDOWN, 0, 0);
  EXPECT_EQ(menu_fade_state, 4);
  for (int s : {2, 3, 5, 6}) {
    menu_fade_state = (unsigned char)s;
    int before = option_flag[0];
    scene_vumenu_message(WM_LBUTTONDOWN, 0, 0);
    EXPECT_NE(option_flag[0], before) << "state " << s;
  }
  for (int s : {5, 6}) {
    menu_fade_state = (unsigned char)s;
    scene_vumenu_message(WM_RBUTTONDOWN, 0, 0);
    EXPECT_EQ(menu_fade_state, s);
  }
}

// The row follows the pointer's client y alone, 24 pixels a row from y 60,
// clamped to the option rows.
TEST_F(VumenuTest, PointerHeightPicksTheRow) {
  struct {
    const VumenuData* data;
    int y, row;
  } cases[] = {{&vumenu_remake_083, -500, 0}, {&vumenu_remake_083, 40, 0},  {&vumenu_remake_083, 83, 0},
               {&vumenu_remake_083, 84, 1},   {&vumenu_remake_083, 251, 7}, {&vumenu_remake_083, 252, 8},
               {&vumenu_remake_083, 575, 8},  {&vumenu_remake_091, 131, 2}, {&vumenu_remake_091, 132, 3},
               {&vumenu_remake_091, 400, 3},  {&vumenu_remake_156, 155, 3}, {&vumenu_remake_156, 156, 4},
               {&vumenu_remake_156, 575, 4},  {&vumenu_remake_166, 179, 4}, {&vumenu_remake_166, 180, 5},
               {&vumenu_remake_166, 260, 5}};
  for (auto& c : cases) {
    use(c.data);
    cursor_y = c.y;
    scene_vumenu_update_highlight();
    EXPECT_EQ(highlight_row, c.row) << c.y;
  }
}

// On/off options flip between "NAP" and "YEP"; counters step modulo their
// modulus: 03 (modulus 11) shows 04 .. 10, then 00; the closing redraw keeps
// a stored value within its modulus.
TEST_F(VumenuTest, OptionsToggleAndCountersWrap) {
  EXPECT_EQ(state_text(0), "NAP");
  scene_vumenu_toggle_option(0);
  EXPECT_EQ(state_text(0), "YEP");
  scene_vumenu_toggle_option(0);
  EXPECT_EQ(state_text(0), "NAP");
  EXPECT_EQ(state_text(4), "03 ");
  std::string seen;
  for (int i = 0; i < 9; i++) {
    scene_vumenu_toggle_option(4);
    seen += state_text(4);
  }
  EXPECT_EQ(seen, "04 05 06 07 08 09 10 00 01 ");
  for (int i = 0; i < 99; i++) scene_vumenu_toggle_option(5);
  EXPECT_EQ(state_text(5), "99 ");
  scene_vumenu_toggle_option(5);
  EXPECT_EQ(state_text(5), "00 ");
  // Rows beyond the options change nothing.
  scene_vumenu_toggle_option(9);
  scene_vumenu_toggle_option(-1);
  option_value[6] = 7;  // modulus 4
  scene_vumenu_draw_states();
  EXPECT_EQ(state_text(6), "03 ");
}

// remake-166's level counter on row 1 starts at 01 and steps to 10, then 00
// and 01; remake-156's five on/off options take rows 0 to 4 and no more.
TEST_F(VumenuTest, TheMembersOptionRows) {
  use(&vumenu_remake_166);
  EXPECT_EQ(state_text(1), "01 ");
  std::string seen;
  for (int i = 0; i < 11; i++) {
    scene_vumenu_toggle_option(1);
    seen += state_text(1);
  }
  EXPECT_EQ(seen, "02 03 04 05 06 07 08 09 10 00 01 ");
  for (int row : {0, 2, 3, 4, 5}) EXPECT_EQ(state_text(row), "NAP") << row;
  scene_vumenu_toggle_option(5);
  EXPECT_EQ(state_text(5), "YEP");
  use(&vumenu_remake_156);
  EXPECT_EQ(vumenu_data->option_count, 5);
  scene_vumenu_toggle_option(4);
  EXPECT_EQ(state_text(4), "YEP");
  scene_vumenu_toggle_option(5);  // beyond the options: nothing
  for (int row = 0; row < 4; row++) EXPECT_EQ(state_text(row), "NAP") << row;
}

// A counter's text is drawn in place at once: three glyph cells at its column.
TEST_F(VumenuTest, AToggledStateIsDrawnAtItsColumn) {
  option_top = VUMENU_OPTION_TOP_PLACED;
  scene_clear_work_buffer();
  scene_vumenu_toggle_option(1);  // "YEP" at column 33 of line 1
  int lit_inside = 0, lit_outside = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      bool cell = x >= 8 * 33 && x < 8 * 36 && y >= 263 + 12 && y < 263 + 12 + 8;
      (work(x, y)[3] ? (cell ? lit_inside : lit_outside) : lit_outside) += work(x, y)[3] ? 1 : 0;
    }
  EXPECT_GT(lit_inside, 20);
  EXPECT_EQ(lit_outside, 0);
}

// Palettes: in state 2 a component above its target falls 3 steps a frame,
// one below it jumps to it; state 4 rises 3 a frame to 255; state 5 falls to 0.
TEST_F(VumenuTest, PaletteFades) {
  menu_fade_state = 2;
  text_palette[1][0] = 100.0f;  // target 221
  bar_palette[0][0] = 255.0f;   // target 68
  scene_vumenu_fade_step();
  EXPECT_EQ(text_palette[1][0], 221.0f);
  EXPECT_EQ(bar_palette[0][0], 252.0f);
  EXPECT_EQ(logo_palette[32][1], 252.0f);
  EXPECT_EQ(fill_colour[1], 252);
  menu_fade_state = 4;
  bar_palette[0][0] = 250.0f;
  scene_vumenu_fade_step();
  EXPECT_EQ(bar_palette[0][0], 253.0f);
  scene_vumenu_fade_step();
  EXPECT_EQ(bar_palette[0][0], 255.0f);
  menu_fade_state = 5;
  bar_palette[0][0] = 2.0f;
  scene_vumenu_fade_step();
  EXPECT_EQ(bar_palette[0][0], 0.0f);
}

// The scroller writes a glyph on every ninth step (8 pixels and a gap) at
// strip column 320 and restarts after the last character before the NUL.
TEST_F(VumenuTest, ScrollerSpacingAndWrap) {
  std::set<int> written;
  int previous = scroll_position;
  for (int s = 1; s <= 90; s++) {
    scene_vumenu_scroll_step();
    if (scroll_position != previous) written.insert(s);
    previous = scroll_position;
  }
  EXPECT_EQ(written, (std::set<int>{9, 18, 27, 36, 45, 54, 63, 72, 81, 90}));
  scroll_position = vumenu_data->scroll_length - 2;
  scroll_countdown = -8;
  scene_vumenu_scroll_step();
  EXPECT_EQ(scroll_position, 0);
}

// Edges toggle one flag in each row below their upper end down to their
// lower end; horizontal edges toggle nothing; a closed outline fills inside.
TEST_F(VumenuTest, OutlineTracingAndFill) {
  std::memset(fill_flags, 0, sizeof fill_flags);
  scene_vumenu_toggle_line(10, 70, 50, 70);
  int flags = 0;
  for (auto f : fill_flags) flags += f;
  EXPECT_EQ(flags, 0);
  struct {
    int x0, y0, x1, y1;
  } edges[] = {{100, 80, 20, 100}, {20, 100, 30, 160}, {30, 160, 100, 80}};
  for (auto& e : edges) {
    std::memset(fill_flags, 0, sizeof fill_flags);
    scene_vumenu_toggle_line(e.x0, e.y0, e.x1, e.y1);
    int top = e.y0 < e.y1 ? e.y0 : e.y1, bottom = e.y0 < e.y1 ? e.y1 : e.y0;
    for (int y = 0; y < 200; y++) {
      int n = 0;
      for (int x = 0; x < 320; x++) n += fill_flags[x * VUMENU_FLAG_ROWS + y];
      EXPECT_EQ(n, y > top && y <= bottom ? 1 : 0) << y;
    }
  }
  std::memset(fill_flags, 0, sizeof fill_flags);
  scene_clear_work_buffer();
  for (auto& e : edges) scene_vumenu_toggle_line(e.x0, e.y0, e.x1, e.y1);
  highlight_row = 8;  // band at rows 159..168
  scene_vumenu_fill_shape(170, 17, 34);
  EXPECT_EQ(work(40, 100)[0], 170);
  EXPECT_EQ(work(40, 100)[3], 255);
  EXPECT_EQ(work(10, 100)[3], 0);
  EXPECT_EQ(work(120, 100)[3], 0);
}

// Every outline point stays inside the band between the rules, and a shape
// frame fills some of rows 62 to 178 and nothing above or below.
TEST_F(VumenuTest, OutlineStaysBetweenTheRules) {
  menu_fade_state = 3;
  for (int f = 0; f < 3000; f++) {
    scene_vumenu_draw_shape();
    for (auto& p : outline_points) {
      ASSERT_GE(p[0], 0.0f);
      ASSERT_LE(p[0], 319.0f);
      ASSERT_GE(p[1], 62.0f);
      ASSERT_LE(p[1], 179.0f);
    }
    ASSERT_GE(shape_path_pos, 0.0f);
    ASSERT_LT(shape_path_pos, 2982.0f);
  }
  int inside = 0, outside = 0;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) (y >= 61 && y <= 178 ? inside : outside) += work(x, y)[3] ? 1 : 0;
  EXPECT_GT(inside, 1000);
  EXPECT_EQ(outside, 0);
  // The blue steps through the cycle, four frames each.
  std::string blues;
  for (int f = 0; f < 24; f++) {
    scene_vumenu_draw_shape();
    blues += std::to_string(fill_colour[2]) + " ";
  }
  EXPECT_NE(blues.find("17 17 17 17 34 34 34 34 51 51 51 51 68 68 68 68 51 51 51 51 34 34 34 34"), std::string::npos)
      << blues;
}

}  // namespace
