// remake-162 runs headless: black for the first second, the intro picture
// fading in (20 frames) and held with its pixels doubled at (40, 32); the
// module from the intro's end; at the song's second order the blue rise,
// then the panel, side picture 0 at x 384 and the first page dissolving in
// at text x 40; a left press ends the show through the black screen and the
// end picture (at 20 frames a second here); Escape 27, closing 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-162";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-162/";

unsigned palette_colour(const std::string& palette, unsigned char v) {
  return (unsigned)(unsigned char)palette[3 * v] << 16 | (unsigned)(unsigned char)palette[3 * v + 1] << 8 |
         (unsigned char)palette[3 * v + 2];
}

TEST(StageShowRun, IntroPanelSidePictureAndPage) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=1010", {50, 100, 1010}, 0, "remake-162");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const int oy = 32 + scene_dy(r.shots[0], 576);
  EXPECT_TRUE(rect_empty(r.shots[0], Box{0, 0, 720, 576})) << "the one-second wait";
  const std::string intro = read_text(DATA + "intro.idx"), intro_palette = read_text(DATA + "intro.pal");
  int wrong = 0;
  for (int y = 0; y < 256; y += 2)
    for (int x = 0; x < 320; x += 2) {
      unsigned want = palette_colour(intro_palette, (unsigned char)intro[(size_t)(y * 320 + x)]);
      wrong += r.shots[1].pixel(40 + 2 * x, oy + 2 * y) != want || r.shots[1].pixel(41 + 2 * x, oy + 2 * y + 1) != want;
    }
  EXPECT_EQ(wrong, 0) << "the intro picture";
  // Frame 1010: backdrop left of the panel, the panel, side picture 0.
  const Picture& p = r.shots[2];
  EXPECT_EQ(p.pixel(40 + 10, oy + 100), 0x005533u);
  EXPECT_EQ(p.pixel(40 + 200, oy + 20), 0x111133u);
  const std::string side = read_text(DATA + "side0.idx"), side_palette = read_text(DATA + "side0.pal");
  wrong = 0;
  for (int y = 0; y < 256; y += 3)
    for (int x = 0; x < 128; x += 3) {
      unsigned char v = (unsigned char)side[(size_t)(y * 128 + x)];
      if (!v) continue;
      wrong += p.pixel(40 + 384 + 2 * x, oy + 2 * y) != palette_colour(side_palette, v);
    }
  EXPECT_EQ(wrong, 0) << "side picture 0 at x 384";
  // The page: white letters inside the 256 x 340 text quad at x 80, y 64.
  EXPECT_GT(count_rgb(p, Box{40 + 80, oy + 64, 40 + 336, oy + 404}, 0xFFFFFF), 1000);
  EXPECT_EQ(count_rgb(p, Box{40 + 340, oy, 40 + 640, oy + 512}, 0xFFFFFF), 0);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_LT(r.wav.rms_at(0.5, 0.5), 10.0) << "no music before the intro has faded in";
  EXPECT_GT(r.wav.rms_at(2.0, 1.0), 100.0);
}

TEST(StageShowRun, ClickEndingAtTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Every step three times as big: the exit fade 17 frames, 1 s black, the end
  // picture in 7 frames and held 3 s, 17 frames out, then the end.
  RecordedRun r = run_recorded(PROGRAM, "fps=20;dialog=502,500;frames=300;input=5:lclick:300:300", {30, 60}, 200,
                               "remake-162-ending");
  ASSERT_EQ(r.shots.size(), 2u) << r.run.err;
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_FALSE(r.late_shot);
  const int oy = 32 + scene_dy(r.shots[0], 576);
  EXPECT_TRUE(rect_empty(r.shots[0], Box{40, oy, 680, oy + 512})) << "stage 5";
  const std::string end = read_text(DATA + "end.idx"), end_palette = read_text(DATA + "end.pal");
  int wrong = 0;
  for (int y = 0; y < 256; y += 4)
    for (int x = 0; x < 320; x += 4)
      wrong += r.shots[1].pixel(40 + 2 * x, oy + 2 * y) != palette_colour(end_palette, (unsigned char)end[(size_t)(y * 320 + x)]);
  EXPECT_EQ(wrong, 0) << "the end picture held";
}

TEST(StageShowRun, IntroFadeKeepsTimeAtOtherRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // 1.2 s in: the one-second wait is over and the intro picture is about
  // 0.2 s into its fade at every rate.
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-162", {{"60", "", 72},
                                                                       {"600", "fps=600;dialog=502,500;", 720},
                                                                       {"20", "fps=20;dialog=502,500;", 24}});
  double level[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0);
    double sum = 0;
    for (int y = 0; y < p.height; y += 3)
      for (int x = 0; x < p.width; x += 3) sum += (p.pixel(x, y) >> 8 & 255) + (p.pixel(x, y) & 255);
    level[i] = sum;
  }
  ASSERT_GT(level[0], 0);
  // The wait ends on a frame: a twentieth of a second at 20 frames a second.
  for (int i = 1; i < 3; i++) EXPECT_NEAR(level[i] / level[0], 1.0, 0.25) << i;
}

TEST(StageShowRun, FullScreenIntroAtItsOrigin) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // "FullScreen" (503) ticked: 800 x 600 with the 640 x 512 area at (80, 44).
  RecordedRun r = run_recorded(PROGRAM, "dialog=503,500;frames=100", {100}, 0, "remake-162-full");
  ASSERT_EQ(r.shots.size(), 1u) << r.run.err;
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  const std::string intro = read_text(DATA + "intro.idx"), intro_palette = read_text(DATA + "intro.pal");
  int wrong = 0;
  for (int y = 0; y < 256; y += 4)
    for (int x = 0; x < 320; x += 4)
      wrong += p.pixel(80 + 2 * x, 44 + 2 * y) != palette_colour(intro_palette, (unsigned char)intro[(size_t)(y * 320 + x)]);
  EXPECT_EQ(wrong, 0);
  EXPECT_TRUE(rect_empty(p, Box{0, 0, 800, 44}));
  EXPECT_TRUE(rect_empty(p, Box{0, 0, 80, 600}));
}

TEST(StageShowRun, EscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-162", {{"escape", "input=10:key:27:down;", 27}, {"close", "", 0}});
}

}  // namespace
