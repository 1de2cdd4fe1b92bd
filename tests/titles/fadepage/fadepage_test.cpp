// The faded-page scene's state: the fade levels and the hold, the page switch
// after a hold, the AND mask over the row colours, the glyph clip, the menu
// page's options and the hold timer of the main loop, on the titles' data.
#include <gtest/gtest.h>

#include <cstring>

#include "fadepage.h"
#include "../fake_clock.h"

extern const fadepage::FadePageData fadepage_remake_468;
extern const fadepage::FadePageData fadepage_remake_471;
extern const fadepage::FadePageData fadepage_remake_472;
extern const fadepage::FadePageData fadepage_remake_480;

using namespace fadepage;

namespace {

const unsigned char* pixel(int x, int y) { return text_buffer + 4 * (x + y * FADEPAGE_BUFFER_WIDTH); }

void start(const FadePageData* d, int full = 0) {
  fullscreen = full;
  window_width = full ? 640 : 720;
  window_height = full ? 480 : 576;
  display_pending = 0;
  scene_fadepage_reset(d);
}

// Two ticks a print step.
void print_steps(int n) {
  for (int i = 0; i < 2 * n; i++) scene_fadepage_tick();
}

TEST(FadePage, LevelsRiseBy17EverySecondFrameThenHold) {
  start(&fadepage_remake_468);
  scene_fadepage_tick();
  EXPECT_EQ(fadepage_state.print_counter, 1);  // nothing printed on the first frame
  EXPECT_EQ(fadepage_state.fade_step, 0);
  scene_fadepage_tick();
  for (int k = 1; k <= 15; k++) {
    if (k > 1) print_steps(1);
    EXPECT_EQ(fadepage_state.level, 17 * k) << k;
    EXPECT_EQ(fadepage_state.fade_hold, k == 15 ? FADEPAGE_HOLD : 0) << k;
  }
  EXPECT_EQ(fadepage_state.hold_restart, 1);
  EXPECT_EQ(fadepage_state.advance, 1);
  EXPECT_EQ(fadepage_state.fade_step, 0);
  // Held: every step prints at 255 and the hold stays.
  print_steps(20);
  EXPECT_EQ(fadepage_state.level, 255);
  EXPECT_EQ(fadepage_state.fade_hold, FADEPAGE_HOLD);
}

TEST(FadePage, NoStepWhileTheStartDelayIsPending) {
  start(&fadepage_remake_468, 1);
  display_pending = 64;
  print_steps(10);
  EXPECT_EQ(fadepage_state.fade_step, 0);
  EXPECT_EQ(fadepage_state.print_counter, 0);
  for (int y = 0; y < 256; y++) ASSERT_EQ(pixel(100, y)[3], 0) << y;
  display_pending = 0;
}

// The mask is a bitwise AND of the level with each channel of the row's colour.
TEST(FadePage, TextPixelsAreTheLevelAndTheRowColour) {
  const FadePageData* d = &fadepage_remake_468;
  start(d);
  print_steps(5);  // level 85
  ASSERT_EQ(fadepage_state.level, 85);
  int set = 0;
  for (int k = 0; k < d->lines * FADEPAGE_LINE_PITCH; k++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = pixel(x, text_base_row + k);
      if (p[3] == 0 || (p[0] == 0 && p[1] == 0 && p[2] == 17)) continue;  // between lines, unset pixel
      const unsigned char* c = d->row_colours + 3 * (k % d->row_colour_count);
      ASSERT_EQ(p[0], 85 & c[0]);
      ASSERT_EQ(p[1], 85 & c[1]);
      ASSERT_EQ(p[2], 85 & c[2]);
      ASSERT_EQ(p[3], 255);
      set++;
    }
  EXPECT_GT(set, 500);
}

// Two pages: the first step after a hold still prints the old page at 17,
// then the other page fades in.
TEST(FadePage, TheOtherPageFadesInAfterTheHold) {
  start(&fadepage_remake_480);
  print_steps(15);
  ASSERT_EQ(fadepage_state.fade_hold, FADEPAGE_HOLD);
  EXPECT_EQ(fadepage_state.page_index, 0);
  fadepage_state.fade_hold = 0;  // the hold timer ran out
  print_steps(1);
  EXPECT_EQ(fadepage_state.level, 17);
  EXPECT_EQ(fadepage_state.page_index, 1);
  EXPECT_EQ(fadepage_state.advance, 0);
  print_steps(14);
  EXPECT_EQ(fadepage_state.page_index, 1);
  EXPECT_EQ(fadepage_state.level, 255);
}

// The frozen member prints nothing more once held.
TEST(FadePage, FrozenMemberStopsAtFullBrightness) {
  start(&fadepage_remake_472);
  print_steps(15);
  ASSERT_EQ(fadepage_state.fade_hold, FADEPAGE_HOLD);
  int counter = fadepage_state.print_counter;
  print_steps(3);
  EXPECT_EQ(fadepage_state.print_counter, counter);
}

// Pixels at or beyond half the window size (without the x0/y0 offsets) stay untouched.
TEST(FadePage, GlyphsClipAtHalfTheWindow) {
  struct Case {
    int full, x, y;
    bool drawn;
  } cases[] = {{0, 352, 0, true}, {0, 353, 0, false}, {0, 0, 280, true}, {0, 0, 281, false},
               {1, 312, 0, true}, {1, 313, 0, false}, {1, 0, 232, true}, {1, 0, 233, false}};
  for (const Case& c : cases) {
    start(&fadepage_remake_468, c.full);
    scene_fadepage_put_glyph(0, 10, c.x, c.y, '#' - 32, 255, 255, 255);
    // The cell's last column and row: drawn (set or dark blue) only inside.
    EXPECT_EQ(pixel(c.x + 7, 10 + c.y + 7)[3], c.drawn ? 255 : 0) << c.full << " " << c.x << "," << c.y;
  }
}

// The menu page: Space shows it at once, F1..F4 flip the options only while it shows.
TEST(FadePage, MenuOptionsFlipOnlyOnTheMenuPage) {
  start(&fadepage_remake_471);
  scene_fadepage_toggle_option(1);
  EXPECT_EQ(fadepage_state.options[1], 0);
  fadepage_state.menu_shown = 1;
  print_steps(1);
  EXPECT_EQ(fadepage_state.page_index, FADEPAGE_MENU_PAGE);
  EXPECT_EQ(fadepage_state.level, 255);
  EXPECT_EQ(fadepage_state.fade_step, 0);
  struct {
    int key, option, value, choice;
  } steps[] = {{1, 1, 1, 0}, {1, 1, 0, 0}, {3, 3, 1, 0}, {4, 4, 1, 1}, {4, 4, 0, 2}, {4, 4, 1, 3}, {4, 4, 0, 0},
               {5, 0, 0, 0}, {0, 0, 0, 0}};
  for (auto& s : steps) {
    scene_fadepage_toggle_option(s.key);
    if (s.option) {
      EXPECT_EQ(fadepage_state.last_option, s.key);
      EXPECT_EQ(fadepage_state.options[s.option], s.value) << s.key;
    }
    EXPECT_EQ(fadepage_state.number_choice, s.choice) << s.key;
  }
  // Full screen moves the menu's text up to row 60.
  start(&fadepage_remake_471, 1);
  print_steps(1);
  EXPECT_EQ(text_base_row, 60);
}

// The hold timer: restarted on hold_restart, the hold ends strictly after 7.0 s.
TEST(FadePage, HoldTimerEndsTheHoldAfterSevenSeconds) {
  fake_clock::install(1);
  start(&fadepage_remake_468);
  print_steps(15);
  ASSERT_EQ(fadepage_state.hold_restart, 1);
  fadepage_hold_timer_step();
  EXPECT_EQ(fadepage_state.hold_restart, 0);
  for (int frame = 1; frame <= 420; frame++) {
    fake_clock::step(60);
    fadepage_hold_timer_step();
    ASSERT_EQ(fadepage_state.fade_hold, FADEPAGE_HOLD) << frame;
  }
  fake_clock::step(60);
  fadepage_hold_timer_step();
  EXPECT_EQ(fadepage_state.fade_hold, 0);
}

}  // namespace
