// The tunnel titles run headless in their 720 x 576 window (scene area at
// (40, 32)): on the brownish-red ground (68, 34, 34) only the picture stands
// for 96 frames, at x 70 .. 166 and y 48 .. 528, sharpening; from frame 96 the
// tunnel fills the scene area, the panel hidden for ten seconds (to frame
// 697); then it slides in over 63 frames, its text from x 184 when it is in.
// The tune plays from the start; a left press ends the program with 1, Escape
// with 27, closing with 0.
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int WINDOW_H = 576;
const unsigned GROUND = 0x442222;

int count_if(const Picture& p, Box b, bool (*test)(unsigned)) {
  int n = 0;
  for (int y = b.y0 < 0 ? 0 : b.y0; y < b.y1 && y < p.height; y++)
    for (int x = b.x0 < 0 ? 0 : b.x0; x < b.x1 && x < p.width; x++) n += test(p.pixel(x, y));
  return n;
}
bool not_ground(unsigned c) { return c != GROUND; }
bool white(unsigned c) { return c == 0xFFFFFF; }

// Colour changes along a row: few in coarse blocks, many at full detail.
int changes(const Picture& p, int y) {
  int n = 0;
  for (int x = 71; x < 166; x++) n += p.pixel(x, y) != p.pixel(x - 1, y);
  return n;
}

class TunnelRun : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_P(TunnelRun, PictureTunnelAndPanel) {
  const std::string name = std::string("remake-") + GetParam();
  const std::string program = std::string(TITLES_BIN) + "/" + name;
  const int shots[] = {20, 94, 200, 730, 790};
  std::vector<std::string> files;
  std::string automation = "frames=791;wav=" + tmp_path(name + ".wav") + ";shot=";
  for (int k : shots) {
    files.push_back(tmp_path(name + "-" + std::to_string(k) + ".png"));
    automation += (k == shots[0] ? "" : ",") + std::to_string(k) + ":" + files.back();
  }
  files.push_back(tmp_path(name + ".wav"));
  remove_files(files);
  title_run::Run r = run(program, automation, name);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[5];
  for (int i = 0; i < 5; i++) ASSERT_TRUE(p[i].load(files[i])) << files[i];
  const int dy = scene_dy(p[0], WINDOW_H);

  // Phase 0: the picture alone, in its place; coarse, then detailed.
  for (int i = 0; i < 2; i++) {
    EXPECT_EQ(count_if(p[i], Box{0, 0, 70, 576}, not_ground), 0) << shots[i];
    EXPECT_EQ(count_if(p[i], Box{166, 0, 720, 576}, not_ground), 0) << shots[i];
    EXPECT_EQ(count_if(p[i], Box{0, 0, 720, 48 + dy}, not_ground), 0) << shots[i];
    EXPECT_EQ(count_if(p[i], Box{0, 528 + dy, 720, 576}, not_ground), 0) << shots[i];
    EXPECT_GT(count_if(p[i], Box{70, 48 + dy, 166, 528 + dy}, not_ground), 20000) << shots[i];
  }
  int coarse = 0, fine = 0;
  for (int y = 60; y < 520; y += 10) {
    coarse += changes(p[0], y + dy);
    fine += changes(p[1], y + dy);
  }
  EXPECT_GT(fine, 2 * coarse);
  // The white of the sharp picture (its brightest colour) is reached at the end.
  EXPECT_GT(count_if(p[1], Box{70, 48 + dy, 166, 528 + dy}, white), 100);

  // Phase 1: the tunnel growing from its seed over the scene area, the ground
  // only around it; the panel hidden (no white right of the picture).
  const int tunnel_early = count_if(p[2], Box{40, 32 + dy, 680, 544 + dy}, not_ground);
  EXPECT_GT(tunnel_early, 20000);
  EXPECT_GT(count_if(p[4], Box{40, 32 + dy, 680, 544 + dy}, not_ground), tunnel_early);
  EXPECT_EQ(count_if(p[2], Box{0, 0, 40, 576}, not_ground), 0);
  EXPECT_EQ(count_if(p[2], Box{680, 0, 720, 576}, not_ground), 0);
  EXPECT_EQ(count_if(p[2], Box{170, 0, 720, 576}, white), 0);
  // Sliding in: at frame 730, 33 steps in, the panel starts at 184 + 2 x curve(30) = 302.
  EXPECT_GT(count_if(p[3], Box{302, 0, 680, 576}, white), 500);
  EXPECT_EQ(count_if(p[3], Box{170, 0, 300, 576}, white), 0);
  // In: the text from x 184, its first line at y 32 + 2 x 2.
  EXPECT_GT(count_if(p[4], Box{184, 36 + dy, 200, 56 + dy}, white), 10);
  EXPECT_EQ(count_if(p[4], Box{170, 0, 184, 576}, white), 0);
  EXPECT_EQ(count_if(p[4], Box{170, 0, 720, 36 + dy}, white), 0);

  Wav wav;
  ASSERT_TRUE(wav.load(files.back()));
  EXPECT_GT(wav.rms_at(0.5, 2.0), 100.0);
  EXPECT_GT(wav.rms_at(10.0, 2.0), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, TunnelRun, ::testing::Values("106", "134"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string("remake_") + i.param; });

// The picture's steps, the panel's slide and its hold follow frame_speed and
// the clock, so at 600 and at 20 frames a second with vertical sync off the
// panel stands at 12.5 s where the Part's numbers put it: a picture step takes
// the frames until the timer rounds to 3 (3 at 60, 25 at 600, 1 at 20), 32
// steps, then 10 s held, then one slide step of frame_speed a frame. At 60:
// 53 steps in, position 10, edge 184 + 2 x 7; at 600 the picture ends 0.27 s
// sooner and the panel is in (184); at 20 (17 frames in, position 12) near
// 184 + 2 x 10, give or take a frame of 3 steps.
TEST(TunnelRates, ThePanelStaysInStepAt600And20FramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-106";
  struct {
    const char* tag;
    const char* items;
    int frame;
  } runs[] = {{"60", "", 750}, {"600", "fps=600;dialog=502,500;", 7500}, {"20", "fps=20;dialog=502,500;", 250}};
  int left[3];
  for (int i = 0; i < 3; i++) {
    const std::string shot = tmp_path(std::string("remake-106-rate-") + runs[i].tag + ".png");
    remove_files({shot});
    title_run::Run r = run(program, std::string(runs[i].items) + "frames=" + std::to_string(runs[i].frame) + ";shot=" +
                                        std::to_string(runs[i].frame) + ":" + shot,
                           std::string("remake-106-rate-") + runs[i].tag);
    ASSERT_EQ(r.exit_code, 0) << runs[i].tag << r.err;
    Picture p;
    ASSERT_TRUE(p.load(shot));
    left[i] = -1;
    for (int x = 170; x < p.width && left[i] < 0; x++)
      for (int y = 0; y < p.height; y++)
        if (p.pixel(x, y) == 0xFFFFFF) {
          left[i] = x;
          break;
        }
  }
  EXPECT_NEAR(left[0], 198, 2);
  EXPECT_NEAR(left[1], 184, 2);
  EXPECT_NEAR(left[2], 204, 12);
}

// Full screen (640 x 480): no centring, the picture raised by 2 x 7 (its quad
// at x 30 .. 126 from y 2), the panel from x 144 with its text 5 rows higher.
TEST(TunnelFullScreen, PictureAndPanelInTheirFullScreenPlaces) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-106";
  const std::string shots[2] = {tmp_path("remake-106-fs-40.png"), tmp_path("remake-106-fs-790.png")};
  remove_files({shots[0], shots[1]});
  title_run::Run r = run(program, "dialog=503,500;frames=790;shot=40:" + shots[0] + ",790:" + shots[1], "remake-106-fs");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p[2];
  for (int i = 0; i < 2; i++) ASSERT_TRUE(p[i].load(shots[i])) << shots[i];
  ASSERT_EQ(p[0].width, 640);
  ASSERT_EQ(p[0].height, 480);
  EXPECT_EQ(count_if(p[0], Box{0, 0, 30, 480}, not_ground), 0);
  EXPECT_EQ(count_if(p[0], Box{126, 0, 640, 480}, not_ground), 0);
  EXPECT_EQ(count_if(p[0], Box{0, 0, 640, 2}, not_ground), 0);
  EXPECT_GT(count_if(p[0], Box{30, 2, 126, 20}, not_ground), 500);
  // The panel in: its text from x 144, the first line from page row -5 (its
  // lower half at the top of the screen).
  EXPECT_EQ(count_if(p[1], Box{130, 0, 144, 480}, white), 0);
  EXPECT_GT(count_if(p[1], Box{144, 0, 160, 30}, white), 10);
}

TEST(TunnelEnd, LeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string program = std::string(TITLES_BIN) + "/remake-106";
  expect_escape_click_close_endings(program, "remake-106");
}

}  // namespace
