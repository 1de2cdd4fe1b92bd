// The pulsing-bar menu: the row pick with row 9 taken as the leave row, the
// counter climbing 1..62 while the left button is held (at the press, then
// every 0.3 s) and back to 1 with the right, both held in one step, the
// information page and the click that leaves.
#include <gtest/gtest.h>

#include <string>

#include "fake_clock.h"
#include "pulsebar.h"
#include "win32.h"

extern const pulsebar::PulseBarTitle pulsebar_remake_373;

namespace pulsebar {
namespace {

struct Bar : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    scene_pulsebar_reset(&pulsebar_remake_373);
    scene_pulsebar_build();
  }
  static void at(int y) {
    cursor_y = y;
    scene_pulsebar_pick_row();
  }
  static void msg(UINT m) { scene_pulsebar_window_proc(nullptr, m, 0, 0); }
};

TEST_F(Bar, RowPick) {
  const int picks[][2] = {{0, 0}, {87, 0}, {88, 1}, {151, 8}, {152, 10}, {159, 10}, {160, 10}, {999, 10}};
  for (const auto& k : picks) {
    at(k[0]);
    EXPECT_EQ(menu_row, k[1]) << k[0];
  }
}

TEST_F(Bar, CounterRepeatsWhileHeldAndBothButtonsInOneStep) {
  at(80 + 8 * 8);
  msg(WM_LBUTTONDOWN);
  EXPECT_STREQ(menu_state_text(8), "002") << "one step at the press";
  for (int k = 0; k < 60 * 30; k++) fake_clock::step(60), scene_pulsebar_repeat();
  EXPECT_STREQ(menu_state_text(8), "062") << "stops at its maximum";
  msg(WM_LBUTTONUP);
  msg(WM_RBUTTONDOWN);
  for (int k = 0; k < 60 * 30; k++) fake_clock::step(60), scene_pulsebar_repeat();
  EXPECT_STREQ(menu_state_text(8), "001");
  msg(WM_RBUTTONUP);
  // Both buttons held on a toggle: on and off in the same repeat step.
  at(80);
  msg(WM_LBUTTONDOWN);
  msg(WM_RBUTTONDOWN);
  EXPECT_EQ(option_on[0], 0);
  for (int k = 0; k < 19; k++) fake_clock::step(60), scene_pulsebar_repeat();
  EXPECT_EQ(option_on[0], 0) << "switched on, then off again";
  EXPECT_EQ(left_held + right_held, 2);
}

TEST_F(Bar, LeaveRowOpensTheInformationPageThenAClickLeaves) {
  at(160);
  msg(WM_RBUTTONDOWN);
  EXPECT_EQ(menu_active, 0);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(leave, 0);
  msg(WM_RBUTTONDOWN);
  EXPECT_EQ(leave, 0) << "the right button does nothing on the information page";
  msg(WM_LBUTTONDOWN);
  EXPECT_EQ(leave, 1);
}

}  // namespace
}  // namespace pulsebar
