// remake-435 runs headless: the first page printed whole over the picture on
// the first frame, nothing changing until the 20-second mark, the second page
// after it, the music in the WAV, the ways out and the full-screen placement.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const unsigned INK = 0xEE9922;  // the page colour (238, 153, 34)

// The block of 33 x 25 cells (264 x 225 texels) at twice its height.
int ink(const Picture& p, Box b) { return count_rgb(p, b, INK); }

TEST(PicturePages, PagePrintedWholeHeldTwentySecondsThenTheNext) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-435";
  const std::string wav_file = tmp_path("remake-435.wav");
  remove_files({wav_file});
  title_run::Run r;
  // The page timer starts on frame 1 (virtual time 0) and is tested before
  // each frame: frame k sees (k - 1) / 60 s, so frame 1202 prints page two.
  std::vector<Picture> p = run_shots(program, "t435", "frames=1210;wav=" + wav_file + ";", {1, 600, 1201, 1202}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 4u);
  const int dy = scene_dy(p[0], 512);
  const Box block = shifted(Box{0, 0, 264, 450}, dy);
  EXPECT_GT(ink(p[0], block), 4000) << "the whole first page on the first frame";
  EXPECT_GT(ink(p[0], shifted(Box{0, 432, 264, 450}, dy)), 50) << "down to its last line";
  EXPECT_EQ(ink(p[0], shifted(Box{264, 0, 640, 512}, dy)), 0);
  EXPECT_EQ(ink(p[0], shifted(Box{0, 450, 640, 512}, dy)), 0);
  // Cells are opaque black where no ink is; the ninth row of a line (texel
  // row 8, screen rows 16..17) keeps the picture.
  EXPECT_GT(count_rgb(p[0], shifted(Box{0, 0, 264, 16}, dy), 0), 1000);
  EXPECT_EQ(count_rgb(p[0], shifted(Box{0, 16, 264, 18}, dy), INK), 0);
  EXPECT_GT(lit_pixels(p[0], shifted(Box{0, 16, 264, 18}, dy)), 100);
  // The picture fills the rest of the screen.
  EXPECT_GT(lit_pixels(p[0], shifted(Box{264, 0, 640, 512}, dy)), 180000);
  // Nothing moves until the mark; then page two stands in the same block.
  EXPECT_EQ(differing_pixels(p[0], p[1], Box{0, dy, 640, 512 + dy}), 0);
  EXPECT_EQ(differing_pixels(p[0], p[2], Box{0, dy, 640, 512 + dy}), 0);
  EXPECT_GT(differing_pixels(p[2], p[3], block), 1000);
  EXPECT_EQ(differing_pixels(p[2], p[3], shifted(Box{264, 0, 640, 512}, dy)), 0);
  EXPECT_GT(ink(p[3], block), 3000);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(1.0, 4.0), 300.0);
  EXPECT_GT(wav.rms_at(18.0, 19.0), 300.0);
}

// The page time is the clock's, whatever the frame rate: at 20 frames a
// second page two comes on frame 402 (20 s after frame 1), at 600 with
// vertical sync off the first page still stands at 10 s (frame 6001).
TEST(PicturePages, PageTimeFollowsTheClockAtOtherRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-435";
  title_run::Run slow, fast;
  std::vector<Picture> s = run_shots(program, "t435-20", "fps=20;dialog=503,500;frames=405;", {1, 401, 402}, slow);
  ASSERT_EQ(slow.exit_code, 0) << slow.err;
  ASSERT_EQ(s.size(), 3u);
  const int dy = scene_dy(s[0], 512);
  const Box block = shifted(Box{0, 0, 264, 450}, dy);
  EXPECT_EQ(differing_pixels(s[0], s[1], block), 0);
  EXPECT_GT(differing_pixels(s[1], s[2], block), 1000);
  std::vector<Picture> f = run_shots(program, "t435-600", "fps=600;dialog=503,500;frames=6002;", {1, 6001}, fast);
  ASSERT_EQ(fast.exit_code, 0) << fast.err;
  ASSERT_EQ(f.size(), 2u);
  EXPECT_EQ(differing_pixels(f[0], f[1], block), 0);
  EXPECT_GT(ink(f[1], block), 4000);
}

TEST(PicturePages, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/remake-435", "t435-end");
}

// Full screen (800 x 600): the 640-wide quad at x 80, the full height.
TEST(PicturePages, FullScreenQuadIsCentred) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(std::string(TITLES_BIN) + "/remake-435", "t435-full", "dialog=505,500;frames=5;", {3}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  EXPECT_TRUE(rect_empty(p[0], Box{0, 0, 80, 600}));
  EXPECT_TRUE(rect_empty(p[0], Box{720, 0, 800, 600}));
  EXPECT_GT(ink(p[0], Box{80, 0, 344, 527}), 4000);
  EXPECT_EQ(ink(p[0], Box{344, 0, 720, 600}), 0);
}

}  // namespace
