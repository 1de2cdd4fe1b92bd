// remake-443 runs headless: the header at once and the middle picture fading
// in (5 a frame to 255 by frame 52), the page typed a character every second
// frame from frame 54 behind the picture's open sky, the music until the
// click, the outro picture on black after it and the program's end once the
// outro has faded away (51 frames in, 4 s, 51 frames out); Escape and closing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

std::string program() { return std::string(TITLES_BIN) + "/remake-443"; }

// Brightness of the middle picture's rows (texel rows 88..255 at (40, 32)).
double middle_light(const Picture& p, int dy) {
  double sum = 0;
  for (int y = 212 + dy; y < 540 + dy; y++)
    for (int x = 40; x < 680; x++) {
      unsigned c = p.pixel(x, y);
      sum += (c >> 16) + ((c >> 8) & 255) + (c & 255);
    }
  return sum;
}

// The middle picture's fade steps by the frame speed: at 0.5 s it is as far
// at 600 frames a second with vertical sync off as at 60 (level 150 of 255);
// at 20 (slow frames, a step of 1 each, the first frame measured as fast with
// no time passed) frame 31 is the 60 fps run's frame 30.
TEST(ThreePictures, FadePaceAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {
      {"60", "", 30}, {"600", "fps=600;dialog=503,500;", 300}, {"20", "fps=20;dialog=503,500;", 31}};
  std::vector<Picture> p = shots_at_rates(program(), "t443-rate", runs);
  for (const Picture& q : p) ASSERT_GT(q.width, 0);
  const int dy = scene_dy(p[0], 576);
  const double at60 = middle_light(p[0], dy), at600 = middle_light(p[1], dy);
  EXPECT_GT(at60, 1e6);
  EXPECT_NEAR(at600 / at60, 1.0, 0.05);
  EXPECT_EQ(differing_pixels(p[0], p[2], Box{0, 0, 720, 576}), 0);
}

TEST(ThreePictures, FadeTypeOutroAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string wav_file = tmp_path("remake-443.wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p =
      run_shots(program(), "t443", "frames=700;input=320:lclick:300:300;wav=" + wav_file + ";", {10, 300, 340, 650}, r);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 3u) << "the program ends before frame 650";
  const int dy = scene_dy(p[0], 576);
  // The scene area at (40, 32): the header (rows 32..176) lit from the first
  // frame; the background (0, 0, 0.133) elsewhere.
  EXPECT_GT(lit_pixels(p[0], Box{40, 60 + dy, 680, 150 + dy}), 3000);
  unsigned back = p[0].pixel(10, 300 + dy);
  EXPECT_EQ(back >> 8, 0u);
  EXPECT_GE((int)(back & 255), 33);
  // Frame 300: 124 calls, five lines and most of the sixth (11 texel rows a
  // line at twice their size from 208), 20 columns from x 40.
  EXPECT_GT(count_rgb(p[1], Box{40, 208 + dy, 360, 224 + dy}, 0xFFFFFF), 100);
  EXPECT_GT(count_rgb(p[1], Box{40, 318 + dy, 360, 334 + dy}, 0xFFFFFF), 50);
  EXPECT_EQ(count_rgb(p[1], Box{40, 340 + dy, 720, 576}, 0xFFFFFF), 0);
  EXPECT_EQ(count_rgb(p[1], Box{360, 0, 720, 576}, 0xFFFFFF), 0);
  // Frame 340, in the outro: no text, a black background outside the scene area.
  EXPECT_EQ(count_rgb(p[2], Box{0, 0, 720, 576}, 0xFFFFFF), 0);
  EXPECT_EQ(p[2].pixel(10, 300 + dy), 0u);
  EXPECT_GT(lit_pixels(p[2], Box{40, 32 + dy, 680, 544 + dy}), 100000);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(1.0, 3.0), 300.0);
  EXPECT_LT(wav.rms_at(6.0, 3.0), 1.0) << "the click stops the music";
}

// Full screen (800 x 600): the scene area at (80, 44), the header picture in
// its first 144 rows on the blue background.
TEST(ThreePictures, FullScreenAtEightyFortyFour) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(), "t443-full", "dialog=505,500;frames=101;", {100}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  EXPECT_GT(lit_pixels(p[0], Box{80, 70, 720, 170}), 3000);
  for (unsigned c : {p[0].pixel(40, 300), p[0].pixel(760, 100), p[0].pixel(400, 20)}) EXPECT_EQ(c >> 8, 0u);
  EXPECT_GE((int)(p[0].pixel(40, 300) & 255), 33);
}

TEST(ThreePictures, EarlyClickEscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_timed_endings(program(), {
      // During the middle picture's fade the outro starts at once: ended by frame 30 + 51 + 241 + 51.
      {"t443-early", 420, "input=30:lclick:300:300;", 400, 0, false},
      {"t443-escape", 30, "input=10:key:27:down;", 20, 27, false},
      {"t443-close", 30, "", 20, 0, true},
  });
}

}  // namespace
