// remake-161 runs headless: the logo fades in over 50 frames, the cube slides
// in at half a pixel a frame (twice that on screen) and, once it has arrived,
// the panel is typed; a left press fades logo and panel out, the cube leaves
// and the music fades before the program ends (exit code 0, the release's
// wParam); the slide keeps time at 600 and 20 frames a second; Escape 27.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-161";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-161/";
const unsigned LINE = 0x447766, TEXT = 0x77AA99;

TEST(CubeTyperRun, FadeSlideTypingAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=760", {1, 25, 60, 760}, 0, "remake-161");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 4u);
  const int oy = 32 + scene_dy(r.shots[0], 576);
  const Box logo{40, oy + 342, 680, oy + 476};
  // Nearly black on the first frame (alpha 0.02), half strength at frame 25,
  // full from frame 50: the logo's brightest green scales with the panel's alpha.
  auto brightest = [](const Picture& p, Box b) {
    unsigned most = 0;
    for (int y = b.y0; y < b.y1; y++)
      for (int x = b.x0; x < b.x1; x++) most = std::max(most, p.pixel(x, y) >> 8 & 255);
    return most;
  };
  unsigned first = brightest(r.shots[0], logo), half = brightest(r.shots[1], logo), full = brightest(r.shots[2], logo);
  EXPECT_LE(first, 6u);
  EXPECT_NEAR((double)half / full, 0.5, 0.05);
  EXPECT_GT(full, 100u);
  // Frame 760: the cube has arrived (x about 67 + 160 texels) and 23 ticks typed.
  Box cube = where_box(r.shots[3], Box{40, oy, 680, oy + 340}, [](unsigned c) { return c == LINE; });
  EXPECT_GT(cube.x0, 40 + 2 * (67 + 160 - 110));
  EXPECT_LT(cube.x1, 40 + 2 * (67 + 160 + 110));
  const std::string font = read_text(DATA + "font.bin"), pages = read_text(DATA + "pages.txt");
  int wrong = 0;
  for (int c = 0; c < 18; c++)
    for (int j = 0; j < 8; j++)
      for (int i = 0; i < 8; i++) {
        bool set = font[(size_t)(j * 752 + 8 * (pages[(size_t)c] - 32) + i)] != 0;
        // Panel texel (8c + i, j) of columns 328.. is shown from x 40 + 16 at 304/152 a texel.
        int x = 40 + (int)((8 + 8 * c + i + 0.5) * 304.0 / 152.0), y = oy + 60 + 2 * j + 1;
        wrong += (r.shots[3].pixel(x, y) == TEXT) != set;
      }
  EXPECT_EQ(wrong, 0) << "the first line typed";
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.1, 1.0), 100.0);
}

TEST(CubeTyperRun, ClickEndingAtTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // At 20 frames a second without vertical sync every step is three times as
  // big: arrival after 245 frames; the click then fades the panel (17 frames),
  // the cube leaves (212) and the volume falls (22).
  RecordedRun r = run_recorded(PROGRAM, "fps=20;dialog=502,500;frames=700;input=10:lclick:300:300,260:lclick:300:300",
                               {250, 480}, 600, "remake-161-ending");
  ASSERT_EQ(r.shots.size(), 2u) << r.run.err;
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_FALSE(r.late_shot);
  const int oy = 32 + scene_dy(r.shots[0], 576);
  EXPECT_GT(count_rgb(r.shots[0], Box{40, oy + 342, 680, oy + 476}, 0x000000), 0);
  EXPECT_FALSE(rect_empty(r.shots[0], Box{40, oy + 342, 680, oy + 476})) << "the early click did nothing";
  EXPECT_TRUE(rect_empty(r.shots[1], Box{40, oy + 342, 680, oy + 476})) << "the logo has faded out";
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(20.0, 1.0), 100.0);
  EXPECT_LT(r.wav.rms_at(r.wav.frames() / 44100.0 - 0.1, 0.1), r.wav.rms_at(20.0, 1.0) / 4) << "faded at the end";
}

TEST(CubeTyperRun, SlideKeepsTimeAtOtherRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Six seconds in: the slide has moved 180 texels from -300 at every rate.
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-161", {{"60", "", 360},
                                                                       {"600", "fps=600;dialog=502,500;", 3600},
                                                                       {"20", "fps=20;dialog=502,500;", 120}});
  ASSERT_EQ(shots.size(), 3u);
  Box b[3];
  for (int i = 0; i < 3; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0);
    const int oy = 32 + scene_dy(shots[(size_t)i], 576);
    b[i] = where_box(shots[(size_t)i], Box{40, oy, 680, oy + 340}, [](unsigned c) { return c == LINE; });
    ASSERT_GT(b[i].x1, b[i].x0) << i;
  }
  // The tumble differs a little (an angle past 360 restarts at 0, losing what
  // its last step went past), so the cube's middle is compared.
  for (int i = 1; i < 3; i++) EXPECT_NEAR(b[i].x0 + b[i].x1, b[0].x0 + b[0].x1, 16) << i;
}

TEST(CubeTyperRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-161", {{"escape", "input=10:key:27:down;", 27}, {"close", "", 0}});
}

}  // namespace
