// The logo scroll scene's state: the bar colours and their lists, the big
// scroller's steps and text restart, the rolling typer with its page wait,
// and the opening and closing fades with the quit they end in.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "logoscroll.h"
#include "scene_common.h"
#include "shell.h"
#include "../fake_clock.h"

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const logoscroll::LogoScrollTitle logoscroll_remake_025;

namespace {

using namespace logoscroll;

void reset(int vsync_on = 1) {
  title = &logoscroll_remake_025;
  fake_clock::install(vsync_on);
  window_width = 736;
  window_height = 576;
  fullscreen = 0;
  scene_logoscroll_reset();
  scene_logoscroll_layout();
}

// One frame at 60 without drawing: the loop's timer, the scroller, the typer
// and the fades.
void frame() {
  fake_clock::step(60);
  scene_logoscroll_loop_timers();
  if (scroller_on) {
    scene_logoscroll_scroller(1.0f);
    scene_logoscroll_move_bars(1.0f);
  }
  scene_logoscroll_schedule_typer(1.0f);
  scene_logoscroll_fades(1.0f);
}

TEST(LogoScrollData, TextsAndLayout) {
  reset();
  EXPECT_EQ((int)strlen(title->scroll_text), 1418);
  EXPECT_NE(std::string(title->pages, TYPER_PAGES * TYPER_PAGE).find("remake-025"), std::string::npos);
  EXPECT_EQ(centre_x, 48);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(bar_y1, 424);
  EXPECT_EQ(bar_y2, 504);
  fullscreen = 1;
  window_width = 800;
  window_height = 600;
  scene_logoscroll_layout();
  EXPECT_EQ(centre_x, 80);
  EXPECT_EQ(centre_y, 44);
  EXPECT_EQ(scroller_x, 32);
}

// 59 greens: rising, to pale and back, falling; each change of the lists
// moves the top one toward its start and the bottom one toward its end.
TEST(LogoScrollBars, TableAndLists) {
  reset();
  EXPECT_EQ(bar_table[15][1], 255);
  EXPECT_EQ(bar_table[30][0], 255);
  EXPECT_EQ(bar_table[45][0], 0);
  EXPECT_EQ(bar_table[58][1], 255 - 17 * 13);
  for (int i = 0; i < BAR_COLOURS; i++) EXPECT_EQ(bar_table[i][0], bar_table[i][2]);
  for (int n = 0; n < 3; n++) {
    bar_countdown = -1.0f;
    scene_logoscroll_move_bars(0.5f);
  }
  EXPECT_EQ(top_list[BAR_LIST - 1][1], bar_table[2][1]);
  EXPECT_EQ(top_list[BAR_LIST - 3][1], bar_table[0][1]);
  EXPECT_EQ(bottom_list[0][1], bar_table[2][1]);
  EXPECT_EQ(bottom_list[2][1], bar_table[0][1]);
  closing = 1;
  bar_countdown = -1.0f;
  scene_logoscroll_move_bars(0.5f);
  EXPECT_EQ(top_list[BAR_LIST - 1][1], 0);
}

// A glyph enters every 33 steps; the text restarts at its last character.
TEST(LogoScrollScroller, StepsAndRestart) {
  reset();
  for (int i = 0; i < 33; i++) scene_logoscroll_scroll_step();
  EXPECT_EQ(text_position, 1);
  EXPECT_EQ(column_countdown, -1);
  text_position = title->scroll_length - 2;
  column_countdown = -BIG_GLYPH;
  scene_logoscroll_scroll_step();
  EXPECT_EQ(text_position, 0);
}

// The opening fades the logo and background in over 128 frames, then the
// scroller over 128 more; the typer waits for it, then rolls one glyph row a
// frame, eight a letter.
TEST(LogoScrollTiming, OpeningThenTyper) {
  reset();
  int frames = 0;
  while (!scroller_on) {
    frame();
    frames++;
  }
  EXPECT_NEAR(frames, 128, 1);
  EXPECT_FLOAT_EQ(background_rb, 0.3984375f);
  EXPECT_FLOAT_EQ(background_g, 0.46484375f);
  EXPECT_EQ(typer_position, 0);
  while (opening) {
    frame();
    frames++;
  }
  EXPECT_NEAR(frames, 256, 2);
  EXPECT_EQ(typer_position, 0);
  // Count the steps to the first printed letter.
  int steps = 0, start = typer_position;
  while (typer_position == start && steps < 100) {
    frame();
    steps++;
  }
  EXPECT_LE(steps, 9);
}

// On a slow machine without vertical sync the countdown 1.0 falls by 2.0: one
// step a frame as well.
TEST(LogoScrollTiming, SlowMachineOneStepAFrame) {
  reset(0);
  opening = 0;
  int rows = 0;
  for (int f = 0; f < 16; f++) {
    int before = typer_position * 8 + row_step;
    fake_clock::step(20);
    scene_logoscroll_schedule_typer(1.0f);
    rows += typer_position * 8 + row_step != before;
  }
  EXPECT_EQ(rows, 16);
}

// A letter rolls in from above, the next from below; a finished page waits
// 4 s with uploads off, and the typer stands still meanwhile.
TEST(LogoScrollTyper, RollsAndPageWait) {
  reset();
  opening = 0;
  while (title->pages[typer_position] == ' ' && title->pages[2 * TYPER_PAGE + typer_position] == ' ')
    scene_logoscroll_typer_step();
  int first = roll_down;
  for (int i = 0; i < 8; i++) scene_logoscroll_typer_step();
  EXPECT_EQ(row_step, 0);
  EXPECT_NE(roll_down, first);
  typer_position = TYPER_PAGE;
  scene_logoscroll_typer_step();
  EXPECT_EQ(page_wait, 1);
  EXPECT_EQ(typer_uploads, 0);
  EXPECT_EQ(typer_page, 1);
  int frames = 0;
  while (page_wait) {
    frame();
    frames++;
    EXPECT_EQ(typer_position, 0);
  }
  EXPECT_EQ(frames, 4 * 60 + 1);
  EXPECT_EQ(typer_uploads, 1);
}

// A click during the opening starts the closing at once; it ends with the
// quit flag once the logo has faded out.
TEST(LogoScrollClosing, ClickDuringTheOpening) {
  reset();
  for (int f = 0; f < 64; f++) frame();
  closing = 1;
  int frames = 0;
  while (!quit_flag && frames < 1000) {
    frame();
    frames++;
    EXPECT_EQ(typer_position, 0);
  }
  EXPECT_NEAR(frames, 64, 2);
  EXPECT_EQ(logo_alpha, 0.0f);
  EXPECT_EQ(typer_alpha, 0.0f);
  EXPECT_EQ(scene_logoscroll_end_test(), 1);
}

}  // namespace
