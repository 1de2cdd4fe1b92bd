// remake-254 runs headless through its start-up dialog in the 720 x 576
// window (scene at (40, 32)): the logo rising doubled onto the floor line at
// row 500 with only its copper bar below it and nothing above it until the
// phase starts 8 s in; then the
// 320 x 200 picture doubled from the scene's corner, the scroller's glyphs
// over the logo and the stars; the copper through the logo's cut-out rows;
// the tune from the start. At 600 frames a second the rise keeps in step,
// at 20 the phase starts at 8 s all the same; in full screen the logo rests
// on the bottom row; a left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"
#include "title_endings.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-254";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-254/";
const int CX = 40, CY = 32;
const unsigned STAR = 0x997788;

unsigned rgb(const std::string& palette, int i) {
  return (unsigned)(unsigned char)palette[3 * i] << 16 | (unsigned)(unsigned char)palette[3 * i + 1] << 8 |
         (unsigned char)palette[3 * i + 2];
}

// Picture pixels (index not 0) that differ from the doubled picture.
int picture_wrong(const Picture& p, int cx, int cy, int rows = 200) {
  const std::string picture = read_text(DATA + "picture.idx"), palette = read_text(DATA + "picture.pal");
  int wrong = 0;
  for (int y = 0; y < rows; y += 3)
    for (int x = 0; x < 320; x += 3) {
      const int v = (unsigned char)picture[(size_t)(y * 320 + x)];
      if (v) wrong += p.pixel(cx + 2 * x, cy + 2 * y) != rgb(palette, v);
    }
  return wrong;
}

int font_coloured(const Picture& p, Box b) {
  const std::string palette = read_text(DATA + "font.pal");
  return count_where(p, b, [&](unsigned c) { return c == rgb(palette, 1) || c == rgb(palette, 2) || c == rgb(palette, 3); });
}

TEST(LogoRiseRun, RiseThenPictureScrollerStarsAndTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=560", {60, 470, 560}, 0, "remake-254");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const int dy = scene_dy(r.shots[0], 576), cy = CY + dy;
  for (int k : {0, 1}) {
    const Picture& p = r.shots[k];
    EXPECT_EQ(lit_pixels(p, Box{0, 0, 720, cy + 400}), 0) << "no picture, stars or scroller before 8 s";
    // Below the floor line only the copper, which runs 2 rows under the logo's top edge.
    EXPECT_EQ(lit_pixels(p, Box{0, cy + 516, 720, p.height}), 0) << "nothing below the floor line";
    EXPECT_GT(lit_pixels(p, Box{CX, cy + 400, CX + 640, cy + 500}), 2000) << "the logo";
  }
  const Picture& p = r.shots[2];
  EXPECT_EQ(picture_wrong(p, CX, cy), 0);
  EXPECT_GT(font_coloured(p, Box{CX + 96, cy + 400, CX + 544, cy + 540}), 300) << "the scroller";
  EXPECT_EQ(font_coloured(p, Box{0, cy + 540, 720, p.height}), 0);
  EXPECT_GT(count_rgb(p, Box{CX, cy, CX + 640, cy + 512}, STAR), 20) << "the stars";
  // The logo rests on row 500; through its cut-out rows the copper shows.
  const std::string palette = read_text(DATA + "picture.pal");
  EXPECT_GT(lit_pixels(p, Box{CX, cy + 480, CX + 640, cy + 500}), 2000);
  EXPECT_GT(count_where(p, Box{CX + 150, cy + 402, CX + 470, cy + 416},
                        [&](unsigned c) { return c != 0 && c != rgb(palette, 1) && c != STAR; }), 100);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 3.0), 200.0) << "the tune from the start";
}

int logo_top(const Picture& p, int cy) { return lit_box(p, Box{CX, cy + 380, CX + 640, cy + 500}).y0 - cy; }

TEST(LogoRiseRun, TheRiseKeepsInStepAt600AndThePhaseAt20) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "dialog=502,500;", 180}, {"600", "fps=600;dialog=502,500;", 1800}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-254", runs);
  ASSERT_EQ(shots.size(), 2u);
  ASSERT_GT(shots[0].width, 0);
  ASSERT_GT(shots[1].width, 0);
  const int dy = scene_dy(shots[0], 576);
  EXPECT_NEAR(logo_top(shots[0], CY + dy), logo_top(shots[1], CY + dy), 4);
  EXPECT_GT(logo_top(shots[0], CY + dy), 400) << "still rising at 3 s";
  title_run::Run r;
  std::vector<Picture> slow = run_shots(PROGRAM, "remake-254-fps20", "fps=20;dialog=502,500;frames=170;", {150, 170}, r);
  ASSERT_EQ(slow.size(), 2u) << r.err;
  const Box scroller{CX + 96, CY + dy + 380, CX + 544, CY + dy + 540};
  EXPECT_EQ(font_coloured(slow[0], scroller), 0) << "7.5 s";
  EXPECT_GT(font_coloured(slow[1], scroller), 100) << "8.5 s";
}

TEST(LogoRiseRun, FullScreenRestsOnTheBottomRow) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> shots = run_shots(PROGRAM, "remake-254-full", "dialog=503,500;frames=560;", {560}, r);
  ASSERT_EQ(shots.size(), 1u) << r.err;
  EXPECT_EQ(shots[0].width, 640);
  // The scroller and the front stars start at the rest line's row 380.
  EXPECT_EQ(picture_wrong(shots[0], 0, 0, 190), 0);
  EXPECT_GT(lit_pixels(shots[0], Box{0, 460, 640, 480}), 2000) << "the logo's foot";
}

TEST(LogoRiseRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "remake-254");
}

}  // namespace
