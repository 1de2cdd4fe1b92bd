// remake-185 runs headless through its start-up dialog in the 720 x 576
// window: the logo whole from the first frame in (136, 34, 51) on the dark
// purple ground, the first page fading in by 0.02 a frame, held while Space
// is down and followed by the next page when it is let go; the tune from the
// start; a left press during a hold fades text and logo out and ends the
// program after the fade; Escape ends it at once; at 600 frames a second the
// fade keeps to the same time, at 20 it steps by the fixed amount a frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const unsigned GROUND = 0x440022, LOGO = 0x882233, TEXT = 0xFFDDEE;

std::string program() { return std::string(TITLES_BIN) + "/remake-185"; }

// Text line i of the page covers screen rows cy + 18i .. cy + 18i + 16.
Box line_box(int i, int dy) { return shifted(Box{CX, CY + 18 * i, CX + 640, CY + 18 * i + 16}, dy); }

// The text colour at alpha a over the ground: one channel.
int blend(int text, int ground, float a) { return (int)(a * text + (1 - a) * ground); }

// The brightest red of a line's pixels (the text at its current alpha).
int text_red(const Picture& p, Box b) {
  int best = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) {
      int r = (int)(p.pixel(x, y) >> 16);
      if (r > best) best = r;
    }
  return best;
}

TEST(FadePagesRun, LogoPageFadeSpaceHoldAndTheNextPage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=600;input=60:key:0x20:down,500:key:0x20:up", {2, 26, 100, 460, 580},
                               0, "remake-185");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 5u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);
  // Frame 2: the logo whole in its rows, the ground around it, no text yet.
  const Box logo = shifted(Box{CX, CY + 140, CX + 640, CY + 308}, dy);
  EXPECT_GT(count_rgb(p[0], logo, LOGO), 3000);
  EXPECT_EQ(count_rgb(p[0], shifted(Box{0, CY, 720, CY + 138}, dy), LOGO), 0);
  EXPECT_EQ(count_rgb(p[0], shifted(Box{0, CY + 310, 720, CY + 512}, dy), LOGO), 0);
  EXPECT_EQ(p[0].pixel(5, CY + 5 + dy), GROUND);
  EXPECT_LE(text_red(p[0], line_box(0, dy)), blend(255, 68, 0.021f) + 1);
  // Frame 26: text alpha 0.02 x 25 = 0.5.
  EXPECT_NEAR(text_red(p[1], line_box(0, dy)), blend(255, 68, 0.5f), 3);
  // Frame 100: the first line ("REMAKE 185", 10 characters) whole and
  // centred: columns 280 .. 359 of the page.
  Box first = where_box(p[2], line_box(0, dy), [](unsigned c) { return c == TEXT; });
  EXPECT_GE(first.x0, CX + 280);
  EXPECT_LE(first.x1, CX + 360);
  EXPECT_GT(first.x1 - first.x0, 60);
  // Frame 460, Space held since frame 60: the first page is still whole, far
  // beyond its 364 frames of hold.
  EXPECT_EQ(count_rgb(p[3], line_box(0, dy), TEXT), count_rgb(p[2], line_box(0, dy), TEXT));
  // Frame 580: Space let go at 500, 51 frames of fade out, the next page fading in.
  Box next = where_box(p[4], line_box(0, dy), [](unsigned c) { return (c >> 16) > 100; });
  EXPECT_FALSE(next.empty());
  EXPECT_GE(next.x0, CX + 284) << "THE CHEAT: (80 - 9) x 4";
  EXPECT_GT(count_rgb(p[4], logo, LOGO), 3000);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.5, 2.0), 200.0) << "the tune from the start";
}

TEST(FadePagesRun, ALeftPressFadesTextAndLogoOutAndEnds) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=400;input=120:lclick:300:300", {146}, 300, "remake-185-click");
  EXPECT_EQ(r.run.exit_code, 0) << "the last message, the button's release" << r.run.err;
  EXPECT_FALSE(r.late_shot) << "the loop ends after the exit fade";
  ASSERT_EQ(r.shots.size(), 1u);
  const int dy = scene_dy(r.shots[0], 576);
  const Box logo = shifted(Box{CX, CY + 140, CX + 640, CY + 308}, dy);
  EXPECT_EQ(count_rgb(r.shots[0], logo, LOGO), 0) << "the logo fades with the text";
  EXPECT_GT(count_where(r.shots[0], logo, [](unsigned c) { return (c >> 16) > 0x50 && (c >> 16) < 0x80; }), 2000);
  // Escape at once, and closing.
  EndingRun e = run_ending(program(), "remake-185-escape", 30, "input=10:key:27:down;", 20);
  EXPECT_EQ(e.exit_code, 27) << e.err;
  EXPECT_FALSE(e.late_shot);
  EndingRun c = run_ending(program(), "remake-185-close", 30, "", 20);
  EXPECT_EQ(c.exit_code, 0) << c.err;
  EXPECT_TRUE(c.late_shot);
}

// Text alpha 0.5 after 25/60 s: at 600 frames a second (vsync off) the step
// is 2 x 0.1 a frame, so frame 260 shows it; at 20 the fast flag is clear and
// the step is the fixed 2.0 a frame, so frame 26 does.
TEST(FadePagesRun, TheFadeAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const struct {
    const char* tag;
    const char* automation;
    int frame;
  } runs[] = {{"600", "fps=600;dialog=502,500;", 251}, {"20", "fps=20;dialog=502,500;", 26}};
  for (const auto& rr : runs) {
    const std::string f = std::to_string(rr.frame);
    RecordedRun r = run_recorded(program(), std::string(rr.automation) + "frames=" + f, {rr.frame}, 0,
                                 std::string("remake-185-fps") + rr.tag);
    ASSERT_EQ(r.run.exit_code, 0) << rr.tag << r.run.err;
    ASSERT_EQ(r.shots.size(), 1u) << rr.tag;
    EXPECT_NEAR(text_red(r.shots[0], line_box(0, scene_dy(r.shots[0], 576))), blend(255, 68, 0.5f), 4) << rr.tag;
  }
}

// Full screen: 640 x 480 with the scene from row 0, the logo at rows 140 ..
// 308; the page quad reaches row 512, below the screen.
TEST(FadePagesRun, FullScreenFromTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=60", {60}, 0, "remake-185-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 1u);
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  Box logo = where_box(p, Box{0, 0, 640, 480}, [](unsigned c) { return c == LOGO; });
  EXPECT_GE(logo.y0, 140);
  EXPECT_LE(logo.y1, 308);
  EXPECT_GT(count_rgb(p, Box{280, 0, 360, 16}, TEXT), 50) << "the first line from row 0";
}

}  // namespace
