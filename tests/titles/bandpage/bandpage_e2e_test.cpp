// remake-442 runs headless: the bands from row 128 to 504 in their table's
// colours, the logo above them, the header, body and footer texts (texel rows
// 68, 88 and 238 at twice their size) in their bands, nothing moving, the
// music in the WAV, the ways out and the full-screen bands.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const unsigned TEXT = 0xAABBAA, SHADOW = 0x001100, PLAIN = 0x223322;

TEST(BandedScreen, BandsLogoTextsAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-442";
  const std::string wav_file = tmp_path("remake-442.wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program, "t442", "frames=300;wav=" + wav_file + ";", {1, 290}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 2u);
  const Picture& s = p[0];
  const int dy = scene_dy(s, 512);
  // The bands at the right edge (no text there): entries 0..3 two rows each
  // from 128, the plain band, entries 4..13, the wide plain band, entries
  // 4..13, the plain band, entries 4..7 to row 504.
  const unsigned entry[14] = {0x223322, 0x334433, 0x445544, 0x556655, 0x556655, 0x445544, 0x334433,
                              0x223322, 0,        0,        0x223322, 0x334433, 0x445544, 0x556655};
  const int x = s.width - 4;  // the client area of the 640 x 512 window
  for (int i = 0; i < 4; i++) EXPECT_EQ(s.pixel(x, 128 + 2 * i + dy), entry[i]) << i;
  EXPECT_EQ(s.pixel(x, 140 + dy), PLAIN);
  for (int i = 4; i < 14; i++) {
    EXPECT_EQ(s.pixel(x, 156 + 2 * (i - 4) + 1 + dy), entry[i]) << i;
    EXPECT_EQ(s.pixel(x, 456 + 2 * (i - 4) + dy), entry[i]) << i;
  }
  EXPECT_EQ(s.pixel(x, 300 + dy), PLAIN);
  EXPECT_EQ(s.pixel(x, 480 + dy), PLAIN);
  for (int i = 4; i < 8; i++) EXPECT_EQ(s.pixel(x, 496 + 2 * (i - 4) + dy), entry[i]) << i;
  EXPECT_EQ(s.pixel(x, 505 + dy), 0u);
  EXPECT_EQ(s.pixel(x, 127 + dy), 0u);
  // The logo above the bands; the texts in the first wide band (136..155),
  // the middle band (from 176) and the last wide band (476..495).
  EXPECT_GT(lit_pixels(s, shifted(Box{0, 0, 638, 122}, dy)), 2000);
  EXPECT_GT(count_rgb(s, shifted(Box{0, 136, 640, 152}, dy), TEXT), 400);
  EXPECT_GT(count_rgb(s, shifted(Box{0, 140, 640, 156}, dy), SHADOW), 100);
  EXPECT_GT(count_rgb(s, shifted(Box{0, 176, 640, 416}, dy), TEXT), 3000);
  EXPECT_GT(count_rgb(s, shifted(Box{0, 476, 640, 492}, dy), TEXT), 400);
  EXPECT_EQ(count_rgb(s, shifted(Box{0, 156, 640, 176}, dy), TEXT), 0);
  EXPECT_EQ(count_rgb(s, shifted(Box{0, 456, 640, 476}, dy), TEXT), 0);
  // Nothing moves.
  EXPECT_EQ(differing_pixels(p[0], p[1], Box{0, 0, 640, 512}), 0);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(0.5, 4.0), 300.0);
}

// Nothing on the screen depends on the frame: at 600 and at 20 frames a
// second with vertical sync off it is the 60 fps run's screen.
TEST(BandedScreen, SameScreenAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {
      {"60", "", 30}, {"600", "fps=600;dialog=503,500;", 300}, {"20", "fps=20;dialog=503,500;", 10}};
  std::vector<Picture> p = shots_at_rates(std::string(TITLES_BIN) + "/remake-442", "t442-rate", runs);
  for (const Picture& q : p) ASSERT_GT(q.width, 0);
  ASSERT_GT(lit_pixels(p[0], Box{0, 0, 640, 512}), 10000);
  EXPECT_EQ(differing_pixels(p[0], p[1], Box{0, 0, 640, 512}), 0);
  EXPECT_EQ(differing_pixels(p[0], p[2], Box{0, 0, 640, 512}), 0);
}

TEST(BandedScreen, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/remake-442", "t442-end");
}

// Full screen (800 x 600): bands from 150 (2-row entries, wide bands 25 and
// 334) across the whole width; the text quad 750 wide at x 25.
TEST(BandedScreen, FullScreenBands) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(std::string(TITLES_BIN) + "/remake-442", "t442-full", "dialog=505,500;frames=5;", {3}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  EXPECT_EQ(p[0].pixel(799, 149), 0u);
  EXPECT_EQ(p[0].pixel(799, 150), 0x223322u);
  EXPECT_EQ(p[0].pixel(799, 152), 0x334433u);
  EXPECT_EQ(p[0].pixel(2, 170), PLAIN);
  // 150 + 8 + 25 + 20 + 334 + 20 + 25 + 8 = 590.
  EXPECT_EQ(p[0].pixel(799, 586), 0x334433u);
  EXPECT_EQ(p[0].pixel(799, 588), 0x223322u);
  EXPECT_EQ(p[0].pixel(799, 590), 0u);
  EXPECT_EQ(count_rgb(p[0], Box{0, 0, 25, 600}, TEXT), 0);
  EXPECT_GT(count_rgb(p[0], Box{25, 150, 775, 600}, TEXT), 3000);
}

}  // namespace
