// The rolling-letter pages run headless through the picture start-up dialog
// ("Retro!" switches the music on) in the 720 x 576 window (scene at (8, 32)):
// yellow bars of 2 rows at 44 and 462; between them 208 bands of 2 rows in
// blue shades 17 k, the logo's pixels in the inverse shade 17 (15 - k); page
// 0's letters, 8 x 8 glyphs shown 8 x 16 at (200 + 8 c, 203 + 16 l), in
// yellow once rolled; the right button holding page 0 past its 500 passes.
// In full screen nothing is drawn until the 1280 ms start delay has passed.
// A left press, Escape and closing end it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "title_checks.h"

using namespace title_run;

namespace {

const std::string PROGRAM = std::string(TITLES_BIN) + "/remake-143";
const std::string DATA = std::string(TITLES_BUILD) + "/remake-143/";
const int CX = 8, CY = 32;
const unsigned YELLOW = 0xFFFF00;

// Pixels of page `page`'s line `line` that disagree with the font.
int line_wrong(const Picture& p, int dy, const std::string& pages, const std::string& font, int page, int line) {
  int wrong = 0;
  for (int c = 0; c < 40; c++) {
    unsigned char ch = (unsigned char)pages[(size_t)(page * 329 + line * 41 + c)];
    if (ch == ' ') continue;
    int g = ch - 32;
    for (int i = 0; i < 16; i++)
      for (int j = 0; j < 8; j++) {
        bool set = font[(size_t)((i / 2) * 1536 + 8 * g + j)] != 0;
        wrong += (p.pixel(CX + 192 + 8 * c + j, CY + 171 + 16 * line + i + dy) == YELLOW) != set;
      }
  }
  return wrong;
}

bool blue_shade(unsigned c, int* k) {
  if (c & 0xFFFF00) return false;
  *k = (int)(c & 0xFF) / 17;
  return (int)(c & 0xFF) == 17 * *k;
}

TEST(RollPagesRun, BandsLogoLettersHoldAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "frames=640;input=300:rdown:300:300,420:rup:300:300", {300, 560, 640}, 0,
                               "remake-143");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 3u);
  const Picture& p = r.shots[0];
  const int dy = scene_dy(p, 576);
  for (int y : {CY + 12, CY + 13, CY + 430, CY + 431})
    EXPECT_EQ(count_rgb(p, Box{0, y + dy, p.width, y + 1 + dy}, YELLOW), p.width) << y;
  EXPECT_EQ(count_rgb(p, Box{0, CY + 14 + dy, p.width, CY + 430 + dy}, YELLOW) > 0, true);  // the letters
  // Each band: two rows of one blue shade left of the logo; inside the logo's
  // columns (away from the text) the band's shade or its inverse.
  int logo = 0, bad = 0;
  for (int i = 0; i < 208; i++) {
    int y = CY + 14 + 2 * i + dy, k = -1, k2 = -1;
    ASSERT_TRUE(blue_shade(p.pixel(2, y), &k)) << i;
    ASSERT_TRUE(blue_shade(p.pixel(2, y + 1), &k2)) << i;
    EXPECT_EQ(k, k2) << i;
    const bool text_rows = y >= CY + 171 + dy && y < CY + 171 + 128 + dy;
    for (int x = CX; x < CX + 704 && x < p.width; x += 3) {
      if (text_rows && x >= CX + 192 && x < CX + 192 + 320) continue;
      int m = -1;
      if (!blue_shade(p.pixel(x, y), &m) || (m != k && m != 15 - k)) bad++;
      logo += m == 15 - k && m != k;
    }
  }
  EXPECT_EQ(bad, 0);
  EXPECT_GT(logo, 200);
  // Page 0 rolled in by frame 300 (94 codes at most, a tick every other frame).
  const std::string pages = read_text(DATA + "pages.txt"), font = read_text(DATA + "font.bin");
  ASSERT_EQ(pages.size(), 9u * 329u + 1u);
  EXPECT_EQ(line_wrong(p, dy, pages, font, 0, 1), 0);
  EXPECT_EQ(line_wrong(p, dy, pages, font, 0, 6), 0);
  // The right button held for 120 frames keeps page 0 past its 500 passes;
  // after the release page 1 rolls in.
  EXPECT_EQ(line_wrong(r.shots[1], dy, pages, font, 0, 1), 0);
  EXPECT_GT(line_wrong(r.shots[2], dy, pages, font, 0, 1), 0);

  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.2, 1.0), 100.0);
}

TEST(RollPagesRun, EndsOnALeftPressEscapeAndClosing) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_endings(PROGRAM, "remake-143", click_escape_close());
}

// In full screen (640 x 480, scene at (0, 0)) the frames stay black until the
// 1280 ms timer has fired; then the bars are drawn at rows 12 and 430.
TEST(RollPagesRun, FullScreenWaitsForTheStartDelay) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(PROGRAM, "dialog=503,500;frames=120", {60, 120}, 0, "remake-143-full");
  ASSERT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_EQ(lit_pixels(r.shots[0], Box{0, 0, r.shots[0].width, r.shots[0].height}), 0);
  const int dy = scene_dy(r.shots[1], 480);
  EXPECT_EQ(count_rgb(r.shots[1], Box{0, 12 + dy, 640, 13 + dy}, YELLOW), 640);
  EXPECT_EQ(count_rgb(r.shots[1], Box{0, 430 + dy, 640, 431 + dy}, YELLOW), 640);
}

}  // namespace
