// remake-153 runs headless through its start-up dialog in the 720 x 576
// window: the picture doubled at (40, 32), its stripes in the cycle colours
// moving one place a frame, the logo rows in the copper gradient; the grey
// scroller in the bottom 32 rows; red lines lit by the tune across the whole
// window width; the tune from the start; a held right button stops the
// scroller; a left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;

std::string program() { return std::string(TITLES_BIN) + "/remake-153"; }

bool red_line(unsigned c) { return (c >> 16) > 0 && (c & 0xFFFF) == 0; }
bool grey(unsigned c) { return c && (c >> 16) == ((c >> 8) & 0xFF) && (c >> 16) == (c & 0xFF); }

TEST(EqPulseRun, StripesLogoScrollerPulsesAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=300;input=200:rdown:300:300,260:rup:300:300",
                               {100, 101, 150, 210, 250, 290}, 0, "remake-153");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 6u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);
  // Start colours: three white, three red stripes; the stripes cover the picture.
  const Box top = shifted(Box{CX, CY, CX + 640, CY + 200}, dy);
  EXPECT_GT(count_rgb(p[0], top, 0xFFFFFF), 20000);
  EXPECT_GT(count_rgb(p[0], top, 0xFF0000), 20000);
  // One place a frame: a stripe pixel changes colour between frames 100 and 101.
  int changed = 0;
  for (int x = CX; x < CX + 640; x += 3) changed += p[0].pixel(x, CY + 40 + dy) != p[1].pixel(x, CY + 40 + dy);
  EXPECT_GT(changed, 20);
  // The logo rows take the copper gradient: row 114 + k of the picture in entry k.
  EXPECT_GT(count_rgb(p[0], shifted(Box{CX, CY + 2 * 150, CX + 640, CY + 2 * 153}, dy), 0xEEEEEE), 50);
  EXPECT_EQ(count_rgb(p[0], shifted(Box{CX, CY, CX + 640, CY + 2 * 115}, dy), 0xEEEEEE), 0);
  // The scroller: grey text in the bottom 32 rows of the scene.
  const Box strip = shifted(Box{CX, CY + 480, CX + 640, CY + 512}, dy);
  EXPECT_GT(count_rgb(p[2], strip, 0xFFFFFF), 100);
  // Held from frame 200 to 260: frames 210 and 250 show the same strip.
  int moved = 0;
  for (int y = strip.y0; y < strip.y1; y++)
    for (int x = strip.x0; x < strip.x1; x++) {
      const unsigned a = p[3].pixel(x, y), b = p[4].pixel(x, y);
      moved += (grey(a) || grey(b)) && a != b;
    }
  EXPECT_EQ(moved, 0) << "the right button holds the scroller";
  // Red lines beside the scene, lit by the tune in some of the shots.
  int lit = 0;
  for (const Picture& s : p) lit += count_where(s, shifted(Box{0, CY + 480, CX, CY + 512}, dy), red_line) > 0;
  EXPECT_GE(lit, 2) << "the tune's flags light the lines";
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 2.0), 200.0) << "the tune from the start";
  expect_escape_click_close_endings(program(), "remake-153");
}

// The scroller follows the speed factor on fast frames: at 600 frames a
// second a step each time 2.0 runs out under 10 x 0.1, every third frame (133
// steps in 400 frames after a first frame without time); at 60 three steps a
// frame after a first, fast frame with one (118 steps in 40 frames); at 20,
// three a frame after a first frame without time (117). The first glyph
// enters at column 320 after 17 steps and moves a column a step.
TEST(EqPulseRun, TheScrollerAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* automation;
    int frame, steps;
  } runs[] = {{"60", "", 40, 118}, {"600", "fps=600;dialog=502,500;", 400, 133}, {"20", "fps=20;dialog=502,500;", 40, 117}};
  for (const auto& rr : runs) {
    const std::string f = std::to_string(rr.frame);
    RecordedRun r = run_recorded(program(), std::string(rr.automation) + "frames=" + f, {rr.frame}, 0,
                                 std::string("remake-153-fps") + rr.tag);
    ASSERT_EQ(r.run.exit_code, 0) << rr.tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u);
    const int dy = scene_dy(r.shots[0], 576);
    Box text = where_box(r.shots[0], shifted(Box{CX, CY + 480, CX + 640, CY + 512}, dy), grey);
    EXPECT_NEAR(text.x0, CX + 2 * (320 - (rr.steps - 17)), 6) << rr.tag;
  }
}

// Full screen: 800 x 600 with the 640 x 512 scene at (80, 44).
TEST(EqPulseRun, FullScreenCentred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=30", {30}, 0, "remake-153-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 800);
  Box b = where_box(p, Box{0, 0, 800, 600}, [](unsigned c) { return c == 0xFFFFFF || c == 0xFF0000; });
  EXPECT_EQ(b.x0, 80);
  EXPECT_EQ(b.y0, 44);
  EXPECT_EQ(b.x1, 720);
}

}  // namespace
