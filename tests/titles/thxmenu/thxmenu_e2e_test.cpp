// remake-397 runs headless: the picture over the text page with the option
// line highlighted, the grey bands and the scroller, the left click toggling
// the option, the right click showing the information page, the THX tune in
// the WAV from the start, and the endings (the left click on the information
// page, Escape, closing).
#include <gtest/gtest.h>

#include <string>

#include "title_run.h"

using namespace title_run;

namespace {

const int HEIGHT = 576, CX = 48, CY = 32;
std::string program() { return std::string(TITLES_BIN) + "/remake-397"; }

// White pixels of text row `row` (text buffer rows from 116), shown at double height.
int white_in_line(const Picture& p, int row, int x0, int x1, unsigned colour = 0xFFFFFF) {
  const int y = CY + 232 + 2 * (row - 116) + scene_dy(p, HEIGHT);
  return count_rgb(p, Box{CX + x0, y, CX + x1, y + 16}, colour);
}

TEST(ThxMenuRun, MenuOptionInformationPageTuneAndEndings) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=240;input=60:lclick:300:300,150:rdown:300:300,151:rup:300:300",
                               {50, 100, 200}, 0, "remake-397");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const Picture &menu = r.shots[0], &toggled = r.shots[1], &info = r.shots[2];
  const int dy = scene_dy(menu, HEIGHT);
  // The picture: lit pixels in the top 232 rows, none left of the scene.
  EXPECT_GT(lit_pixels(menu, Box{CX, CY + dy, CX + 640, CY + 232 + dy}), 2000);
  EXPECT_EQ(lit_pixels(menu, Box{0, CY + dy, CX, CY + 232 + dy}), 0);
  // The option line (row 132) shown in (187, 187, 187), the other lines white.
  EXPECT_GT(white_in_line(menu, 132, 0, 640, 0xBBBBBB), 100);
  EXPECT_EQ(white_in_line(menu, 132, 0, 640), 0);
  EXPECT_GT(white_in_line(menu, 116, 0, 640), 50);
  // "OFF" then, after the left click, "ON ": the third cell of the field at 472.
  EXPECT_GT(white_in_line(menu, 132, 488, 496, 0xBBBBBB), 5);
  EXPECT_EQ(white_in_line(toggled, 132, 488, 496, 0xBBBBBB), 0);
  // The bands: (51, 51, 51) from 464 to 466, (34, 34, 34) 466 to 498, black above.
  EXPECT_GT(count_rgb(menu, Box{0, CY + 464 + dy, 736, CY + 466 + dy}, 0x333333), 1000);
  EXPECT_GT(count_rgb(menu, Box{0, CY + 480 + dy, 736, CY + 481 + dy}, 0x222222), 300);
  // The scroller in (221, 221, 221) on rows 474..490, entering from the right.
  EXPECT_GT(count_rgb(menu, Box{0, CY + 474 + dy, 736, CY + 490 + dy}, 0xDDDDDD), 50);
  // The information page: the option line is white, no highlight.
  EXPECT_EQ(white_in_line(info, 132, 0, 640, 0xBBBBBB), 0);
  EXPECT_GT(white_in_line(info, 116, 0, 640), 50);
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.1, 2.0), 100.0);

  // The left click on the information page ends the title after its frame.
  EndingRun end = run_ending(program(), "remake-397-leave", 200, "input=30:rdown:300:300,31:rup:300:300,60:lclick:300:300;", 100);
  EXPECT_EQ(end.exit_code, 0) << end.err;
  EXPECT_FALSE(end.late_shot);
  EXPECT_EQ(escape_and_close_faults(program(), "remake-397"), "");
}

}  // namespace

namespace {

// In full screen (640 x 480, offsets 0) the picture starts at its row 10 and
// the text 10 texel rows higher: the option line still shows on screen rows
// 264..280, highlighted, and the picture's first rows leave the top empty.
TEST(ThxMenuRun, FullScreenOffsets) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string shot = tmp_path("remake-397-full.png");
  remove_files({shot});
  title_run::Run r = run(program(), "dialog=503,500;frames=40;shot=30:" + shot, "remake-397-full");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  Picture p;
  ASSERT_TRUE(p.load(shot));
  ASSERT_EQ(p.width, 640);
  ASSERT_EQ(p.height, 480);
  EXPECT_GT(count_rgb(p, Box{0, 264, 640, 280}, 0xBBBBBB), 100);
  EXPECT_EQ(count_rgb(p, Box{0, 264, 640, 280}, 0xFFFFFF), 0);
  EXPECT_GT(count_rgb(p, Box{0, 232, 640, 248}, 0xFFFFFF), 50);  // the title line, text row 0
  EXPECT_EQ(lit_pixels(p, Box{0, 0, 640, 20}), 0);
}

}  // namespace
