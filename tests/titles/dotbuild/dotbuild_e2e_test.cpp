// remake-239 runs headless through its start-up dialog in the 720 x 576
// window: the slate background (51, 68, 85), the picture built from the top
// by light-blue dots (640 x 256 shown 640 x 512 from (40, 32)); by frame 1100
// every set pixel of rows 0..249 is lit and the rest of the picture is
// background; the module from the start; Escape, a left press and closing
// end it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 40, CY = 32;
const unsigned SLATE = 0x334455, DOT = 0xDDEEFF;

std::string program() { return std::string(TITLES_BIN) + "/remake-239"; }

TEST(DotBuildRun, PictureBuiltFromTheTopAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::string picture = read_text(std::string(TITLES_BUILD) + "/remake-239/picture.idx");
  ASSERT_EQ(picture.size(), 640u * 256u);
  int first_row = -1, last_row = -1;
  for (int y = 0; y < 256 && first_row < 0; y++)
    for (int x = 0; x < 640; x++)
      if (picture[y * 640 + x]) first_row = y;
  for (int y = 249; y >= 0 && last_row < 0; y--)
    for (int x = 0; x < 640; x++)
      if (picture[y * 640 + x]) last_row = y;
  ASSERT_GT(last_row, first_row + 20);
  RecordedRun r = run_recorded(program(), "dialog=500;frames=1100", {200, 1100}, 0, "remake-239");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const int dy = scene_dy(r.shots[0], 576);
  EXPECT_EQ(r.shots[0].pixel(10, 300 + dy), SLATE);
  EXPECT_EQ(r.shots[0].pixel(700, 20 + dy), SLATE);
  // Frame 200: the top rows are set, the bottom rows not yet (only dots fly there).
  const Box top{CX, CY + 2 * first_row + dy, CX + 640, CY + 2 * (first_row + 4) + dy};
  const Box bottom{CX, CY + 2 * (last_row - 4) + dy, CX + 640, CY + 2 * last_row + dy};
  EXPECT_GT(count_rgb(r.shots[0], top, DOT), 100);
  EXPECT_LT(count_rgb(r.shots[0], bottom, DOT), 40);
  // Frame 1100: the whole picture.
  const Picture& p = r.shots[1];
  int wrong = 0, checked = 0;
  for (int y = 0; y < 250; y += 3)
    for (int x = 0; x < 640; x += 3) {
      checked++;
      const unsigned want = picture[y * 640 + x] ? DOT : SLATE;
      wrong += p.pixel(CX + x, CY + 2 * y + 1 + dy) != want;
    }
  EXPECT_LE(wrong, checked / 100) << "of " << checked;
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 2.0), 200.0) << "the module from the start";
}

TEST(DotBuildRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "remake-239");
}

}  // namespace
