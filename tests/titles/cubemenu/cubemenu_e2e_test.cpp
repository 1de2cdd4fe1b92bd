// The shaded cube trainer runs headless through its picture start-up dialog
// in the 720 x 576 window (scene at (40, 32), two pixels a buffer pixel): on
// white the cube round (360, 288), its first frame a square of half-size
// 308 x 75 / (1365.5 - 75) buffer pixels; the menu page's rows 18 pixels apart
// from y 55; lines of width 2 at 40, 136, 424 and 512; F1 prints "yes" at
// (520, 153); the Future Composer module from the first frame. A left press,
// Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-151";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-151/";
const int CX = 40, CY = 32;
const unsigned INK = 0x7788BB, WHITE = 0xFFFFFF;
const char CHARSET[] = " !@#$%&`()*+,-./0123456789:;<=>?@abcdefghijklmnopqrstuvwxyz";

// Pixels of the 8 x 8 cell of character c at menu buffer (x, y) that disagree
// with the font (set: the ink; clear: white).
int cell_wrong(const Picture& p, int dy, const std::string& font, int x, int y, char c) {
  int g = (int)(std::string(CHARSET).find(c)), wrong = 0;
  for (int i = 0; i < 8; i++)
    for (int j = 0; j < 8; j++) {
      bool set = font[(size_t)(i * 480 + 8 * g + j)] == 1;
      unsigned got = p.pixel(CX + 2 * (x + j), CY + 5 + 2 * (y - 256 + i) + dy);
      wrong += set ? got != INK : got != WHITE;
    }
  return wrong;
}

// Cube pixels along screen row 290 (between menu rows): neither white nor ink.
int cube_width(const Picture& p, int dy) {
  return count_where(p, Box{CX, 290 + dy, CX + 640, 291 + dy}, [](unsigned c) { return c != WHITE && c != INK; });
}

TEST(CubeMenuRun, CubeMenuLinesOptionAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=40;input=20:key:0x70:down,21:key:0x70:up", {1, 40}, 0, "remake-151");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const Picture &first = r.shots[0], &later = r.shots[1];
  const int dy = scene_dy(first, 576);
  const std::string font = read_text(DATA + "font.bin"), menu = read_text(DATA + "menu.txt");
  ASSERT_EQ(menu.size(), 1001u);

  // The unturned cube: 2 x 17 pixels either side of (360, 288).
  const int half = 2 * (int)(308.0f * 75.0f / (1365.5f - 75.0f));
  EXPECT_NE(first.pixel(CX + 320, CY + 256 + 2 + dy), WHITE);
  EXPECT_NEAR(cube_width(first, dy), 2 * half + 2, 4);
  EXPECT_EQ(first.pixel(CX + 320 + half + 6, 290 + dy), WHITE);

  // The lines: rows 39..40 (2 wide about y = centre + 8) in the ink, across the window.
  for (int h : {8, 104, 392, 480}) {
    int ink = count_rgb(first, Box{0, CY + h - 2 + dy, first.width, CY + h + 2 + dy}, INK);
    EXPECT_GE(ink, 2 * first.width - 4) << h;
  }
  // Menu rows 1 and 3, glyph for glyph.
  int wrong = 0, cells = 0;
  for (int row : {1, 3})
    for (int c = 0; c < 40; c++) {
      char ch = menu[(size_t)(row * 40 + c)];
      if (ch == ' ' || ch == 'z') continue;
      cells++;
      wrong += cell_wrong(first, dy, font, 8 * c, 258 + 9 * row, ch);
    }
  EXPECT_GT(cells, 20);
  EXPECT_EQ(wrong, 0);
  // No state before F1; "yes" and "no " after it.
  EXPECT_EQ(cell_wrong(first, dy, font, 240, 258 + 56, ' '), 0);
  EXPECT_EQ(cell_wrong(later, dy, font, 240, 258 + 56, 'y') + cell_wrong(later, dy, font, 248, 258 + 56, 'e') +
                cell_wrong(later, dy, font, 256, 258 + 56, 's'),
            0);
  EXPECT_EQ(cell_wrong(later, dy, font, 240, 258 + 72, 'n') + cell_wrong(later, dy, font, 248, 258 + 72, 'o'), 0);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.1, 0.5), 100.0);
}

TEST(CubeMenuRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-151", click_escape_close());
}

// The cube steps by the speed factor on fast frames and by one step a frame
// otherwise: after 1 s at 600 frames a second it is as near as after 60
// frames at 60; at 20 frames a second it has made 20 fixed steps.
TEST(CubeMenuTiming, FlyInAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {
      {"60", "", 60}, {"600", "fps=600;dialog=502,500;", 600}, {"20", "fps=20;dialog=502,500;", 20}, {"60-20", "", 20}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-151", runs);
  int width[4];
  for (int i = 0; i < 4; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0) << runs[(size_t)i].tag;
    width[i] = cube_width(shots[(size_t)i], scene_dy(shots[(size_t)i], 576));
  }
  EXPECT_GT(width[0], width[3] + 6);
  EXPECT_NEAR(width[1], width[0], 4);
  EXPECT_NEAR(width[2], width[3], 4);
}

}  // namespace
