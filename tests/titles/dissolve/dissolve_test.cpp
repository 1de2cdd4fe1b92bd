// The dissolving pages' scene state on the titles' data: the reveal and the
// erase end after exactly one pass over the 64 pixels of a cell at any step
// size; the page cycle, the hold and the special page with its return; the
// requests of the click, keypad 5 and the joystick; the dissolve orders; the
// scroller's pause and restart.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "../fake_clock.h"
#include "dissolve.h"
#include "shell_internal.h"

extern const dissolve::DissolveTitle dissolve_remake_426, dissolve_remake_462;

using namespace dissolve;

namespace {

void start(const DissolveTitle& t = dissolve_remake_426) {
  scene_dissolve_reset(&t);
  scene_make_colour_rows();
  scene_build_pictures();
  scene_set_start_values();
  frame_speed = 1.0f;
  fast_frame = 0;
  fake_ms_clock::install();
  fake_ms_clock::now = 100000;
}
int shown_pixels() {
  int n = 0;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) n += display_buffer[4 * (y * 512 + x) + 3] != 0;
  return n;
}
int page_pixels() {
  int n = 0;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) n += page_buffer[4 * (y * PAGE_WIDTH + x) + 3] != 0;
  return n;
}
// Frames of the page controller until the reveal is done.
int reveal_frames() {
  int n = 0;
  while (!page.reveal_done && n < 1000) scene_dissolve_page_step(), n++;
  return n;
}

TEST(DissolveOrders, EveryVariantCoversTheCell) {
  for (const DissolveTitle* t : {&dissolve_remake_426, &dissolve_remake_462})
    for (int v = 0; v < DISSOLVE_VARIANTS; v++) {
      std::set<int> seen;
      for (int i = 0; i < DISSOLVE_STEPS; i++) {
        ASSERT_LT(t->order[v][i][0], 8);
        ASSERT_LT(t->order[v][i][1], 8);
        seen.insert(t->order[v][i][0] * 8 + t->order[v][i][1]);
      }
      EXPECT_EQ(seen.size(), 64u) << v;
    }
  // Variant 0 runs along the diagonals.
  const unsigned char(*d)[2] = dissolve_remake_426.order[0];
  EXPECT_EQ(d[0][0], 0);
  EXPECT_EQ(d[0][1], 7);
  EXPECT_EQ(d[1][0], 0);
  EXPECT_EQ(d[1][1], 6);
  EXPECT_EQ(d[2][0], 1);
  EXPECT_EQ(d[2][1], 7);
}

TEST(DissolveReveal, EndsAfterOnePassAtAnyStep) {
  // Steps at which the rounded phase jumps over 64: the pass still ends.
  const struct {
    float step;
    int frames;
  } cases[] = {{1.0f, 64}, {0.5f, 127}, {2.5f, 26}, {3.0f, 22}, {0.3f, 212}, {7.0f, 10}};
  for (auto& c : cases) {
    start();
    fast_frame = 1;
    frame_speed = c.step;
    const int frames = reveal_frames();
    EXPECT_EQ(frames, c.frames) << c.step;  // the first frame prints the page and takes the first step
    EXPECT_FLOAT_EQ(page.phase, 0.0f);
    EXPECT_EQ(page.reveal_variant, 1);
    if (c.step <= 1.0f) { EXPECT_EQ(shown_pixels(), page_pixels()) << c.step; }  // every pixel
  }
}

TEST(DissolvePages, HoldEraseNextPageAndTheSpecialPage) {
  start();
  reveal_frames();
  scene_dissolve_page_step();  // revealed: the hold starts
  EXPECT_EQ(page.hold_wait, 1);
  EXPECT_EQ(page.display_dirty, 0);
  fake_ms_clock::now += 10000;
  scene_dissolve_timers();
  EXPECT_EQ(page.erasing, 0);  // more than 10 s
  fake_ms_clock::now += 1;
  scene_dissolve_timers();
  EXPECT_EQ(page.erasing, 1);
  for (int i = 0; i < 64; i++) scene_dissolve_page_step();
  EXPECT_EQ(shown_pixels(), 0);
  EXPECT_EQ(page.page_index, 1);
  EXPECT_EQ(page.erase_direction, 1);
  // The click cuts the hold short, but not during the reveal.
  scene_dissolve_click();
  EXPECT_EQ(page.erasing, 0);
  reveal_frames();
  scene_dissolve_page_step();
  scene_dissolve_click();
  EXPECT_EQ(page.erasing, 1);
  page.erasing = 0;
  // Keypad 5 asks for the special page once; after it the pages go on.
  scene_dissolve_special_key();
  EXPECT_EQ(page.special_page_request, 1);
  page.erasing = 0;
  scene_dissolve_special_key();  // pending: nothing more
  EXPECT_EQ(page.erasing, 0);
  page.erasing = 1;
  for (int i = 0; i < 64; i++) scene_dissolve_page_step();
  EXPECT_EQ(page.page_index, SPECIAL_PAGE);
  EXPECT_EQ(page.saved_page, 1);
  EXPECT_EQ(page.special_page_request, 0);
  page.erasing = 1;
  for (int i = 0; i < 64; i++) scene_dissolve_page_step();
  EXPECT_EQ(page.page_index, 2);
  EXPECT_EQ(page.saved_page, -1);
  // After page 12 comes page 0.
  page.page_index = 12;
  page.erasing = 1;
  for (int i = 0; i < 64; i++) scene_dissolve_page_step();
  EXPECT_EQ(page.page_index, 0);
}

TEST(DissolvePages, JoystickButtonsActAtAnyTime) {
  start();
  scene_dissolve_page_step();
  scene_dissolve_joystick_button(0x10);  // button 5 does nothing
  EXPECT_EQ(page.erasing, 0);
  scene_dissolve_joystick_button(0x04);  // during the reveal
  EXPECT_EQ(page.erasing, 1);
  EXPECT_EQ(page.special_page_request, 1);
  // Both steps advance the one phase; the erase's end changes the page.
  int n = 0;
  while (page.page_index != SPECIAL_PAGE && n < 200) scene_dissolve_page_step(), n++;
  EXPECT_LT(n, 64);
  EXPECT_EQ(page.saved_page, 0);
}

TEST(DissolveScroller, PauseAtXAndRestart) {
  start();
  const char* x = strchr(dissolve_remake_426.scroll_text, 'x');
  ASSERT_NE(x, nullptr);
  scroll.position = (int)(x - dissolve_remake_426.scroll_text);
  scroll.countdown = 0.0f;
  for (int i = 0; i < 17; i++) scene_dissolve_scroll_step();
  EXPECT_EQ(scroll.scroll_paused, 1);
  EXPECT_EQ(scroll.pause_units, 300);
  const int position = scroll.position;
  scene_dissolve_update_scroller();
  EXPECT_EQ(scroll.position, position);
  fake_ms_clock::now += 6001;
  scene_dissolve_timers();
  EXPECT_EQ(scroll.scroll_paused, 0);
  // After the last character: the text, the wave phase and the pause restart.
  scroll.position = 767;
  scroll.countdown = 0.0f;
  scroll.wave_phase = 500.0f;
  for (int i = 0; i < 17; i++) scene_dissolve_scroll_step();
  EXPECT_EQ(scroll.position, 0);
  EXPECT_FLOAT_EQ(scroll.wave_phase, 0.0f);
}

}  // namespace
