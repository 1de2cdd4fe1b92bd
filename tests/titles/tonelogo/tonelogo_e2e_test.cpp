// The two-tone logo title runs headless through its start-up dialog in the
// 720 x 576 window: the dark blue and dark red areas split by the scroller
// strip, the lettering turning in its own plane by 0.6 degrees a frame, drawn
// at 0.66 of its colours with the full colour one pixel above and a third one
// pixel below, cyan-blue above the split row and crimson below; after 7.4 s
// the faster turn about all three axes; the 5-row scroller entering a column
// a frame; the module from the start; closing, Escape and both presses end it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-101";
const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const unsigned UPPER_BAND = 0x003366, LOWER_BAND = 0x660022;
const int STRIP_Y = 264, LOWER_Y = 278;  // scene rows of the strip and the lower area

bool near_rgb(unsigned c, int r, int g, int b, int tolerance = 2) {
  return std::abs((int)(c >> 16) - r) <= tolerance && std::abs((int)((c >> 8) & 255) - g) <= tolerance &&
         std::abs((int)(c & 255) - b) <= tolerance;
}

// The logo's pixels: everything in the two areas that is not their colour
// (the strip and a row either side of it left out).
struct Shape {
  double n = 0, mx = 0, my = 0, angle = 0;  // angle of the long axis, degrees, y down
  Box box{1 << 30, 1 << 30, -1, -1};
};
Shape logo_shape(const Picture& p, int cx, int cy, int dy) {
  Shape s;
  double sxx = 0, syy = 0, sxy = 0;
  std::vector<std::pair<int, int>> points;
  for (int y = cy; y < cy + 512; y++) {
    if (y >= cy + STRIP_Y - 1 && y < cy + LOWER_Y + 1) continue;
    for (int x = cx; x < cx + 640; x++) {
      unsigned c = p.pixel(x, y + dy);
      if (c == UPPER_BAND || c == LOWER_BAND || y + dy < 0 || y + dy >= p.height || x >= p.width) continue;
      points.push_back({x, y});
      s.box.x0 = std::min(s.box.x0, x), s.box.x1 = std::max(s.box.x1, x + 1);
      s.box.y0 = std::min(s.box.y0, y), s.box.y1 = std::max(s.box.y1, y + 1);
    }
  }
  s.n = (double)points.size();
  if (points.empty()) return s;
  for (auto& q : points) s.mx += q.first, s.my += q.second;
  s.mx /= s.n, s.my /= s.n;
  for (auto& q : points) {
    double x = q.first - s.mx, y = q.second - s.my;
    sxx += x * x, syy += y * y, sxy += x * y;
  }
  s.angle = 0.5 * std::atan2(2.0 * sxy, sxx - syy) * 180.0 / M_PI;
  return s;
}

// Difference of two axis angles, folded into -90 .. 90.
double axis_difference(double a, double b) {
  double d = std::fmod(a - b, 180.0);
  if (d > 90.0) d -= 180.0;
  if (d < -90.0) d += 180.0;
  return d;
}


TEST(TonelogoRun, BandsLogoTurnSwitchScrollerAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<int> frames = {1, 61, 121, 440, 452, 600};
  std::string wav = tmp_path("remake-101.wav");
  remove_files({wav});
  title_run::Run r;
  std::vector<Picture> p = run_shots(PROGRAM, "remake-101", "frames=610;wav=" + wav + ";", frames, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), frames.size());
  int dy = scene_dy(p[0], 576);

  // The areas: dark blue down to the strip, black strip rows, dark red from
  // row 278 to the window's bottom, across the whole width.
  EXPECT_EQ(p[0].pixel(5, 10 + dy), UPPER_BAND);
  EXPECT_EQ(p[0].pixel(5, CY + STRIP_Y - 1 + dy), UPPER_BAND);
  EXPECT_EQ(p[0].pixel(5, CY + STRIP_Y + dy), 0u);
  EXPECT_EQ(p[0].pixel(700, CY + LOWER_Y - 1 + dy), 0u);
  EXPECT_EQ(p[0].pixel(5, CY + LOWER_Y + dy), LOWER_BAND);
  EXPECT_EQ(p[0].pixel(5, 575 + dy), LOWER_BAND);

  // Frame one: the lettering unturned, its rows 85 to 162 and columns 50 to
  // 266 of the 320 x 256 logo doubled, one pixel more above (the full-colour
  // copy) and below (the dark copy).
  Shape s1 = logo_shape(p[0], CX, CY, dy);
  EXPECT_NEAR(s1.box.x0, CX + 2 * 50, 1);
  EXPECT_NEAR(s1.box.x1, CX + 2 * 267, 1);
  EXPECT_EQ(s1.box.y0, CY + 2 * 85 - 1);
  EXPECT_EQ(s1.box.y1, CY + 2 * 163 + 1);
  // The left "1"'s stem (x -72 .. -57, so logo columns 70 to 88): 0.66 of
  // cyan-blue above the split, of crimson below, its top edge in the full
  // colour and its bottom edge a third of it.
  int stem = CX + 2 * 79;
  EXPECT_TRUE(near_rgb(p[0].pixel(stem, CY + 2 * 100 + dy), 0, 93, 130)) << std::hex << p[0].pixel(stem, CY + 200 + dy);
  EXPECT_TRUE(near_rgb(p[0].pixel(stem, CY + 2 * 85 - 1 + dy), 0, 141, 197)) << std::hex
                                                                           << p[0].pixel(stem, CY + 169 + dy);
  EXPECT_TRUE(near_rgb(p[0].pixel(stem, CY + 2 * 145 + dy), 130, 0, 56)) << std::hex << p[0].pixel(stem, CY + 290 + dy);
  EXPECT_TRUE(near_rgb(p[0].pixel(CX + 2 * 200, CY + 2 * 162 + 2 + dy), 65, 0, 28)) << std::hex
                                                                                 << p[0].pixel(CX + 400, CY + 326 + dy);

  // The in-plane turn: frame n shows the angle after n - 1 steps of -0.6
  // degrees (on screen, counter-clockwise).
  for (int i : {1, 2, 3}) {
    Shape s = logo_shape(p[i], CX, CY, dy);
    double expected = -0.6 * (frames[i] - 1);
    EXPECT_NEAR(axis_difference(s.angle - s1.angle, expected), 0.0, 3.0) << frames[i] << ": " << s.angle;
    EXPECT_NEAR(s.n, s1.n, 0.12 * s1.n) << frames[i];
  }
  // The timer fires before frame 446: six frames of the fast turn later the
  // in-plane angle has come back by 2 degrees a frame.
  Shape s452 = logo_shape(p[4], CX, CY, dy);
  double fast = -0.6 * 445 + 2.0 * (452 - 446);
  EXPECT_NEAR(axis_difference(s452.angle - s1.angle, fast), 0.0, 4.0) << s452.angle;
  // Later the turn about the other axes has folded the flat lettering away
  // from its in-plane shape.
  Shape s600 = logo_shape(p[5], CX, CY, dy);
  EXPECT_LT(s600.n, 0.8 * s1.n);

  // The scroller: a glyph every eight steps, the first entering on the ninth
  // at column 320 and shifting left a column a frame; the glyphs lie on the
  // strip's rows 1 to 5.
  for (int i : {1, 2}) {
    int left = -1;
    for (int x = CX; x < CX + 640 && left < 0; x++)
      for (int y = CY + STRIP_Y; y < CY + LOWER_Y; y++)
        if (p[i].pixel(x, y + dy) == 0xFFFFFF) {
          left = x;
          break;
        }
    EXPECT_NEAR(left, CX + 2 * (328 - frames[i]), 4) << frames[i];
    for (int x = CX; x < CX + 640; x++) {
      for (int y : {STRIP_Y, STRIP_Y + 1, STRIP_Y + 12, STRIP_Y + 13})
        ASSERT_EQ(p[i].pixel(x, CY + y + dy), 0u) << frames[i] << ": " << x << "," << y;
    }
  }

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 100.0);
  EXPECT_GT(w.rms_at(9.0, 1.0), 100.0);
}

// With vertical sync off at 600 frames a second the turn steps by the speed
// factor and stays in step with the 60 fps run; at 20 frames a second the
// frames are slow, so the logo turns by a whole step a frame, while the
// switch still comes after 7.4 s (before frame 149).
TEST(TonelogoTiming, FastFramesStayInStepSlowFramesStepOnceAFrame) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> ref = run_shots(PROGRAM, "remake-101-fps60", "frames=1;", {1}, r);
  ASSERT_EQ(ref.size(), 1u) << r.err;
  int dy = scene_dy(ref[0], 576);
  double a0 = logo_shape(ref[0], CX, CY, dy).angle;
  std::vector<Picture> f600 = run_shots(PROGRAM, "remake-101-fps600", "fps=600;dialog=502,500;frames=1201;", {1201}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(f600.size(), 1u);
  EXPECT_NEAR(axis_difference(logo_shape(f600[0], CX, CY, dy).angle - a0, -72.0), 0.0, 3.0);
  std::vector<Picture> f20 = run_shots(PROGRAM, "remake-101-fps20", "fps=20;dialog=502,500;frames=156;", {61, 155}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(f20.size(), 2u);
  EXPECT_NEAR(axis_difference(logo_shape(f20[0], CX, CY, dy).angle - a0, -36.0), 0.0, 3.0);
  EXPECT_NEAR(axis_difference(logo_shape(f20[1], CX, CY, dy).angle - a0, -0.6 * 148 + 2.0 * 6), 0.0, 4.0);
}

// Full screen: the 640 x 480 frame with the scene at (0, 0).
TEST(TonelogoRun, FullScreenPlacesTheSceneAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  title_run::Run r;
  std::vector<Picture> p = run_shots(PROGRAM, "remake-101-fullscreen", "dialog=503,500;frames=1;", {1}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 640);
  ASSERT_EQ(p[0].height, 480);
  EXPECT_EQ(p[0].pixel(5, STRIP_Y - 1), UPPER_BAND);
  EXPECT_EQ(p[0].pixel(5, STRIP_Y), 0u);
  EXPECT_EQ(p[0].pixel(5, LOWER_Y), LOWER_BAND);
  EXPECT_EQ(p[0].pixel(5, 479), LOWER_BAND);
  Shape s = logo_shape(p[0], 0, 0, 0);
  EXPECT_EQ(s.box.y0, 2 * 85 - 1);
  EXPECT_NEAR(s.box.x0, 2 * 50, 1);
}

TEST(TonelogoRun, EndsOnClosingEscapeAndBothPresses) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"left", "input=10:ldown:300:300;", 1},
                 {"right", "input=10:rdown:300:300;", 2},
                 {"escape", "input=10:key:27:down;", 27},
                 {"close", "", 0}};
  for (auto& e : endings) {
    std::string at_press = tmp_path(std::string("remake-101-") + e.tag + "-10.png");
    std::string late = tmp_path(std::string("remake-101-") + e.tag + "-20.png");
    remove_files({at_press, late});
    title_run::Run r = run(PROGRAM, std::string("frames=30;") + e.input + "shot=10:" + at_press + ",20:" + late,
                std::string("remake-101-") + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    // A press still lets its pass's frame run; Escape ends before drawing.
    EXPECT_EQ(file_exists(at_press), e.exit_code != 27) << e.tag;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << e.tag;
  }
}

}  // namespace
