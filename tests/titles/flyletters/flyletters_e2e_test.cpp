// The flying-letter typers run headless through their start-up dialog in the 720 x 576
// window: the dark blue band between the white lines at rows 72 and 408, the
// picture at its left, black below the band; the first letter starts at frame
// 35 and is stamped on frame 98 on the second line's rows (the page is drawn
// before the letters, so the stamp shows from frame 99), the letters in
// flight in (85, 85, 119); the tune from the start (remake-212 silent); a
// left press, Escape and closing end it; at 600 frames a second the letters
// of remake-197 keep to the same time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40;  // (720 - 640) / 2; the band and the page use window rows
const unsigned BAND = 0x000044, FLYING = 0x555577, WHITE = 0xFFFFFF;

std::string program() { return std::string(TITLES_BIN) + "/remake-197"; }

// Text-buffer rectangle on the screen: column c at CX + 2c, row r at 76 + 2r.
Box text_box(int c0, int r0, int c1, int r1, int dy) { return Box{CX + 2 * c0, 76 + 2 * r0 + dy, CX + 2 * c1, 76 + 2 * r1 + dy}; }

struct Member {
  const char* name;
  bool tune;
};
void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

class FlyLettersMemberRun : public ::testing::TestWithParam<Member> {};

TEST_P(FlyLettersMemberRun, BandPictureLettersAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  RecordedRun r = run_recorded(std::string(TITLES_BIN) + "/" + m.name, "frames=200", {98, 99, 200}, 0, m.name);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);
  // The band and its lines across the window, black above and below.
  EXPECT_EQ(p[0].pixel(700, 200 + dy), BAND);
  EXPECT_EQ(p[0].pixel(2, 72 + dy), WHITE);
  EXPECT_EQ(p[0].pixel(715, 408 + dy), WHITE);
  EXPECT_EQ(p[0].pixel(300, 40 + dy), 0u);
  EXPECT_EQ(p[0].pixel(300, 450 + dy), 0u);
  // The picture at text column 7, rows 8 .. 157.
  EXPECT_GT(lit_pixels(p[0], text_box(7, 8, 39, 158, dy)), 3000);
  // Frame 98: the first letter is stamped after the page was drawn; frame 99
  // shows it at text row 18 + 8 (the second line), column 13 + 50.
  const Box first = text_box(63, 26, 71, 34, dy);
  EXPECT_EQ(count_rgb(p[0], first, WHITE), 0);
  EXPECT_GT(count_rgb(p[0], text_box(40, 0, 320, 200, dy), FLYING), 50) << "letters in flight";
  EXPECT_GT(count_rgb(p[1], first, WHITE), 20);
  // Frame 200: two lines stamped (rows 26 and 34), nothing white below row 50
  // down to the lower line.
  EXPECT_GT(count_rgb(p[2], text_box(63, 34, 300, 42, dy), WHITE), 200);
  EXPECT_EQ(count_rgb(p[2], text_box(40, 50, 320, 160, dy), WHITE), 0);
  ASSERT_TRUE(r.wav_loaded);
  if (m.tune)
    EXPECT_GT(r.wav.rms_at(0.5, 2.0), 200.0) << "the tune from the start";
  else
    EXPECT_LT(r.wav.rms_at(0.5, 2.5), 1.0) << "no music";
}

TEST_P(FlyLettersMemberRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/" + GetParam().name, GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Titles, FlyLettersMemberRun,
                         ::testing::Values(Member{"remake-197", true}, Member{"remake-205", true}, Member{"remake-212", false},
                                           Member{"remake-235", true}, Member{"remake-240", true}),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.find('-') + 1);
                         });

// The letters step by the frame speed: at 600 frames a second (vsync off) the
// first letter is stamped 98/60 s in, at frame 980, as at frame 98 at 60; at
// 20 the speed factor is 3, so it is stamped on frame 33 (12 frames to its
// start, 21 of flight) and shows from frame 34.
TEST(FlyLettersRun, TheFirstStampAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* automation;
    int before, after;
  } runs[] = {{"600", "fps=600;dialog=502,500;", 960, 990}, {"20", "fps=20;dialog=502,500;", 30, 36}};
  for (const auto& rr : runs) {
    RecordedRun r = run_recorded(program(), std::string(rr.automation) + "frames=" + std::to_string(rr.after),
                                 {rr.before, rr.after}, 0, std::string("remake-197-fps") + rr.tag);
    ASSERT_EQ(r.run.exit_code, 0) << rr.tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 2u) << rr.tag;
    const int dy = scene_dy(r.shots[0], 576);
    EXPECT_EQ(count_rgb(r.shots[0], text_box(63, 26, 71, 34, dy), WHITE), 0) << rr.tag;
    EXPECT_GT(count_rgb(r.shots[1], text_box(63, 26, 71, 34, dy), WHITE), 20) << rr.tag;
  }
}

// Full screen: 640 x 480, the page quad from x 0, the band at the same window rows.
TEST(FlyLettersRun, FullScreen) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=120", {120}, 0, "remake-197-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  EXPECT_EQ(p.pixel(600, 200), BAND);
  EXPECT_EQ(p.pixel(600, 72), WHITE);
  EXPECT_EQ(p.pixel(600, 408), WHITE);
  // The picture at text column 7 (x 14), the first line stamped at column 63 (x 126).
  EXPECT_GT(lit_pixels(p, Box{14, 92, 78, 392}), 3000);
  EXPECT_EQ(lit_pixels(p, Box{0, 92, 12, 392}) - count_rgb(p, Box{0, 92, 12, 392}, BAND), 0);
  EXPECT_GT(count_rgb(p, Box{126, 128, 142, 144}, WHITE), 20);
}

}  // namespace
