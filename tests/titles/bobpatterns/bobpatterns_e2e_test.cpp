// The bob-pattern titles run headless: the logo in the middle, the grey and
// the red scroller, the streaks, the balls after the first 7-s hold, the
// module in the WAV, and the endings (a left press, Escape, closing).
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int HEIGHT = 576, CX = 40, CY = 32;

class BobRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(BobRun, LogoScrollersBallsAndMusic) {
  const std::string name = GetParam(), program = std::string(TITLES_BIN) + "/" + name;
  // 7 s held, then the balls grow (a frame every fourth frame) and move.
  RecordedRun r = run_recorded(program, "frames=560", {120, 550}, 0, name);
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture &early = r.shots[0], &late = r.shots[1];
  const int dy = scene_dy(early, HEIGHT);
  auto box = [&](int x0, int y0, int x1, int y1) { return Box{x0, y0 + dy, x1, y1 + dy}; };
  // The logo: rows 158 + 32 .. + 196 at double size.
  EXPECT_GT(lit_pixels(early, box(CX, 190, CX + 640, 386)), 3000);
  // The top scroller in greys at rows 32 + 32 .. + 58, the bottom one in reds at 32 + 430 .. + 58.
  const auto grey = [](unsigned c) { return c >> 16 == (c >> 8 & 255) && (c >> 8 & 255) == (c & 255) && c > 0x404040; };
  const auto red = [](unsigned c) { return (c >> 16) > 0x40 && (c & 0xFFFF) == 0; };
  EXPECT_GT(count_where(early, box(CX, CY + 32, CX + 640, CY + 90), grey), 500);
  EXPECT_GT(count_where(early, box(CX, CY + 430, CX + 640, CY + 488), red), 500);
  // Balls: coloured (not grey, not red) pixels over the middle once the hold is over.
  const auto ball = [](unsigned c) {
    const int r = (int)(c >> 16), g = (int)(c >> 8 & 255), b = (int)(c & 255);
    return b > r + 30 || g > r + 30;
  };
  // (above and below the bluish logo, which the balls may cover)
  const auto balls = [&](const Picture& p) {
    return count_where(p, box(CX, CY + 90, CX + 640, 190), ball) + count_where(p, box(CX, 386, CX + 640, CY + 430), ball);
  };
  EXPECT_LT(balls(early), 50);
  EXPECT_GT(balls(late), 500);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 3.0), 100.0);
  expect_escape_click_close_endings(program, name);
}

INSTANTIATE_TEST_SUITE_P(Titles, BobRun, ::testing::Values("remake-424", "remake-438"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                           std::string n = i.param;
                           return n.substr(n.size() - 3);
                         });

}  // namespace

namespace {

// remake-424 with vertical sync off at 20 and 600 frames a second: the first
// hold lasts 7 s on the clock; the growth takes 40 frames (a pass every
// fourth frame) and the balls then stay out 100 frames, whatever the rate.
TEST(BobRates, HoldOnTheClockAtTwentyAndSixHundred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-424";
  const auto ball = [](unsigned c) {
    const int r = (int)(c >> 16), g = (int)(c >> 8 & 255), b = (int)(c & 255);
    return b > r + 30 || g > r + 30;
  };
  for (int fps : {20, 600}) {
    auto at = [fps](double seconds) { return (int)(seconds * fps + 0.5); };
    const std::string tag = "remake-424-fps" + std::to_string(fps);
    const int out = at(7.0) + 60;
    RecordedRun r = run_recorded(program, "dialog=503,500;fps=" + std::to_string(fps) + ";frames=" + std::to_string(out + 5),
                                 {at(6.5), out}, 0, tag);
    ASSERT_EQ(r.run.exit_code, 0) << tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 2u) << tag;
    const int dy = scene_dy(r.shots[0], HEIGHT);
    const auto balls = [&](const Picture& p) {
      return count_where(p, Box{CX, CY + 90 + dy, CX + 640, 190 + dy}, ball) +
             count_where(p, Box{CX, 386 + dy, CX + 640, CY + 430 + dy}, ball);
    };
    EXPECT_LT(balls(r.shots[0]), 50) << tag;
    EXPECT_GT(balls(r.shots[1]), 500) << tag;
  }
}

}  // namespace
