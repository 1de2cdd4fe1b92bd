// The mouse trainer menu's state: every member's pages (option rows ending
// in "NAH" at the state column, the leave row after them), the row pick and
// its limits, the option actions on both buttons and the cells they redraw,
// a counter row's limits and its two digits, the leave row on both buttons,
// the fades and their lengths, and the whole way to the closing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "mousemenu.h"
#include "scene_shell.h"
#include "shell.h"

using namespace mousemenu;
using namespace menucore;

extern const TrainerData mousemenu_remake_250, mousemenu_remake_256, mousemenu_remake_260, mousemenu_remake_271,
    mousemenu_remake_278, mousemenu_remake_287, mousemenu_remake_302, mousemenu_remake_307, mousemenu_remake_308,
    mousemenu_remake_312;

namespace {

struct Member {
  int number;
  const TrainerData* data;
  int rows, first_line, state_offset, factor, tune_size;
};
const Member MEMBERS[] = {
    {250, &mousemenu_remake_250, 5, 6, 280, 2, 0},     {256, &mousemenu_remake_256, 8, 5, 280, 4, 0},
    {260, &mousemenu_remake_260, 2, 11, 272, 2, 9159}, {271, &mousemenu_remake_271, 4, 14, 280, 4, 0},
    {278, &mousemenu_remake_278, 6, 12, 272, 2, 9663}, {287, &mousemenu_remake_287, 5, 6, 280, 2, 0},
    {302, &mousemenu_remake_302, 9, 6, 280, 2, 0},     {307, &mousemenu_remake_307, 12, 10, 280, 2, 0},
    {308, &mousemenu_remake_308, 21, 3, 280, 2, 0},    {312, &mousemenu_remake_312, 5, 10, 280, 2, 2797},
};

std::vector<std::string> lines_of(int page) {
  std::vector<std::string> lines;
  std::string line;
  for (const char* c = text_pages[page]; *c && *c != '@'; c++) {
    if (*c == '~') {
      lines.push_back(line);
      line.clear();
    } else {
      line += *c;
    }
  }
  return lines;
}

// Does the 8 x 8 cell at (x, y) of the text buffer show character ch (white
// where the glyph is set, clear elsewhere)?
bool cell_shows(int x, int y, char ch) {
  const unsigned char* glyph = trainer_data->font + ((unsigned char)ch - 32) * TM_GLYPH;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      const unsigned char* p = rgba_pixel(TEXT_BUFFER, x + c, y + r);
      unsigned char want = glyph[r * TM_FONT_W + c] ? 255 : 0;
      if (p[0] != want || p[3] != want) return false;
    }
  return true;
}
bool state_shows(int row, const char* text) {
  const int line = trainer_data->first_option_line + row;
  const int x = page_line_x[line] + trainer_data->state_offset, y = line * TM_LINE_PITCH;
  for (int i = 0; i < 3; i++)
    if (!cell_shows(x + 8 * i, y, text[i])) return false;
  return true;
}

void setup(const TrainerData* data) {
  trainer_data = data;
  start_scene_shell();
  cursor_y = 0;
  scene_trainer_setup();
}
// Steps (each with its row pick) until the menu wakes; returns how many.
int run_until(int (*done)(), int most) {
  for (int n = 1; n <= most; n++) {
    scene_trainer_pick_row();
    scene_trainer_step();
    if (done()) return n;
  }
  return -1;
}
int menu_awake() { return fade.menu_active; }
int fade_down_done() { return !fade.fade_down; }
int fade_up_done() { return !fade.fade_up; }
int closed() { return scene_trainer_closed(); }

TEST(MouseMenuData, EveryMemberPagesRowsAndStateColumn) {
  for (const Member& m : MEMBERS) {
    setup(m.data);
    SCOPED_TRACE(m.number);
    EXPECT_EQ(m.data->option_rows, m.rows);
    EXPECT_EQ(m.data->first_option_line, m.first_line);
    EXPECT_EQ(m.data->state_offset, m.state_offset);
    EXPECT_EQ(m.data->fade_factor, m.factor);
    EXPECT_EQ(m.data->tune_size, m.tune_size);
    EXPECT_EQ(m.data->tune != nullptr, m.tune_size > 0);
    std::vector<std::string> menu = lines_of(0), info = lines_of(1);
    ASSERT_GE((int)menu.size(), m.first_line + m.rows);
    ASSERT_LE((int)menu.size() * TM_LINE_PITCH, TM_PAGE_ROWS);
    const std::string name = "REMAKE-" + std::to_string(m.number);
    EXPECT_NE(menu[(size_t)m.first_line - 2].find(name), std::string::npos);
    bool named = false;
    for (const std::string& l : info) named = named || l.find(name) != std::string::npos;
    EXPECT_TRUE(named);
    for (int r = 0; r < m.rows - 1; r++) {
      const std::string& l = menu[(size_t)(m.first_line + r)];
      EXPECT_EQ(l.size(), (size_t)(m.state_offset / 8 + 3)) << r;
      EXPECT_EQ(l.substr((size_t)m.state_offset / 8), "NAH") << r;
      EXPECT_EQ(page_line_x[m.first_line + r], (80 - (int)l.size()) * 4) << r;
      EXPECT_TRUE(state_shows(r, "NAH")) << r;
      EXPECT_EQ(option_max[r], 0) << r;
    }
    EXPECT_EQ(option_max[m.rows - 1], -1);
    EXPECT_EQ(menu_top(), 9 * m.first_line);
  }
}

TEST(MouseMenuPick, RowsFromTheCursorHeldToTheMenu) {
  const Member& m = MEMBERS[6];  // 9 rows from line 6: top 54
  setup(m.data);
  const struct {
    int y, row;
  } cases[] = {{-100, 0}, {0, 0}, {53, 0}, {54, 0}, {71, 0}, {72, 1}, {54 + 18 * 5 + 17, 5}, {54 + 18 * 8, 8}, {4000, 8}};
  for (const auto& c : cases) {
    cursor_y = c.y;
    scene_trainer_pick_row();
    EXPECT_EQ(menu_row, c.row) << c.y;
  }
}

TEST(MouseMenuFades, LengthsByFactorAndRateAndTheClosingWay) {
  for (const Member& m : {MEMBERS[0], MEMBERS[1]}) {
    SCOPED_TRACE(m.number);
    const int steps = 256 / m.factor + 1;
    setup(m.data);
    EXPECT_EQ(run_until(menu_awake, 1000), steps);
    EXPECT_EQ(fade.blue, 136.0f);
    EXPECT_EQ(fade.grey, 0.0f);
    // Left on the leave row (cursor far below): fade up, then page 1, then down without the menu.
    cursor_y = 4000;
    scene_trainer_pick_row();
    scene_trainer_left_button();
    EXPECT_EQ(fade.menu_active, 0);
    EXPECT_EQ(fade.fade_up, 1);
    EXPECT_EQ(run_until(fade_up_done, 1000), steps);
    EXPECT_EQ(fade.page_index, 1);
    EXPECT_EQ(fade.fade_down, 1);
    EXPECT_EQ(texture_dirty, 1);
    scene_trainer_left_button();  // ignored while fading down
    scene_trainer_right_button();
    EXPECT_EQ(fade.fade_up, 0);
    EXPECT_EQ(run_until(fade_down_done, 1000), steps);
    EXPECT_EQ(fade.menu_active, 0);
    scene_trainer_right_button();  // nothing without the menu
    EXPECT_EQ(fade.fade_up, 0);
    // The left click: to white, text cleared, then to black, and closed.
    scene_trainer_left_button();
    EXPECT_EQ(run_until(fade_up_done, 1000), steps);
    EXPECT_EQ(fade.quit_request, 1);
    EXPECT_EQ(fade.fade_black, 1);
    EXPECT_EQ(scene_trainer_closed(), 0);
    for (int y = 0; y < TM_PAGE_ROWS; y++)
      for (int x = 0; x < TM_PAGE_W; x++) ASSERT_EQ(rgba_pixel(TEXT_BUFFER, x, y)[3], 0);
    // A click during the fade to black starts a new fade to white first: ten
    // steps down, ten back up and the one that finds it done.
    for (int k = 0; k < 10; k++) scene_trainer_step();
    scene_trainer_left_button();
    EXPECT_EQ(run_until(fade_up_done, 1000), 11);
    EXPECT_EQ(fade.fade_black, 1);
    EXPECT_EQ(run_until(closed, 1000), steps);
    EXPECT_EQ(fade.grey, 0.0f);
    EXPECT_EQ(fade.blue, 0.0f);
  }
}

TEST(MouseMenuFades, ScaledBySpeedWithoutTheFastFlag) {
  setup(MEMBERS[0].data);
  frame_speed = 0.1f;
  fast_frame = 1;
  // Grey falls while it rounds above 0: 1273 steps of 0.2 leave 0.4, and the
  // next step wakes the menu.
  EXPECT_EQ(run_until(menu_awake, 5000), 1274);
  setup(MEMBERS[0].data);
  frame_speed = 3.0f;
  fast_frame = 0;
  EXPECT_EQ(run_until(menu_awake, 5000), 44);  // 255 / 6 rounded up, and the frame that finds it
}

TEST(MouseMenuOptions, BothButtonsOnOptionsCountersAndTheLeaveRow) {
  setup(MEMBERS[4].data);  // 6 rows, state at 272
  ASSERT_EQ(run_until(menu_awake, 1000), 129);
  cursor_y = menu_top() + 18 * 2;
  scene_trainer_pick_row();
  ASSERT_EQ(menu_row, 2);
  texture_dirty = 0;
  scene_trainer_left_button();
  EXPECT_TRUE(state_shows(2, "YES"));
  EXPECT_EQ(option_on[2], 1);
  EXPECT_EQ(texture_dirty, 1);
  scene_trainer_left_button();  // already on: stays on and redraws
  EXPECT_TRUE(state_shows(2, "YES"));
  EXPECT_TRUE(state_shows(1, "NAH"));
  EXPECT_TRUE(state_shows(3, "NAH"));
  scene_trainer_right_button();
  EXPECT_TRUE(state_shows(2, "NAH"));
  scene_trainer_right_button();
  EXPECT_TRUE(state_shows(2, "NAH"));
  EXPECT_EQ(option_on[2], 0);

  // A counter row: up to its maximum and down to its minimum, two digits and a blank.
  option_max[1] = 3;
  option_min[1] = 1;
  option_value[1] = 1;
  for (int k = 0; k < 5; k++) scene_trainer_option_left(1);
  EXPECT_EQ(option_value[1], 3);
  EXPECT_TRUE(state_shows(1, "03 "));
  for (int k = 0; k < 5; k++) scene_trainer_option_right(1);
  EXPECT_EQ(option_value[1], 1);
  EXPECT_TRUE(state_shows(1, "01 "));

  // The leave row takes the right button like the left.
  cursor_y = 4000;
  scene_trainer_pick_row();
  scene_trainer_right_button();
  EXPECT_EQ(fade.menu_active, 0);
  EXPECT_EQ(fade.fade_up, 1);
  scene_trainer_left_button();  // not active: only sets the fade again
  EXPECT_EQ(fade.fade_up, 1);
  EXPECT_EQ(fade.page_index, 0);
}

TEST(MouseMenuPrint, CellsReplacedAndLinesClipped) {
  setup(MEMBERS[0].data);
  // A glyph written over a cell replaces it whole, and nothing lands outside 640 x 256.
  memset(rgba_pixel(TEXT_BUFFER, 100, 100), 255, 8 * 4);
  scene_trainer_put_glyph(100, 100, 0, 0, 0);  // the blank
  for (int c = 0; c < 8; c++) EXPECT_EQ(rgba_pixel(TEXT_BUFFER, 100 + c, 100)[0], 0);
  scene_trainer_put_glyph(636, 252, 0, 0, '#' - 32);
  for (int y = 0; y < TM_BUFFER_ROWS; y += 255)
    EXPECT_EQ(rgba_pixel(TEXT_BUFFER, 640, y)[3], 0);
  for (int x = 0; x < TM_BUFFER_W; x++) EXPECT_EQ(rgba_pixel(TEXT_BUFFER, x, 256)[3], 0);
  scene_trainer_put_glyph(0, 0, 0, 0, 96);  // past the font: nothing
  scene_trainer_put_glyph(0, 0, 0, 0, -1);
  // Placement: windowed centred, full screen from the corner.
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  fullscreen = 1;
  window_width = 640;
  window_height = 480;
  scene_trainer_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
}

}  // namespace
