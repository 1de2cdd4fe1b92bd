// remake-446 runs headless: the strip bouncing on the wave behind the picture
// (shown through its black, transparent sky), the sprites moving over it, the
// music in the WAV, the ways out and the full-screen picture 750 wide at x 25.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

std::string program() { return std::string(TITLES_BIN) + "/remake-446"; }

// The scroller's letters: the strip palette's orange family.
int letters(const Picture& p, Box b) {
  return count_where(p, b, [](unsigned c) { return c == 0xEEAA22 || c == 0xFFEEAA || c == 0x995511; });
}
// The rows where letters are.
Box letter_rows(const Picture& p) {
  return where_box(p, Box{0, 0, p.width, p.height}, [](unsigned c) { return c == 0xEEAA22; });
}

TEST(SineSprites, BouncingStripSpritesAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string wav_file = tmp_path("remake-446.wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t446", "frames=200;wav=" + wav_file + ";", {40, 130, 131}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 3u);
  const int dy = scene_dy(p[0], 512);
  // Frame 40: offset 2 x (d[(712 - 80) / 2] + 120) = 2 x (d[316] + 120).
  // d[316] = round(100 sin(2 pi 316 / 356)) = -64: letters in rows 112 .. 144.
  Box a = letter_rows(p[0]);
  EXPECT_GE(a.y0, 112 + dy - 2);
  EXPECT_LE(a.y1, 144 + dy + 2);
  EXPECT_GT(letters(p[0], Box{0, 0, 640, 512}), 200);
  // Frame 130: phase 712 - 260 = 452, d[226] = -77: rows 86 .. 118.
  Box b = letter_rows(p[1]);
  EXPECT_GE(b.y0, 86 + dy - 2);
  EXPECT_LE(b.y1, 118 + dy + 2);
  // The sprites move every frame.
  EXPECT_GT(differing_pixels(p[1], p[2], Box{0, 150 + dy, 638, 510}), 50);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(0.5, 2.5), 300.0);
}

// The strip's step and bounce: at 20 frames a second (slow frames) a step a
// frame as at 60, so on frame 130 the letters stand in the rows of the 60 fps
// run's frame 130; at 600 with vertical sync off the bounce moves once a
// 60 Hz tick (every 10 to 12 frames), so at frame 1300 it has made 108 to
// 130 of the 60 fps run's moves: the strip at 2 x (d[248] + 120) = 52 to
// 2 x (d[226] + 120) = 86, its letters up to 34 rows above those of frame 130.
TEST(SineSprites, BounceAtTwentyAndSixHundredFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {
      {"60", "", 130}, {"20", "fps=20;dialog=503,500;", 130}, {"600", "fps=600;dialog=503,500;", 1300}};
  std::vector<Picture> p = shots_at_rates(program(), "t446-rate", runs);
  for (const Picture& q : p) ASSERT_GT(q.width, 0);
  const Box at60 = letter_rows(p[0]), at20 = letter_rows(p[1]), at600 = letter_rows(p[2]);
  ASSERT_GT(at60.y1, at60.y0);
  EXPECT_EQ(at20.y0, at60.y0);
  EXPECT_EQ(at20.y1, at60.y1);
  EXPECT_LE(at600.y0, at60.y0);
  EXPECT_GE(at600.y0, at60.y0 - 34);
  EXPECT_GT(letters(p[2], Box{0, 0, 640, 512}), 200);
}

TEST(SineSprites, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "t446-end");
}

TEST(SineSprites, FullScreenPictureAtTwentyFive) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t446-full", "dialog=505,500;frames=40;", {30}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  EXPECT_TRUE(rect_empty(p[0], Box{0, 0, 25, 600}));
  EXPECT_TRUE(rect_empty(p[0], Box{775, 0, 800, 600}));
  EXPECT_GT(lit_pixels(p[0], Box{25, 480, 775, 600}), 40000) << "the picture's ground, 600 high";
}

}  // namespace
