// The pager's scene state on the members' data: the typer's steps, '~' lines,
// hold and page cycle, the pacing (also after a long frame), the glyph
// writer's clipping and range check, the option page with its keys, number
// field and mouse rows, the loop's end rules per form, the page-hold timer,
// and the star rules.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "pager.h"
#include "../fake_clock.h"
#include "shell_internal.h"
#include "win32.h"

extern const pager::PagerData pager_remake_012, pager_remake_015, pager_remake_016, pager_remake_024,
    pager_remake_044, pager_remake_048, pager_remake_051, pager_remake_058, pager_remake_059, pager_remake_461,
    pager_remake_324, pager_remake_347;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace pager;

namespace {

const unsigned char* text_pixel(int x, int y) { return text_buffer + 4 * (x + y * PAGER_TEXT_BUFFER_WIDTH); }
unsigned rgba(const unsigned char* p) {
  return (unsigned)p[0] << 24 | (unsigned)p[1] << 16 | (unsigned)p[2] << 8 | p[3];
}

// A page of fixture text: every glyph of the font sheet fully set.
unsigned char full_font[60 * 56];
char fixture_pages[6 * 10 * 88];
PagerData fixture;

// The member's data, with a font whose glyphs are fully set unless the title's own is asked for.
void start(const PagerData& data, bool own_font = false) {
  fixture = data;
  memset(full_font, 1, sizeof full_font);
  if (!own_font) {
    fixture.font = full_font;
    fixture.font_glyphs = 60;
  }
  fixture.pages = fixture_pages;
  pager_data = &fixture;
  window_width = 720;
  window_height = 576;
  fast_frame = 0;
  frame_speed = 1.0f;
  memset(key_down, 0, sizeof key_down);
  memset(text_buffer, 0, 1024 * 400 * 4);
  scene_pager_reset();
}

void fill_pages(char c) { memset(fixture_pages, c, sizeof fixture_pages); }
void set_line(int page, int line, char c) { memset(fixture_pages + (page * 10 + line) * 88, c, 88); }
void steps(int n) {
  for (int i = 0; i < n; i++) scene_pager_page_step();
}

LRESULT send(UINT message, WPARAM wparam) { return scene_pager_window_proc(NULL, message, wparam, 0); }

TEST(PagerTyper, LinesTildeLinesHoldAndPageCycle) {
  start(pager_remake_012);
  fill_pages('A');
  set_line(0, 0, ' ');
  fixture_pages[0] = '~';  // a blank first line: the page starts one row lower
  set_line(0, 3, ' ');
  fixture_pages[3 * 88] = '~';
  steps(1);
  EXPECT_EQ(page_cursor.typed_count, 88);
  EXPECT_EQ(page_cursor.line, 1);
  EXPECT_EQ(page_cursor.line_y, 11);
  EXPECT_EQ(texture_dirty, 1);
  steps(88);  // line 1, typed in grey on the page ground
  EXPECT_EQ(page_cursor.line, 2);
  EXPECT_EQ(page_cursor.line_y, 21);
  EXPECT_EQ(rgba(text_pixel(0, 111 + 11)), 0xAAAAAAFFu);
  EXPECT_EQ(rgba(text_pixel(87 * 8 + 7, 111 + 11 + 6)), 0xAAAAAAFFu);
  steps(88 + 1);  // line 2 and the '~' of line 3: one pitch, no extra row
  EXPECT_EQ(page_cursor.line_y, 41);
  EXPECT_EQ(page_cursor.typed_count, 4 * 88);
  steps(6 * 88);
  EXPECT_EQ(page_cursor.typed_count, 880);
  EXPECT_EQ(page_cursor.page_done, 0);
  steps(1);  // the page is complete: hold
  EXPECT_EQ(page_cursor.page_done, 1);
  EXPECT_EQ(page_cursor.hold_value, PAGER_HOLD_VALUE);
  EXPECT_EQ(page_cursor.timer_restart, 1);
  EXPECT_EQ(texture_dirty, 0);
  steps(50);  // held: nothing changes while the hold value is set
  EXPECT_EQ(page_cursor.page_index, 0);
  EXPECT_EQ(rgba(text_pixel(0, 111 + 11)), 0xAAAAAAFFu);
  page_cursor.hold_value = 0;
  steps(1);  // the next page: the area cleared to (17, 0, 34, 0), the cursor at its start
  EXPECT_EQ(page_cursor.page_index, 1);
  EXPECT_EQ(page_cursor.typed_count, 0);
  EXPECT_EQ(page_cursor.line_y, 0);
  EXPECT_EQ(rgba(text_pixel(0, 111 + 11)), 0x11002200u);
  EXPECT_EQ(rgba(text_pixel(703, 111 + 99)), 0x11002200u);
  EXPECT_EQ(rgba(text_pixel(704, 111 + 11)), 0u);  // the area is 88 glyphs wide
  EXPECT_EQ(rgba(text_pixel(0, 111 + 100)), 0u);   // and 10 lines of 10 rows
}

TEST(PagerTyper, PagesCycleByTheMemberPageCount) {
  const struct {
    const PagerData* data;
    int pages;
  } cases[] = {{&pager_remake_012, 3}, {&pager_remake_016, 3}, {&pager_remake_015, 6}, {&pager_remake_059, 6},
               {&pager_remake_347, 6}};
  for (auto& c : cases) {
    start(*c.data);
    fill_pages('~');
    for (int page = 0; page < c.pages; page++) {
      steps(11);  // ten '~' lines, then the hold
      ASSERT_EQ(page_cursor.page_done, 1);
      page_cursor.hold_value = 0;
      steps(1);
    }
    EXPECT_EQ(page_cursor.page_index, 0) << c.pages;
  }
}

// A '~' ends its line early and the rest of the line's slot is skipped: a
// page of ten short lines takes one step per character and one per '~',
// types its last line and is complete on the step after it.
TEST(PagerTyper, AShortLineSkipsTheRestOfItsSlot) {
  start(pager_remake_012);
  fill_pages(' ');
  int expected = 0;
  for (int line = 0; line < 10; line++) {
    const int n = 3 + line;  // characters before the '~'
    memset(fixture_pages + line * 88, 'A', n);
    fixture_pages[line * 88 + n] = '~';
    expected += n + 1;
  }
  steps(expected - 1);
  EXPECT_EQ(page_cursor.line, 9);
  EXPECT_EQ(page_cursor.page_done, 0);
  steps(1);
  EXPECT_EQ(page_cursor.typed_count, 10 * 88);
  // The last line's glyphs are there: 10 rows below the ninth line, which
  // lies one row lower for the '~' of the first line.
  EXPECT_EQ(rgba(text_pixel(8 * 11, 111 + 1 + 9 * 10)), 0xAAAAAAFFu);
  steps(1);
  EXPECT_EQ(page_cursor.page_done, 1);
}

// remake-347's own data: six pages whose short lines all end with a '~' inside
// their slot, and a single option page.
TEST(PagerTyper, Remake347TypesEveryLineOfItsPages) {
  start(pager_remake_347, true);
  fixture.pages = pager_remake_347.pages;
  EXPECT_EQ(fixture.menu_pages, 1);
  for (int i = 1; i <= 9; i++)  // the option words' columns left blank
    for (int k = 62; k < 65; k++) EXPECT_EQ(pager_remake_347.menu[(i + 4) * 88 + k], ' ');
  for (int page = 0; page < 6; page++) {
    int n = 0;
    for (int line = 0; line < 10; line++) {
      const char* slot = pager_remake_347.pages + (page * 10 + line) * 88;
      const char* end = (const char*)memchr(slot, '~', 88);
      ASSERT_NE(end, nullptr) << page << " " << line;
      n += (int)(end - slot) + 1;
    }
    steps(n);
    ASSERT_EQ(page_cursor.line, 10) << page;
    steps(1);
    ASSERT_EQ(page_cursor.page_done, 1) << page;
    page_cursor.hold_value = 0;
    steps(1);
  }
  EXPECT_EQ(page_cursor.page_index, 0);
}

TEST(PagerPacing, ThreeStepsWhenTheSumReachesOne) {
  start(pager_remake_012);
  fill_pages('B');
  scene_pager_tick();  // fixed step: three characters a frame
  EXPECT_EQ(page_cursor.typed_count, 3);
  scene_pager_tick();
  EXPECT_EQ(page_cursor.typed_count, 6);

  // Fast frames without vertical sync: half the speed factor a frame.
  fast_frame = 1;
  frame_speed = 0.1f;
  vsync_copy = 0;
  int frames = 0;
  while (page_cursor.typed_count == 6 && frames < 100) scene_pager_tick(), frames++;
  EXPECT_GE(frames, 10);
  EXPECT_LE(frames, 11);
  EXPECT_EQ(page_cursor.typed_count, 9);
  EXPECT_FLOAT_EQ(page_cursor.tick_accumulator, 0.0f);

  // A long frame carries the sum past 1.5: the typer still types and resets.
  page_cursor.tick_accumulator = 1.4f;
  frame_speed = 0.4f;
  vsync_copy = 1;
  display_refresh = design_refresh;
  scene_pager_tick();
  EXPECT_EQ(page_cursor.typed_count, 12);
  EXPECT_FLOAT_EQ(page_cursor.tick_accumulator, 0.0f);
  scene_pager_tick();
  scene_pager_tick();
  scene_pager_tick();
  EXPECT_EQ(page_cursor.typed_count, 15);  // back to the normal rhythm
}

TEST(PagerGlyph, ClippedByOffsetAndRangeChecked) {
  start(pager_remake_012);
  const unsigned char ink[3] = {1, 2, 3}, ground[3] = {4, 5, 6};
  scene_put_char(100, 100, 716, 0, 'A', ink, ground);  // columns 716..719 only
  EXPECT_EQ(rgba(text_pixel(100 + 719, 100)), 0x010203FFu);
  EXPECT_EQ(rgba(text_pixel(100 + 720, 100)), 0u);
  scene_put_char(0, 200, 0, 285, 'A', ink, ground);  // rows below 288 (half the height) only
  EXPECT_EQ(rgba(text_pixel(0, 200 + 287)), 0x010203FFu);
  EXPECT_EQ(rgba(text_pixel(0, 200 + 288)), 0u);
  scene_put_char(0, 0, -2, 0, 'A', ink, ground);
  EXPECT_EQ(rgba(text_pixel(0, 0)), 0x010203FFu);
  // Codes outside the sheet's 60 glyphs (32..91) draw nothing.
  for (char c : {'\x1f', '\\', '~', 'a', '\x7f'}) {
    memset(text_buffer, 0, 64 * 1024 * 4);
    scene_put_char(8, 8, 0, 0, c, ink, ground);
    for (int y = 8; y < 15; y++)
      for (int x = 8; x < 16; x++) ASSERT_EQ(rgba(text_pixel(x, y)), 0u) << (int)c;
  }
  // A clear glyph pixel is written as the ground with alpha 0.
  full_font[('!' - 32) * 56] = 0;
  scene_put_char(8, 8, 0, 0, '!', ink, ground);
  EXPECT_EQ(rgba(text_pixel(8, 8)), 0x04050600u);
}

TEST(PagerHeader, PrintedInTheMemberInk) {
  const struct {
    const PagerData* data;
    unsigned ink;
  } cases[] = {{&pager_remake_012, 0xFFFFFFFFu}, {&pager_remake_024, 0xAAAAAAFFu}, {&pager_remake_058, 0xAAAAAAFFu}};
  for (auto& c : cases) {
    start(*c.data);
    scene_print_page();
    EXPECT_EQ(rgba(text_pixel(0, 21)), c.ink);
    EXPECT_EQ(rgba(text_pixel(87 * 8, 21 + 80 + 6)), c.ink);
    EXPECT_EQ(rgba(text_pixel(0, 21 + 90)), 0u);  // nine lines
  }
}

// Opens the option page and prints it once (options shown).
void open_menu() {
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  scene_pager_page_step();
}
// Set pixels of the first glyph cell (column 62) of option-page row `row`:
// some for "OFF", none for " ON".
int word_first_pixel(int row) {
  int n = 0;
  for (int y = 0; y < 7; y++)
    for (int x = 0; x < 8; x++) n += text_pixel(62 * 8 + x, 21 + row * 10 + y)[3] == 255;
  return n ? 255 : 0;
}

TEST(PagerOptionPage, OpensOverTheStarsAndShowsTheWords) {
  start(pager_remake_012, true);
  fill_pages('C');
  steps(100);
  page_cursor.page_done = 1;
  EXPECT_EQ(send(WM_KEYDOWN, VK_F1), 0);  // keys do nothing on the typed pages
  EXPECT_EQ(menu_option.option_on[1], 0);
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  EXPECT_EQ(menu_option.menu_shown, 1);
  EXPECT_EQ(page_cursor.page_done, 0);
  EXPECT_EQ(lines_per_page, 19);
  EXPECT_EQ(page_base_row, 1);
  EXPECT_EQ(star_field_top, 0);
  EXPECT_EQ(page_cursor.typed_count, 0);
  EXPECT_EQ(rgba(text_pixel(0, 111 + 11)), 0u);  // 19 lines cleared from row 21
  EXPECT_EQ(rgba(text_pixel(0, 21 + 189)), 0u);
  EXPECT_EQ(menu_option.options_shown, 0);
  send(WM_KEYDOWN, VK_F1);  // the page is not printed yet: the keys do nothing
  EXPECT_EQ(menu_option.option_on[1], 0);
  scene_pager_page_step();
  EXPECT_EQ(menu_option.options_shown, 1);
  EXPECT_EQ(word_first_pixel(7), 255);  // "OFF" on rows 7 and 8 (option i on row i + 6)
  EXPECT_EQ(word_first_pixel(8), 255);
  send(WM_KEYDOWN, VK_F2);
  EXPECT_EQ(menu_option.last_key_index, 2);
  EXPECT_EQ(texture_dirty, 1);
  scene_pager_page_step();
  EXPECT_EQ(word_first_pixel(8), 0);  // " ON"
  send(WM_KEYDOWN, VK_F3);            // remake-012 has two options
  EXPECT_EQ(menu_option.last_key_index, 2);
  send(WM_RBUTTONDOWN, MK_RBUTTON);   // a second right click changes nothing
  EXPECT_EQ(page_cursor.page_index, 0);
}

TEST(PagerOptionPage, LeftClickShowsPageOneWithoutWords) {
  start(pager_remake_012, true);
  send(WM_LBUTTONDOWN, MK_LBUTTON);  // nothing before the option page
  EXPECT_EQ(menu_option.left_click_taken, 0);
  open_menu();
  send(WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_EQ(menu_option.menu_left, 1);
  EXPECT_EQ(menu_option.options_shown, 0);
  EXPECT_EQ(page_cursor.page_index, 1);
  scene_pager_page_step();
  EXPECT_EQ(word_first_pixel(7), 0);
  EXPECT_EQ(word_first_pixel(8), 0);
  send(WM_KEYDOWN, VK_F1);  // the keys do nothing after the left click
  EXPECT_EQ(menu_option.option_on[1], 0);
  send(WM_LBUTTONDOWN, MK_LBUTTON);  // taken once
  EXPECT_EQ(page_cursor.page_index, 1);
}

TEST(PagerOptionPage, MemberOptionRowsAndKeys) {
  const struct {
    const PagerData* data;
    int options, row;
  } cases[] = {{&pager_remake_015, 2, 4}, {&pager_remake_016, 10, 4}, {&pager_remake_024, 5, 6},
               {&pager_remake_044, 4, 6}, {&pager_remake_048, 5, 4}, {&pager_remake_051, 3, 4},
               {&pager_remake_058, 1, 6}, {&pager_remake_059, 4, 4}, {&pager_remake_461, 2, 6},
               {&pager_remake_324, 1, 6}, {&pager_remake_347, 9, 4}};
  for (auto& c : cases) {
    start(*c.data, true);
    open_menu();
    for (int i = 1; i <= c.options && i <= 9; i++) send(WM_KEYDOWN, VK_F1 + i - 1);
    send(WM_KEYDOWN, VK_F1 + c.options);  // one past the member's keys
    if (c.options == 10) send(WM_SYSKEYDOWN, VK_F10);
    scene_pager_page_step();
    for (int i = 1; i <= c.options; i++) {
      EXPECT_EQ(menu_option.option_on[i], 1) << c.options << " " << i;
      EXPECT_EQ(word_first_pixel(i + c.row), 0) << c.options << " " << i;  // " ON"
    }
    if (c.options < PAGER_MAX_OPTIONS) {
      EXPECT_EQ(menu_option.option_on[c.options + 1], 0) << c.options;
    }
    // The members also keep system keys in the key table.
    send(WM_SYSKEYDOWN, VK_MENU);
    EXPECT_EQ(key_down[VK_MENU], 1);
  }
}

TEST(PagerOptionPage, RemakeO16TakesF10AsASystemKey) {
  start(pager_remake_016, true);
  open_menu();
  send(WM_SYSKEYDOWN, VK_F10);
  EXPECT_EQ(menu_option.option_on[10], 1);
  EXPECT_EQ(key_down[VK_F10], 1);
  send(WM_SYSKEYDOWN, VK_F1);  // only F10 comes as a system key
  EXPECT_EQ(menu_option.option_on[1], 0);
  // remake-012 keeps system keys out of the key table and has no tenth option.
  start(pager_remake_012, true);
  open_menu();
  send(WM_SYSKEYDOWN, VK_F10);
  EXPECT_EQ(key_down[VK_F10], 0);
  EXPECT_EQ(menu_option.option_on[10], 0);
}

TEST(PagerOptionPage, NumberFieldWithinItsLimits) {
  const struct {
    const PagerData* data;
    int max, row;  // the row after the last option
  } cases[] = {{&pager_remake_015, 9, 7}, {&pager_remake_024, 6, 12}};
  for (auto& c : cases) {
    start(*c.data, true);
    send(WM_KEYDOWN, VK_UP);  // nothing before the option page
    EXPECT_STREQ(menu_option.number_text, "001");
    open_menu();
    send(WM_KEYDOWN, VK_LEFT);  // at 1: rewritten unchanged
    EXPECT_EQ(menu_option.number_value, 1);
    EXPECT_STREQ(menu_option.number_text, "001");
    for (int i = 0; i < 20; i++) send(WM_KEYDOWN, i % 2 ? VK_UP : VK_RIGHT);
    EXPECT_EQ(menu_option.number_value, c.max);
    EXPECT_EQ(std::string(menu_option.number_text), "00" + std::to_string(c.max));
    send(WM_KEYDOWN, VK_DOWN);
    EXPECT_EQ(menu_option.number_value, c.max - 1);
    scene_pager_page_step();
    EXPECT_EQ(word_first_pixel(c.row), 255);  // "0" of the number text
  }
  // Members without a number field ignore the arrows.
  start(pager_remake_012, true);
  open_menu();
  send(WM_KEYDOWN, VK_UP);
  EXPECT_EQ(menu_option.number_value, 1);
}

TEST(PagerLoop, EndRulesOfTheFiveForms) {
  struct Step {
    int menu_shown, menu_left;
    UINT message;
    int ends;
  };
  const std::vector<Step> form_a = {{0, 0, WM_LBUTTONDOWN, 1}, {1, 0, WM_LBUTTONDOWN, 0}, {1, 1, WM_LBUTTONDOWN, 1},
                                    {0, 0, WM_RBUTTONDOWN, 0}, {1, 0, WM_RBUTTONDOWN, 0}, {1, 1, WM_RBUTTONDOWN, 1},
                                    {0, 0, WM_QUIT, 1},        {0, 0, WM_KEYDOWN, 0}};
  const std::vector<Step> form_c = {{0, 0, WM_LBUTTONDOWN, 1}, {1, 0, WM_LBUTTONDOWN, 0}, {1, 1, WM_LBUTTONDOWN, 0},
                                    {1, 1, WM_RBUTTONDOWN, 1}, {1, 0, WM_RBUTTONDOWN, 0}, {1, 1, WM_QUIT, 1}};
  // remake-461: with the option page shown either button ends, before it neither.
  const std::vector<Step> form_d = {{0, 0, WM_LBUTTONDOWN, 0}, {0, 0, WM_RBUTTONDOWN, 0}, {1, 0, WM_LBUTTONDOWN, 1},
                                    {1, 0, WM_RBUTTONDOWN, 1}, {0, 0, WM_QUIT, 1},        {1, 0, WM_KEYDOWN, 0}};
  // remake-324: as form A, and any right click on the option page ends.
  const std::vector<Step> form_e = {{0, 0, WM_LBUTTONDOWN, 1}, {1, 0, WM_LBUTTONDOWN, 0}, {1, 1, WM_LBUTTONDOWN, 1},
                                    {0, 0, WM_RBUTTONDOWN, 0}, {1, 0, WM_RBUTTONDOWN, 1}, {1, 1, WM_RBUTTONDOWN, 1}};
  const struct {
    const PagerData* data;
    const std::vector<Step>& steps;
  } cases[] = {{&pager_remake_012, form_a}, {&pager_remake_016, form_a}, {&pager_remake_024, form_c},
               {&pager_remake_461, form_d}, {&pager_remake_324, form_e}};
  for (auto& c : cases) {
    start(*c.data);
    for (const Step& s : c.steps) {
      menu_option.menu_shown = s.menu_shown;
      menu_option.menu_left = s.menu_left;
      EXPECT_EQ(scene_pager_message_ends(s.message), s.ends) << s.message << s.menu_shown << s.menu_left;
    }
  }
  // The left button on remake-461's typed pages reaches the window and does nothing there.
  start(pager_remake_461);
  send(WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_EQ(menu_option.menu_shown, 0);
  EXPECT_EQ(menu_option.left_click_taken, 0);
}

// remake-324 types two characters each time the tick's sum reaches one, in
// cyan, and its four pages cycle.
TEST(PagerPacing, Remake324TypesTwoCyanCharactersATick) {
  start(pager_remake_324);
  fill_pages('B');
  scene_pager_tick();
  EXPECT_EQ(page_cursor.typed_count, 2);
  EXPECT_EQ(rgba(text_pixel(0, 111)), 0x008888FFu);
  // A full page of 880 characters takes 440 frames and the hold follows.
  for (int k = 1; k < 440; k++) scene_pager_tick();
  EXPECT_EQ(page_cursor.typed_count, 880);
  EXPECT_EQ(page_cursor.page_done, 0);
  scene_pager_tick();
  EXPECT_EQ(page_cursor.page_done, 1);
  EXPECT_EQ(pager_remake_324.member->typed_pages, 4);
}

// A page whose last character and completion fall in one tick: remake-324
// still uploads that character; the set-A members clear the upload mark at
// the completion.
TEST(PagerTyper, CompletionInTheLastCharactersTick) {
  for (const PagerData* d : {&pager_remake_324, &pager_remake_012}) {
    start(*d);
    fill_pages('B');
    steps(879);  // the tick's first step types the last character, its second completes the page
    texture_dirty = 0;
    scene_pager_tick();
    EXPECT_EQ(page_cursor.page_done, 1);
    EXPECT_EQ(texture_dirty, d->member->hold_keeps_upload) << d->member->typed_pages;
  }
}

// Fast frames at the design rate: the sum grows by the whole speed factor only
// with vertical sync, taken from the dialog's copy where the dialog keeps one
// and from the choice itself after remake-324's plain dialog.
TEST(PagerPacing, FastFrameStepReadsTheMemberDialogsVsync) {
  const struct {
    const PagerData* data;
    int vsync, copy;
    float step;
  } cases[] = {{&pager_remake_012, 0, 1, 0.2f}, {&pager_remake_012, 1, 0, 0.1f},
               {&pager_remake_324, 0, 1, 0.1f}, {&pager_remake_324, 1, 0, 0.2f}};
  for (auto& c : cases) {
    start(*c.data);
    fill_pages('B');
    fast_frame = 1;
    frame_speed = 0.2f;
    display_refresh = design_refresh;
    vsync = c.vsync;
    vsync_copy = c.copy;
    scene_pager_tick();
    EXPECT_FLOAT_EQ(page_cursor.tick_accumulator, c.step) << c.vsync << c.copy;
  }
  vsync = vsync_copy = 1;
}

TEST(PagerHold, TimerRestartsOnRequestAndEndsTheHoldAfter5376Ms) {
  start(pager_remake_012);
  ShellClock saved = shell_state.clock;
  fake_ms_clock::install();
  fake_ms_clock::now = 10000;
  page_cursor.page_done = 1;
  page_cursor.hold_value = PAGER_HOLD_VALUE;
  page_cursor.timer_restart = 1;
  scene_pager_hold_timer();
  EXPECT_EQ(page_cursor.timer_restart, 0);
  fake_ms_clock::now += 5375;  // not yet 5.376 s: still held
  scene_pager_hold_timer();
  EXPECT_EQ(page_cursor.hold_value, PAGER_HOLD_VALUE);
  fake_ms_clock::now += 2;
  scene_pager_hold_timer();
  EXPECT_EQ(page_cursor.hold_value, 0);
  // Not while no page is done.
  page_cursor.hold_value = 5;
  page_cursor.page_done = 0;
  fake_ms_clock::now += 10000;
  scene_pager_hold_timer();
  EXPECT_EQ(page_cursor.hold_value, 5);
  shell_state.clock = saved;
}

TEST(PagerStars, MemberStepRulesFieldTopAndWrap) {
  const struct {
    const PagerData* data;
    int fast;
    float speed, expected_step;  // of a layer-1 star
  } cases[] = {{&pager_remake_012, 0, 3.0f, 2.0f}, {&pager_remake_012, 1, 0.5f, 1.0f}, {&pager_remake_016, 0, 3.0f, 2.0f},
               {&pager_remake_015, 0, 3.0f, 6.0f}, {&pager_remake_059, 1, 0.5f, 1.0f}};
  for (auto& c : cases) {
    start(*c.data);
    scene_stars_init();
    stars[0] = {100.0f, 200.0f, 1};
    stars[30] = {100.0f, 200.0f, 2};
    stars[1] = {100.0f, 179.0f, 1};  // above the star field top: still
    stars[2] = {719.5f, 300.0f, 3};
    fast_frame = c.fast;
    frame_speed = c.speed;
    scene_stars_draw();
    EXPECT_FLOAT_EQ(stars[0].x, 100.0f + c.expected_step);
    EXPECT_FLOAT_EQ(stars[30].x, 100.0f + 2 * c.expected_step);
    EXPECT_FLOAT_EQ(stars[1].x, 100.0f);
    EXPECT_FLOAT_EQ(stars[2].x, 0.0f);
  }
  start(pager_remake_012);
  scene_stars_init();
  for (const StarRecord& s : stars) {
    EXPECT_GE(s.x, 0.0f);
    EXPECT_LT(s.x, 720.0f);
    EXPECT_LT(s.y, 394.0f);
  }
  EXPECT_EQ(stars[0].layer, 1);
  EXPECT_EQ(stars[71].layer, 3);
  EXPECT_EQ(star_greys[0], 85);
  EXPECT_EQ(star_greys[2], 102);
}

TEST(PagerLogo, PalettedAnd32BitPicturesExpanded) {
  for (const PagerData* d : {&pager_remake_012, &pager_remake_015, &pager_remake_016}) {
    start(*d);
    memset(logo_buffer, 0x77, sizeof logo_buffer);
    scene_logo_to_rgba();
    int opaque = 0;
    for (int y = 0; y < d->logo_height; y++)
      for (int x = 0; x < d->logo_width; x++) {
        const unsigned char* p = logo_buffer + 4 * (x + y * PAGER_LOGO_BUFFER_WIDTH);
        ASSERT_TRUE(p[3] == 0 || p[3] == 255);
        if (p[3] == 0) {
          ASSERT_EQ(p[0] | p[1] | p[2], 0);
        }
        opaque += p[3] == 255;
      }
    EXPECT_GT(opaque, d->logo_width * d->logo_height / 10);
  }
  EXPECT_EQ(pager_remake_016.palette, nullptr);
  EXPECT_EQ(pager_remake_016.logo_width, 320);
  EXPECT_EQ(pager_remake_016.logo_height, 35);
  EXPECT_EQ(pager_remake_015.logo_width, 176);
  EXPECT_EQ(pager_remake_012.logo_width, 320);
}

TEST(PagerData, TextsKeepTheFamilyRules) {
  for (const PagerData* d : {&pager_remake_012, &pager_remake_015, &pager_remake_016, &pager_remake_024,
                             &pager_remake_044, &pager_remake_048, &pager_remake_051, &pager_remake_058,
                             &pager_remake_059}) {
    EXPECT_EQ(d->font_glyphs, 60);
    const int chars = d->member->typed_pages * 10 * 88;
    for (int i = 0; i < chars; i++) {
      char c = d->pages[i];
      if (c == '~') {
        EXPECT_EQ(i % 88, 0) << "'~' only in column 0";
      } else {
        EXPECT_TRUE(c >= 32 && c <= 91) << (int)c;
      }
    }
    // The option page leaves the word columns 62..64 blank on the option rows.
    for (int i = 1; i <= d->member->option_count; i++)
      for (int k = 62; k < 65; k++) EXPECT_EQ(d->menu[(i + d->member->option_row) * 88 + k], ' ');
  }
}

// The members whose lines end early: printable characters, a '~' anywhere in
// a slot, the title's own name in its pages, header and option pages.
TEST(PagerData, EarlyEndingLinesAndTheTitlesName) {
  const struct {
    const PagerData* data;
    const char* name;
  } cases[] = {{&pager_remake_324, "REMAKE-324"}, {&pager_remake_347, "REMAKE-347"}};
  for (auto& c : cases) {
    const PagerData* d = c.data;
    EXPECT_EQ(d->font_glyphs, 60);
    const std::string pages(d->pages, (size_t)d->member->typed_pages * 10 * 88);
    for (char ch : pages) EXPECT_TRUE(ch == '~' || (ch >= 32 && ch <= 91)) << (int)ch;
    EXPECT_NE(pages.find(c.name), std::string::npos) << c.name;
    EXPECT_NE(std::string(d->header, 9 * 88).find(c.name), std::string::npos) << c.name;
    EXPECT_NE(std::string(d->menu, (size_t)d->menu_pages * 19 * 88).find(c.name), std::string::npos) << c.name;
    for (int i = 1; i <= d->member->option_count; i++)
      for (int k = 62; k < 65; k++) EXPECT_EQ(d->menu[(i + d->member->option_row) * 88 + k], ' ');
  }
}

}  // namespace
