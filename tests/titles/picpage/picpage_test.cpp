// The picture pages' scene state: the whole page printed on the first tick,
// its 9-pixel lines over the picture, the page timer of 20 s, pages in turn,
// a short text still covering its whole block, and the glyph writer's limits.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_clock.h"
#include "picpage.h"

extern const picpage::PicPageTitle picpage_remake_435;

namespace picpage {
namespace {

struct Pages : ::testing::Test {
  void SetUp() override {
    fake_clock::install(1);
    window_width = 640;
    window_height = 512;
    fullscreen = 0;
    scene_picpage_reset(&picpage_remake_435);
    scene_picpage_convert_picture();
  }
  static const unsigned char* pixel(int x, int y) { return scene_pixels + 4 * (x + (size_t)y * BUFFER_WIDTH); }
  static unsigned rgb(int x, int y) {
    const unsigned char* p = pixel(x, y);
    return (unsigned)p[0] << 16 | p[1] << 8 | p[2];
  }
};

TEST_F(Pages, FirstPageIsPrintedWholeOnTheFirstTick) {
  scene_picpage_tick();
  EXPECT_EQ(state.shown, 1);
  EXPECT_EQ(state.upload, 1);
  EXPECT_EQ(state.page_index, 1);
  EXPECT_EQ(state.position, 0);
  // Every cell of the 33 x 25 block is opaque ink or black; the ninth row of
  // each line keeps the picture; right of the block the picture stands.
  int ink = 0;
  for (int line = 0; line < LINES; line++)
    for (int row = 0; row < 8; row++)
      for (int x = 0; x < COLUMNS * 8; x++) {
        unsigned c = rgb(x, line * 9 + row);
        ASSERT_EQ(pixel(x, line * 9 + row)[3], 255);
        ASSERT_TRUE(c == 0 || c == 0xEE9922u) << x << "," << line;
        ink += c != 0;
      }
  EXPECT_GT(ink, 2000);
  const unsigned char* picture = picpage_remake_435.picture;
  for (int line = 0; line < LINES; line++) {
    int y = line * 9 + 8, i = picture[y * PICTURE_WIDTH + 5];
    if (i) EXPECT_EQ(rgb(5, y), (unsigned)(picpage_remake_435.palette[3 * i] << 16 |
                                          picpage_remake_435.palette[3 * i + 1] << 8 |
                                          picpage_remake_435.palette[3 * i + 2]));
    else EXPECT_EQ(pixel(5, y)[3], 0);
  }
  // A second tick while shown prints nothing more.
  state.upload = 0;
  scene_picpage_tick();
  EXPECT_EQ(state.upload, 0);
}

TEST_F(Pages, EachPageStaysTwentySecondsThenTheNextIsPrinted) {
  scene_picpage_tick();
  state.upload = 0;
  for (int frame = 1; frame <= 1200; frame++) {
    fake_clock::step(60);
    scene_picpage_page_timer();
    ASSERT_EQ(state.shown, 1) << frame;
  }
  fake_clock::step(60);
  scene_picpage_page_timer();
  EXPECT_EQ(state.shown, 0);
  EXPECT_EQ(state.upload, 1);
  scene_picpage_tick();
  EXPECT_EQ(state.page_index, 2);
  scene_picpage_tick();
  state.shown = 0;
  scene_picpage_tick();
  EXPECT_EQ(state.page_index, 0) << "three pages in turn";
}

TEST_F(Pages, ShortTextStillCoversItsWholeBlock) {
  PicPageTitle shorter = picpage_remake_435;
  const char text[] = "SHORT";
  for (int p = 0; p < PAGES; p++) {
    shorter.pages[p] = text;
    shorter.page_sizes[p] = 5;
  }
  scene_picpage_reset(&shorter);
  scene_picpage_convert_picture();
  scene_picpage_tick();
  // The cells after the text are opaque black spaces, to the block's last cell.
  for (int y : {0, 7, 24 * 9, 24 * 9 + 7})
    for (int x : {5 * 8, 100, 263}) {
      EXPECT_EQ(rgb(x, y), 0u) << x << "," << y;
      EXPECT_EQ(pixel(x, y)[3], 255);
    }
  int ink = 0;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 40; x++) ink += rgb(x, y) == 0xEE9922u;
  EXPECT_GT(ink, 20);
}

TEST_F(Pages, GlyphsClipTo320By256AndOutsideTheFontDrawNothing) {
  std::memset(scene_pixels, 0, sizeof scene_pixels);
  scene_picpage_put_glyph(0, 0, 316, 252, 'W' - 32, 238, 153, 34);
  for (int y = 248; y < 262; y++)
    for (int x = 312; x < 330; x++)
      EXPECT_EQ(pixel(x, y)[3] != 0, x >= 316 && x < 320 && y >= 252 && y < 256) << x << "," << y;
  for (int glyph : {-1, -32, GLYPHS, 200}) {
    std::memset(scene_pixels, 0, sizeof scene_pixels);
    scene_picpage_put_glyph(0, 0, 100, 100, glyph, 238, 153, 34);
    int any = 0;
    for (int y = 100; y < 108; y++)
      for (int x = 100; x < 108; x++) any += pixel(x, y)[3];
    EXPECT_EQ(any, 0) << glyph;
  }
}

}  // namespace
}  // namespace picpage
