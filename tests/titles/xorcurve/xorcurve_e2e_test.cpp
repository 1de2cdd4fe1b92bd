// remake-429 runs headless: the text screen's gradient lines over the
// effect, white circles first and the filled curve after 512 frames (the
// design rate with vertical sync), the yellow-to-magenta scroller at rows
// 444..476 of the scene area (40, 24), the music, Escape, the left press and closing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

std::string program() { return std::string(TITLES_BIN) + "/remake-429"; }

int white(const Picture& p, Box b) { return count_rgb(p, b, 0xFFFFFF); }

TEST(XorFill, CirclesThenCurveTextScrollerAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string wav_file = tmp_path("remake-429.wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t429", "frames=600;wav=" + wav_file + ";", {100, 560}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 2u);
  const int dy = scene_dy(p[0], 576);
  const Box screen = shifted(Box{40, 24 + 220, 680, 24 + 440}, dy);  // below the text, above the scroller
  // Circle outlines: a few white pixels; the filled curve: many.
  int circles = white(p[0], screen), curve = white(p[1], screen);
  EXPECT_GT(circles, 100);
  EXPECT_GT(curve, 4 * circles);
  // The text screen: its first line in the gradient's first colours.
  EXPECT_GT(count_where(p[0], shifted(Box{40, 28, 680, 44}, dy),
                        [](unsigned c) { return (c & 0xFF) == 0xFF && c != 0xFFFFFF && (c >> 16) < 0x80; }), 50);
  // The scroller in its rows, letters from yellow at the top.
  EXPECT_GT(count_where(p[0], shifted(Box{48, 24 + 444, 672, 24 + 450}, dy),
                        [](unsigned c) { return (c >> 16) == 0xFF && ((c >> 8) & 255) >= 0xDD && (c & 255) <= 0x22; }), 50);
  EXPECT_EQ(count_where(p[0], shifted(Box{0, 24 + 478, 720, 576}, dy), [](unsigned c) { return (c >> 16) == 0xFF; }), 0);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(1.0, 4.0), 300.0);
}

// The effect's phases grow by the frame speed on every frame: at 600 frames a
// second and at 20 with vertical sync off ("VSync" unticked) the circles at
// 1.44 s and 1.5 s are those the 60 fps run with vertical sync draws within a
// tenth of a second of that time (the measured rates start a frame or two
// late; at 600 the phases also pass through states between two of the 60 fps
// frames, so the moment is one where they have just met again).
TEST(XorFill, CirclesStayInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::vector<int> around;
  for (int f = 81; f <= 93; f++) around.push_back(f);
  title_run::Run r;
  std::vector<Picture> at60 = run_shots(program(), "t429-rate60", "frames=93;", around, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(at60.size(), around.size());
  const std::vector<RateRun> runs = {{"600", "fps=600;dialog=502,500;", 864}, {"20", "fps=20;dialog=502,500;", 30}};
  std::vector<Picture> shots = shots_at_rates(program(), "t429-rate", runs);
  const Box screen = shifted(Box{40, 24 + 220, 680, 24 + 440}, scene_dy(at60[0], 576));
  for (size_t i = 0; i < shots.size(); i++) {
    ASSERT_GT(shots[i].width, 0);
    const int circles = white(shots[i], screen);
    ASSERT_GT(circles, 100) << runs[i].tag;
    int best = 1 << 30;
    for (const Picture& p : at60) {
      int apart = 0;
      for (int y = screen.y0; y < screen.y1; y++)
        for (int x = screen.x0; x < screen.x1; x++)
          apart += (shots[i].pixel(x, y) == 0xFFFFFF) != (p.pixel(x, y) == 0xFFFFFF);
      best = std::min(best, apart);
    }
    EXPECT_LT(best, circles / 20) << runs[i].tag << " fps: " << best << " of " << circles << " pixels apart";
  }
}

// Full screen ("FullScreen", 503, ticked): 640 x 480 with the scene area at
// (0, 0), the scroller in rows 444..476.
TEST(XorFill, FullScreenSceneAtTheOrigin) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t429-full", "dialog=503,500;frames=101;", {100}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 640);
  EXPECT_GT(count_where(p[0], Box{8, 444, 632, 450},
                        [](unsigned c) { return (c >> 16) == 0xFF && ((c >> 8) & 255) >= 0xDD && (c & 255) <= 0x22; }), 50);
  EXPECT_EQ(count_where(p[0], Box{0, 478, 640, 480}, [](unsigned c) { return (c >> 16) == 0xFF; }), 0);
  EXPECT_GT(count_where(p[0], Box{0, 4, 640, 20},
                        [](unsigned c) { return (c & 0xFF) == 0xFF && c != 0xFFFFFF && (c >> 16) < 0x80; }), 50);
}

TEST(XorFill, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "t429-end");
}

}  // namespace
