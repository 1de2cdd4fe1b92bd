// remake-007 and remake-008 run headless: the backdrop scrolls right three
// window pixels a frame and wraps without a seam, the scene spans 25..775 in
// full screen, the tune plays, and the titles end on closing, Escape and a
// left click.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const char* const TITLES[] = {"remake-007", "remake-008"};
std::string program(const std::string& name) { return std::string(TITLES_BIN) + "/" + name; }

class BackdropRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

// Share of pixels in rows y0..y1 of `b` that equal those of `a` moved right by dx.
double moved_match(const Picture& a, const Picture& b, int y0, int y1, int dx) {
  int same = 0, all = 0;
  for (int y = y0; y < y1; y++)
    for (int x = dx; x < b.width; x++) {
      all++;
      same += a.pixel(x - dx, y) == b.pixel(x, y);
    }
  return all ? (double)same / all : 0.0;
}

TEST_P(BackdropRun, ScrollsWrapsAndPlays) {
  const std::string name = GetParam();
  const int shots[] = {100, 101, 255, 256};
  std::vector<std::string> files;
  std::string automation = "frames=260;wav=" + tmp_path(name + ".wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path(name + "-" + std::to_string(k) + ".png"));
    automation += (k == 100 ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path(name + ".wav"));
  remove_files(files);
  title_run::Run r = run(program(name), automation, name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[4];
  for (int i = 0; i < 4; i++) ASSERT_TRUE(p[i].load(files[i]));
  // Rows 478..501 of the window show only the backdrop (below the page, the
  // scroller's waves and the foreground).
  const int dy = scene_dy(p[0], 512);
  EXPECT_GT(lit_pixels(p[0], shifted(Box{0, 478, 640, 502}, dy)), 5000);
  EXPECT_GT(moved_match(p[0], p[1], 478 + dy, 502 + dy, 3), 0.97);
  EXPECT_LT(moved_match(p[0], p[1], 478 + dy, 502 + dy, 0), 0.95);
  // Frame 256 jumps the offset from about 0 back to 0.375: no seam.
  EXPECT_GT(moved_match(p[2], p[3], 478 + dy, 502 + dy, 3), 0.97);

  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_GT(wav.rms_at(0.0, 0.25), 200.0);
  EXPECT_GT(wav.rms_at(2.0, 2.0), 200.0);
}

TEST_P(BackdropRun, Endings) {
  const std::string name = GetParam();
  EXPECT_EQ(run(program(name), "frames=100;input=10:key:27:down", name + "-escape").exit_code, 27);
  EXPECT_EQ(run(program(name), "frames=100;input=10:lclick:320:240", name + "-click").exit_code, 1);
  EXPECT_EQ(run(program(name), "frames=20", name + "-close").exit_code, 0);
}

INSTANTIATE_TEST_SUITE_P(Family, BackdropRun, ::testing::ValuesIn(TITLES),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return "remake_" + std::string(info.param).substr(7);
                         });

// Full screen: 800 x 600, every scene quad spans x 25..775 (the logo's shifted
// by its swing, at frame 1 by +80).
TEST(BackdropFullScreen, SceneSpans25To775) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(program("remake-007"), "dialog=505,500;frames=2;shot=1:" + shot, "fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("messagebox:"), std::string::npos) << r.err;  // the mode is taken
  Picture p;
  ASSERT_TRUE(p.load(shot));
  const int dy = scene_dy(p, 600);
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  EXPECT_TRUE(rect_empty(p, Box{0, 0, 25, 600}));
  EXPECT_TRUE(rect_empty(p, Box{775, 160 + dy, 800, 600}));
  EXPECT_GT(lit_pixels(p, shifted(Box{25, 160, 775, 590}, dy)), 300000);
  // The backdrop's quad reaches both ends of the span.
  EXPECT_GT(lit_pixels(p, shifted(Box{25, 160, 27, 590}, dy)), 700);
  EXPECT_GT(lit_pixels(p, shifted(Box{773, 160, 775, 590}, dy)), 700);
}

// At 600 fps with vertical sync off the backdrop after one second of virtual
// time stands where the 60 fps run has it.
TEST(BackdropTiming, SixHundredFramesASecondKeepInStep) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string a = tmp_path("timing-60.png"), b = tmp_path("timing-600.png");
  remove_files({a, b});
  ASSERT_EQ(run(program("remake-008"), "dialog=503,500;frames=60;shot=60:" + a, "timing-60").exit_code, 0);
  ASSERT_EQ(run(program("remake-008"), "fps=600;dialog=503,500;frames=600;shot=600:" + b, "timing-600").exit_code, 0);
  Picture p, q;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  const int dy = scene_dy(p, 512);
  EXPECT_GT(moved_match(p, q, 478 + dy, 502 + dy, 0), 0.9);
}

}  // namespace
