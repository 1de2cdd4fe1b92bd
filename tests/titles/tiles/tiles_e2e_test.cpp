// The flip-cell titles run headless through their start-up dialog in the
// 720 x 576 window: the intro logo fades in, holds 3 s and fades out; the main
// screen fades in with its top picture, the typed page in the text area, the
// corner picture and the rising cells; the module plays from the start; a
// left click fades the screen and the music out and ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const int LOGO_X = 8;        // (720 - 704) / 2

std::string program(const std::string& n) { return std::string(TITLES_BIN) + "/remake-" + n; }

bool light(unsigned c) { return (c >> 16) + (c >> 8 & 255) + (c & 255) > 300; }
double brightness(const Picture& p, Box b, int dy) {
  double sum = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) {
      unsigned c = p.pixel(x, y + dy);
      sum += (c >> 16) + (c >> 8 & 255) + (c & 255);
    }
  return sum;
}
int lights(const Picture& p, Box b, int dy) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) n += light(p.pixel(x, y + dy));
  return n;
}

class TilesRun : public ::testing::TestWithParam<const char*> {};

TEST_P(TilesRun, LogoMainScreenTypedPageAndTheClickFade) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string n = GetParam(), tag = "remake-" + n;
  RecordedRun r = run_recorded(program(n), "frames=800;input=620:lclick:300:300", {150, 330, 600}, 790, tag);
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  EXPECT_FALSE(r.late_shot);  // the closing fade ended the program first
  ASSERT_EQ(r.shots.size(), 3u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);

  // Frame 150: the logo held at full alpha, 704 x 104 from (8, cy + 144);
  // nothing else.
  const Box logo{LOGO_X, CY + 144, LOGO_X + 704, CY + 248};
  EXPECT_GT(lit_pixels(p[0], shifted(logo, dy)), 3000);
  EXPECT_EQ(lit_pixels(p[0], shifted(Box{0, -dy, 718, CY + 144}, dy)), 0);
  EXPECT_EQ(lit_pixels(p[0], shifted(Box{0, CY + 248, 718, 574 + dy}, dy)), 0);
  // Frame 330: the logo about half way through its fade-out (it began after
  // the 100 frames of the fade-in and 3 s of hold).
  EXPECT_NEAR(brightness(p[1], logo, dy) / brightness(p[0], logo, dy), 0.51, 0.08);

  // Frame 600: the top picture 640 x 128, the first page's first line in the
  // text area from cy + 160, the corner picture at (cx + 560, cy + 386), and
  // nothing left of the scene area.
  EXPECT_GT(lit_pixels(p[2], shifted(Box{CX, CY, CX + 640, CY + 128}, dy)), 3000);
  EXPECT_GT(lights(p[2], Box{CX, CY + 160, CX + 240, CY + 180}, dy), 200);
  EXPECT_GT(lights(p[2], Box{CX, CY + 208, CX + 400, CY + 228}, dy), 200);
  EXPECT_GT(lit_pixels(p[2], shifted(Box{CX + 560, CY + 386, CX + 640, CY + 400}, dy)), 40);
  EXPECT_EQ(lit_pixels(p[2], shifted(Box{0, CY, CX, CY + 400}, dy)), 0);

  // The module plays, and after the click it fades out with the screen.
  ASSERT_TRUE(r.wav_loaded);
  const Wav& w = r.wav;
  const double seconds = (double)w.frames() / w.rate;
  EXPECT_NEAR(seconds, 0.25 + (620 + 100) / 60.0, 0.15);
  const double full = w.rms_at(0.25 + 9.0, 1.0);
  EXPECT_GT(full, 100.0);
  EXPECT_LT(w.rms_at(seconds - 0.2, 0.2), full / 2);
}

INSTANTIATE_TEST_SUITE_P(Titles, TilesRun, ::testing::Values("121", "126", "130", "146", "158", "169", "178"));

// Full screen: nothing before the 1100 ms start delay; then the logo is
// squeezed to 640 x 94 from (0, 144).
TEST(TilesFullScreen, StartDelayAndTheSqueezedLogo) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string early = tmp_path("remake-121-full-30.png"), shot = tmp_path("remake-121-full-260.png");
  remove_files({early, shot});
  title_run::Run r = run(program("121"), "dialog=503,500;frames=260;shot=30:" + early + ",260:" + shot, "remake-121-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture a, b;
  ASSERT_TRUE(a.load(early));
  ASSERT_TRUE(b.load(shot));
  ASSERT_EQ(b.width, 640);
  EXPECT_EQ(lit_pixels(a, Box{0, 0, 640, 480}), 0);
  Box box = lit_box(b);
  EXPECT_GE(box.y0, 144);
  EXPECT_LE(box.y1, 144 + 94);
  EXPECT_GT(box.x1 - box.x0, 500);
}

TEST(TilesRun, EscapeAndClosingEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(escape_and_close_faults(program("130"), "remake-130"), "");
}

}  // namespace
