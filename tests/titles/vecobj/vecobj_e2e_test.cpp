// The vector-logo titles run headless through their start-up dialog in the
// 720 x 576 window: the red curtain lines sliding open 8 pixels a frame, the
// band fading to its blue, the logo zooming in for 99 frames filled with the
// 12-bit plasma (every channel a multiple of 17) and black around it, the
// emblem under the band, the page typed a cell every second frame, the stars;
// the module; closing, a left press and Escape end them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const unsigned RED = 0xDD0000, BAND = 0x000033, FONT = 0x5555AA;
const char* MEMBERS[] = {"086", "109", "115"};

std::string program(const std::string& n) { return std::string(TITLES_BIN) + "/remake-" + n; }

int red_run(const Picture& p, int y, int dy) {
  int n = 0;
  for (int x = 0; x < p.width; x++) n += p.pixel(x, y + dy) == RED;
  return n;
}


TEST(VecobjRun, CurtainFadeLogoPlasmaEmblemTypingAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const char* n : MEMBERS) {
    std::string tag = std::string("remake-") + n, wav = tmp_path(tag + ".wav");
    remove_files({wav});
    title_run::Run r;
    // The curtain opens on frame 91, the logo stands at 1100 from frame 189
    // (99 more), and 100 frames later 50 cells are typed.
    std::vector<Picture> p = run_shots(program(n), tag, "frames=300;wav=" + wav + ";", {30, 40, 120, 289}, r);
    ASSERT_EQ(r.exit_code, 0) << n << r.err;
    ASSERT_EQ(p.size(), 4u) << n;
    int dy = scene_dy(p[0], 576);

    // The top line runs from the left 8 pixels a frame, the bottom one from the right.
    EXPECT_NEAR(red_run(p[0], CY + 168, dy), 8 * 30, 2) << n;
    EXPECT_NEAR(red_run(p[1], CY + 168, dy), 8 * 40, 2) << n;
    EXPECT_NEAR(red_run(p[1], CY + 504, dy), 8 * 40, 2) << n;
    EXPECT_EQ(p[1].pixel(5, CY + 168 + dy), RED) << n;
    EXPECT_NE(p[1].pixel(700, CY + 168 + dy), RED) << n;
    EXPECT_EQ(p[1].pixel(700, CY + 504 + dy), RED) << n;
    // No logo before the curtain is open.
    EXPECT_TRUE(rect_empty(p[1], shifted(Box{CX, CY, CX + 640, CY + 158}, dy))) << n;

    // Later: the band in its blue, the logo's plasma in 12-bit colours with
    // black around it, the emblem's rows under the band.
    const Picture& late = p[3];
    EXPECT_EQ(late.pixel(5, CY + 300 + dy), BAND) << n;
    int plasma = 0, off_grid = 0;
    for (int y = CY + 2; y < CY + 156; y++)
      for (int x = CX; x < CX + 640; x++) {
        unsigned c = late.pixel(x, y + dy);
        if (!c) continue;
        plasma++;
        off_grid += (c >> 16) % 17 || ((c >> 8) & 255) % 17 || (c & 255) % 17;
      }
    EXPECT_GT(plasma, 5000) << n;
    EXPECT_LT(off_grid, plasma / 50) << n;  // the logo's edges may blend
    EXPECT_TRUE(rect_empty(late, shifted(Box{CX, CY, CX + 150, CY + 158}, dy)) ||
                lit_pixels(late, shifted(Box{CX, CY, CX + 150, CY + 158}, dy)) < plasma / 4)
        << n;
    int emblem = 0;
    for (int y = CY + 490; y < CY + 502; y++)
      for (int x = CX + 576; x < CX + 640; x++) emblem += late.pixel(x, y + dy) != BAND && late.pixel(x, y + dy) != 0;
    EXPECT_GT(emblem, 40) << n;

    // The page: a cell every second frame from about frame 190: the first
    // line's 40 cells (line 1 is blank) and no more than 10 further by frame
    // 289, so nothing on line 2.
    int line0 = 0, line2 = 0;
    for (int x = CX; x < CX + 640; x++)
      for (int y = 0; y < 24; y++) {
        line0 += late.pixel(x, CY + 184 + y + dy) == FONT;
        line2 += late.pixel(x, CY + 184 + 60 + y + dy) == FONT;
      }
    EXPECT_GT(line0, 300) << n;
    EXPECT_EQ(line2, 0) << n;
    // Nothing is typed while the curtain is still closing.
    int text40 = 0;
    for (int x = CX; x < CX + 640; x++)
      for (int y = 0; y < 24; y++) text40 += p[1].pixel(x, CY + 184 + y + dy) == FONT;
    EXPECT_EQ(text40, 0) << n;

    Wav w;
    ASSERT_TRUE(w.load(wav)) << n;
    EXPECT_GT(w.rms_at(0.5, 1.0), 100.0) << n;
    EXPECT_GT(w.rms_at(4.0, 0.5), 100.0) << n;
  }
}

// The curtain steps by the speed factor: 0.5 s at 600 and at 20 frames a
// second (vertical sync off) show the lines as long as frame 30 of the 60 fps run.
TEST(VecobjTiming, TheCurtainStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> ref = run_shots(program("109"), "remake-109-fps60", "frames=30;", {30}, r);
  ASSERT_EQ(ref.size(), 1u) << r.err;
  int dy = scene_dy(ref[0], 576), a = red_run(ref[0], CY + 168, dy);
  for (const char* rate : {"600", "20"}) {
    int frame = std::string(rate) == "600" ? 300 : 10;
    std::vector<Picture> p = run_shots(program("109"), std::string("remake-109-fps") + rate,
                                      std::string("fps=") + rate + ";dialog=502,500;frames=" + std::to_string(frame) + ";",
                                      {frame}, r);
    ASSERT_EQ(p.size(), 1u) << rate << r.err;
    // The first frame without vertical sync takes no time: up to one step less.
    EXPECT_NEAR(red_run(p[0], CY + 168, dy), a, 25) << rate;
  }
}

TEST(VecobjRun, FullScreenLayoutAndTheEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(program("115"), "remake-115-fullscreen", "dialog=503,500;frames=120;", {120}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 640);
  ASSERT_EQ(p[0].height, 480);
  EXPECT_EQ(p[0].pixel(300, 160), RED);  // curtain lines at 160 and 478
  EXPECT_EQ(p[0].pixel(300, 478), RED);
  expect_escape_click_close_endings(program("086"), "remake-086");
}

}  // namespace
