// remake-436 runs headless: the logo in the middle until two seconds after
// the window is ready, its slide to the top (arriving on frame 160), the
// first page typed a character a frame from frame 161 below it, the music
// only from the logo's arrival, the click that ends the program only while a
// finished page is held, Escape and closing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

std::string program() { return std::string(TITLES_BIN) + "/remake-436"; }

bool is_logo(unsigned c) { return (c >> 16) > 120 && c != 0xFFFFFF; }
int logo(const Picture& p, Box b) { return count_where(p, b, is_logo); }
int ink(const Picture& p, Box b) { return count_rgb(p, b, 0xFFFFFF); }

// Page line l on screen: 9 texel rows a line at twice their size from 262.
Box line(int l, int dy) { return Box{40, 262 + 18 * l + dy, 680, 278 + 18 * l + dy}; }

TEST(SlidingLogo, WaitSlideTypeAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string wav_file = tmp_path("remake-436.wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t436", "frames=700;wav=" + wav_file + ";", {60, 200, 640}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 3u);
  const int dy = scene_dy(p[0], 576);
  // Frame 60: the logo at 88 + 148 = 236 .. 340, no page.
  EXPECT_GT(logo(p[0], shifted(Box{40, 236, 680, 340}, dy)), 1000);
  EXPECT_EQ(logo(p[0], Box{0, 0, 720, 230 + dy}), 0);
  EXPECT_EQ(ink(p[0], Box{0, 0, 720, 576}), 0);
  // Frame 200: the logo at the top of the scene area (88 .. 192), line 0 of
  // the page typed (40 characters from frame 161), line 1 not yet.
  EXPECT_GT(logo(p[1], Box{40, 88 + dy, 680, 192 + dy}), 1000);
  EXPECT_EQ(logo(p[1], Box{0, 196 + dy, 720, 576}), 0);
  EXPECT_GT(ink(p[1], line(0, dy)), 200);
  EXPECT_EQ(ink(p[1], line(1, dy)), 0);
  // Frame 640: the whole page (complete on frame 612), held.
  for (int l : {0, 2, 3, 10}) EXPECT_GT(ink(p[2], line(l, dy)), 40) << l;
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_LT(wav.rms_at(0.5, 2.0), 1.0) << "silent until the logo has arrived";
  EXPECT_GT(wav.rms_at(4.0, 4.0), 300.0);
}

// The 2-s wait runs on the loop's clock: the logo still in the middle at
// 1.9 s and on its way up at 2.4 s at 60, at 600 and at 20 frames a second
// (the last two with vertical sync off, where it slides at half the step).
TEST(SlidingLogo, SlideStartsAtTwoSecondsAtEveryRate) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const ClockRate& rate : clock_rates()) {
    title_run::Run r;
    std::vector<Picture> p = shots_at_seconds(program(), "t436-rate", rate, {1.9, 2.4}, r);
    ASSERT_EQ(r.exit_code, 0) << rate.tag << r.err;
    ASSERT_EQ(p.size(), 2u) << rate.tag;
    const int dy = scene_dy(p[0], 576);
    EXPECT_GT(logo(p[0], shifted(Box{40, 236, 680, 340}, dy)), 1000) << rate.tag;
    EXPECT_EQ(logo(p[0], Box{0, 0, 720, 230 + dy}), 0) << rate.tag;
    // At least 20 rows up: 4 x the step a frame (1 at 60 and 20, 0.05 at 600).
    const Box all{0, 0, 720, 576};
    EXPECT_LE(where_box(p[1], all, is_logo).y0, where_box(p[0], all, is_logo).y0 - 20) << rate.tag;
  }
}

// Full screen (640 x 480): the window procedure's 1100 ms timer makes the
// display ready, so the logo (at 40 + 148 = 188) still waits at 3.0 s and
// slides by 3.4 s.
TEST(SlidingLogo, FullScreenWaitsForTheStartDelay) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t436-full", "dialog=505,500;frames=205;", {180, 204}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 2u);
  ASSERT_EQ(p[0].width, 640);
  EXPECT_GT(logo(p[0], Box{0, 188, 640, 292}), 1000);
  EXPECT_EQ(logo(p[0], Box{0, 0, 640, 186}), 0);
  const Box all{0, 0, 640, 480};
  EXPECT_LE(where_box(p[1], all, is_logo).y0, where_box(p[0], all, is_logo).y0 - 20);
}

TEST(SlidingLogo, ClickEndsOnlyWhileAFinishedPageIsHeld) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_timed_endings(program(), {
      {"t436-early", 130, "input=100:lclick:300:300;", 120, 0, true},     // the logo is still sliding
      {"t436-typing", 400, "input=300:lclick:300:300;", 380, 0, true},    // the page is being typed
      {"t436-held", 700, "input=650:lclick:300:300;", 660, 0, false},     // ends on the button's release
      {"t436-escape", 30, "input=10:key:27:down;", 20, 27, false},
      {"t436-close", 30, "", 20, 0, true},
  });
}

}  // namespace
