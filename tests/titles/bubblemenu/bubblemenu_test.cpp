// The bubble trainer on the scene's state: the row pick, the left button only
// switching on and the right only off, the counter held in 1..6, the page
// machine (page 0 once, then 1 on; a second and 200 frames of hold; red-green,
// then blue fading; Space holding the line), the slide in and out, Q.
#include <gtest/gtest.h>

#include <string>

#include "bubblemenu.h"
#include "fake_clock.h"
#include "win32.h"

// Runs the bubble trainer's menu, pages and slides on their global state, with a fake clock and
// messages sent straight to the window procedure. use() picks a member and resets the scene, also
// in mid-test to change member. The tests stand in for the main loop: the loop step counts the
// hold, the page step prints and fades, and the tick moves the slides and picks the row. Several
// tests set menu_active themselves to pass over the opening.
extern const bubblemenu::BubbleMenuTitle bubblemenu_remake_357;
extern const bubblemenu::BubbleMenuTitle bubblemenu_remake_370;
extern const bubblemenu::BubbleMenuTitle bubblemenu_remake_377;
extern const bubblemenu::BubbleMenuTitle bubblemenu_remake_382;

namespace bubblemenu {
namespace {

struct Bubbles : ::testing::Test {
  void use(const BubbleMenuTitle* t) {
    // Clock, window and frame speed come before the reset and the first page, so that these never
    // start from the last test's values.
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    frame_speed = 1.0f;
    cursor_y = 0;
    scene_bubblemenu_reset(t);
    scene_bubblemenu_first_page();
  }
  void SetUp() override { use(&bubblemenu_remake_357); }
  static void click(UINT m) { scene_bubblemenu_window_proc(nullptr, m, 0, 0); }
  static void key(WPARAM k) { scene_bubblemenu_window_proc(nullptr, WM_KEYDOWN, k, 0); }
};

TEST_F(Bubbles, RowsButtonsAndCounter) {
  menu_active = 1;
  // With origin 60, row height 10 and last row 2, 70 gives (70 - 60) / 10 = 1. 0 lies above the
  // rows and 500 would give 44, so both are held to the nearest end.
  const int picks[][2] = {{0, 0}, {69, 0}, {70, 1}, {80, 2}, {500, 2}};
  for (const auto& k : picks) {
    cursor_y = k[0];
    menu_row = menu_pick_row(cursor_y, 60, 10, 2);
    EXPECT_EQ(menu_row, k[1]);
  }
  // Clicks act on menu_row, not on the cursor, so it can be set directly.
  menu_row = 0;
  click(WM_LBUTTONDOWN);
  click(WM_LBUTTONDOWN);
  EXPECT_EQ(option_on[0], 1) << "the left button switches on, never off";
  click(WM_RBUTTONDOWN);
  EXPECT_EQ(option_on[0], 0);
  menu_row = 1;
  click(WM_RBUTTONDOWN);  // the inert row
  EXPECT_EQ(option_on[1], 0);
  menu_row = 2;
  click(WM_LBUTTONDOWN);
  EXPECT_EQ(leave, 1) << "the last row leaves at once";

  use(&bubblemenu_remake_377);
  menu_active = 1;
  EXPECT_EQ(option_on[0], 1) << "remake-377's flags start on";
  std::string seen;
  menu_row = 3;
  // The counter starts at 1: five clicks reach 6 and two change nothing. Of the nine right clicks
  // below, five reach 1 and four change nothing.
  for (int k = 0; k < 7; k++) click(WM_LBUTTONDOWN), seen += menu_state_text(3), seen += ",";
  EXPECT_EQ(seen, "002,003,004,005,006,006,006,");
  for (int k = 0; k < 9; k++) click(WM_RBUTTONDOWN);
  EXPECT_STREQ(menu_state_text(3), "001");
}

TEST_F(Bubbles, PagesHoldFadeAndCycleFromPageOne) {
  menu_active = 1;
  std::vector<int> order;
  int frames = 0, first_hold = -1;
  for (int k = 0; k < 5000 && order.size() < 12; k++) {
    fake_clock::step(60);
    scene_bubblemenu_loop_step();
    // The index before each change is recorded. A page lasts about 390 frames (260 held, then two
    // fades of about 65), so 12 changes fit in 5000.
    int before = page_index;
    scene_bubblemenu_page_step();
    if (page_index != before) {
      order.push_back(before);
      if (first_hold < 0) first_hold = frames;
    }
    frames++;
  }
  ASSERT_GE(order.size(), 10u);
  for (size_t i = 0; i < order.size(); i++) EXPECT_EQ(order[i], 1 + (int)i % 8) << "pages 1..8, never 0 again";
  // Holding: a second, then 200 frames; then the fade of both levels at 4 a frame.
  use(&bubblemenu_remake_357);
  menu_active = 1;
  scene_bubblemenu_page_step();
  EXPECT_EQ(holding, 1);
  int held = 0;
  while (holding && held < 1000) fake_clock::step(60), scene_bubblemenu_loop_step(), held++;
  // The 61st frame is the first past a full second; the 200 frames of hold run on from there.
  EXPECT_NEAR(held, 61 + 199, 2);
  EXPECT_EQ(fading, 1);
  int rg = 0;
  while (info_rg != 0) scene_bubblemenu_page_step(), rg++;
  EXPECT_EQ(info_blue, 255.0f) << "blue waits for red and green";
  while (fading) scene_bubblemenu_page_step();
  EXPECT_EQ(info_blue, 0.0f);
  EXPECT_NEAR(rg, 65, 1);
}

TEST_F(Bubbles, SpaceHoldsTheLineButNotDuringAFade) {
  menu_active = 1;
  scene_bubblemenu_page_step();
  key(VK_SPACE);
  EXPECT_EQ(paused, 1);
  EXPECT_EQ(info_blue, 0.0f) << "the held line turns yellow";
  // 600 frames are well over the 260 or so that end a hold without the pause.
  for (int k = 0; k < 600; k++) fake_clock::step(60), scene_bubblemenu_loop_step();
  EXPECT_EQ(holding, 1) << "the hold stands while paused";
  key(VK_SPACE);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(info_blue, 255.0f);
  fading = 1;
  key(VK_SPACE);
  EXPECT_EQ(paused, 0) << "no pause during a fade";
  key(VK_NUMPAD3);
  EXPECT_EQ(bubble_interval, 3.0f);
  key('Q');
  EXPECT_EQ(leave, 0) << "Q leaves only in remake-382";
  use(&bubblemenu_remake_382);
  key('Q');
  EXPECT_EQ(leave, 1);
  EXPECT_EQ(option_on[2], 1) << "remake-382's row 2 starts on";
}

TEST_F(Bubbles, SlideInAndOutBeforeLeaving) {
  use(&bubblemenu_remake_370);
  int frames = 0;
  while (opening && frames < 1000) scene_bubblemenu_tick(), frames++;
  EXPECT_EQ(frames, 327) << "from 400 to 74 a unit a frame, one more to settle";
  EXPECT_EQ(menu_active, 1);
  EXPECT_EQ(picture_height, 200.0f);
  cursor_y = 500;
  // The tick turns cursor_y into menu_row, so it must run before the click; 500 is far below the
  // rows and is held to the last one, 4.
  scene_bubblemenu_tick();
  EXPECT_EQ(menu_row, 4);
  click(WM_LBUTTONDOWN);
  EXPECT_EQ(closing, 1);
  EXPECT_EQ(menu_active, 0);
  // In a sliding member the last row only starts the closing; leave waits until y_offset is back
  // at 400.
  EXPECT_EQ(leave, 0);
  frames = 0;
  while (!leave && frames < 1000) scene_bubblemenu_tick(), frames++;
  EXPECT_EQ(leave, 1);
  EXPECT_EQ(y_offset, 400.0f);
  // remake-377 starts in place and finishes opening on its first frame.
  use(&bubblemenu_remake_377);
  scene_bubblemenu_tick();
  EXPECT_EQ(opening, 0);
  EXPECT_EQ(menu_active, 1);
}

TEST_F(Bubbles, BubblesRespawnInsideThePicture) {
  bubbles_on = 1;
  for (int k = 0; k < 20000; k++) {
    scene_bubblemenu_animate();
    for (const Bubble& b : bubbles) {
      // Checked after each step and not just at the end, so a respawn outside these bounds is
      // caught even if it lasts one frame.
      ASSERT_GE(b.shown, 0);
      ASSERT_LE(b.shown, 8);
      ASSERT_LE(b.y, 134);
      ASSERT_LT(b.x, 255 + 33);
    }
  }
}

}  // namespace
}  // namespace bubblemenu
