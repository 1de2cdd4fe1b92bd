// The option table's operations in the menu forms that differ: a counter that
// starts again at 1 past its maximum, an up operation that only switches on,
// a down operation held at the row's minimum, and the field redrawn for every
// row but a fixed line.
#include <gtest/gtest.h>

#include <string>

#include "menucore.h"

namespace menucore {
namespace {

int redraws = 0;
void count_redraw() { redraws++; }

TEST(MenuCore, CounterFormsAndTheDownOperation) {
  const MenuForm held = {"ON ", "OFF", "%03d", 0, 0, count_redraw};
  const MenuForm wraps = {"YEP", "NOP", "%03d ", 1, 0, count_redraw};
  const MenuForm switches = {" ON", "OFF", "%03d", 0, 1, count_redraw};
  const int max[] = {0, 3, -1};
  const int defaults[] = {0, 2, 0};
  const int minimums[] = {0, 1, 0};
  struct Case {
    const MenuForm* form;
    const char* ups;  // the counter's texts after each up from its default 2
  } cases[] = {{&held, "003 003 003 "}, {&wraps, "003 001 002 "}};
  for (const Case& c : cases) {
    menu_reset(c.form, 3, max, defaults, minimums);
    std::string seen;
    for (int k = 0; k < 3; k++) {
      scene_menu_option_up(1);
      seen += std::string(menu_state_text(1), 3) + " ";
    }
    EXPECT_EQ(seen, c.ups);
  }
  // Down falls to the minimum and stays; a wrapping counter's text keeps its trailing blank.
  menu_reset(&wraps, 3, max, defaults, minimums);
  scene_menu_option_down(1);
  scene_menu_option_down(1);
  EXPECT_EQ(option_value[1], 1);
  EXPECT_STREQ(menu_state_text(1), "001 ");
  // Toggles: flip in the plain form, only on in the switching form, off by down.
  menu_reset(&held, 3, max, defaults, minimums);
  scene_menu_option_up(0);
  scene_menu_option_up(0);
  EXPECT_EQ(option_on[0], 0);
  menu_reset(&switches, 3, max, defaults, minimums);
  scene_menu_option_up(0);
  scene_menu_option_up(0);
  EXPECT_EQ(option_on[0], 1);
  EXPECT_STREQ(menu_state_text(0), " ON");
  scene_menu_option_down(0);
  EXPECT_STREQ(menu_state_text(0), "OFF");
  // Redraws: every operation on a toggle or counter, none on the fixed line or outside the table.
  redraws = 0;
  scene_menu_option_up(2);
  scene_menu_option_down(2);
  scene_menu_option_reset(2);
  scene_menu_option_up(-1);
  scene_menu_option_up(3);
  EXPECT_EQ(redraws, 0);
  scene_menu_option_reset(1);
  scene_menu_option_down(0);
  EXPECT_EQ(redraws, 2);
  EXPECT_EQ(option_value[1], 2);
}

TEST(MenuCore, RowPick) {
  const int cases[][5] = {// y, top, height, last, row
                          {0, 56, 8, 3, 0},   {63, 56, 8, 3, 0}, {64, 56, 8, 3, 1}, {999, 56, 8, 3, 3},
                          {82, 67, 16, 5, 0}, {83, 67, 16, 5, 1}, {500, 160, 8, 0, 0}, {10, 0, 0, 4, 0}};
  for (const auto& c : cases) EXPECT_EQ(menu_pick_row(c[0], c[1], c[2], c[3]), c[4]) << c[0] << " " << c[1];
}

}  // namespace
}  // namespace menucore
