// The flying cube titles run headless through their start-up dialog in the
// 720 x 576 window with the 800-wide scene overhanging it: the very dark blue
// ground, the two lines of 48 colour segments, the tag at the bottom right,
// the cube starting at the path's centre and flying on, standing still while
// the right button is held; the big scroller bouncing at 8 table rows a frame
// step; the module from the start; closing, a left press and Escape end them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = -40, CY = 32;  // (720 - 800) / 2, (576 - 512) / 2
const unsigned GROUND = 0x000011, TAG = 0x8888FF;

struct Member {
  const char* number;
  unsigned letters, outline, shadow;  // scroll palette entries 1 to 3
};
const Member MEMBERS[] = {{"112", 0xFFEEAA, 0x442200, 0x111133},
                          {"135", 0xAAEEFF, 0x002255, 0x111133},
                          {"163", 0xCCFFAA, 0x224400, 0x111133}};

std::string program(const Member& m) { return std::string(TITLES_BIN) + "/remake-" + m.number; }

// Segment colour k of the frame lines.
unsigned bar(int k) {
  int r = 0, b = 0;
  if (k <= 14) b = 17 * (k + 1);
  else if (k <= 23) r = 17 * (k - 14), b = 255;
  else if (k <= 32) r = 17 * (33 - k), b = 255;
  else b = 17 * (48 - k);
  return (unsigned)(r << 16 | r << 8 | b);
}

bool is_scroller(const Member& m, unsigned c) { return c == m.letters || c == m.outline || c == m.shadow; }

// A cube pixel: a shade of cyan, yellow or magenta (one channel 0, the other
// two about equal and not dark blue).
bool is_cube(unsigned c) {
  int r = c >> 16, g = (c >> 8) & 255, b = c & 255;
  return (r == 0 && g >= 51 && std::abs(g - b) <= 3) || (b == 0 && r >= 51 && std::abs(r - g) <= 3) ||
         (g == 0 && r >= 51 && std::abs(r - b) <= 3);
}

struct Centre {
  double x = 0, y = 0;
  int n = 0;
};
// The cube's pixels over the 800 x 512 scene from (cx, cy), below its top line.
Centre cube_centre(const Picture& p, int cx, int cy, int dy) {
  Centre c;
  for (int y = cy + 2; y < cy + 512; y++)
    for (int x = std::max(0, cx); x < std::min(p.width, cx + 800); x++)
      if (is_cube(p.pixel(x, y + dy))) c.x += x, c.y += y, c.n++;
  if (c.n) c.x /= c.n, c.y /= c.n;
  return c;
}

// The top row of the scroller's pixels (its glyphs' outline row) in scene rows.
int scroller_top(const Member& m, const Picture& p, int dy) {
  for (int y = 0; y < p.height; y++)
    for (int x = 0; x < p.width; x++)
      if (is_scroller(m, p.pixel(x, y))) return y - dy;
  return -1;
}


TEST(FlycubeRun, GroundLinesTagCubeScrollerAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  for (const Member& m : MEMBERS) {
    std::string tag = std::string("remake-") + m.number, wav = tmp_path(tag + ".wav");
    remove_files({wav});
    title_run::Run r;
    std::vector<Picture> p = run_shots(program(m), tag, "frames=310;wav=" + wav + ";", {1, 150, 300}, r);
    ASSERT_EQ(r.exit_code, 0) << m.number << r.err;
    ASSERT_EQ(p.size(), 3u) << m.number;
    int dy = scene_dy(p[0], 576);

    EXPECT_EQ(p[0].pixel(300, 200 + dy), GROUND) << m.number;
    // The lines: segment k from 15k to 15k + 15 (720 / 48) at rows 32 and 546.
    for (int k : {0, 7, 20, 28, 40, 47}) {
      int x = 15 * k + 7;
      for (int y : {CY, CY + 514}) {
        bool found = p[0].pixel(x, y + dy) == bar(k) || p[0].pixel(x, y - 1 + dy) == bar(k);
        EXPECT_TRUE(found) << m.number << ": segment " << k << " at row " << y << std::hex << " "
                           << p[0].pixel(x, y + dy);
      }
    }
    // The tag: 16 x 8 texels from (344, 256) on the tag quad, rows 478 to 494.
    Box tag_box{CX + 2 * 344, CY + 478, CX + 2 * 360, CY + 494};
    int tag_pixels = 0, tag_outside = 0;
    for (int y = CY + 400; y < CY + 512; y++)
      for (int x = 0; x < p[0].width; x++) {
        bool inside = x >= tag_box.x0 && x < tag_box.x1 && y >= tag_box.y0 && y < tag_box.y1;
        (inside ? tag_pixels : tag_outside) += p[0].pixel(x, y + dy) == TAG;
      }
    EXPECT_GT(tag_pixels, 60) << m.number;
    EXPECT_EQ(tag_outside, 0) << m.number;

    // Frame one: the cube at the path's centre (200, 128) of the cube area,
    // drawn doubled from row 33.
    Centre c = cube_centre(p[0], CX, CY, dy);
    EXPECT_GT(c.n, 1000) << m.number;
    EXPECT_NEAR(c.x, CX + 400, 8) << m.number;
    EXPECT_NEAR(c.y, CY + 1 + 256, 8) << m.number;
    // Later it has flown on.
    Centre c300 = cube_centre(p[2], CX, CY, dy);
    EXPECT_GT(std::hypot(c300.x - c.x, c300.y - c.y), 20.0) << m.number;

    // The scroller: its glyphs' top between the rows of scroller positions
    // 36 and 163 (the glyphs' outline starts 8 rows down the strip).
    for (int i : {1, 2}) {
      int top = scroller_top(m, p[i], dy);
      EXPECT_GE(top, CY + 2 * (36 + 8)) << m.number;
      EXPECT_LE(top, CY + 2 * (163 + 8) + 1) << m.number;
    }

    Wav w;
    ASSERT_TRUE(w.load(wav)) << m.number;
    EXPECT_GT(w.rms_at(0.5, 1.0), 100.0) << m.number;
    EXPECT_GT(w.rms_at(4.0, 1.0), 100.0) << m.number;
  }
}

// Held from frame 2, the right button keeps the cube at the path's centre
// while it turns; closing, a left press and Escape end the program with 0,
// the press's 1 and Escape's 27.
TEST(FlycubeRun, RightButtonFreezesTheFlightAndTheEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[0];
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(m), "remake-112-freeze", "frames=200;input=2:rdown:300:300;", {1, 200}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 2u);
  int dy = scene_dy(p[0], 576);
  Centre a = cube_centre(p[0], CX, CY, dy), b = cube_centre(p[1], CX, CY, dy);
  EXPECT_NEAR(b.x, a.x, 6);
  EXPECT_NEAR(b.y, a.y, 6);
  expect_escape_click_close_endings(program(m), "remake-112");
}

// The bounce steps by the speed factor on fast frames and by one step on
// slow ones: with vertical sync off, 2 s at 600 frames a second bring the
// scroller where the 60 fps run has it at frame 121, and frame 41 at 20 frames
// a second shows it where frame 41 of the 60 fps run does.
TEST(FlycubeTiming, TheBounceFollowsTheSpeedFactorOnFastFramesOnly) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[0];
  title_run::Run r;
  std::vector<Picture> ref = run_shots(program(m), "remake-112-fps60", "frames=121;", {41, 121}, r);
  ASSERT_EQ(ref.size(), 2u) << r.err;
  std::vector<Picture> fast = run_shots(program(m), "remake-112-fps600", "fps=600;dialog=502,500;frames=1201;", {1201}, r);
  ASSERT_EQ(fast.size(), 1u) << r.err;
  std::vector<Picture> slow = run_shots(program(m), "remake-112-fps20", "fps=20;dialog=502,500;frames=41;", {41}, r);
  ASSERT_EQ(slow.size(), 1u) << r.err;
  int dy = scene_dy(ref[0], 576);
  EXPECT_NEAR(scroller_top(m, fast[0], dy), scroller_top(m, ref[1], dy), 4);
  EXPECT_NEAR(scroller_top(m, slow[0], dy), scroller_top(m, ref[0], dy), 2);
}

// Full screen: the 800 x 600 frame, the scene from (0, 44); the lines' 16
// pixel segments and the cube at the path's centre.
TEST(FlycubeRun, FullScreenPlacesTheSceneLower) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const Member& m = MEMBERS[1];
  title_run::Run r;
  std::vector<Picture> p = run_shots(program(m), "remake-135-fullscreen", "dialog=503,500;frames=1;", {1}, r);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].width, 800);
  ASSERT_EQ(p[0].height, 600);
  for (int k : {0, 20, 47}) {
    int x = 16 * k + 8;
    EXPECT_TRUE(p[0].pixel(x, 44) == bar(k) || p[0].pixel(x, 43) == bar(k)) << k;
  }
  EXPECT_EQ(p[0].pixel(790, 44), GROUND);  // 48 segments of 16 end at 768
  Centre c = cube_centre(p[0], 0, 44, 0);
  EXPECT_NEAR(c.x, 400, 8);
  EXPECT_NEAR(c.y, 44 + 1 + 256, 8);
}

}  // namespace
