// remake-340 runs headless: the band and its lines, the lines of page 0
// fading in, the tag, the four spheres' points, the music, and a left click
// ending the program.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-340";
const int CX = 40, CY = 32;

TEST(DotSpheresRun, BandTextTagSpheresAndClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string early = tmp_path("m340-20.png"), late = tmp_path("m340-300.png"), wav = tmp_path("m340.wav");
  remove_files({early, late, wav});
  title_run::Run r = run(PROGRAM, "frames=400;input=320:lclick:300:300;shot=20:" + early + ",300:" + late + ";wav=" + wav,
                         "m340");
  EXPECT_EQ(r.exit_code, 1) << "the left press ends the loop with its parameter " << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(early));
  ASSERT_TRUE(b.load(late));
  const int oy = CY + scene_dy(b, 576);
  EXPECT_EQ(b.pixel(2, oy + 250), 0x331122u) << "the band";
  EXPECT_EQ(b.pixel(2, oy + 60), 0u);
  bool line = false;
  for (int d = -1; d <= 1; d++) line = line || b.pixel(2, oy + 114 + d) == 0x665577u;
  EXPECT_TRUE(line);
  auto count = [](const Picture& p, int x0, int y0, int x1, int y1, unsigned colour) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) n += p.pixel(x, y) == colour;
    return n;
  };
  // The tag at texel (248, 133): screen x 536 on, rows 400..412.
  EXPECT_GT(count(b, CX + 496, oy + 400, CX + 640, oy + 412, 0x661122u), 30);
  // Text (221, 238, 255) at full alpha on line 1 by frame 300; line 14 (its turn from frame 293, 32
  // frames a line, the shown lines a frame each) is still fading in.
  auto text_near = [&](const Picture& p, int line_no) {
    int n = 0;
    for (int y = oy + 126 + 14 * line_no; y < oy + 140 + 14 * line_no; y++)
      for (int x = CX; x < CX + 640; x++) {
        unsigned v = p.pixel(x, y);
        n += v == 0xDDEEFFu;
      }
    return n;
  };
  EXPECT_GT(text_near(b, 1), 50);
  EXPECT_EQ(text_near(b, 14), 0);
  EXPECT_GT(text_near(b, 12), 50);
  EXPECT_EQ(text_near(a, 1), 0) << "frame 20: line 1 is still fading in";
  // Sphere points in their four colours.
  int points = 0;
  for (unsigned c : {0xFFCCEEu, 0xCCFFEEu, 0xEEFFCCu, 0xEECCFFu}) points += count(b, 0, 0, 720, 576 + oy - CY, c);
  EXPECT_GT(points, 400);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.5, 1.0), 300.0);
}

}  // namespace
