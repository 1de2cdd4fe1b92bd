// remake-446 runs headless: the strip bouncing on the wave behind the picture
// (shown through its black, transparent sky), the sprites moving over it, the
// music in the WAV, the ways out and the full-screen picture 750 wide at x 25.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
  int changed = 0;
  for (int y = 150 + dy; y < 510; y++)
    for (int x = 0; x < 638; x++) changed += p[1].pixel(x, y) != p[2].pixel(x, y);
  EXPECT_GT(changed, 50);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(0.5, 2.5), 300.0);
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
