// The multi-line scrollers run headless through their picture start-up
// dialogs, two screen pixels a buffer pixel:
// - remake-188 (720 x 576, scene at (40, 32)): the picture in (17, 85, 85),
//   line n at rows 32 + 2 (10 n + r) in its ramp colour with a shadow two
//   pixels below, each line moving 2, 4 or 1 buffer pixels a frame; Escape
//   flips to the white picture alone and stops the lines; a left press or
//   closing ends it, Escape does not;
// - remake-189 (720 x 576, scene at (40, 8)): line n at rows 8 + 2 (8 n + r),
//   line 16 white, line 9 moving 10 pixels a frame;
// - remake-190 (736 x 576, scene at (0, 18)): the still title picture in
//   cycling colours, a left press ignored until a right press starts the
//   lines; the mouse's height then moves the view.
// Each plays its tune from the first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string BIN = std::string(TITLES_BIN) + "/";

// Pixels of rows [y0, y1) that differ between b at x and a at x + shift, for
// x in [x0, x1).
int shift_mismatches(const Picture& a, const Picture& b, int y0, int y1, int x0, int x1, int shift) {
  int wrong = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) wrong += b.pixel(x, y) != a.pixel(x + shift, y);
  return wrong;
}

TEST(MultiScrollRun, LinesOverThePictureEscapeFlipsAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(BIN + "remake-188", "frames=130;input=100:key:27:down,101:key:27:up", {60, 61, 120}, 0,
                               "remake-188");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const Picture &p = r.shots[0], &q = r.shots[1], &flipped = r.shots[2];
  const int dy = scene_dy(p, 576), CX = 40, CY = 32 + dy;
  // Line 0 in (204, 204, 34), line 12 in white, line 24 in (187, 68, 119);
  // line 12's shadow at 0.3 of white two pixels below its letters.
  const struct {
    int line;
    unsigned colour;
  } lines[] = {{0, 0xCCCC22}, {12, 0xFFFFFF}, {24, 0xBB4477}};
  for (auto& l : lines) {
    Box band{CX, CY + 20 * l.line, CX + 640, CY + 20 * l.line + 12};
    EXPECT_GT(count_rgb(p, band, l.colour), 40) << l.line;
  }
  int shadow = count_where(p, Box{CX, CY + 240, CX + 640, CY + 254}, [](unsigned c) {
    int v = (int)(c & 0xFF);
    return c == (unsigned)(v * 0x010101) && v >= 75 && v <= 78;
  });
  EXPECT_GT(shadow, 40);
  EXPECT_GT(count_rgb(p, Box{CX, CY, CX + 640, CY + 512}, 0x115555), 1000);
  // One frame later line 1 has moved 4 buffer pixels (8 on screen), line 2 one.
  EXPECT_EQ(shift_mismatches(p, q, CY + 20, CY + 32, CX, CX + 600, 8), 0);
  EXPECT_EQ(shift_mismatches(p, q, CY + 40, CY + 52, CX, CX + 600, 2), 0);
  EXPECT_GT(shift_mismatches(p, q, CY + 40, CY + 52, CX, CX + 600, 0), 0);
  // After the Escape press: the white picture alone.
  int white = count_rgb(flipped, Box{CX, CY, CX + 640, CY + 512}, 0xFFFFFF);
  EXPECT_GT(white, 1000);
  EXPECT_EQ(white, lit_pixels(flipped, Box{0, dy, 720, 576 + dy}));

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.2, 1.0), 100.0);
}

TEST(MultiScrollRun, TheLinesEndOnALeftPressOrClosingNotEscape) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(BIN + "remake-188", "remake-188",
                 {{"click", "input=10:lclick:300:300;", 1}, {"escape", "input=10:key:27:down;", 0}, {"close", "", 0}});
}

TEST(MultiScrollRun, RedLinesFillTheScreen) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(BIN + "remake-189", "frames=61", {60, 61}, 0, "remake-189");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture &p = r.shots[0], &q = r.shots[1];
  const int dy = scene_dy(p, 576), CX = 40, CY = 8 + dy;
  const struct {
    int line;
    unsigned colour;
  } lines[] = {{0, 0xEE0000}, {16, 0xFFFFFF}, {20, 0xFFBBBB}, {34, 0xCC0000}};
  for (auto& l : lines) {
    Box band{CX, CY + 16 * l.line, CX + 640, CY + 16 * l.line + 16};
    EXPECT_GT(count_rgb(p, band, l.colour), 40) << l.line;
  }
  // Nothing but the lines: every lit pixel is in the 640 x 560 quad.
  EXPECT_EQ(lit_pixels(p, Box{0, dy, 720, 576 + dy}), lit_pixels(p, Box{CX, CY, CX + 640, CY + 560}));
  // Line 9 makes 10 steps a frame, line 0 one.
  EXPECT_EQ(shift_mismatches(p, q, CY + 144, CY + 160, CX, CX + 600, 20), 0);
  EXPECT_EQ(shift_mismatches(p, q, CY, CY + 16, CX, CX + 600, 2), 0);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.2, 0.8), 100.0);
}

// In full screen (800 x 600) the strip is 360 texels wide, shown 720 wide at
// (40, 20): its last 40 texels carry letters too, and nothing lies outside it.
TEST(MultiScrollRun, RedLinesInFullScreenAreWider) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(BIN + "remake-189", "dialog=503,500;frames=90", {90}, 0, "remake-189-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 800);
  const int dy = scene_dy(p, 600);
  EXPECT_GT(lit_pixels(p, Box{40 + 640, 20 + dy, 40 + 720, 580 + dy}), 500);
  EXPECT_EQ(lit_pixels(p, Box{0, dy, 800, 600 + dy}), lit_pixels(p, Box{40, 20 + dy, 760, 580 + dy}));
}

TEST(MultiScrollRun, RedLinesEndOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(BIN + "remake-189", "remake-189", click_escape_close());
}

// The picture's pixels in the colour of its line, one colour a 12-row band.
unsigned band_colour(const Picture& p, int y0, int dy) {
  for (int y = y0; y < y0 + 12; y++)
    for (int x = 0; x < 736; x++)
      if (p.pixel(x, y + dy)) return p.pixel(x, y + dy);
  return 0;
}

TEST(MultiScrollRun, CyclingPictureUntilTheRightPressThenTheLines) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(BIN + "remake-190",
                               "frames=200;input=5:lclick:300:300,40:rdown:300:300,41:rup:300:300,150:move:300:292",
                               {10, 20, 140, 200}, 0, "remake-190");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;  // the early left press did not end it
  ASSERT_EQ(r.shots.size(), 4u);
  const int dy = scene_dy(r.shots[0], 576), CY = 18;
  // Before the start the picture's pixels stay where they are, in one colour
  // a line band, and the colours move on.
  const Picture &a = r.shots[0], &b = r.shots[1];
  Box area{0, dy, 736, 576 + dy};
  int lit = lit_pixels(a, area), same = 0;
  for (int y = dy; y < 576 + dy; y++)
    for (int x = 0; x < 736; x++) same += (a.pixel(x, y) != 0) == (b.pixel(x, y) != 0);
  EXPECT_GT(lit, 2000);
  EXPECT_EQ(same, 736 * 576);
  int cycling = 0;
  for (int band = 0; band < 36; band++) {
    unsigned ca = band_colour(a, CY + 12 * band, dy), cb = band_colour(b, CY + 12 * band, dy);
    if (!ca) continue;
    EXPECT_EQ(count_rgb(a, Box{0, CY + 12 * band + dy, 736, CY + 12 * band + 12 + dy}, ca),
              lit_pixels(a, Box{0, CY + 12 * band + dy, 736, CY + 12 * band + 12 + dy}))
        << band;
    cycling += ca != cb;
  }
  EXPECT_GT(cycling, 0);
  // After the right press the lines fill the view; the mouse at y 292 shows
  // texture rows 96..365, so the last line (rows 360..365) is at the bottom.
  EXPECT_GT(lit_pixels(r.shots[2], area), 4 * lit);
  EXPECT_GT(lit_pixels(r.shots[3], Box{0, 18 + 2 * (360 - 96) + dy, 736, 18 + 2 * (366 - 96) + dy}), 40);
  EXPECT_EQ(lit_pixels(r.shots[2], Box{0, 18 + 2 * 270 + dy, 736, 576 + dy}), 0);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.2, 1.0), 100.0);
}

TEST(MultiScrollRun, CyclingLinesEndOnALeftPressOnceStarted) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(BIN + "remake-190", "remake-190",
                 {{"click", "input=5:rdown:300:300,6:rup:300:300,10:lclick:300:300;", 1},
                  {"escape", "input=10:key:27:down;", 27},
                  {"close", "", 0}});
}

// The colour phase follows time: after 1.05 s the picture's top band shows
// the same cycle entry at 600 frames a second (within two steps of 17) and
// at 20 (within three: the first frames of a run have no measured time, and
// a frame there is 1.5 entries).
TEST(MultiScrollTiming, ColourCycleStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "", 63}, {"600", "fps=600;dialog=502,500;", 630}, {"20", "fps=20;dialog=502,500;", 21}};
  std::vector<Picture> shots = shots_at_rates(BIN + "remake-190", "remake-190", runs);
  unsigned colour[3];
  for (int i = 0; i < 3; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0) << runs[(size_t)i].tag;
    int dy = scene_dy(shots[(size_t)i], 576);
    colour[i] = 0;
    for (int band = 0; band < 36 && !colour[i]; band++) colour[i] = band_colour(shots[(size_t)i], 18 + 12 * band, dy);
    ASSERT_NE(colour[i], 0u) << runs[(size_t)i].tag;
  }
  for (int i = 1; i < 3; i++)
    for (int k = 0; k < 3; k++) {
      int want = (int)(colour[0] >> (8 * k) & 0xFF), got = (int)(colour[i] >> (8 * k) & 0xFF);
      EXPECT_NEAR(got, want, i == 1 ? 34 : 51) << runs[(size_t)i].tag << " channel " << k;
    }
}

}  // namespace
