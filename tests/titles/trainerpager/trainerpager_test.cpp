// The trainer pagers' scene state on their data: the typer's pace at any
// frame step (a long frame types instead of stopping the typer), the four-page
// cycle of remake-427, the option counts and the leaving rule of the
// three-option member, the number option of remake-415, and the option words
// on the bevelled option page.
#include <gtest/gtest.h>

#include <cstring>

#include "../fake_clock.h"
#include "../timedpager/timed_fixture.h"
#include "shell_internal.h"
#include "trainerpager.h"
#include "win32.h"

extern const timedpager::TimedData timed_remake_415, timed_remake_427, timed_remake_428, timed_remake_430,
    timed_remake_432;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace timedpager;

namespace {

const unsigned char* text_pixel(int x, int y) { return text_buffer + 4 * (x + y * TIMED_TEXT_BUFFER_WIDTH); }

TimedData& fixture = timed_fixture::data;

void start(const TimedData& data) { timed_fixture::start(data, 'A'); }
using timed_fixture::frame;
using timed_fixture::send;
void open_option_page() {
  timed.wipe = 0;  // the shadowed kind's logo wipe is over
  send(WM_RBUTTONDOWN, MK_RBUTTON);
  timed.fade_out = 0;
  ASSERT_EQ(scene_timed_transitions(), 0);
}
void print_option_page() {
  for (int i = 0; i < 40 && !timed_menu.options_shown; i++) frame(25);
}
// Set pixels of the third cell of an option word: none for "On ".
int third_cell(int column, int row) {
  int n = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) n += text_pixel((column + 2) * 8 + x, row + y)[3] == 255;
  return n;
}

TEST(TrainerTyper, TypesAtEveryFrameStep) {
  // Characters typed in 12 frames: the sum grows by the step times the
  // member's rate and types once it rounds to 1 or more, so a step that
  // carries it past 1.5 still types.
  const struct {
    const TimedData* data;
    float step;
    int typed;
  } cases[] = {
      {&timed_remake_428, 1.0f, 12}, {&timed_remake_428, 0.5f, 6},  {&timed_remake_428, 2.5f, 12},
      {&timed_remake_428, 4.0f, 12}, {&timed_remake_432, 0.25f, 3}, {&timed_remake_415, 1.0f, 12},
      {&timed_remake_415, 0.5f, 6},  {&timed_remake_415, 3.0f, 12}, {&timed_remake_427, 6.0f, 12},
  };
  for (auto& c : cases) {
    start(*c.data);
    frame_speed = c.step;
    for (int i = 0; i < 12; i++) frame();
    EXPECT_EQ(timed.typed_count, c.typed) << c.data->member->type_rate << " " << c.step;
  }
}

TEST(TrainerTyper, Remake427CyclesFourPages) {
  start(timed_remake_427);
  EXPECT_EQ(timed_remake_427.member->typed_pages, 4);
  EXPECT_FLOAT_EQ(timed.hold_time, 7.37f);
  for (int expected : {1, 2, 3, 0, 1}) {
    timed.page_fade = 1;
    timed.page_alpha = 0.01f;
    scene_page_fade_step(1.0f);  // below 0: clamped to 0
    EXPECT_EQ(timed.page_index, (expected + 3) % 4);
    EXPECT_FLOAT_EQ(timed.page_alpha, 0.0f);
    scene_page_fade_step(1.0f);  // the change
    EXPECT_EQ(timed.page_index, expected);
    EXPECT_EQ(timed.page_fade, 0);
    EXPECT_FLOAT_EQ(timed.page_alpha, 0.98f);
    EXPECT_FLOAT_EQ(timed.hold_time, 11.055f);
  }
  // With the option page shown the page stays, the counter restarts.
  open_option_page();
  const int page = timed.page_index;
  timed.page_fade = 1;
  timed.page_alpha = 0.0f;
  scene_page_fade_step(1.0f);
  EXPECT_EQ(timed.page_index, page);
}

TEST(TrainerOptionPage, BevelledWordsOptionCountsAndLeaving) {
  const struct {
    const TimedData* data;
    int options;
  } cases[] = {{&timed_remake_428, 5}, {&timed_remake_430, 5}, {&timed_remake_432, 3}};
  for (auto& c : cases) {
    start(*c.data);
    send(WM_KEYDOWN, VK_F1);  // nothing while pages are typed
    EXPECT_EQ(timed_menu.option_on[1], 0);
    open_option_page();
    frame(25);
    send(WM_KEYDOWN, VK_F1);  // nothing before the page is printed
    EXPECT_EQ(timed_menu.option_on[1], 0);
    print_option_page();
    ASSERT_EQ(timed_menu.options_shown, 1);
    // Option k's word at column 63 (504), row 20 + 1 + (k + 3) x 11.
    for (int k = 1; k <= c.options; k++) EXPECT_GT(third_cell(63, 21 + (k + 3) * 11), 0) << k;  // "Off"
    for (int k = 1; k <= 5; k++) send(WM_KEYDOWN, VK_F1 + k - 1);
    frame(25);
    for (int k = 1; k <= 5; k++) EXPECT_EQ(timed_menu.option_on[k], k <= c.options) << k;
    for (int k = 1; k <= c.options; k++) EXPECT_EQ(third_cell(63, 21 + (k + 3) * 11), 0) << k;  // "On "
    // Leaving: with option 5 on the information page follows; remake-432 has
    // no option 5 and always ends.
    send(WM_LBUTTONDOWN, MK_LBUTTON);
    timed.fade_out = 0;
    EXPECT_EQ(scene_timed_transitions(), c.options < 5 ? 1 : 0);
    if (c.options == 5) {
      EXPECT_EQ(timed.page_index, 1);
      EXPECT_EQ(timed_menu.menu_left, 1);
    }
  }
}

TEST(TrainerOptionPage, Remake415NumberRunsOneToSix) {
  start(timed_remake_415);
  open_option_page();
  EXPECT_EQ(lines_per_page, 21);
  print_option_page();
  ASSERT_EQ(timed_menu.options_shown, 1);
  EXPECT_STREQ(timed_menu.number_text, "  1");
  for (int i = 0; i < 9; i++) send(WM_KEYDOWN, VK_UP);
  EXPECT_EQ(timed_menu.number_value, 6);
  EXPECT_STREQ(timed_menu.number_text, "  6");
  for (int i = 0; i < 9; i++) send(WM_KEYDOWN, VK_LEFT);
  EXPECT_EQ(timed_menu.number_value, 1);
  send(WM_KEYDOWN, VK_SPACE);  // every option on
  for (int k = 1; k <= 5; k++) EXPECT_EQ(timed_menu.option_on[k], 1) << k;
  frame(25);
  // The words at column 64, page rows 51 + (k + 3) x 9 below the origin 21.
  for (int k = 1; k <= 5; k++) EXPECT_EQ(third_cell(64, 21 + 51 + (k + 3) * 9), 0) << k;
}

}  // namespace
