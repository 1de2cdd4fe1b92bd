// The screen cycle's state frame by frame with the fake clock: nothing but the
// panel for 4.4 s, the logo's fade-in and the first page 5.5 s later, the page
// fading in, held 7 s and wiped by wipes 0, 1, 2 in turn with 2 s between, the
// page index wrapping, a click ignored in the start delay and turning a wipe
// into the fade-out, the ending's fades and the end test; the glyph writer's
// bounds and a text shorter than its eight pages.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fake_clock.h"
#include "screencycle.h"

extern const screencycle::ScreenCycleTitle screencycle_remake_456;

namespace screencycle {
namespace {

struct Cycle : ::testing::Test {
  int frame = 0;
  void SetUp() override {
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    scene_screencycle_reset(&screencycle_remake_456);
    scene_screencycle_loop_start();
  }
  // One frame as the loop and scene_draw run it; the end test after it.
  bool run_frame() {
    fake_clock::step(60);
    frame++;
    scene_screencycle_loop_step();
    scene_screencycle_panel_step();
    scene_screencycle_step();
    scene_screencycle_logo_step();
    return scene_screencycle_end_test();
  }
  template <class Done>
  int run_until(Done done, int most = 5000) {
    while (!done() && frame < most) run_frame();
    return frame;
  }
  static int lit_rows() {
    int rows = 0;
    for (int y = 0; y < 110; y++) {
      bool any = false;
      for (int x = 0; x < 320 && !any; x++) any = page_pixels[4 * (x + y * BUFFER_WIDTH) + 3] != 0;
      rows += any;
    }
    return rows;
  }
};

TEST_F(Cycle, StartDelayThenLogoThenTheFirstPage) {
  int end_of_delay = run_until([] { return !state.start_delay; });
  EXPECT_NEAR(end_of_delay, 265, 1) << "more than 4.4 s";
  EXPECT_EQ(state.logo_fade, 1);
  EXPECT_EQ(state.wait_length, 275);
  int logo_in = run_until([] { return !state.logo_fade; });
  EXPECT_EQ(logo_in - end_of_delay, 9) << "ten steps from the frame the delay ends";
  int printed = run_until([] { return state.printed != 0; });
  EXPECT_NEAR(printed - end_of_delay, 331, 1) << "the first wait of 5.5 s";
  EXPECT_GT(lit_rows(), 50);
  int faded_in = run_until([] { return !state.fading_in; });
  EXPECT_EQ(faded_in - printed, 20);
  EXPECT_EQ(state.wait_length, 350);
  int change = run_until([] { return state.page_change != 0; });
  EXPECT_NEAR(change - faded_in, 421, 1) << "held 7 s";
}

TEST_F(Cycle, PageChangesUseTheThreeWipesInTurn) {
  run_until([] { return state.page_change != 0; });
  struct Expect {
    int wipe_frames;  // frames the wipe takes at step 1
  } wipes[] = {{128}, {19}, {20}};  // the blinds step every second frame, from the first
  for (int turn = 0; turn < 4; turn++) {
    const int wipe = turn % 3, page = state.page_index;
    EXPECT_EQ(state.wipe, wipe);
    int start = frame;
    int done = run_until([] { return state.page_change == 0; });
    EXPECT_NEAR(done - start, wipes[wipe].wipe_frames, 1) << "wipe " << wipe;
    EXPECT_EQ(lit_rows(), 0) << "wipe " << wipe << " left the page empty";
    EXPECT_EQ(state.page_index, (page + 1) % PAGES);
    EXPECT_EQ(state.wait_length, 100);
    int printed = run_until([] { return state.printed != 0; });
    EXPECT_NEAR(printed - done, 121, 1) << "2 s between pages";
    run_until([] { return state.page_change != 0; });
  }
  EXPECT_EQ(state.page_index, 4);
}

TEST_F(Cycle, PageIndexWrapsAfterTheEighth) {
  state.page_index = 7;
  state.start_delay = 0;
  state.waiting = 0;
  state.printed = 1;
  state.page_alpha = 1;
  state.wipe = 2;
  state.page_change = 1;
  run_until([] { return state.page_change == 0; });
  EXPECT_EQ(state.page_index, 0);
}

TEST_F(Cycle, ClickIsIgnoredInTheStartDelayAndEndsTheShowLater) {
  scene_screencycle_click();
  EXPECT_EQ(state.exit, 0);
  run_until([] { return state.page_change != 0; });
  run_frame();
  run_frame();
  EXPECT_EQ(state.wipe, 0);
  EXPECT_GT(lit_rows(), 0);
  // A click during the rows wipe switches to the fade-out at once.
  scene_screencycle_click();
  EXPECT_EQ(state.exit, 1);
  float alpha = state.page_alpha;
  int start = frame;
  run_frame();
  EXPECT_EQ(state.wipe, 2) << "the fade-out wipe at once";
  EXPECT_FLOAT_EQ(state.page_alpha, alpha - 0.05f);
  // The logo fades out in 20 steps, the panel's grey 68 falls to 0; the end
  // test holds after the frame that found all of it done.
  int logo_out = run_until([] { return !state.logo_fade; });
  EXPECT_EQ(logo_out - start, 20);
  int ended = start;
  while (!run_frame() && frame < start + 500) {
  }
  ended = frame;
  EXPECT_NEAR(ended - start, 69, 2);
  EXPECT_EQ((int)state.greys[0], 0);
  EXPECT_EQ(state.exit_ready, 1);
}

TEST_F(Cycle, GlyphsStayInTheFontAndTheScreen) {
  for (int code : {-1, -128, FONT_SLOTS, 200}) {
    scene_screencycle_reset(&screencycle_remake_456);
    scene_screencycle_put_glyph(0, 0, 10, 10, code);
    EXPECT_EQ(lit_rows(), 0) << code;
  }
  scene_screencycle_reset(&screencycle_remake_456);
  scene_screencycle_put_glyph(0, 0, 316, 0, 'W');
  int inside = 0;
  for (int y = 0; y < 10; y++) {
    for (int x = 316; x < 320; x++) inside += page_pixels[4 * (x + y * BUFFER_WIDTH) + 3] != 0;
    for (int x = 320; x < 330; x++) EXPECT_EQ(page_pixels[4 * (x + y * BUFFER_WIDTH) + 3], 0);
  }
  EXPECT_GT(inside, 0);
}

TEST_F(Cycle, ShortTextLeavesTheMissingLinesBlank) {
  ScreenCycleTitle shorter = screencycle_remake_456;
  shorter.pages_size = 3 * LINE_CHARACTERS + 5;  // three lines and a bit of page 1
  scene_screencycle_reset(&shorter);
  scene_screencycle_print_page();
  EXPECT_GT(lit_rows(), 0);
  for (int y = 40; y < 110; y++)
    for (int x = 0; x < 320; x++) ASSERT_EQ(page_pixels[4 * (x + y * BUFFER_WIDTH) + 3], 0) << x << "," << y;
  state.page_index = 5;  // wholly past the text
  std::memset(page_pixels, 0, sizeof page_pixels);
  scene_screencycle_print_page();
  EXPECT_EQ(lit_rows(), 0);
}

}  // namespace
}  // namespace screencycle
