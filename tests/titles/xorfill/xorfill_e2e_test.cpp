// remake-251 runs headless through its start-up dialog in the 720 x 576
// window (scene at (40, 32)): the (17, 17, 17) band from row 4 to row 406
// with its segment rows, the board filled row by row in the fill colours
// (row y of the fill image, doubled, on screen row 5 + 2 y), the logo at
// rows 136 to 218, the first text line typed into the band's bottom line
// in the copper blue, the tune from the start; in full screen nothing is
// drawn or heard for 3 s; at 600 and 20 frames a second the board turns in
// step; a left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "title_checks.h"
#include "title_endings.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-251";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-251/";
const int CX = 40, CY = 32;
const unsigned BAND = 0x111111, TEXT_BLUE = 0x88BBFF;
const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!()  ";

std::vector<unsigned> fill_colours() {
  const std::string f = read_text(DATA + "fill.rgb");
  std::vector<unsigned> c;
  for (size_t i = 0; i + 2 < f.size(); i += 3)
    c.push_back((unsigned)(unsigned char)f[i] << 16 | (unsigned)(unsigned char)f[i + 1] << 8 | (unsigned char)f[i + 2]);
  return c;
}

// Board pixels in their row's colour, and in the colour of a row 4 or more away.
struct FillCount {
  int right = 0, wrong = 0;
};
FillCount board(const Picture& p, int cx, int cy) {
  const std::vector<unsigned> colours = fill_colours();
  FillCount n;
  for (int sy = cy + 5; sy < cy + 405; sy++) {
    const int y = (sy - cy - 5) / 2;
    const unsigned own = colours[(size_t)std::min(y, 156)];
    for (int sx = cx; sx < cx + 640; sx++) {
      const unsigned c = p.pixel(sx, sy);
      if (c == own) {
        n.right++;
        continue;
      }
      for (int r = 0; r < 157; r++)
        if (std::abs(r - std::min(y, 156)) >= 4 && colours[(size_t)r] == c) {
          n.wrong++;
          break;
        }
    }
  }
  return n;
}

TEST(XorFillRun, BandBoardLogoTypedLineAndTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // The first line is typed by frame 129 (43 ticks three frames apart), then a 51-frame pause.
  RecordedRun r = run_recorded(PROGRAM, "frames=400", {170, 400}, 0, "remake-251");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const int dy = scene_dy(r.shots[0], 576), cy = CY + dy;
  for (const Picture& p : r.shots) {
    EXPECT_EQ(p.pixel(5, cy + 300), BAND);
    EXPECT_EQ(p.pixel(5, cy + 450), 0u);
    EXPECT_GT(lit_pixels(p, Box{CX, cy + 136, CX + 640, cy + 218}), 8000) << "the logo";
    const FillCount n = board(p, CX, cy);
    EXPECT_GT(n.right, 3000);
    EXPECT_EQ(n.wrong, 0);
  }
  // The typed line in the band's last text rows (texture rows 73..80 on screen rows 388..403).
  const std::string text = read_text(DATA + "text.txt"), font = read_text(DATA + "font.bin");
  const std::vector<unsigned> colours = fill_colours();
  int wrong = 0, set = 0;
  for (int c = 1; c < 40; c++) {
    const char ch = text[(size_t)(c - 1)];
    const int g = (int)(std::string(CHARSET).find(ch));
    for (int row = 0; row < 16; row++)
      for (int col = 0; col < 16; col++) {
        const unsigned px = r.shots[0].pixel(CX + 16 * c + col, cy + 388 + row);
        bool covered = false;
        for (unsigned f : colours) covered |= f == px;
        if (covered) continue;  // the board lies over the band here
        const bool want = font[(size_t)((row / 2) * 320 + 8 * g + col / 2)] != 0;
        wrong += (px == TEXT_BLUE) != want;
        set += want;
      }
  }
  EXPECT_GT(set, 300);
  EXPECT_EQ(wrong, 0);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 3.0), 200.0) << "the tune from the start";
}

TEST(XorFillRun, FullScreenWaitsThreeSeconds) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "dialog=503,500;frames=300", {170, 300}, 0, "remake-251-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_EQ(r.shots[0].width, 640);
  EXPECT_EQ(lit_pixels(r.shots[0], Box{0, 0, 640, 480}), 0) << "nothing before 3 s";
  EXPECT_EQ(r.shots[1].pixel(5, 300), BAND);
  EXPECT_GT(board(r.shots[1], 0, 0).right, 3000);
  ASSERT_TRUE(r.wav_loaded);
  // The dialog's jingle takes the first half second; the window opens after it.
  EXPECT_LT(r.wav.rms_at(0.7, 2.6), 5.0) << "silent for 3 s";
  EXPECT_GT(r.wav.rms_at(3.7, 1.0), 200.0);
}

TEST(XorFillRun, TheBoardTurnsInStepAt600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Two seconds in, before the second angle first passes 360 (it then starts
  // again at 0, losing what it ran past, more at lower rates). With vertical
  // sync off the first frame has no time and takes no step: one frame more.
  // Each shot shows the angles of 120 steps of 1/60 s.
  const std::vector<RateRun> runs = {
      {"60", "", 121}, {"600", "fps=600;dialog=502,500;", 1202}, {"20", "fps=20;dialog=502,500;", 42}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-251", runs);
  ASSERT_EQ(shots.size(), 3u);
  for (const Picture& p : shots) ASSERT_GT(p.width, 0);
  const int dy = scene_dy(shots[0], 576);
  const int at60 = board(shots[0], CX, CY + dy).right;
  EXPECT_GT(at60, 3000);
  for (int k = 1; k < 3; k++) EXPECT_NEAR(board(shots[(size_t)k], CX, CY + dy).right, at60, at60 / 33) << k;
}

TEST(XorFillRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "remake-251");
}

}  // namespace
