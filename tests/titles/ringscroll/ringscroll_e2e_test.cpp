// remake-494 and remake-495 run headless: the raster block growing up through
// the credit lines (the bottom line lit first, then all four), its colours
// cycling, the pulse strips flashing with the tune's kick and snare, points
// of the ring scroller round the credits, the music in the WAV and the ways
// out (Escape, a left press, closing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

// Screen rows of mask row m (the credit quad starts at mask row 12 at
// 32 + 2 x 84 = 200 in the 720 x 576 window).
int mask_row_y(int m) { return 200 + 2 * (m - 12); }

struct RingRun : ::testing::TestWithParam<const char*> {};

TEST_P(RingRun, RastersPulsesRingAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-" + GetParam();
  std::vector<int> frames = {60};
  for (int f = 100; f <= 220; f += 3) frames.push_back(f);
  frames.push_back(399);
  const std::string wav_file = tmp_path(std::string("ring") + GetParam() + ".wav");
  remove_files({wav_file});
  title_run::Run r;
  std::vector<Picture> p = run_shots(program, std::string("ring") + GetParam(), "frames=400;wav=" + wav_file + ";", frames, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), frames.size());
  const int dy = scene_dy(p[0], 576);
  // Frame 60: level 70, rows 71..100 of the block: the fourth line (mask rows
  // 92..99) is lit, the third (67..74) not yet.
  Box line4{160, mask_row_y(92) + dy, 540, mask_row_y(100) + dy}, line3{160, mask_row_y(67) + dy, 540, mask_row_y(75) + dy};
  Box line1{160, mask_row_y(20) + dy, 540, mask_row_y(28) + dy};
  EXPECT_GT(lit_pixels(p[0], line4), 300);
  EXPECT_EQ(lit_pixels(p[0], line3), 0);
  EXPECT_EQ(lit_pixels(p[0], line1), 0);
  const Picture& last = p.back();
  // Frame 399: every line lit, in several colours of the rainbow.
  EXPECT_GT(lit_pixels(last, line1), 300);
  EXPECT_GT(lit_pixels(last, line3), 300);
  std::set<unsigned> colours;
  for (int y = line1.y0; y < line1.y1; y++)
    for (int x = line1.x0; x < line1.x1; x++)
      if (last.pixel(x, y)) colours.insert(last.pixel(x, y));
  EXPECT_GE(colours.size(), 6u);
  // The ring's white points above and below the credits.
  int ring = 0;
  for (int y = dy; y < 200 + dy; y++)
    for (int x = 0; x < 720; x++) ring += last.pixel(x, y) == 0xFFFFFF;
  EXPECT_GT(ring, 100);
  // The strips (32 + 2 x 186 = 404: strip 1 at 404..415, strip 2 at
  // 416..427) flash with the kick and the snare and go dark between.
  Box strip1{40, 404 + dy, 680, 416 + dy}, strip2{40, 416 + dy, 680, 428 + dy};
  int with1 = 0, with2 = 0, dark = 0;
  for (size_t i = 1; i + 1 < p.size(); i++) {
    bool a = lit_pixels(p[i], strip1) > 50, b = lit_pixels(p[i], strip2) > 50;
    with1 += a;
    with2 += b;
    dark += !a && !b;
  }
  EXPECT_GT(with1, 0);
  EXPECT_GT(with2, 0);
  EXPECT_GT(dark, 0);
  Wav wav;
  ASSERT_TRUE(wav.load(wav_file));
  EXPECT_GT(wav.rms_at(1.0, 4.0), 300.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, RingRun, ::testing::Values("494", "495"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("remake_") + i.param; });

TEST(RingEndings, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(std::string(TITLES_BIN) + "/remake-494", "ring-end");
}

}  // namespace

// The rasters grow by frame_speed: with vertical sync off, one second in (frame
// 600 at 600 frames a second, frame 20 at 20) the block has grown as far as at
// frame 60 at 60: the fourth line lit, the third not yet.
TEST(RingRates, RastersGrowInStepAt600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* items;
    int frame;
  } runs[] = {{"600", "fps=600;dialog=502,500;", 600}, {"20", "fps=20;dialog=502,500;", 20}};
  for (auto& k : runs) {
    title_run::Run r;
    std::vector<Picture> p = run_shots(std::string(TITLES_BIN) + "/remake-494", std::string("ring-rate-") + k.tag,
                                       std::string(k.items) + "frames=" + std::to_string(k.frame + 1) + ";", {k.frame}, r);
    ASSERT_EQ(r.exit_code, 0) << k.tag << r.err;
    ASSERT_EQ(p.size(), 1u) << k.tag;
    const int dy = scene_dy(p[0], 576);
    EXPECT_GT(lit_pixels(p[0], Box{160, mask_row_y(92) + dy, 540, mask_row_y(100) + dy}), 300) << k.tag;
    EXPECT_EQ(lit_pixels(p[0], Box{160, mask_row_y(67) + dy, 540, mask_row_y(75) + dy}), 0) << k.tag;
  }
}
