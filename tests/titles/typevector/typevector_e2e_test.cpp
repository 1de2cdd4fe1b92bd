// remake-343 runs headless: no text for the first 5 s, the picture fading in
// below the text window, the pyramid in its colours, the text typed from
// 5 s on, the tune; in full screen 800 x 600 nothing for 2.2 s, then the scene
// centred at (80, 44); the process always ends with 0.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-343";
const unsigned BACKGROUND = 0x778888, TEXT = 0xDDBBAA;

int count(const Picture& p, int x0, int y0, int x1, int y1, bool (*what)(unsigned)) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += what(p.pixel(x, y));
  return n;
}
bool text(unsigned p) { return p == TEXT; }
bool object(unsigned p) { return p == 0x005566 || p == 0x886688 || p == 0xBBAACC || p == 0x6699AA; }
bool picture(unsigned p) { return p != BACKGROUND && p != TEXT && !object(p) && p != 0; }

class TypeVectorRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  }
};

TEST_F(TypeVectorRun, WindowedTextPictureObjectAndTune) {
  std::vector<std::string> files = {tmp_path("m343-100.png"), tmp_path("m343-400.png")};
  std::string wav = tmp_path("m343.wav");
  remove_files(files);
  remove_files({wav});
  title_run::Run r = run(PROGRAM, "frames=420;input=410:key:0x1B:down;shot=100:" + files[0] + ",400:" + files[1] + ";wav=" + wav, "m343");
  EXPECT_EQ(r.exit_code, 0) << "ExitProcess(0) after the shutdown " << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(files[0]));
  ASSERT_TRUE(b.load(files[1]));
  const int dy = scene_dy(a, 576), cx = 40, cy = 32 + dy;
  EXPECT_EQ(a.pixel(5, cy + 5), BACKGROUND);
  EXPECT_EQ(count(a, cx, cy, cx + 640, cy + 300, text), 0) << "the first pause: 5 s";
  // The picture at texel rows 154..259 (screen 308 on), faded in within 20 frames.
  EXPECT_GT(count(a, cx, cy + 308, cx + 640, cy + 512, picture), 640 * 200 / 2);
  EXPECT_EQ(count(a, 0, cy + 308, cx, cy + 512, picture), 0);
  // The object: its centre at buffer (240, 107), shown from row 32: screen (480, 150).
  EXPECT_GT(count(b, cx + 300, cy, cx + 640, cy + 320, object), 2000);
  // Frame 400: 100 characters' steps typed (from frame 301).
  EXPECT_GT(count(b, cx, cy + 8, cx + 400, cy + 296, text), 500);
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(1.0, 2.0), 100.0);
}

TEST_F(TypeVectorRun, FullScreenWaitsThenCentres) {
  std::vector<std::string> files = {tmp_path("m343-fs-60.png"), tmp_path("m343-fs-200.png")};
  remove_files(files);
  title_run::Run r = run(PROGRAM, "dialog=505,500;frames=210;shot=60:" + files[0] + ",200:" + files[1], "m343-fs");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(files[0]));
  ASSERT_TRUE(b.load(files[1]));
  ASSERT_EQ(b.width, 800);
  EXPECT_EQ(count(a, 0, 0, 800, 600, [](unsigned p) { return p != 0; }), 0) << "nothing drawn for 2.2 s";
  EXPECT_EQ(b.pixel(10, 10), BACKGROUND);
  EXPECT_GT(count(b, 80, 44 + 308, 720, 44 + 512, picture), 640 * 200 / 2) << "the picture at (80, 44 + 308)";
  EXPECT_EQ(count(b, 0, 44 + 308, 80, 44 + 512, picture), 0);
}

// remake-358 in full screen: the 320 x 240 scene fills the 640 x 480 screen
// from its corner; no picture; the text at full strength at once.
TEST_F(TypeVectorRun, Remake358FillsTheFullScreenFromItsCorner) {
  std::string shot = tmp_path("m358-fs.png");
  remove_files({shot});
  title_run::Run r = run(std::string(TITLES_BIN) + "/remake-358", "dialog=505,500;frames=400;shot=390:" + shot, "m358");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_GT(count(p, 0, 0, 40, 60, text), 50) << "the first characters from the corner";
  EXPECT_EQ(count(p, 0, 300, 640, 480, picture), 0) << "no picture";
  EXPECT_GT(count(p, 300, 0, 640, 300, object), 2000);
}

}  // namespace
