// The SidMon music screens run headless in their 640 x 480 window: after the
// one-second start delay the title line slides in on rows 192 .. 207, each
// letter in the grey of the shine over its 8-column group, and holds (frames
// 110 and 170 alike); the seven logo bands stand within y 24 .. 194 and move
// every frame (the band timer's 1/120 s); the scroller waves in y 216 .. 408;
// the SidMon module plays from the start; Escape ends with 27, a left press
// with 1, closing with 0.
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int SHINE[35] = {0x22, 0x22, 0x33, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB,
                       0xCC, 0xDD, 0xEE, 0xFF, 0xFF, 0xEE, 0xDD, 0xCC, 0xBB, 0xAA, 0x99, 0x88,
                       0x77, 0x66, 0x55, 0x44, 0x33, 0x33, 0x22, 0x22, 0,    0,    0};

class SidmonRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(SidmonRun, LineBandsScrollerAndModule) {
  const std::string name = std::string("remake-") + GetParam();
  const std::string program = std::string(TITLES_BIN) + "/" + name;
  const int shots[] = {30, 110, 111, 170};
  std::vector<std::string> files;
  std::string automation = "frames=171;wav=" + tmp_path(name + ".wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path(name + "-" + std::to_string(k) + ".png"));
    automation += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path(name + ".wav"));
  remove_files(files);
  title_run::Run r = run(program, automation, name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];
  const int dy = scene_dy(p[0], 480);
  const Box line_area = shifted(Box{72, 192, 632, 208}, dy);

  EXPECT_TRUE(rect_empty(p[0], line_area));  // the start delay
  EXPECT_GT(lit_pixels(p[1], line_area), 100);
  EXPECT_EQ(lit_pixels(p[1], line_area), lit_pixels(p[3], line_area));  // held
  int checked = 0;
  for (int y = line_area.y0; y < line_area.y1; y++)
    for (int x = line_area.x0; x < line_area.x1; x++) {
      const unsigned c = p[1].pixel(x, y);
      if (!c) continue;
      const int level = SHINE[(x / 2 - 36) / 8];
      EXPECT_EQ(c, (unsigned)(level << 16 | level << 8 | level)) << x << "," << y;
      checked++;
    }
  EXPECT_GT(checked, 100);

  // The bands: everything above the line inside y 24 .. 194, and not the same
  // from one frame to the next.
  for (int i = 0; i < 4; i++) {
    const Box logo = shifted(lit_box(p[i], shifted(Box{0, 0, 640, 190}, dy)), -dy);
    ASSERT_FALSE(logo.empty());
    EXPECT_GE(logo.y0, 24);
    EXPECT_TRUE(rect_empty(p[i], shifted(Box{0, 0, 640, 24}, dy)));
  }
  int moved = 0;
  for (int y = 0; y < 190 + dy; y++)
    for (int x = 0; x < 640; x++) moved += p[1].pixel(x, y) != p[2].pixel(x, y);
  EXPECT_GT(moved, 200);
  // The scroller in its band, nothing below it.
  EXPECT_GT(lit_pixels(p[1], shifted(Box{0, 216, 640, 408}, dy)), 100);
  EXPECT_TRUE(rect_empty(p[1], shifted(Box{0, 408, 640, 480}, dy)));

  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_GT(wav.rms_at(0.3, 0.5), 100.0);
  EXPECT_GT(wav.rms_at(1.0, 1.5), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, SidmonRun, ::testing::Values("065", "069", "070"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("remake_") + i.param; });

// The letters slide by frame_speed and rest on the clock: at 2 s (the start
// delay, the slide in and a second of the rest) the line stands the same at
// 600 and at 20 frames a second with vertical sync off as at 60.
TEST(SidmonRates, TheLineStaysInStepAt600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-070";
  struct {
    const char* tag;
    const char* items;
    int frame;
  } runs[] = {{"60", "", 120}, {"600", "fps=600;dialog=503,500;", 1200}, {"20", "fps=20;dialog=503,500;", 40}};
  Picture p[3];
  for (int i = 0; i < 3; i++) {
    const std::string shot = tmp_path(std::string("remake-070-rate-") + runs[i].tag + ".png");
    remove_files({shot});
    title_run::Run r = run(program, std::string(runs[i].items) + "frames=" + std::to_string(runs[i].frame) + ";shot=" +
                                        std::to_string(runs[i].frame) + ":" + shot,
                           std::string("remake-070-rate-") + runs[i].tag);
    ASSERT_EQ(r.exit_code, 0) << runs[i].tag << r.err;
    ASSERT_TRUE(p[i].load(shot));
  }
  const Box line = shifted(Box{72, 192, 632, 208}, scene_dy(p[0], 480));
  EXPECT_GT(lit_pixels(p[0], line), 100);
  for (int i = 1; i < 3; i++) {
    int differ = 0;
    for (int y = line.y0; y < line.y1; y++)
      for (int x = line.x0; x < line.x1; x++) differ += p[i].pixel(x, y) != p[0].pixel(x, y);
    EXPECT_EQ(differ, 0) << runs[i].tag;
  }
}

TEST(SidmonEnd, EscapeLeftPressAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-069";
  expect_escape_click_close_endings(program, "remake-069");
}

}  // namespace
