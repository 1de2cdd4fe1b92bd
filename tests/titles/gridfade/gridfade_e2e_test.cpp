// remake-155 runs headless: the dark-blue band down to the white line at row
// 114, the logo in it; entry 0 fading in on line 0 (rows 148..180) and fully
// white by frame 110; the grid in its blue ramp and the outline in red and
// yellow below row 2 x 93; the module from the start; the fades keep time at
// 600 and 20 frames a second; a left press 1, Escape 27, closing 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"
#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-155";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-155/";

// Screen pixels of the 20 glyphs of `text` on the line at y that do not show
// it in white (set) or black (clear).
int line_wrong(const Picture& p, int y0, const std::string& font, const std::string& text) {
  int wrong = 0;
  for (int k = 0; k < 20; k++)
    for (int i = 0; i < 16; i++)
      for (int j = 0; j < 16; j++) {
        int g = text[(size_t)k] == '^' ? 0 : text[(size_t)k] - 32;
        bool set = font[(size_t)(g * 256 + i * 16 + j)] != 0;
        unsigned got = p.pixel(40 + 2 * (16 * k + j), y0 + 2 * i);
        wrong += got != (set ? 0xFFFFFFu : 0u);
      }
  return wrong;
}

TEST(GridFadeRun, BandTextsObjectsAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=120", {1, 50, 110}, 0, "remake-155");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const int oy = 32 + scene_dy(r.shots[0], 576);
  const Picture& p = r.shots[2];
  EXPECT_EQ(p.pixel(3, oy + 3), 0x000022u) << "the band";
  EXPECT_EQ(p.pixel(3, oy + 114), 0xFFFFFFu) << "the white line";
  EXPECT_EQ(p.pixel(3, oy + 130), 0u);
  EXPECT_GT(count_where(p, Box{40, oy, 680, oy + 110}, [](unsigned c) { return c != 0x000022; }), 2000) << "the logo";
  const std::string font = read_text(DATA + "font.bin"), lines = read_text(DATA + "lines.txt");
  ASSERT_EQ(font.size(), 65u * 256u);
  EXPECT_EQ(line_wrong(p, oy + 148, font, lines.substr(0, 20)), 0) << "entry 0 in white";
  // Frame 50: half faded in: no pure white yet, but lit.
  EXPECT_EQ(count_rgb(r.shots[1], Box{40, oy + 148, 680, oy + 180}, 0xFFFFFF), 0);
  EXPECT_GT(count_where(r.shots[1], Box{40, oy + 148, 680, oy + 180}, [](unsigned c) { return (c & 255) > 80; }), 500);
  // The object layer: the grid's blue ramp, the outline's red and yellow.
  const Box layer{0, oy + 2 * 93, 720, p.height};
  EXPECT_GT(count_where(p, layer, [](unsigned c) { return (c & 255) > (c >> 16) && (c >> 16) == (c >> 8 & 255) && c; }), 300);
  EXPECT_GT(count_where(p, layer, [](unsigned c) { return (c >> 8 & 255) == 0 && (c >> 16) > 0 && (c & 255) == 0; }), 300);
  EXPECT_GT(count_where(p, layer, [](unsigned c) { return (c >> 16) > 0 && (c >> 16) == (c >> 8 & 255) && (c & 255) == 0; }), 20);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.1, 1.0), 100.0);
}

TEST(GridFadeRun, FadesKeepTimeAtOtherRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // Two and a half seconds in: line 0 done, line 1 most of the way through its fade.
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-155", {{"60", "", 150},
                                                                       {"600", "fps=600;dialog=502,500;", 1500},
                                                                       {"20", "fps=20;dialog=502,500;", 50}});
  const std::string font = read_text(DATA + "font.bin"), lines = read_text(DATA + "lines.txt");
  double level[3];
  for (int i = 0; i < 3; i++) {
    const Picture& p = shots[(size_t)i];
    ASSERT_GT(p.width, 0);
    const int oy = 32 + scene_dy(p, 576);
    EXPECT_EQ(line_wrong(p, oy + 148, font, lines.substr(0, 20)), 0) << i;
    double sum = 0;
    for (int y = oy + 180; y < oy + 212; y++)
      for (int x = 40; x < 680; x++) sum += p.pixel(x, y) & 255;
    level[i] = sum;
  }
  ASSERT_GT(level[0], 0);
  for (int i = 1; i < 3; i++) EXPECT_NEAR(level[i] / level[0], 1.0, 0.06) << i;
}

TEST(GridFadeRun, FullScreenBandAtTheTop) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  // "FullScreen" (503) ticked: 640 x 480 with the scene from row 0 and the
  // object layer from row 2 x 77, 40 columns left of the frame.
  RecordedRun r = run_recorded(PROGRAM, "dialog=503,500;frames=110", {110}, 0, "remake-155-full");
  ASSERT_EQ(r.shots.size(), 1u) << r.run.err;
  const Picture& p = r.shots[0];
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_EQ(p.pixel(3, 3), 0x000022u);
  EXPECT_EQ(p.pixel(3, 114), 0xFFFFFFu);
  const std::string font = read_text(DATA + "font.bin"), lines = read_text(DATA + "lines.txt");
  int wrong = 0;
  for (int k = 0; k < 20; k++)
    for (int i = 0; i < 16; i++)
      for (int j = 0; j < 16; j++) {
        bool set = font[(size_t)((lines[(size_t)k] - 32) * 256 + i * 16 + j)] != 0;
        wrong += p.pixel(2 * (16 * k + j), 148 + 2 * i) != (set ? 0xFFFFFFu : 0u);
      }
  EXPECT_EQ(wrong, 0) << "entry 0 from column 0";
  // Below the text lines: the grid from the layer's row 52 at the highest.
  Box grid = where_box(p, Box{0, 212, 640, 480}, [](unsigned c) { return (c & 255) > (c >> 16) && (c >> 16) == (c >> 8 & 255) && c; });
  ASSERT_GT(grid.y1, grid.y0);
  EXPECT_GE(grid.y0, 2 * 77 + 2 * 52 - 2);
}

TEST(GridFadeRun, ClickEscapeAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "remake-155");
}

}  // namespace
