// remake-444 and remake-448 run headless: the picture covering the screen
// until a second after the window is ready, lowered by 276 (on screen from
// frame 97) with the plate at the top left and the embossed page typed from
// frame 131, the music from the start of the lowering, and the ways out: a
// click while typing closes the curtain and ends the program, a click before
// does nothing, Escape, closing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const unsigned LIGHT = 0x8899AA, DARK = 0x335566;
// The clear colour (0.87, 0.87, 0.87) and the plate grey (221, 221, 221).
bool grey(unsigned c) { return (c >> 16) >= 220 && (c >> 16) <= 222 && ((c >> 8) & 255) == (c >> 16) && (c & 255) == (c >> 16); }
int greys(const Picture& p, Box b) { return count_where(p, b, grey); }

struct CurtainRun : ::testing::TestWithParam<const char*> {};

TEST_P(CurtainRun, CurtainPlatePageAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string title = GetParam();
  const std::string program = std::string(TITLES_BIN) + "/" + title;
  const std::string wav_file = tmp_path(title + ".wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program, title, "frames=300;wav=" + wav_file + ";", {30, 150, 290}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 3u);
  const int dy = scene_dy(p[0], 512);
  // Frame 30: the picture covers everything.
  EXPECT_EQ(greys(p[0], Box{0, 0, 638, 510}), 0);
  // Frame 150: the grey opening down to 276, the picture below it.
  EXPECT_GT(greys(p[1], Box{0, 100, 638, 270 + dy}), 80000);
  EXPECT_EQ(greys(p[1], Box{0, 280 + dy, 638, 510}), 0);
  // The plate (64 x 20) at the top left, lettered.
  EXPECT_GT(count_where(p[1], Box{0, 0, 64, 18 + dy}, [](unsigned c) { return !grey(c); }), 40);
  // 20 characters typed: line 0 (texel rows 0..8, twice their size) in both tones, line 1 empty.
  EXPECT_GT(count_rgb(p[1], Box{0, 0, 638, 18 + dy}, LIGHT), 20);
  EXPECT_GT(count_rgb(p[1], Box{0, 0, 638, 18 + dy}, DARK), 20);
  EXPECT_EQ(count_rgb(p[1], Box{0, 20 + dy, 638, 270 + dy}, DARK), 0);
  // Frame 290: 160 calls, lines 0 to 2 and part of line 3.
  EXPECT_GT(count_rgb(p[2], Box{0, 32 + dy, 638, 48 + dy}, DARK), 100);
  EXPECT_GT(count_rgb(p[2], Box{0, 48 + dy, 638, 64 + dy}, DARK), 20);
  EXPECT_EQ(count_rgb(p[2], Box{0, 66 + dy, 638, 270 + dy}, DARK), 0);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_LT(wav.rms_at(0.2, 0.7), 1.0) << "silent until the lowering starts";
  EXPECT_GT(wav.rms_at(2.0, 3.0), 300.0);
}

// Rows of the grey opening above the picture at column 320.
int opening(const Picture& p, int dy) {
  int y = 0;
  while (y < p.height && grey(p.pixel(320, y))) y++;
  return y - dy;
}

// The 1-s wait runs on the loop's clock, the lowering by the frame speed:
// closed at 0.9 s at 60, 600 and 20 frames a second (the last two with
// vertical sync off); at 1.4 s open, as far at 600 as at 60 (20 frames a
// second are slow frames, stepped once each).
TEST(CurtainTiming, LoweringStartsAtOneSecondAndKeepsItsPace) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<ClockRate> rates = clock_rates();
  int open[3] = {0, 0, 0};
  for (int i = 0; i < 3; i++) {
    title_run::Run r;
    std::vector<Picture> p = shots_at_seconds(std::string(TITLES_BIN) + "/remake-444", "t444-rate", rates[i], {0.9, 1.4}, r);
    ASSERT_EQ(r.exit_code, 0) << rates[i].tag << r.err;
    ASSERT_EQ(p.size(), 2u) << rates[i].tag;
    EXPECT_EQ(greys(p[0], Box{80, 0, 638, 510}), 0) << rates[i].tag;
    open[i] = opening(p[1], scene_dy(p[0], 512));
  }
  // 0.4 s of lowering by 8 a step: 23 steps at 60 (184), 239 of 0.8 at 600, 7 at 20.
  EXPECT_NEAR(open[0], 184, 16);
  EXPECT_NEAR(open[1], open[0], 16);
  EXPECT_NEAR(open[2], 56, 16);
}

INSTANTIATE_TEST_SUITE_P(Titles, CurtainRun, ::testing::Values("remake-444", "remake-448"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           return std::string(i.param).replace(6, 1, "_");
                         });

// Full screen (800 x 600): the picture quad 750 wide at x 25 over the grey
// clear colour; the 1100 ms timer makes the display ready, so the curtain is
// still closed at 2.0 s and opening at 2.5 s.
TEST(CurtainFullScreen, QuadAtTwentyFiveAndTheStartDelay) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p =
      run_shots(std::string(TITLES_BIN) + "/remake-444", "t444-full", "dialog=505,500;frames=151;", {120, 150}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 2u);
  ASSERT_EQ(p[0].width, 800);
  EXPECT_EQ(greys(p[0], Box{0, 0, 25, 600}), 25 * 600);
  EXPECT_EQ(greys(p[0], Box{775, 0, 800, 600}), 25 * 600);
  EXPECT_EQ(greys(p[0], Box{25, 4, 775, 600}), 0) << "below the picture's transparent top row";
  EXPECT_GT(greys(p[1], Box{100, 0, 775, 100}), 600 * 100);
  EXPECT_EQ(greys(p[1], Box{25, 300, 775, 600}), 0);
}

TEST(CurtainEndings, ClickWhileTypingClosesTheCurtainAndEnds) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // A click at frame 200: plate out (33 frames), raising (36), ended by frame 270.
  expect_timed_endings(std::string(TITLES_BIN) + "/remake-444",
                       {{"t444-typing", 330, "input=200:lclick:300:300;", 320, 0, false},
                        {"t444-early", 90, "input=50:lclick:300:300;", 80, 0, true}});
  expect_timed_endings(std::string(TITLES_BIN) + "/remake-448",
                       {{"t448-escape", 30, "input=10:key:27:down;", 20, 27, false}, {"t448-close", 30, "", 20, 0, true}});
}

}  // namespace
