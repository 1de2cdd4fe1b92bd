// remake-200 runs headless through its picture dialog in the 720 x 576
// window: the box and the logo fade in from black (three level steps a
// frame: the box's edge grey 150 on frame 50, its inside (0, 17, 51)); then
// page 0 is revealed band by band in (221, 221, 221) beside the logo, held
// 700 frames, hidden and replaced by page 1; at 600 and 20 frames a second
// the same time shows the same screen (every step scales by the frame time);
// full screen keeps the y offset and moves the scene to the left edge; the
// module plays; Escape, a click and closing end it with their exit codes.
#include <gtest/gtest.h>

#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-200";
const int CX = 40, CY = 184;  // (720 - 640) / 2, (576 - 208) / 2

Box text_strips(int cx, int cy, int dy) { return Box{cx + 221, cy + 4 + dy, cx + 621, cy + 212 + dy}; }
Box logo_quad(int cx, int cy, int dy) { return Box{cx, cy + dy, cx + 216, cy + 206 + dy}; }
int text_pixels(const Picture& p, Box b) { return count_rgb(p, b, 0xDDDDDD); }
int lit_in(const Picture& p, Box b) { return count_where(p, b, [](unsigned c) { return c != 0 && c != 0x001133; }); }

Picture load(const std::string& path) {
  Picture p;
  EXPECT_TRUE(p.load(path)) << path;
  return p;
}

int differing(const Picture& a, const Picture& b, Box r) {
  int n = 0;
  for (int y = r.y0; y < r.y1; y++)
    for (int x = r.x0; x < r.x1; x++) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

TEST(PatternPagesRun, FadeRevealHoldAndNextPageInStepAtThreeRates) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s50 = tmp_path("r200-50.png"), s300 = tmp_path("r200-300.png"), s1000 = tmp_path("r200-1000.png"),
              wav = tmp_path("r200.wav"), f300 = tmp_path("r200-f300.png"), w100 = tmp_path("r200-w100.png");
  remove_files({s50, s300, s1000, wav, f300, w100});
  title_run::Run r = run(PROGRAM, "frames=1000;wav=" + wav + ";shot=50:" + s50 + ",300:" + s300 + ",1000:" + s1000,
                         "r200-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  title_run::Run rf = run(PROGRAM, "fps=600;dialog=502,500;frames=3000;shot=3000:" + f300, "r200-fast");
  ASSERT_EQ(rf.exit_code, 0) << rf.err;
  title_run::Run rs = run(PROGRAM, "fps=20;dialog=502,500;frames=100;shot=100:" + w100, "r200-slow");
  ASSERT_EQ(rs.exit_code, 0) << rs.err;
  Picture p50 = load(s50), p300 = load(s300), p1000 = load(s1000), pf = load(f300), ps = load(w100);
  int dy = scene_dy(p50, 576);

  // Frame 50: grey 150 on the box's edge, the inside at its colour already,
  // no text yet.
  EXPECT_EQ(p50.pixel(CX + 215, CY + 100 + dy), 0x969696u);
  EXPECT_EQ(p50.pixel(CX + 400, CY + 29 + dy), 0x969696u);
  EXPECT_EQ(p50.pixel(CX + 400, CY + 100 + dy), 0x001133u);
  EXPECT_EQ(text_pixels(p50, text_strips(CX, CY, dy)), 0);
  // Frame 300: white edge, page 0 shown, the logo beside it; nothing left
  // of the scene.
  EXPECT_EQ(p300.pixel(CX + 215, CY + 100 + dy), 0xFFFFFFu);
  int page0 = text_pixels(p300, text_strips(CX, CY, dy));
  EXPECT_GT(page0, 1500);
  EXPECT_GT(lit_in(p300, logo_quad(CX, CY, dy)), 500);
  EXPECT_EQ(lit_in(p300, Box{0, 0, CX, p300.height}), 0);
  // Frame 1000: the next page (hidden from about frame 838, page 1 printed
  // about frame 935 and revealed since).
  EXPECT_GT(text_pixels(p1000, text_strips(CX, CY, dy)), 800);
  EXPECT_GT(differing(p300, p1000, text_strips(CX, CY, dy)), 1000);

  // The same five seconds at 600 and at 20 frames a second: the same screen.
  EXPECT_EQ(differing(pf, p300, Box{0, 0, pf.width, pf.height}), 0);
  EXPECT_EQ(differing(ps, p300, Box{0, 0, ps.width, ps.height}), 0);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.frames(), (size_t)(44100 * 15));
  EXPECT_GT(w.rms_at(0.2, 0.5), 100.0);
  EXPECT_GT(w.rms_at(10.0, 1.0), 100.0);
}

// Full screen: the scene at the left edge, 136 rows down. Where the mode is
// refused the title runs windowed at 640 x 480, centred the same way.
TEST(PatternPagesRun, FullScreenPutsTheSceneAtTheLeft) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s = tmp_path("r200-full.png");
  remove_files({s});
  title_run::Run r = run(PROGRAM, "dialog=502,503,500;frames=300;shot=300:" + s, "r200-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p = load(s);
  int dy = scene_dy(p, 480);
  EXPECT_EQ(p.pixel(215, 136 + 100 + dy), 0xFFFFFFu);
  EXPECT_GT(text_pixels(p, text_strips(0, 136, dy)), 1500);
  EXPECT_GT(lit_in(p, logo_quad(0, 136, dy)), 500);
}

TEST(PatternPagesRun, EndsOnEscapeAClickAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(PROGRAM, "r200");
}

}  // namespace
