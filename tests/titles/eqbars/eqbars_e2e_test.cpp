// remake-084 runs headless through its picture dialog in the 720 x 576
// window: the picture fades in over 100 frames at the top, the plate lies
// under the sine text, the small line runs at its rows, and the four bars at
// the window's left edge follow the tune's voices; the tune plays from the
// start; closing, Escape and a click end it with their exit codes.
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 48;
std::string program() { return std::string(TITLES_BIN) + "/remake-084"; }

// Length in pixels of the bar line at window row y (its first colour from x 0).
int bar_pixels(const Picture& p, int y, unsigned colour) {
  int n = 0;
  for (int x = 0; x < p.width; x++) n += p.pixel(x, y) == colour;
  return n;
}

int bright(const Picture& p, Box b, unsigned level) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) {
      unsigned c = p.pixel(x, y);
      n += (c >> 16 & 255) > level || (c >> 8 & 255) > level || (c & 255) > level;
    }
  return n;
}

int lit(const Picture& p, Box b) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y) != 0;
  return n;
}

TEST(EqbarsRun, PictureTextAndBarsFollowTheTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s2 = tmp_path("r084-2.png"), s150 = tmp_path("r084-150.png"), s400 = tmp_path("r084-400.png"),
              wav = tmp_path("r084.wav");
  remove_files({s2, s150, s400, wav});
  std::string shots = "shot=2:" + s2 + ",150:" + s150 + ",400:" + s400;
  title_run::Run r = run(program(), "frames=400;wav=" + wav + ";" + shots, "r084-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p2, p150, p400;
  ASSERT_TRUE(p2.load(s2));
  ASSERT_TRUE(p150.load(s150));
  ASSERT_TRUE(p400.load(s400));
  int dy = scene_dy(p150, 576);

  // Frame 2: the picture and the stars are still nearly black (alpha and
  // levels two hundredths of the way).
  Box picture{CX, CY + dy, CX + 640, CY + 180 + dy};
  EXPECT_EQ(bright(p2, Box{0, 0, p2.width, p2.height}, 16), 0);
  // Frame 150: opaque picture, 320 x 90 doubled; nothing left or right of it
  // but stars.
  EXPECT_GT(lit(p150, picture), 640 * 180 * 9 / 10);
  // The plate (17, 17, 34) at (CX + 32, CY + 242) to (CX + 672, CY + 350).
  int plate = 0;
  for (int y = CY + 242 + dy; y < CY + 350 + dy; y++)
    for (int x = CX + 32; x < CX + 672; x++) plate += p150.pixel(x, y) == 0x111122u;
  EXPECT_GT(plate, 640 * 108 / 3);
  EXPECT_EQ(p150.pixel(CX + 31, CY + 300 + dy) == 0x111122u, false);
  // The small line: rows 203..210 of the texture doubled, 640 wide.
  EXPECT_GT(lit(p150, Box{CX, CY + 406 + dy, CX + 640, CY + 422 + dy}), 1000);

  // By frame 400 every voice has struck: each bar's 5 lines start at x 0,
  // rows base + 2k, and run up to 568 pixels.
  const unsigned colours[4] = {0x009999u, 0x009900u, 0x990000u, 0x990099u};
  const int bases[4] = {392, 424, 456, 488};
  int moving = 0;
  for (int b = 0; b < 4; b++) {
    int y = CY + bases[b] + 4 + dy;  // the middle line, level 153
    int n150 = bar_pixels(p150, y, colours[b]), n400 = bar_pixels(p400, y, colours[b]);
    EXPECT_LE(n150, 568) << b;
    EXPECT_LE(n400, 568) << b;
    moving += n150 != n400;
    if (n400 > 0) {
      EXPECT_EQ(p400.pixel(0, y), colours[b]) << b;
    }
  }
  EXPECT_GE(moving, 2);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 0.5), 100.0);
  EXPECT_GT(w.rms_at(5.0, 1.0), 100.0);
}

// Above the display's rate the fade goes by frame_speed: after one second
// of virtual time at 600 frames a second (vertical sync off) the picture is
// as far faded in as at 60 (alpha 0.6). Below it the title takes fixed steps
// and runs slower, as designed.
TEST(EqbarsRun, FadeKeepsInStepAtSixHundredFrames) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  double level[2];
  const char* rates[2][2] = {{"60", "500"}, {"600", "502,500"}};
  for (int i = 0; i < 2; i++) {
    std::string fps = rates[i][0], shot = tmp_path(std::string("r084-rate-") + fps + ".png");
    remove_files({shot});
    title_run::Run r = run(program(), "fps=" + fps + ";dialog=" + rates[i][1] + ";frames=" + fps + ";shot=" + fps + ":" + shot,
                           "r084-rate");
    ASSERT_EQ(r.exit_code, 0) << fps << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot));
    int dy = scene_dy(p, 576);
    double sum = 0;
    for (int y = CY + dy; y < CY + 180 + dy; y++)
      for (int x = CX; x < CX + 640; x++) {
        unsigned c = p.pixel(x, y);
        sum += (c >> 16 & 255) + (c >> 8 & 255) + (c & 255);
      }
    level[i] = sum;
  }
  EXPECT_GT(level[0], 0.0);
  EXPECT_NEAR(level[1] / level[0], 1.0, 0.05);
}

TEST(EqbarsRun, EndsOnCloseEscapeAndALeftClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "r084");
}

}  // namespace
