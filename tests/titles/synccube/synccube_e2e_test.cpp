// remake-080 runs headless through its start-up dialog in the 720 x 576
// window: first the middle animation between its outlines and the scroller;
// after the tune's first cue (row 16, 1.92 s) the lower picture and its
// mirror fade in; after the second (row 48, 5.76 s) the cube flies; the
// scroller moves three pixels a frame; the tune plays from the start; closing,
// Escape and a click end it with their exit codes.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int PX = 40, SX = 8, CY = 32;
std::string program() { return std::string(TITLES_BIN) + "/remake-080"; }

// Pixels of the cube's three colours in the picture quad.
int cube_pixels(const Picture& p, int dy) {
  int n = 0;
  for (int y = CY + dy; y < CY + 448 + dy; y++)
    for (int x = PX; x < PX + 640; x++) {
      unsigned c = p.pixel(x, y);
      n += c == 0xFF0088u || c == 0xAA0055u || c == 0x550033u;
    }
  return n;
}

const unsigned GROUND = 0x000011;

// Pixels in the box other than the ground colour.
int shown(const Picture& p, Box b) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += p.pixel(x, y) != GROUND;
  return n;
}

TEST(SynccubeRun, PartsFollowTheTunesCues) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s60 = tmp_path("r080-60.png"), s300 = tmp_path("r080-300.png"), s500 = tmp_path("r080-500.png"),
              wav = tmp_path("r080.wav");
  remove_files({s60, s300, s500, wav});
  title_run::Run r = run(program(), "frames=500;wav=" + wav + ";shot=60:" + s60 + ",300:" + s300 + ",500:" + s500, "r080-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p60, p300, p500;
  ASSERT_TRUE(p60.load(s60));
  ASSERT_TRUE(p300.load(s300));
  ASSERT_TRUE(p500.load(s500));
  int dy = scene_dy(p60, 576);

  // The middle animation at (80, 61) of the doubled picture, opaque.
  EXPECT_GT(shown(p60, Box{PX + 160, CY + 122 + dy, PX + 480, CY + 322 + dy}), 60000);
  // Before the first cue nothing in the lower picture's rows 161..220.
  EXPECT_EQ(shown(p60, Box{PX, CY + 2 * 161 + dy, PX + 640, CY + 2 * 221 + dy}), 0);
  EXPECT_EQ(cube_pixels(p60, dy), 0);
  // The left outline (5, 66)-(5, 156) in (0, 0, 68).
  EXPECT_EQ(p60.pixel(PX + 10, CY + 200 + dy), 0x000044u);
  // The scroller: opaque rows from 444 below the scene's top, 704 wide, its
  // text in the raster colours.
  EXPECT_GT(shown(p60, Box{SX, CY + 444 + dy, SX + 704, CY + 508 + dy}), 3000);
  EXPECT_EQ(shown(p60, Box{SX + 704, CY + 444 + dy, p60.width, CY + 508 + dy}), 0);

  // By frame 300 (5 s) the first cue has come: the lower picture shows.
  EXPECT_GT(shown(p300, Box{PX, CY + 2 * 161 + dy, PX + 640, CY + 2 * 221 + dy}), 30000);
  EXPECT_EQ(cube_pixels(p300, dy), 0);
  // By frame 500 (8.3 s) the second: the cube flies.
  EXPECT_GT(cube_pixels(p500, dy), 2000);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(0.3, 0.5), 100.0);
  EXPECT_GT(w.rms_at(6.0, 1.0), 100.0);
}

TEST(SynccubeRun, EndsOnCloseEscapeAndALeftClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* input;
    int exit_code;
  } endings[] = {{"escape", "input=10:key:27:down;", 27}, {"click", "input=10:lclick:300:300;", 1}, {"close", "", 0}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string("r080-") + e.tag + ".png");
    remove_files({late});
    title_run::Run r = run(program(), std::string("frames=30;") + e.input + "shot=20:" + late, std::string("r080-") + e.tag);
    EXPECT_EQ(r.exit_code, e.exit_code) << e.tag << r.err;
    EXPECT_EQ(file_exists(late), e.exit_code == 0) << e.tag;
  }
}

}  // namespace
