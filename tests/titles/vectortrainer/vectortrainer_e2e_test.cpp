// The vector trainer runs headless: its retro dialog with the "AGA" box, the
// yellow lines of the opening, then the band, the trainer page with F1 turning
// its first option to "YEP", the cube, and the tune released when the opening
// ends, the opening at its full-screen offsets; Escape (27), a left click (1)
// and closing (0) end it; "or Die!" ends it before any window.
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-028";
constexpr int HEIGHT = 576, CY = 32;

TEST(VectorTrainerRun, OpeningPageCubeAndTune) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string a = tmp_path("r028-30.png"), b = tmp_path("r028-400.png"), wav = tmp_path("r028.wav");
  remove_files({a, b, wav});
  title_run::Run r = run(PROGRAM, "frames=400;input=350:key:112:down;input=351:key:112:up;shot=30:" + a + ",400:" + b +
                                      ";wav=" + wav,
                         "r028-run");
  std::string full = tmp_path("r028-full-30.png");
  remove_files({full});
  title_run::Run fr = run(PROGRAM, "dialog=503,500;frames=30;shot=30:" + full, "r028-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(fr.exit_code, 0) << fr.err;
  Picture p, q, f;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  ASSERT_TRUE(f.load(full));
  const int dy = scene_dy(p, HEIGHT);
  // Full screen (640 x 480, taken without asking): the 800-wide scene at
  // x (640 - 800) / 2 = -80 and y (480 - 512) / 2 + 6 = -10, so the opening
  // frame is the windowed one (scene at -40, 32) moved 40 left and 42 up.
  EXPECT_EQ(fr.err.find("Use Windowed Mode Instead?"), std::string::npos) << fr.err;
  ASSERT_EQ(f.width, 640);
  ASSERT_EQ(f.height, 480);
  int moved = 0;
  for (int y = 0; y < f.height; y++)
    for (int x = 0; x < f.width; x++) moved += f.pixel(x, y) != p.pixel(x + 40, y + 42 + dy);
  EXPECT_EQ(moved, 0);
  EXPECT_EQ(f.pixel(320, -10 + 236), 0x000033u);
  // Frame 30: seven steps of 17 (one each 4 frames); the lines at 234 and 238.
  unsigned line = p.pixel(360, CY + 234 + dy) | p.pixel(360, CY + 233 + dy);
  EXPECT_EQ(line, 0x777700u);
  EXPECT_EQ(p.pixel(360, CY + 236 + dy), 0x000033u);  // the band between them
  EXPECT_EQ(p.pixel(360, CY + 100 + dy), 0u);
  // Frame 400: the band from 12 to 460, the page text in its ink, "YEP" after F1.
  EXPECT_EQ(q.pixel(700, CY + 300 + dy), 0x000033u);
  int ink = 0;
  for (int y = CY + 12; y < CY + 460; y++)
    for (int x = 0; x < q.width; x++) ink += q.pixel(x, y + dy) == 0xFFFFA0;
  EXPECT_GT(ink, 3000);
  // The cube: red pixels in the object area.
  int red = 0;
  for (int y = CY + 12; y < CY + 460; y++)
    for (int x = 0; x < q.width; x++) {
      unsigned c = q.pixel(x, y + dy);
      red += (c & 0xFFFF) == 0 && (c >> 16) > 0;
    }
  EXPECT_GT(red, 50);
  // The tune waits for the opening (282 frames), then plays.
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_LT(w.rms_at(0.5, 3.0), 5.0);
  EXPECT_GT(w.rms_at(5.5, 1.0), 100.0);
}

// F1 prints "YEP" at column 33 of line 7: the two runs differ just there
// (the page stands at full strength 50 frames after the opening).
TEST(VectorTrainerRun, F1SwitchesTheFirstOption) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string a = tmp_path("r028-nop.png"), b = tmp_path("r028-yep.png");
  remove_files({a, b});
  ASSERT_EQ(run(PROGRAM, "frames=360;shot=360:" + a, "r028-nop").exit_code, 0);
  ASSERT_EQ(run(PROGRAM, "frames=360;input=340:key:112:down;shot=360:" + b, "r028-yep").exit_code, 0);
  Picture p, q;
  ASSERT_TRUE(p.load(a));
  ASSERT_TRUE(q.load(b));
  const int dy = scene_dy(p, HEIGHT);
  // Text texel (x, y) shows at (-40 + 2x, 32 + 12 + 2y).
  auto differs = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; y++)
      for (int x = x0; x < x1; x++) {
        int sx = -40 + 2 * x, sy = CY + 12 + 2 * y + dy;
        n += (p.pixel(sx, sy) == 0xFFFFA0) != (q.pixel(sx, sy) == 0xFFFFA0);
      }
    return n;
  };
  EXPECT_GT(differs(40 + 8 * 32, 40 + 8 * 35, 45 + 66, 45 + 66 + 8), 5);
  EXPECT_EQ(differs(40, 40 + 8 * 32, 45, 45 + 11 * 16), 0);
}

TEST(VectorTrainerRun, EndingsAndDialog) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  struct {
    const char* tag;
    const char* automation;
    int exit_code;
  } endings[] = {{"escape", "frames=40;input=5:key:27:down;shot=20:", 27},
                 {"click", "frames=40;input=5:lclick:300:300;shot=20:", 1},
                 {"die", "dialog=501;frames=40;shot=20:", 0},
                 {"aga", "dialog=506,500;frames=40;input=5:key:27:down;shot=20:", 27}};
  for (auto& e : endings) {
    std::string late = tmp_path(std::string("r028-") + e.tag + ".png");
    remove_files({late});
    title_run::Run end = run(PROGRAM, std::string(e.automation) + late, std::string("r028-") + e.tag);
    EXPECT_EQ(end.exit_code, e.exit_code) << e.tag << end.err;
    EXPECT_FALSE(file_exists(late)) << e.tag;
  }
  std::string shot = tmp_path("r028-close.png");
  remove_files({shot});
  title_run::Run close = run(PROGRAM, "frames=10;shot=10:" + shot, "r028-close");
  EXPECT_EQ(close.exit_code, 0) << close.err;
  EXPECT_TRUE(file_exists(shot));
}

}  // namespace
