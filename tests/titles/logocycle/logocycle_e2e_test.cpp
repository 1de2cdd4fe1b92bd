// remake-160 runs headless through its start-up dialog in the 720 x 576
// window: the purple band between its two lines, the first logo fading in
// by 0.01 a frame over the first 100 frames with nothing else moving (the
// strip drawn but empty, no bobs, no text), then the module, the gradient
// scroller, the bobs over the band and the typed page in (187, 34, 68); a
// left press, Escape and closing end it. The logo's fade follows the speed
// factor at 600 and 20 frames a second.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;
const unsigned BAND = 0x440022, LINE = 0x660033, TYPER = 0xBB2244;

std::string program() { return std::string(TITLES_BIN) + "/remake-160"; }

bool blue_bob(unsigned c) { return (c >> 16) <= 34 && ((c >> 8) & 0xFF) == 0 && (c & 0xFF) >= 68; }

// The brightest pixel of the logo's rows (its alpha over the black ground).
int logo_brightness(const Picture& p) {
  const int dy = scene_dy(p, 576);
  int best = 0;
  for (int y = CY + 360; y < CY + 480; y += 2)
    for (int x = CX; x < CX + 640; x += 2) {
      const unsigned c = p.pixel(x, y + dy);
      const int v = (int)((c >> 16) + ((c >> 8) & 0xFF) + (c & 0xFF));
      if (v > best) best = v;
    }
  return best;
}

TEST(LogoCycleRun, FirstLogoThenMusicBobsScrollerAndTyper) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=400", {50, 99, 400}, 0, "remake-160");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);
  const Box band = shifted(Box{0, CY + 48, 718, CY + 343}, dy);
  EXPECT_EQ(p[0].pixel(5, CY + 200 + dy), BAND);
  EXPECT_EQ(p[0].pixel(700, CY + 46 + dy), LINE);
  // Frames 50 and 99: the logo half and nearly whole; nothing in the band or the strip.
  EXPECT_LT(logo_brightness(p[0]), logo_brightness(p[1]));
  EXPECT_NEAR(logo_brightness(p[0]) * 2, logo_brightness(p[1]), logo_brightness(p[1]) / 8);
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(count_where(p[i], band, [](unsigned c) { return c != BAND && c != LINE; }), 0) << i;
    EXPECT_EQ(lit_pixels(p[i], shifted(Box{CX, CY, CX + 640, CY + 32}, dy)), 0) << i;
  }
  // Frame 400: the scroller in the strip, bobs and the typed page in the band.
  EXPECT_GT(lit_pixels(p[2], shifted(Box{CX, CY, CX + 640, CY + 32}, dy)), 500);
  EXPECT_GT(count_where(p[2], band, blue_bob), 500);
  EXPECT_GT(count_rgb(p[2], shifted(Box{CX + 40, CY + 70, CX + 600, CY + 86}, dy), TYPER), 200);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_LT(r.wav.rms_at(0.5, 1.4), 50.0) << "no music before the first logo is in";
  EXPECT_GT(r.wav.rms_at(2.5, 5.0), 200.0) << "the module from then on";
  expect_escape_click_close_endings(program(), "remake-160");
}

// At frame 50 of 60 the logo is at alpha 0.5; at 600 (vsync off) frame 500
// (0.001 a frame after a first frame without time) and at 20 frame 18 (0.03
// a frame) it is as far.
TEST(LogoCycleRun, TheFadeAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"60", "", 50}, {"600", "fps=600;dialog=502,500;", 501}, {"20", "fps=20;dialog=502,500;", 18}};
  int brightness[3];
  for (int i = 0; i < 3; i++) {
    const std::string f = std::to_string(runs[i].frame);
    RecordedRun r = run_recorded(program(), std::string(runs[i].automation) + "frames=" + f, {runs[i].frame}, 0,
                                 std::string("remake-160-fps") + runs[i].tag);
    ASSERT_EQ(r.run.exit_code, 0) << runs[i].tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u);
    brightness[i] = logo_brightness(r.shots[0]);
  }
  EXPECT_NEAR(brightness[1], brightness[0], brightness[0] / 20);
  EXPECT_NEAR(brightness[2], brightness[0], brightness[0] / 20);
}

// Full screen: nothing for 1.1 s, then the scene from row 0 with the logo
// without its offset, from row 344.
TEST(LogoCycleRun, FullScreenWaitsThenStartsAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=200", {60, 200}, 0, "remake-160-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  ASSERT_EQ(r.shots[0].width, 640);
  EXPECT_EQ(lit_pixels(r.shots[0], Box{0, 0, 640, 480}), 0) << "nothing drawn within 1.1 s";
  EXPECT_EQ(r.shots[1].pixel(5, 200), BAND);
  EXPECT_EQ(r.shots[1].pixel(300, 46), LINE);
  Box logo = where_box(r.shots[1], Box{0, 347, 640, 480}, [](unsigned c) { return c != 0; });
  EXPECT_GE(logo.y0, 344);
}

}  // namespace
