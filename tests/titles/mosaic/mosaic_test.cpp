// The mosaic's scene state on remake-209's data: four cells revealed every
// second frame in the title's order, the finished picture held 8 s and the
// next built over it; the outlined letters and their clipping; the pages
// faded in, held 4 s, faded out and the next of three; the click refused
// during a fade and taken during a hold, the colours, text and music faded
// and the loop's end after the frame the text fade ends; the full-screen grid.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "mosaic.h"

extern const mosaic::MosaicTitle mosaic_remake_209;

namespace mosaic {
namespace {

class MosaicTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    fullscreen = 0;
    window_width = 704;
    window_height = 576;
    scene_mosaic_reset(&mosaic_remake_209);
    scene_mosaic_setup();
  }
  void TearDown() override { fullscreen = 0; }
  // One frame as the loop runs it: the frame step, the loop's rules, the scene's steps.
  static void frame() {
    fake_clock::step(60);
    scene_mosaic_before_draw();
    scene_mosaic_step();
    scene_mosaic_text_step();
  }
  static int frames_until(int (*done)(), int most = 5000) {
    for (int f = 1; f <= most; f++) {
      frame();
      if (done()) return f;
    }
    return -1;
  }
  static const unsigned char* pixel(int x, int y) { return rgba_pixel(TEXT, x, y); }
};

TEST_F(MosaicTest, FourCellsEverySecondFrameInTheOrderThenHeldAndBuiltOver) {
  const unsigned char* order = mosaic_remake_209.order;
  for (int f = 1; f <= 20; f++) {
    frame();
    EXPECT_EQ(revealed, 4 * (f / 2)) << f;
  }
  for (int i = 0; i < revealed; i++) {
    const int c = order[2 * i], r = order[2 * i + 1];
    EXPECT_EQ(cells[c][r].visible, mosaic_remake_209.maps[0][c + COLUMNS * r]) << i;
    EXPECT_EQ(cells[c][r].x, 16.0f * c);
    EXPECT_EQ(cells[c][r].y, 16.0f * r);
  }
  const int c = order[2 * 40], r = order[2 * 40 + 1];
  EXPECT_EQ(cells[c][r].x, 0.0f) << "not yet revealed";
  const int done = frames_until([] { return complete; });
  EXPECT_EQ(20 + done, 198) << "99 ticks of four cells";
  EXPECT_EQ(revealed, CELLS);
  int filled = 0;
  for (int i = 0; i < CELLS; i++) filled += cells[i % COLUMNS][i / COLUMNS].visible != 0;
  int expected = 0;
  for (int i = 0; i < CELLS; i++) expected += mosaic_remake_209.maps[0][i] != 0;
  EXPECT_EQ(filled, expected);
  EXPECT_GT(filled, 40) << "the lettered picture has cells";
  // Held more than 8 s, then picture 1 builds over picture 0's records.
  const int next = frames_until([] { return complete ? 0 : 1; });
  EXPECT_NEAR(next, 481, 1);
  EXPECT_EQ(picture, 1);
  EXPECT_EQ(revealed, 0);
  EXPECT_EQ(filled, [] {
    int n = 0;
    for (int i = 0; i < CELLS; i++) n += cells[i % COLUMNS][i / COLUMNS].visible != 0;
    return n;
  }()) << "the old picture stays until each cell is revealed again";
  frames_until([] { return complete; });
  for (int i = 0; i < CELLS; i++)
    EXPECT_EQ(cells[i % COLUMNS][i / COLUMNS].visible, mosaic_remake_209.maps[1][i]) << i;
}

TEST_F(MosaicTest, OutlinedLettersClippedToTheBuffer) {
  std::memset(text_pixels, 0, sizeof text_pixels);
  const int glyph = 'H' - 32;
  const unsigned char* sheet = mosaic_remake_209.font + 8 * glyph;
  const struct {
    int x, y;
  } places[] = {{100, 100}, {-4, -4}, {348, 284}, {351, 287}};
  for (auto p : places) scene_mosaic_put_glyph(p.x, p.y, glyph);
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      const unsigned char* px = pixel(100 + x, 100 + y);
      if (sheet[y * SHEET_WIDTH + x]) {
        EXPECT_EQ(px[0], 255);
        EXPECT_EQ(px[3], 255);
      } else {
        const bool next_to = (x > 0 && sheet[y * SHEET_WIDTH + x - 1]) || (x < 7 && sheet[y * SHEET_WIDTH + x + 1]) ||
                             (y > 0 && sheet[(y - 1) * SHEET_WIDTH + x]) || (y < 7 && sheet[(y + 1) * SHEET_WIDTH + x]);
        EXPECT_EQ(px[3], next_to ? 255 : 0) << x << "," << y;
        EXPECT_EQ(px[0], 0);
      }
    }
  // Letters past the edges leave only their inside part; glyphs beyond the
  // sheet draw nothing.
  int edge = 0;
  for (int y = 284; y < TEXT_H; y++)
    for (int x = 348; x < TEXT_W; x++) edge += pixel(x, y)[3] != 0;
  EXPECT_GT(edge, 0);
  std::memset(text_pixels, 0, sizeof text_pixels);
  scene_mosaic_put_glyph(10, 10, SHEET_WIDTH / 8);
  scene_mosaic_put_glyph(10, 10, -1);
  int any = 0;
  for (size_t i = 3; i < sizeof text_pixels; i += 4) any += text_pixels[i] != 0;
  EXPECT_EQ(any, 0);
}

TEST_F(MosaicTest, PagesFadeInHoldFourSecondsFadeOutAndCycle) {
  EXPECT_EQ(fade_in, 1) << "page 0 rendered at the start";
  EXPECT_EQ(text_upload, 1);
  const int in = frames_until([] { return hold; });
  EXPECT_NEAR(in, 51, 1);
  EXPECT_EQ(text_alpha, 1.0f);
  const int held = frames_until([] { return fade_out; });
  EXPECT_NEAR(held, 241, 1) << "more than 4 s";
  for (int p = 1; p <= 4; p++) {
    const int out = frames_until([] { return fade_out ? 0 : 1; });
    EXPECT_NEAR(out, 51, 1);
    EXPECT_EQ(page, p % PAGES);
    EXPECT_EQ(fade_in, 1);
    frames_until([] { return fade_out; });
  }
}

TEST_F(MosaicTest, TheClickFadesEverythingOutAndEndsTheLoop) {
  scene_mosaic_click();
  EXPECT_EQ(exit_flag, 0) << "during the fade-in";
  frames_until([] { return hold; });
  frames_until([] { return fade_out; });
  frame();
  scene_mosaic_click();
  EXPECT_EQ(exit_flag, 0) << "during the fade-out";
  frames_until([] { return hold; });
  for (int f = 0; f < 60; f++) frame();
  scene_mosaic_click();
  ASSERT_EQ(exit_flag, 1);
  EXPECT_EQ(fade_out, 1);
  EXPECT_EQ(colour_fade, 1);
  const int dark = frames_until([] { return colour_fade ? 0 : 1; });
  EXPECT_NEAR(dark, 41, 1) << "the cell colour's 0.4 at 0.01 a frame";
  for (float c : colours) EXPECT_EQ(c, 0.0f);
  EXPECT_EQ(scene_mosaic_end_test(), 0) << "the page is still fading out";
  const int end = frames_until(scene_mosaic_end_test);
  EXPECT_NEAR(dark + end, 52, 1) << "the frame after the text fade ends";
  EXPECT_NEAR(music_level, 64.0f - (dark + end), 0.01f);
}

TEST_F(MosaicTest, FullScreenGridAndMargin) {
  fullscreen = 1;
  window_width = 640;
  window_height = 480;
  scene_mosaic_reset(&mosaic_remake_209);
  scene_mosaic_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(grid_rows, 17);
  EXPECT_FLOAT_EQ(cell_w, 320.0f / 22.0f);
  EXPECT_FLOAT_EQ(cell_h, 240.0f / 17.0f);
  EXPECT_EQ(margin, 0);
  frames_until([] { return revealed ? 1 : 0; });
  const int c = mosaic_remake_209.order[0], r = mosaic_remake_209.order[1];
  EXPECT_FLOAT_EQ(cells[c][r].x, c * 320.0f / 22.0f);
  EXPECT_FLOAT_EQ(cells[c][r].y, r * 240.0f / 17.0f);
}

}  // namespace
}  // namespace mosaic
