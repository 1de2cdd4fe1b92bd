// The shadowed trainers' scene state on their data: the one-colour shadowed
// glyphs, the hold after every page and the page change without a fade, the
// whole option page with its words, select-all and number formats, the digit
// keys and the scroller's codes, the mouse rules, the star fraction fade and
// the logo wipe.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "timedpager.h"
#include "../fake_clock.h"
#include "timed_fixture.h"
#include "shell_internal.h"
#include "win32.h"

extern const timedpager::TimedData timed_remake_019, timed_remake_020, timed_remake_032;

using namespace timedpager;

namespace {

const unsigned char* text_pixel(int x, int y) { return text_buffer + 4 * (x + y * TIMED_TEXT_BUFFER_WIDTH); }
unsigned rgba(const unsigned char* p) {
  return (unsigned)p[0] << 24 | (unsigned)p[1] << 16 | (unsigned)p[2] << 8 | p[3];
}

char (&pages)[sizeof timed_fixture::pages] = timed_fixture::pages;
char scroll[64];
TimedData& fixture = timed_fixture::data;

void start(const TimedData& data) { timed_fixture::start(data, '~'); }
using timed_fixture::frame;
using timed_fixture::send;

TEST(ShadowedGlyph, ShadowThenInkInOneColourEach) {
  const struct {
    const TimedData* data;
    unsigned shadow, ink;
  } cases[] = {{&timed_remake_019, 0x222222FFu, 0xBBBBBBFFu}, {&timed_remake_032, 0x333333FFu, 0xAAAAAAFFu}};
  for (auto& c : cases) {
    start(*c.data);
    scene_put_shadowed(100, 200, 0, 0, 'I');
    int shadow = 0, ink = 0, other = 0;
    for (int y = 200; y < 210; y++)
      for (int x = 100; x < 110; x++) {
        unsigned v = rgba(text_pixel(x, y));
        shadow += v == c.shadow, ink += v == c.ink, other += v != 0 && v != c.shadow && v != c.ink;
      }
    EXPECT_GT(shadow, 0);
    EXPECT_GT(ink, 0);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(texture_dirty, 1);  // set at start, left alone by the writer
  }
}

TEST(ShadowedTyper, EveryPageHoldsAfterItsLastCharacter) {
  start(timed_remake_019);
  frame();
  EXPECT_EQ(timed.line_y, -1 + 8);  // a '~' line: the glyph height only
  for (int i = 0; i < 9; i++) frame();
  frame();  // complete: the hold starts, the flag is cleared
  EXPECT_EQ(timed.hold, 1);
  EXPECT_EQ(texture_dirty, 0);
  fake_ms_clock::now += 7400;
  frame();  // run out: the page fades, the hold flag stays, no pause
  EXPECT_EQ(timed.page_fade, 1);
  EXPECT_EQ(timed.hold, 1);
  EXPECT_EQ(texture_dirty, 1);
  EXPECT_EQ(timed.typing_paused, 0);
  for (int i = 0; i < 60 && timed.page_index == 0; i++) frame();
  EXPECT_EQ(timed.page_index, 1);
  EXPECT_EQ(timed.hold, 0);  // cleared at the page change
  EXPECT_FLOAT_EQ(timed.hold_time, TIMED_LATER_HOLD);
  for (int i = 0; i < 10; i++) frame();
  EXPECT_EQ(timed.typed_count, 880);
  EXPECT_EQ(timed.hold, 0);
  frame();
  EXPECT_EQ(timed.hold, 1);  // this page's own hold, from its last character
}

TEST(ShadowedTyper, Remake032ChangesPagesWithoutAFade) {
  start(timed_remake_032);
  for (int page = 1; page <= 4; page++) {
    for (int i = 0; i < 11; i++) frame();
    ASSERT_EQ(timed.hold, 1);
    fake_ms_clock::now += 12000;
    frame();
    EXPECT_EQ(timed.page_fade, 0);
    EXPECT_EQ(timed.page_index, page % 4);
    EXPECT_EQ(timed.typed_count, 0);
    EXPECT_EQ(rgba(text_pixel(0, 20 + 91)), 0x11002200u);  // the page area cleared to its ground
    EXPECT_EQ(texture_dirty, 1);
  }
  // The fade after a click drops to 0 once the alpha rounds below 1.
  timed.page_fade = 1;
  int frames = 0;
  while (timed.page_alpha > 0.0f && frames < 100) scene_page_fade_step(1.0f), frames++;
  EXPECT_EQ(frames, 27);  // 26 steps to 0.48, then 0
}

void open_option_page() {
  timed.wipe = 0;  // the logo has opened
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  ASSERT_EQ(timed_menu.right_click, 1);
  timed.fade_out = 0;
  scene_timed_transitions();
}
int word_pixels(int row, int column) {
  int n = 0;
  for (int y = row; y < row + 8; y++)
    for (int x = column * 8; x < column * 8 + 24; x++) n += text_pixel(x, y)[3] == 255;
  return n;
}
int third_cell(int row) {
  int n = 0;
  for (int y = row; y < row + 8; y++)
    for (int x = 66 * 8; x < 67 * 8; x++) n += text_pixel(x, y)[3] == 255;
  return n;
}

TEST(ShadowedOptionPage, WholePageThenWordsSelectAllAndNumber) {
  const struct {
    const TimedData* data;
    int options, number_row, number_max;
    const char *first, *last;
  } cases[] = {{&timed_remake_019, 5, 21 + 32 + 100, 20, " 01", " 20"}, {&timed_remake_020, 3, 21 + 32 + 82, 6, "  1", "  6"}};
  for (auto& c : cases) {
    start(*c.data);
    open_option_page();
    EXPECT_EQ(lines_per_page, 19);
    frame(25);  // every line in one call
    EXPECT_EQ(timed.line, 20);
    EXPECT_EQ(timed_menu.options_shown, 0);
    frame(25);
    ASSERT_EQ(timed_menu.options_shown, 1);
    for (int i = 1; i <= c.options; i++) EXPECT_GT(third_cell(21 + (i + 3) * 9 + 51), 0) << i;  // "Off"
    send(WM_KEYDOWN, VK_SPACE);  // all options on
    for (int i = 1; i <= TIMED_MAX_OPTIONS; i++) EXPECT_EQ(timed_menu.option_on[i], i <= c.options) << i;
    send(WM_KEYDOWN, VK_F1);
    frame(25);
    EXPECT_GT(third_cell(21 + 4 * 9 + 51), 0);  // option 1 off again
    EXPECT_EQ(third_cell(21 + 5 * 9 + 51), 0);  // "On "
    EXPECT_STREQ(timed_menu.number_text, c.first);
    for (int i = 0; i < 30; i++) send(WM_KEYDOWN, VK_RIGHT);
    EXPECT_STREQ(timed_menu.number_text, c.last);
    EXPECT_EQ(timed_menu.number_value, c.number_max);
    frame(25);
    EXPECT_GT(word_pixels(c.number_row, 64), 10);
    EXPECT_EQ(texture_dirty, 1);  // the option page uploads while it is shown
  }
}

TEST(ShadowedKeys, DigitsSetTheScrollerSpeedInEveryView) {
  start(timed_remake_019);
  EXPECT_EQ(timed_scroll.steps_per_frame, 5);
  send(WM_KEYDOWN, '9');
  EXPECT_EQ(timed_scroll.steps_per_frame, 9);
  send(WM_KEYDOWN, '0');  // ignored
  EXPECT_EQ(timed_scroll.steps_per_frame, 9);
  send(WM_KEYDOWN, VK_SPACE);  // no option page yet
  EXPECT_EQ(timed_menu.all_on, 0);
  start(timed_remake_032);
  send(WM_KEYDOWN, '9');  // remake-032 has no digit keys
  EXPECT_EQ(timed_scroll.steps_per_frame, 5);
}

void set_scroll(const char* text) {
  memset(scroll, 0, sizeof scroll);
  memcpy(scroll, text, strlen(text));
  fixture.scroll_text = scroll;
  fixture.scroll_length = (int)strlen(text) + 1;
}

TEST(ShadowedScroller, StepsPerFrameDigitCodeAndPause) {
  start(timed_remake_019);
  set_scroll("A^9BC~DE^xF");
  scene_pager_scroll();  // five steps of one pixel
  EXPECT_EQ(timed_scroll.countdown, -5);
  scene_pager_scroll();  // the fourth brings 'A' in
  EXPECT_EQ(timed_scroll.position, 1);
  EXPECT_EQ(timed_scroll.countdown, -10 + 8);
  for (int i = 0; i < 3 && timed_scroll.steps_per_frame == 5; i++) scene_pager_scroll();
  ASSERT_EQ(timed_scroll.steps_per_frame, 9);  // '^9': one slot, no glyph
  EXPECT_EQ(timed_scroll.position, 3);
  unsigned char before[TIMED_STRIP_ROWS][TIMED_STRIP_WIDTH];
  memcpy(before, scroll_strip, sizeof before);
  const int countdown = timed_scroll.countdown, position = timed_scroll.position;
  scene_pager_scroll();  // nine pixels now, eight for each character read
  EXPECT_EQ(timed_scroll.countdown, countdown - 9 + 8 * (timed_scroll.position - position));
  for (int i = 0; i < 10 && !timed_scroll.paused; i++) scene_pager_scroll();
  ASSERT_EQ(timed_scroll.paused, 1);  // '~': 300 for 6.0 s
  EXPECT_EQ(timed_scroll.pause_value, 300);
  fake_ms_clock::now += 6001;
  scene_timed_wait_bytes();
  EXPECT_EQ(timed_scroll.pause_value, 0);
  // A '^' before anything but a digit keeps the speed.
  for (int i = 0; i < 20 && timed_scroll.position < 9; i++) scene_pager_scroll();
  EXPECT_GE(timed_scroll.position, 9);
  EXPECT_EQ(timed_scroll.steps_per_frame, 9);
}

TEST(ShadowedMouse, RightWaitsForTheWipeLeftDecidesAtTheClick) {
  start(timed_remake_019);
  EXPECT_EQ(timed.wipe, 1);
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  EXPECT_EQ(timed_menu.right_click, 0);
  for (int off : {1, 0}) {
    start(timed_remake_019);
    timed.wipe = 0;
    open_option_page();
    frame(25);
    frame(25);
    ASSERT_EQ(timed_menu.options_shown, 1);
    if (!off) send(WM_KEYDOWN, VK_F5);
    send(WM_LBUTTONDOWN, MK_LBUTTON);
    EXPECT_EQ(timed_menu.menu_left, off);  // with option 5 off the menu is left at once
    EXPECT_EQ(timed_scroll.scroller_fade, off);
    timed.fade_out = 0;
    EXPECT_EQ(scene_timed_transitions(), off);  // off: ends after the fade-out; on: option page 1
    if (!off) {
      EXPECT_EQ(timed.page_index, 1);
    }
  }
  // remake-032: every left click on the first option page leads to page 1.
  start(timed_remake_032);
  open_option_page();
  for (int i = 0; i < 40 && !timed_menu.options_shown; i++) frame(25);
  send(WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_EQ(timed_scroll.scroller_fade, 0);
  timed.fade_out = 0;
  EXPECT_EQ(scene_timed_transitions(), 0);
  EXPECT_EQ(timed.page_index, 1);
}

TEST(ShadowedStars, FractionsFadeAndReturn) {
  start(timed_remake_019);
  scene_stars_init();
  EXPECT_FLOAT_EQ(timed.star_levels[2], 0.67f);
  timed.fade_out = 1;
  int n = 0;
  while (timed.fade_out && n < 100) scene_stars_draw(), n++;
  EXPECT_GE(n, 34);
  EXPECT_LE(n, 36);
  EXPECT_NEAR(timed.star_levels[0], 0.45f, 1e-5);
  EXPECT_NEAR(timed.star_levels[2], 0.65f, 1e-5);
}

TEST(ShadowedLogo, WipeOpensFromTheCentreIn177Frames) {
  start(timed_remake_019);
  memset(logo_buffer, 0x55, sizeof logo_buffer);
  int frames = 0;
  while (timed.wipe && frames < 400) scene_draw_logo(), frames++;
  EXPECT_EQ(frames, 177);
  for (int y = 0; y < 83; y++)
    for (int x = 0; x < 352; x++) {
      const unsigned char* p = logo_buffer + 4 * (x + y * 512);
      ASSERT_TRUE(p[3] == 0 || p[3] == 255);
    }
  EXPECT_EQ(logo_buffer[4 * 352 + 3], 0x55);  // nothing beyond the picture
  EXPECT_NEAR(timed.logo_alpha, 0.0f, 1e-6);  // the fade-in waits for the start flag
}

}  // namespace
