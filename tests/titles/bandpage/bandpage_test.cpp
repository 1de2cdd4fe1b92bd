// The banded screen's scene state: header, body and footer rows with their
// shadow two pixels left and lower, the body's blank lines, a short body
// still read as its whole block without reading past it, the glyph writer
// staying inside the buffer, and the bands of both screen sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "bandpage.h"

extern const bandpage::BandPageTitle bandpage_remake_442;

namespace bandpage {
namespace {

const unsigned TEXT = 0xAABBAA, SHADOW = 0x001100;

unsigned rgb(int x, int y) {
  const unsigned char* p = text_pixels + 4 * (x + (size_t)y * BUFFER_WIDTH);
  return p[3] ? (unsigned)p[0] << 16 | p[1] << 8 | p[2] : 0xFFFFFFFFu;
}

int count(unsigned colour, int y0, int y1, int x0 = 0, int x1 = 320) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += rgb(x, y) == colour;
  return n;
}

struct Screen : ::testing::Test {
  void SetUp() override {
    window_width = 640;
    window_height = 512;
    fullscreen = 0;
    scene_bandpage_reset(&bandpage_remake_442);
  }
};

TEST_F(Screen, TextsLandOnTheirRowsWithTheShadowLeftAndBelow) {
  scene_bandpage_print_texts();
  EXPECT_EQ(count(TEXT, 0, HEADER_ROW) + count(SHADOW, 0, HEADER_ROW), 0);
  EXPECT_GT(count(TEXT, HEADER_ROW, HEADER_ROW + 8), 100);
  EXPECT_GT(count(SHADOW, HEADER_ROW + 2, HEADER_ROW + 10), 20);
  EXPECT_EQ(count(TEXT, HEADER_ROW + 8, BODY_ROW), 0);
  // Body lines 10 rows apart; the second line of the data is blank.
  EXPECT_GT(count(TEXT, BODY_ROW, BODY_ROW + 8), 100);
  EXPECT_EQ(count(TEXT, BODY_ROW + 8, BODY_ROW + 20), 0);
  EXPECT_GT(count(TEXT, BODY_ROW + 20, BODY_ROW + 28), 100);
  EXPECT_GT(count(TEXT, BODY_ROW + 30, BODY_ROW + 38), 100);
  EXPECT_GT(count(TEXT, FOOTER_ROW, FOOTER_ROW + 8), 100);
  EXPECT_EQ(count(TEXT, FOOTER_ROW + 8, BUFFER_ROWS, 0, BUFFER_WIDTH), 0);
  // Each text pixel's shadow lies 2 left and 2 lower unless text covers it.
  int shadowed = 0, text = 0;
  for (int y = HEADER_ROW; y < HEADER_ROW + 8; y++)
    for (int x = 2; x < 320; x++)
      if (rgb(x, y) == TEXT) {
        text++;
        shadowed += rgb(x - 2, y + 2) == SHADOW || rgb(x - 2, y + 2) == TEXT;
      }
  EXPECT_EQ(shadowed, text);
}

TEST_F(Screen, ShortBodyIsReadAsItsWholeBlockWithoutReadingPastIt) {
  BandPageTitle shorter = bandpage_remake_442;
  std::vector<char> body(12, 'W');  // 12 characters, nothing after them
  shorter.body = body.data();
  shorter.body_size = (int)body.size();
  scene_bandpage_reset(&shorter);
  scene_bandpage_print_texts();
  EXPECT_GT(count(TEXT, BODY_ROW, BODY_ROW + 8, 0, 96), 150);
  EXPECT_EQ(count(TEXT, BODY_ROW, BODY_ROW + 8, 96, 320), 0);
  EXPECT_EQ(count(TEXT, BODY_ROW + 8, FOOTER_ROW), 0);
}

TEST_F(Screen, GlyphWriterStaysInsideTheBufferAndTheFont) {
  // The shadow's -2 column reaches back to the end of the row above...
  scene_bandpage_put_glyph(-2, 10, 0, 0, 'W' - 32, 1, 2, 3);
  EXPECT_GT(count(0x010203, 9, 18, BUFFER_WIDTH - 2, BUFFER_WIDTH), 0);
  // ...but at the top left and past the bottom nothing is written.
  std::memset(text_pixels, 0, sizeof text_pixels);
  scene_bandpage_put_glyph(-2, 0, 0, 0, 'W' - 32, 1, 2, 3);
  scene_bandpage_put_glyph(0, BUFFER_ROWS - 4, 200, 0, 'W' - 32, 1, 2, 3);
  scene_bandpage_put_glyph(0, BUFFER_ROWS + 100, 0, 0, 'W' - 32, 1, 2, 3);
  EXPECT_GT(count(0x010203, 0, 8, 0, 8), 0);
  EXPECT_GT(count(0x010203, BUFFER_ROWS - 4, BUFFER_ROWS, 200, 208), 0);
  for (int glyph : {-1, -32, GLYPHS, 300}) {
    std::memset(text_pixels, 0, sizeof text_pixels);
    scene_bandpage_put_glyph(0, 100, 100, 0, glyph, 1, 2, 3);
    EXPECT_EQ(count(0x010203, 100, 108, 100, 108), 0) << glyph;
  }
}

TEST_F(Screen, BandsOfTheWindowAndOfTheFullScreen) {
  struct {
    int full, width, height;
    BandGeometry bands;
    int quad_width, centre;
  } cases[] = {{0, 640, 512, {128, 2, 20, 280}, 640, 0}, {1, 800, 600, {150, 2, 25, 334}, 750, 25}};
  for (auto& c : cases) {
    fullscreen = c.full;
    window_width = c.width;
    window_height = c.height;
    scene_bandpage_geometry();
    EXPECT_EQ(bands.top, c.bands.top);
    EXPECT_EQ(bands.thin, c.bands.thin);
    EXPECT_EQ(bands.wide1, c.bands.wide1);
    EXPECT_EQ(bands.wide2, c.bands.wide2);
    EXPECT_EQ(quad_width, c.quad_width);
    EXPECT_EQ(quad_height, c.height);
    EXPECT_EQ(centre_x, c.centre);
  }
  fullscreen = 0;
}

}  // namespace
}  // namespace bandpage
