// remake-147 runs headless through its start-up dialog in the 720 x 576
// window: the picture from (40, 38), the dark blue band from row cy + 4 to
// cy + 494 under the top line at cy + 2, the flyers of the upright strip
// filling in, the bottom lines at cy + 494 and cy + 516 and the scroller's
// eight row colours between them from x 8; the tune from the start; a left
// press, Escape and closing end it. The scroller keeps to the speed factor
// with the fast flag (600 frames a second) and steps by frame without it (20).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;
const unsigned BAND = 0x000033;
const unsigned ROWS[8] = {0x006688, 0x117799, 0x3388AA, 0x5599BB, 0x77AACC, 0x99BBDD, 0xBBCCEE, 0xDDDDFF};

std::string program() { return std::string(TITLES_BIN) + "/remake-147"; }

bool scroller_colour(unsigned c) {
  for (unsigned r : ROWS)
    if (c == r) return true;
  return false;
}
bool strip_colour(unsigned c) { return c == 0x663399 || c == 0xCC99FF || c == 0x9966CC; }

TEST(SlidesScrollerRun, PictureBandsFlyersScrollerAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=420", {2, 420}, 0, "remake-147");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);
  EXPECT_GT(lit_pixels(p[0], shifted(Box{CX, CY + 6, CX + 640, CY + 156}, dy)), 4000) << "the picture";
  EXPECT_EQ(p[0].pixel(4, CY + 300 + dy), BAND);
  EXPECT_NE(p[0].pixel(100, CY + 2 + dy), 0u) << "the top line";
  EXPECT_NE(p[0].pixel(100, CY + 494 + dy), 0u) << "the first bottom line";
  EXPECT_NE(p[0].pixel(100, CY + 516 + dy), 0u) << "the second";
  EXPECT_EQ(p[0].pixel(100, CY + 505 + dy) & 0xFF, 0u) << "black between them but for the scroller";
  // No flyer at first (every slot blank); a stream of them later, in the band.
  EXPECT_EQ(count_where(p[0], Box{0, 0, 718, 574}, strip_colour), 0);
  EXPECT_GT(count_where(p[1], shifted(Box{CX + 144, CY + 165, CX + 640, CY + 494}, dy), strip_colour), 1000);
  // The scroller between the bottom lines, from x 8 over 704 pixels.
  const Box strip = shifted(Box{0, CY + 498, 718, CY + 514}, dy);
  EXPECT_GT(count_where(p[1], strip, scroller_colour), 1000);
  Box b = where_box(p[1], strip, scroller_colour);
  EXPECT_GE(b.x0, 8);
  EXPECT_LE(b.x1, 8 + 704);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 2.0), 100.0) << "the tune from the start";
  expect_escape_click_close_endings(program(), "remake-147");
}

// The scroller's text starts to show at x 8 + 2 x 352 and moves 2 pixels a
// step: at 60, 2 steps a frame after a first fast frame with one (59 steps in
// 30 frames); at 600, one step each time 1.0 runs out under 1.5 x 0.1, every
// 7th frame after a first frame without time (42 in 300 frames); at 20, two
// a frame after a first frame without one (58 in 30).
TEST(SlidesScrollerRun, TheScrollerAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* automation;
    int frame, steps;
  } runs[] = {{"60", "", 30, 59}, {"600", "fps=600;dialog=502,500;", 300, 42}, {"20", "fps=20;dialog=502,500;", 30, 58}};
  for (const auto& rr : runs) {
    const std::string f = std::to_string(rr.frame);
    RecordedRun r = run_recorded(program(), std::string(rr.automation) + "frames=" + f, {rr.frame}, 0,
                                 std::string("remake-147-fps") + rr.tag);
    ASSERT_EQ(r.run.exit_code, 0) << rr.tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u);
    const int dy = scene_dy(r.shots[0], 576);
    Box b = where_box(r.shots[0], shifted(Box{0, CY + 498, 718, CY + 514}, dy), scroller_colour);
    ASSERT_FALSE(b.empty()) << rr.tag;
    // The first glyph enters after 8 steps at column 352.
    EXPECT_NEAR(b.x0, 8 + 2 * (352 - (rr.steps - 8)), 6) << rr.tag;
  }
}

}  // namespace
