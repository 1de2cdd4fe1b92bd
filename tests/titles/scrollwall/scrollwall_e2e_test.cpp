// remake-204 runs headless through its start-up dialog in the 720 x 576
// window: the 320 x 70 picture and the wall doubled from (32, 32) (the scene
// sits 8 pixels left of centre); at frame 40 only the bottom line has text,
// its first glyph 5 x 40 pixel steps in; by frame 200 every line has text,
// each in its own colour; the tune from the start; a left press, Escape and
// closing end it. In full screen nothing is drawn for the first 1.1 s.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "title_endings.h"
#include "title_run.h"

using namespace title_run;

namespace {

const int CX = 32, CY = 32;  // (720 - 640) / 2 - 8, (576 - 512) / 2
const unsigned COLOUR[19] = {0x0000FF, 0x0022FF, 0x0066FF, 0x0099FF, 0x00BBFF, 0x00EEFF, 0x11FFFF,
                             0x44FFFF, 0x44FFFF, 0x00EEFF, 0x0099FF, 0x0066FF, 0x0022FF, 0x0011FF,
                             0x0000FF, 0x0022FF, 0x0066FF, 0x0099FF, 0x00EEFF};

std::string program() { return std::string(TITLES_BIN) + "/remake-204"; }

// Line n's band on the screen: texture rows 86 + 8n .. +8, columns 16 .. 309, doubled.
Box band(int n, int dy) { return Box{CX + 32, CY + 2 * (86 + 8 * n) + dy, CX + 2 * 309, CY + 2 * (94 + 8 * n) + dy}; }

TEST(ScrollWallRun, PictureLinesColoursAndMusic) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "frames=200", {40, 200}, 0, "remake-204");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  const std::string picture = read_text(std::string(TITLES_BUILD) + "/remake-204/picture.idx");
  const std::string palette = read_text(std::string(TITLES_BUILD) + "/remake-204/picture.pal");
  ASSERT_EQ(picture.size(), 320u * 70u);
  for (const Picture& p : r.shots) {
    const int dy = scene_dy(p, 576);
    int wrong = 0, checked = 0;
    for (int y = 1; y < 70; y += 3)
      for (int x = 1; x < 320; x += 3) {
        const int v = (unsigned char)picture[y * 320 + x];
        const unsigned char* c = (const unsigned char*)palette.data() + 3 * v;
        const unsigned want = v ? ((unsigned)c[0] << 16 | (unsigned)c[1] << 8 | c[2]) : 0u;
        checked++;
        wrong += p.pixel(CX + 2 * x + 1, CY + 2 * y + 1 + dy) != want;
      }
    EXPECT_LE(wrong, checked / 100) << "the picture, of " << checked;
    EXPECT_TRUE(rect_empty(p, Box{0, CY + 2 * 70 + dy, CX + 31, 576 + dy})) << "left of the wall";
    EXPECT_TRUE(rect_empty(p, Box{CX + 2 * 309, CY + 2 * 70 + dy, 720, 576 + dy})) << "right of the wall";
  }
  const Picture& early = r.shots[0];
  const int dy = scene_dy(early, 576);
  for (int n = 0; n < 18; n++) EXPECT_TRUE(rect_empty(early, band(n, dy))) << "line " << n << " waits";
  // Line 18 (5 pixels a frame): after 200 steps its first glyph's left edge is
  // at line column 328 - 200, drawn at texture x 16 + 127.
  const Box bottom = band(18, dy);
  EXPECT_EQ(count_rgb(early, bottom, COLOUR[18]), lit_pixels(early, bottom));
  const Box lit = lit_box(early, bottom);
  EXPECT_NEAR(lit.x0, CX + 2 * (16 + 127), 2 * 6) << "five pixels a frame";
  const Picture& late = r.shots[1];
  for (int n = 0; n < 19; n++) {
    const Box b = band(n, dy);
    EXPECT_GT(count_rgb(late, b, COLOUR[n]), 50) << "line " << n;
    EXPECT_EQ(count_rgb(late, b, COLOUR[n]), lit_pixels(late, b)) << "line " << n << " in one colour";
  }
  ASSERT_TRUE(r.wav_loaded);
  EXPECT_GT(r.wav.rms_at(0.3, 2.0), 200.0) << "the tune from the start";
}

TEST(ScrollWallRun, FullScreenWaitsThenShowsTheWall) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  RecordedRun r = run_recorded(program(), "dialog=503,500;frames=80", {60, 75}, 0, "remake-204-full");
  EXPECT_EQ(r.run.exit_code, 0) << r.run.err;
  ASSERT_EQ(r.shots.size(), 2u);
  EXPECT_EQ(r.shots[0].width, 800);
  EXPECT_EQ(lit_pixels(r.shots[0], Box{0, 0, 800, 600}), 0) << "nothing drawn within 1.1 s";
  // 800 x 600: the scene at ((800 - 640) / 2 - 8, (600 - 512) / 2).
  const Box b = lit_box(r.shots[1], Box{0, 0, 800, 600});
  EXPECT_GE(b.x0, 72);
  EXPECT_GE(b.y0, 44);
  EXPECT_LE(b.x1, 72 + 640);
}

TEST(ScrollWallRun, EscapeClickAndClose) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  expect_escape_click_close_endings(program(), "remake-204");
}

}  // namespace
