// remake-142 runs headless through its picture dialog in the 736 x 576
// window: the plasma shows through the scroller's letters at the top, the
// dark blue band between the two colour lines, the logo at the bottom; the
// page with the paths row by row is in place by frame 1000 (ticks every
// second frame at 60 fps); with "Retro!" the module plays, with "Silent!" not;
// closing, Escape and a click end it with their exit codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "title_endings.h"

using namespace title_run;

namespace {

const int CX = 0, CY = 32;
std::string program() { return std::string(TITLES_BIN) + "/remake-142"; }

int count(const Picture& p, Box b, bool (*match)(unsigned)) {
  int n = 0;
  for (int y = std::max(0, b.y0); y < std::min(p.height, b.y1); y++)
    for (int x = std::max(0, b.x0); x < std::min(p.width, b.x1); x++) n += match(p.pixel(x, y));
  return n;
}

bool lit(unsigned c) { return c != 0; }
bool band(unsigned c) { return c == 0x000055u; }

TEST(PlasmatextRun, PlasmaBandPagesAndLogo) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string s100 = tmp_path("r142-100.png"), s1000 = tmp_path("r142-1000.png"), wav = tmp_path("r142.wav");
  remove_files({s100, s1000, wav});
  title_run::Run r = run(program(), "frames=1000;wav=" + wav + ";shot=100:" + s100 + ",1000:" + s1000, "r142-main");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p100, p1000;
  ASSERT_TRUE(p100.load(s100));
  ASSERT_TRUE(p1000.load(s1000));
  int dy = scene_dy(p100, 576);

  // The scroller: plasma colours only inside its letters, rows 6..134.
  int letters = count(p100, Box{CX, CY + 6 + dy, CX + 734, CY + 134 + dy}, lit);
  EXPECT_GT(letters, 2000);
  EXPECT_LT(letters, 734 * 128 * 3 / 4);
  EXPECT_EQ(count(p100, Box{0, CY + dy, 734, CY + 4 + dy}, lit), 0);
  // The band (0, 0, 85) from 140 to 380, the colour lines at 138 and 380.
  EXPECT_GT(count(p100, Box{0, CY + 142 + dy, 734, CY + 378 + dy}, band), 734 * 236 * 9 / 10);
  EXPECT_GT(count(p100, Box{0, CY + 137 + dy, 734, CY + 139 + dy}, [](unsigned c) { return c != 0 && c != 0x000055u; }), 600);
  // The logo, 368 x 50 doubled, from 390.
  EXPECT_GT(count(p100, Box{0, CY + 390 + dy, 734, CY + 490 + dy}, lit), 5000);
  EXPECT_EQ(count(p100, Box{0, CY + 494 + dy, 734, CY + 512 + dy}, lit), 0);

  // By frame 1000 a page stands on the band in the band colours, its rows
  // 16 pixels apart doubled, from 146 and 64 columns in.
  int text = count(p1000, Box{0, CY + 146 + dy, 734, CY + 386 + dy},
                   [](unsigned c) { return c != 0x000055u && c != 0; });
  EXPECT_GT(text, 3000);
  EXPECT_EQ(count(p1000, Box{0, CY + 146 + dy, CX + 60, CY + 370 + dy}, [](unsigned c) { return c != 0x000055u; }), 0);

  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_GT(w.rms_at(1.0, 1.0), 100.0);
  EXPECT_GT(w.rms_at(10.0, 1.0), 100.0);
}

TEST(PlasmatextRun, SilentStartPlaysNoModule) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string wav = tmp_path("r142-silent.wav");
  remove_files({wav});
  title_run::Run r = run(program(), "dialog=504;frames=120;wav=" + wav, "r142-silent");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Wav w;
  ASSERT_TRUE(w.load(wav));
  EXPECT_LT(w.rms_at(0.8, 1.0), 1.0);
}

TEST(PlasmatextRun, EndsOnCloseEscapeAndALeftClick) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "r142");
}

}  // namespace
