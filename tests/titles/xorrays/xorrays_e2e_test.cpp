// The XOR ray moire runs headless through its picture start-up dialog in the
// 704 x 544 window: before the 1.1 s start timer only the rays show, in the
// background (238, 221, 221) and its XOR with the ray colour (255, 238, 238);
// the window then unrolls from the middle, 2 texels a frame, shows page 0 in
// red 8 x 8 glyphs shown 2 x 2 at (96 + 2 (16 + x), 128 + 2 (46 + y)), turns
// pages on left presses and, after the fifth, rolls up and the program ends
// by itself. Escape ends it at once; the tune plays from the first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-144";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-144/";
const unsigned BACKGROUND = 0xEEDDDD, RAY = 0xFFEEEE;

unsigned green(unsigned c) { return c >> 8 & 0xFF; }
bool tinted(unsigned c) { return (int)(c & 0xFF) - (int)green(c) > 8; }

// Rows of column x covered by the window (its tint).
int window_rows(const Picture& p, int x, int dy) {
  int n = 0;
  for (int y = 0; y < 544; y++) n += tinted(p.pixel(x, y + dy));
  return n;
}

TEST(XorRaysRun, RaysThenTheWindowWithPageZeroAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=200", {30, 31, 200}, 0, "remake-144");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const Picture& early = r.shots[0];
  const int dy = scene_dy(early, 544);
  // Only the two colours above the bitmap strip (rows 516..527), over the
  // client area that shows.
  Box rays{0, 0, early.width, 516 + dy};
  const int shown = early.width * (516 + dy);
  int background = count_rgb(early, rays, BACKGROUND), ray = count_rgb(early, rays, RAY);
  EXPECT_EQ(background + ray, shown);
  EXPECT_GT(background, shown / 5);
  EXPECT_GT(ray, shown / 5);
  EXPECT_EQ(window_rows(early, 100, dy), 0);
  // The moire moves from one frame to the next.
  int moved = 0;
  for (int y = 0; y < 516; y += 4)
    for (int x = 0; x < 704; x += 4) moved += early.pixel(x, y + dy) != r.shots[1].pixel(x, y + dy);
  EXPECT_GT(moved, 50);

  // At frame 200 the window is open (288 rows from 128) with page 0's second
  // line drawn glyph for glyph.
  const Picture& open = r.shots[2];
  EXPECT_EQ(window_rows(open, 100, dy), 288);
  EXPECT_FALSE(tinted(open.pixel(100, 127 + dy)));
  EXPECT_TRUE(tinted(open.pixel(100, 128 + dy)));
  const std::string pages = read_text(DATA + "pages.txt"), font = read_text(DATA + "font.bin");
  ASSERT_GT(pages.size(), 60u);
  int wrong = 0, set = 0;
  for (int c = 0; c < 28; c++) {
    int glyph = (unsigned char)pages[29 + (size_t)c] - 32;
    for (int i = 0; i < 8; i++)
      for (int j = 0; j < 8; j++) {
        bool on = font[(size_t)(i * 512 + glyph * 8 + j)] != 0;
        unsigned got = open.pixel(96 + 2 * (16 + 8 * c + j), 128 + 2 * (46 + 8 + i) + dy);
        set += on;
        wrong += on ? green(got) >= 160 : green(got) < 160;
      }
  }
  EXPECT_GT(set, 50);
  EXPECT_EQ(wrong, 0);
  // The bitmap strip below, at (64, 516), 2 x 2.
  EXPECT_GT(count_rgb(open, Box{64, 516 + dy, 128, 528 + dy}, 0xDDAABB), 20);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.2, 1.0), 100.0);
  EXPECT_GT(r.wav.rms_at(2.5, 0.8), 100.0);
}

// Five presses turn the five pages; the window rolls up and the program ends
// by itself long before its frames run out. Escape ends it with its wParam,
// closing with 0; a press alone does not end it.
TEST(XorRaysRun, EndsByItselfAfterTheFifthPageOnEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  EndingRun pages = run_ending(PROGRAM, "remake-144-pages", 600,
                               "input=150:lclick:300:300,160:lclick:300:300,170:lclick:300:300,180:lclick:300:300,"
                               "190:lclick:300:300,280:lclick:300:300;",
                               400);
  EXPECT_EQ(pages.exit_code, 0) << pages.err;
  EXPECT_FALSE(pages.late_shot);
  expect_endings(PROGRAM, "remake-144",
                 {{"click", "input=10:lclick:300:300;", 0}, {"escape", "input=10:key:27:down;", 27}, {"close", "", 0}});
}

// The window unrolls by the speed factor: 0.6 s after the start timer it is
// as tall at 600 and at 20 frames a second as at 60.
TEST(XorRaysTiming, WindowUnrollStaysInStepAtSixHundredAndTwentyFramesASecond) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  const std::vector<RateRun> runs = {{"60", "", 102}, {"600", "fps=600;dialog=502,500;", 1020}, {"20", "fps=20;dialog=502,500;", 34}};
  std::vector<Picture> shots = shots_at_rates(PROGRAM, "remake-144", runs);
  int rows[3];
  for (int i = 0; i < 3; i++) {
    ASSERT_GT(shots[(size_t)i].width, 0) << runs[(size_t)i].tag;
    rows[i] = window_rows(shots[(size_t)i], 100, scene_dy(shots[(size_t)i], 544));
  }
  EXPECT_GT(rows[0], 100);
  EXPECT_LT(rows[0], 288);
  EXPECT_NEAR(rows[1], rows[0], 8);
  EXPECT_NEAR(rows[2], rows[0], 16);
}

}  // namespace
