// remake-431 runs headless: black for 2 s, the title picture fading in,
// the main part after the fade-out (balls, scroller, music), the ways out
// (a left press or closing ends the loop after the pass, Escape).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

std::string program() { return std::string(TITLES_BIN) + "/remake-431"; }

int balls(const Picture& p) {
  return count_where(p, Box{0, 0, p.width, p.height}, [](unsigned c) { return (c >> 16) == 0 && (c & 255) == 255; });
}

TEST(FadingPictures, WaitFadeMainPartAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string wav_file = tmp_path("remake-431.wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t431", "frames=760;wav=" + wav_file + ";", {60, 300, 750}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 3u);
  EXPECT_TRUE(rect_empty(p[0], Box{0, 0, p[0].width, p[0].height})) << "black for the first 2 s";
  EXPECT_GT(lit_pixels(p[1], Box{40, 32, 680, 540}), 200000) << "the title picture fading in";
  EXPECT_GT(balls(p[2]), 1000) << "25 balls in the main part";
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_LT(wav.rms_at(1.0, 8.0), 1.0) << "no music before the main part";
  EXPECT_GT(wav.rms_at(10.8, 1.5), 300.0);
}

// The 2-s wait runs on the loop's clock: black at 1.9 s and the title
// picture fading in at 2.5 s at 60, at 600 and at 20 frames a second (the
// last two with vertical sync off, the fade then paced by its 1/60-s tick).
TEST(FadingPictures, WaitEndsAtTwoSecondsAtEveryRate) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const ClockRate& rate : clock_rates()) {
    title_run::Run r;
    std::vector<Picture> p = shots_at_seconds(program(), "t431-rate", rate, {1.9, 2.5}, r);
    ASSERT_EQ(r.exit_code, 0) << rate.tag << r.err;
    ASSERT_EQ(p.size(), 2u) << rate.tag;
    EXPECT_TRUE(rect_empty(p[0], Box{0, 0, p[0].width, p[0].height})) << rate.tag;
    EXPECT_GT(lit_pixels(p[1], Box{40, 32, 680, 540}), 100000) << rate.tag;
  }
}

// Full screen (640 x 480): the scene area at (0, -16) and the title picture
// read from its row 9, so full-screen row y shows what the window shows at
// scene row y + 16 + 2 x 9 + 32 (its area at (40, 32)), at the same fade step.
TEST(FadingPictures, FullScreenTitlePictureFromRowNine) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  PairedRuns r = run_windowed_and_full(program(), "frames=301", "dialog=505,500;frames=301", {300}, "t431-pair");
  ASSERT_EQ(r.windowed.exit_code, 0) << r.windowed.err;
  ASSERT_EQ(r.full.exit_code, 0) << r.full.err;
  ASSERT_EQ(r.full_shots.size(), 1u);
  const Picture &w = r.windowed_shots[0], &f = r.full_shots[0];
  ASSERT_EQ(f.width, 640);
  const int dy = scene_dy(w, 576);
  int lit = 0, wrong = 0;
  for (int y = 0; y < 470; y++)
    for (int x = 0; x < 640; x++) {
      unsigned c = f.pixel(x, y);
      lit += c != 0;
      const int wy = y + 66 + dy;
      wrong += c != w.pixel(x + 40, wy) && c != w.pixel(x + 40, wy - 1) && c != w.pixel(x + 40, wy + 1);
    }
  EXPECT_GT(lit, 100000);
  EXPECT_LT(wrong, 200);
}

TEST(FadingPictures, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // The left press and closing end the loop after the pass that took them.
  expect_escape_click_close_endings(program(), "t431-end");
}

}  // namespace
