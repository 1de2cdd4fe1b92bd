// The logo-strip members run headless in the 720 x 576 window: the logo whole
// from the first frame in its strip (remake-242 and remake-243 68 rows shown
// 168 high from 156 rows below the page top, remake-270 74 rows shown 148
// high from 150), the first page ("REMAKE nnn") centred and faded in by
// frame 100, the tune from the start; a left press during the hold fades
// text and logo out and ends the program after the fade; Escape ends it at
// once, closing gives 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;
const unsigned TEXT = 0xFFDDEE;

struct Member {
  const char* name;
  unsigned logo;
  int strip_top, strip_height;
};
void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

class FadePagesMemberRun : public ::testing::TestWithParam<Member> {};

TEST_P(FadePagesMemberRun, LogoStripPageTuneClickAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member m = GetParam();
  const std::string program = std::string(TITLES_BIN) + "/" + m.name;
  RecordedRun r = run_recorded(program, "frames=400;input=200:lclick:300:300", {2, 100, 226}, 400, m.name);
  EXPECT_EQ(r.run.exit_code, 0) << "the last message, the button's release" << r.run.err;
  EXPECT_FALSE(r.late_shot) << "the loop ends after the exit fade";
  ASSERT_EQ(r.shots.size(), 3u);
  const int dy = scene_dy(r.shots[0], 576);
  const Box strip = shifted(Box{CX, CY + m.strip_top, CX + 640, CY + m.strip_top + m.strip_height}, dy);
  // Frame 2: the logo in its strip and nowhere else.
  Box logo = where_box(r.shots[0], Box{0, 0, r.shots[0].width, r.shots[0].height}, [&](unsigned c) { return c == m.logo; });
  EXPECT_GT(count_rgb(r.shots[0], strip, m.logo), 2000);
  EXPECT_GE(logo.y0, strip.y0);
  EXPECT_LE(logo.y1, strip.y1);
  EXPECT_LT(logo.y0, strip.y0 + 40) << "the logo starts at the strip's top";
  // Frame 100: the first line, "REMAKE nnn" (10 characters), at columns 280 .. 359.
  Box first = where_box(r.shots[1], shifted(Box{CX, CY, CX + 640, CY + 16}, dy), [](unsigned c) { return c == TEXT; });
  EXPECT_GE(first.x0, CX + 280);
  EXPECT_LE(first.x1, CX + 360);
  EXPECT_GT(first.x1 - first.x0, 60);
  // Frame 226: 26 frames into the exit fade (0.02 a frame), the logo no longer whole.
  EXPECT_EQ(count_rgb(r.shots[2], strip, m.logo), 0);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 2.0), 50.0) << "the tune from the start";
  EndingRun e = run_ending(program, std::string(m.name) + "-escape", 30, "input=10:key:27:down;", 20);
  EXPECT_EQ(e.exit_code, 27) << e.err;
  EXPECT_FALSE(e.late_shot);
  EndingRun c = run_ending(program, std::string(m.name) + "-close", 30, "", 20);
  EXPECT_EQ(c.exit_code, 0) << c.err;
  EXPECT_TRUE(c.late_shot);
}

INSTANTIATE_TEST_SUITE_P(Titles, FadePagesMemberRun,
                         ::testing::Values(Member{"remake-242", 0x3366AA, 156, 168}, Member{"remake-243", 0x22AA66, 156, 168},
                                           Member{"remake-270", 0xAA6622, 150, 148}),
                         [](const ::testing::TestParamInfo<Member>& i) {
                           std::string n = i.param.name;
                           return n.substr(n.find('-') + 1);
                         });

}  // namespace
