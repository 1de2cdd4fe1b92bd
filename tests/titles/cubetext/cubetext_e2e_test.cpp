// remake-180 runs headless through its picture dialog in the 720 x 576
// window: the blue-grey ground, the white logo over the text area from the
// first frame, the purple cube at its path's start (160 + 2, 64 of the
// 640 x 256 view, rows doubled), text typed a character a frame, the cube
// grey where it lies on the logo; at 600 frames a second the cube is where
// it is at 60 (its steps scale by the frame time), at 20 a second (no fast
// flag, no vertical sync) it has gone 0.9 of a step a frame; full screen puts
// the view at (0, -16); Escape and closing end it at once, a left click
// freezes the cube and ends it after the music's 128-frame fade.
#include <gtest/gtest.h>

#include <string>

#include "title_checks.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-180";
const int CX = 40, CY = 32;
const unsigned GROUND = 0x333366, COVER = 0x555555;

bool cube_colour(unsigned c) {
  static const unsigned shades[] = {0x220022, 0x331133, 0x441144, 0x551155, 0x661166, 0x771177, 0x882288, 0x992299,
                                    0xAA22AA, 0xBB22BB, 0xCC33CC, 0xDD33DD, 0xEE33EE};
  if (c == COVER) return true;
  for (unsigned s : shades)
    if (c == s) return true;
  return false;
}

Box cube_box(const Picture& p, int cx, int cy, int dy) {
  return where_box(p, Box{cx, cy + dy, cx + 640, cy + 512 + dy}, cube_colour);
}

void expect_near_box(const Box& a, const Box& b, int slack, const char* what) {
  EXPECT_FALSE(a.empty()) << what;
  EXPECT_NEAR(a.x0, b.x0, slack) << what;
  EXPECT_NEAR(a.x1, b.x1, slack) << what;
  EXPECT_NEAR(a.y0, b.y0, 2 * slack) << what;
  EXPECT_NEAR(a.y1, b.y1, 2 * slack) << what;
}

Picture load(const std::string& path) {
  Picture p;
  EXPECT_TRUE(p.load(path)) << path;
  return p;
}

TEST(CubeTextRun, CubeLogoTyperAndCoverInStepAtThreeRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s1 = tmp_path("r180-1.png"), s60 = tmp_path("r180-60.png"), s90 = tmp_path("r180-90.png"),
              s300 = tmp_path("r180-300.png"), wav = tmp_path("r180.wav"), f600 = tmp_path("r180-f600.png"),
              w100 = tmp_path("r180-w100.png");
  remove_files({s1, s60, s90, s300, wav, f600, w100});
  title_run::Run r = run(PROGRAM, "frames=300;wav=" + wav + ";shot=1:" + s1 + ",60:" + s60 + ",90:" + s90 + ",300:" + s300,
                         "r180-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  title_run::Run rf = run(PROGRAM, "fps=600;dialog=502,500;frames=600;shot=600:" + f600, "r180-fast");
  ASSERT_EQ(rf.exit_code, 0) << rf.err;
  title_run::Run rs = run(PROGRAM, "fps=20;dialog=502,500;frames=100;shot=100:" + w100, "r180-slow");
  ASSERT_EQ(rs.exit_code, 0) << rs.err;
  Picture p1 = load(s1), p60 = load(s60), p90 = load(s90), p300 = load(s300), pf = load(f600), ps = load(w100);
  int dy = scene_dy(p1, 576);

  EXPECT_EQ(p1.pixel(5, 5 + dy), GROUND);
  EXPECT_EQ(p1.pixel(CX + 600, CY + 500 + dy), GROUND);
  // The logo in view rows 0..61 (screen rows 32..155), white.
  EXPECT_GT(count_rgb(p1, Box{CX, CY + dy, CX + 640, CY + 124 + dy}, 0xFFFFFF), 1000);
  EXPECT_EQ(count_rgb(p1, Box{CX, CY + 124 + dy, CX + 640, CY + 512 + dy}, 0xFFFFFF), 0) << "nothing typed yet";
  // Frame one: the cube round (162, 64) of the view.
  EXPECT_TRUE(cube_colour(p1.pixel(CX + 162, CY + 128 + dy))) << std::hex << p1.pixel(CX + 162, CY + 128 + dy);
  Box b1 = cube_box(p1, CX, CY, dy);
  EXPECT_LT(b1.x0, CX + 162);
  EXPECT_GT(b1.x1, CX + 162);
  // Typed text below the logo by frame 300, from view row 80 (screen 192).
  EXPECT_GT(count_rgb(p300, Box{CX, CY + 160 + dy, CX + 640, CY + 512 + dy}, 0xFFFFFF), 1000);
  EXPECT_EQ(count_rgb(p300, Box{CX, CY + 124 + dy, CX + 640, CY + 158 + dy}, 0xFFFFFF), 0);
  // Frame 300: the cube over the logo's right part, grey there.
  EXPECT_GT(count_rgb(p300, Box{CX, CY + dy, CX + 640, CY + 124 + dy}, COVER), 50);

  // Time-scaled: frame 600 at 600 a second as frame 60 at 60; frame 100 at
  // 20 a second as frame 90 (0.9 a frame). The turn adds up a little
  // differently, so the cube's outline may differ by a few pixels.
  expect_near_box(cube_box(pf, CX, CY, dy), cube_box(p60, CX, CY, dy), 4, "600 a second");
  expect_near_box(cube_box(ps, CX, CY, dy), cube_box(p90, CX, CY, dy), 4, "20 a second");

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.frames(), (size_t)(44100 * 4));
  EXPECT_GT(w.rms_at(0.2, 0.5), 100.0);
  EXPECT_GT(w.rms_at(4.0, 0.5), 100.0);
}

// Full screen: the view from (0, -16), the logo from row 6 of the view.
// Where the mode is refused the title runs windowed at 640 x 480 with the
// windowed logo rows.
TEST(CubeTextRun, FullScreenPlacesTheViewAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s = tmp_path("r180-full.png");
  remove_files({s});
  title_run::Run r = run(PROGRAM, "dialog=502,503,500;frames=2;shot=2:" + s, "r180-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p = load(s);
  int dy = scene_dy(p, 480);
  bool refused = r.err.find("Fullscreen Mode Is Not Supported") != std::string::npos;
  int logo_top = refused ? 0 : 6;
  // Above the first typed line (view row 88).
  Box logo = where_box(p, Box{0, 0, 640, -16 + 2 * 80 + dy}, [](unsigned c) { return c == 0xFFFFFF; });
  EXPECT_FALSE(logo.empty());
  EXPECT_GE(logo.y0, -16 + 2 * logo_top + dy);
  EXPECT_LE(logo.y1, -16 + 2 * (logo_top + 62) + dy);
  EXPECT_TRUE(cube_colour(p.pixel(162, -16 + 128 + dy)));
}

// A left click freezes the cube and fades the music out over 128 frames at
// 60 a second; the program then ends with the wParam of the last message it
// took (the button's release, 0). Escape and closing end it at once.
TEST(CubeTextRun, AClickFreezesAndEndsAfterTheFade) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string a = tmp_path("r180-click-20.png"), b = tmp_path("r180-click-130.png"),
              late = tmp_path("r180-click-150.png"), wav = tmp_path("r180-click.wav");
  remove_files({a, b, late, wav});
  title_run::Run r = run(PROGRAM, "frames=300;input=10:lclick:300:300,40:rdown:300:300,50:rup:300:300;wav=" + wav +
                                      ";shot=20:" + a + ",130:" + b + ",150:" + late,
                         "r180-click");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(file_exists(late)) << "ended after the fade";
  Picture pa = load(a), pb = load(b);
  int dy = scene_dy(pa, 576);
  Box ba = cube_box(pa, CX, CY, dy), bb = cube_box(pb, CX, CY, dy);
  EXPECT_EQ(ba.x0, bb.x0);
  EXPECT_EQ(ba.y0, bb.y0);
  EXPECT_EQ(ba.x1, bb.x1);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.05, 0.1), 100.0);
  EXPECT_LT(w.rms_at(2.1, 0.1), w.rms_at(0.05, 0.1) / 4) << "faded";
  expect_endings(PROGRAM, "r180", {{"escape", "input=10:key:27:down;", 27}, {"close", "", 0}});
}

}  // namespace
