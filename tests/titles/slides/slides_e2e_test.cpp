// The title slides run headless through their start-up dialog in the
// 720 x 576 window: the picture at the top, the dark blue band between its
// two gradient lines with the tinted title text, the spiral of shadowed
// flyers filling in over 400 ticks, black below the band; the music plays
// from the start; a left press ends the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;  // (720 - 640) / 2, (576 - 512) / 2
const unsigned BAND = 0x000033;
const unsigned STRIP[3] = {0x663399, 0xCC99FF, 0x9966CC};

std::string program(const std::string& n) { return std::string(TITLES_BIN) + "/remake-" + n; }

int strip_pixels(const Picture& p, Box b, int dy) {
  int n = 0;
  for (int y = b.y0; y < b.y1; y++)
    for (int x = b.x0; x < b.x1; x++) {
      unsigned c = p.pixel(x, y + dy);
      n += c == STRIP[0] || c == STRIP[1] || c == STRIP[2];
    }
  return n;
}

// The gradient line's segment k at row y: bar colour (k + 8) mod 59 over 15.
unsigned segment(int k) {
  const int i = (k + 8) % 59;
  int g = 0, b = 15;
  if (i < 15) b = i + 1;
  else if (i < 30) g = i - 14;
  else if (i < 45) g = 44 - i;
  else b = 59 - i;
  return (unsigned)(g * 17) << 8 | (unsigned)(b * 17);
}

class SlidesRun : public ::testing::TestWithParam<const char*> {};

TEST_P(SlidesRun, PictureBandTextFlyersMusicAndLeftPress) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string n = GetParam(), tag = "remake-" + n;
  RecordedRun r = run_recorded(program(n), "frames=560;input=530:lclick:300:300", {2, 520}, 540, tag);
  EXPECT_EQ(r.run.exit_code, 1) << r.run.err;  // the left press's wParam
  EXPECT_FALSE(r.late_shot);
  ASSERT_EQ(r.shots.size(), 2u);
  const std::vector<Picture>& p = r.shots;
  const int dy = scene_dy(p[0], 576);

  // The picture in its 640 x 150, nothing beside it.
  EXPECT_GT(lit_pixels(p[0], shifted(Box{CX, CY, CX + 640, CY + 150}, dy)), 4000);
  EXPECT_EQ(lit_pixels(p[0], shifted(Box{0, CY, CX, CY + 150}, dy)), 0);
  // The band from cy + 154 to cy + 502 across the window, its upper line at
  // cy + 152 and the lower at cy + 502 in the bar colours, black below.
  EXPECT_EQ(p[0].pixel(4, CY + 300 + dy), BAND);
  EXPECT_EQ(p[0].pixel(712, CY + 500 + dy), BAND);
  for (int k : {0, 10, 30, 44})
    for (int row : {CY + 152, CY + 502}) EXPECT_EQ(p[0].pixel(16 * k + 8, row + dy), segment(k)) << k << " " << row;
  EXPECT_EQ(lit_pixels(p[0], shifted(Box{0, CY + 504, 718, 574 + dy}, dy)), 0);
  // The title's first line "remake NNN" from (cx, cy + 161), 16 pixels a
  // character: tinted text where the band would be.
  int text = 0;
  for (int y = CY + 161; y < CY + 177; y++)
    for (int x = CX; x < CX + 160; x++) text += p[0].pixel(x, y + dy) != BAND && p[0].pixel(x, y + dy) != 0;
  EXPECT_GT(text, 300);
  for (int y = CY + 161; y < CY + 177; y++) EXPECT_EQ(p[0].pixel(CX + 170, y + dy), BAND);

  // The flyers: none at first (every slot blank), a stream of them after
  // 400 ticks, inside the band only.
  EXPECT_EQ(strip_pixels(p[0], Box{0, 0, 718, 574}, dy), 0);
  EXPECT_GT(strip_pixels(p[1], Box{CX + 144, CY + 154, CX + 640, CY + 502}, dy), 2000);
  EXPECT_EQ(strip_pixels(p[1], Box{0, -dy, 718, CY + 152}, dy), 0);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(1.0, 1.0), 100.0);
  EXPECT_GT(r.wav.rms_at(7.0, 1.0), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Titles, SlidesRun, ::testing::Values("110", "138"));

// Full screen: the band ends at row 478 and the text starts at row 155.
TEST(SlidesFullScreen, TheShorterBand) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  std::string shot = tmp_path("remake-138-fullscreen.png");
  remove_files({shot});
  title_run::Run r = run(program("138"), "dialog=503,500;frames=2;shot=2:" + shot, "remake-138-fullscreen");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  EXPECT_EQ(p.pixel(636, 476), BAND);
  EXPECT_EQ(p.pixel(8, 478), segment(0));
  EXPECT_EQ(p.pixel(636, 479), 0u);
  EXPECT_NE(lit_pixels(p, Box{0, 155, 160, 171}), 0);
  EXPECT_EQ(p.pixel(170, 160), BAND);
}

TEST(SlidesRun, EscapeAndClosingEnd) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EXPECT_EQ(escape_and_close_faults(program("110"), "remake-110"), "");
}

}  // namespace
