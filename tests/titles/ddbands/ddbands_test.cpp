// The grey-bands scene's state: the font's layout, the scroller's one pause,
// texts the scroller must survive, the bands' wrap and the gradient's fill.
#include "ddbands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every word of the font set (0x00BBGGRR 0x0000FF, red after the exchange),
// every byte of the picture set, a logo of nothing.
struct Data {
  std::vector<uint32_t> logo = std::vector<uint32_t>(ddbands::LOGO_WIDTH * ddbands::LOGO_HEIGHT, 0);
  std::vector<unsigned char> picture = std::vector<unsigned char>(ddbands::PICTURE_WIDTH * ddbands::PICTURE_HEIGHT, 1);
  std::vector<uint32_t> font = std::vector<uint32_t>(ddbands::FONT_WIDTH * ddbands::FONT_HEIGHT, 0x0000FF);
  ddbands::BandsTitle title{};
};

void start(Data* d, const char* text, int scale) {
  d->title = ddbands::BandsTitle{d->logo.data(), d->picture.data(), d->font.data(), text};
  screen_scale = 1;
  ddbands::scene_dd_reset(&d->title);
  screen_scale = scale;
  dd_width = 320 * scale;
  dd_height = 240 * scale;
  ddbands::dd_scale_scene();
  ddbands::dd_scene_init();
}

void frame() {
  dd_clear(0);
  ddbands::scene_dd_prop_scroller();
}

TEST(DdBandsFont, GlyphsFollowOneAnotherAtTheirWidthsAndUnknownCharactersAreSpaces) {
  Data d;
  start(&d, " A", 1);
  int sum = 0;
  for (int g = 0; g < ddbands::FONT_GLYPHS; ++g) {
    EXPECT_EQ(ddbands::bands.glyph_offset[g], sum) << g;
    sum += ddbands::PROP_WIDTHS[g];
  }
  EXPECT_EQ(sum, 720) << "720 of the picture's 728 columns";
  EXPECT_EQ(ddbands::scene_dd_prop_glyph('I'), 8);
  EXPECT_EQ(ddbands::PROP_WIDTHS[ddbands::scene_dd_prop_glyph('I')], 8);
  EXPECT_EQ(ddbands::PROP_WIDTHS[ddbands::scene_dd_prop_glyph('#')], 37);
  for (char c : {'a', '%', '\0', '~'}) EXPECT_EQ(ddbands::scene_dd_prop_glyph(c), ddbands::FONT_SPACE) << (int)c;
  EXPECT_EQ(ddbands::bands.font[0], 0xFF0000u) << "red and blue exchanged at set-up";
}

// The text stands for 100 frames at the first pause mark that comes into view,
// and never again, also when the same mark comes round once more.
TEST(DdBandsScroller, PausesOnceForAHundredFramesAtTheFirstMark) {
  Data d;
  // 13 spaces (312 columns) before the mark: it is in view on frame 1.
  std::string text = std::string(13, ' ') + "@AB" + std::string(4, ' ');
  std::unique_ptr<char[]> exact(new char[text.size() + 1]);
  std::memcpy(exact.get(), text.c_str(), text.size() + 1);
  start(&d, exact.get(), 1);
  std::vector<float> x;
  std::vector<int> pointer;
  for (int f = 1; f <= 1000; ++f) {
    frame();
    x.push_back(ddbands::bands.scroll_x);
    pointer.push_back(ddbands::bands.text_pointer);
  }
  EXPECT_EQ(ddbands::bands.pause_latch, 1);
  // Frame 1 moves and meets the mark; frames 2 to 100 stand; frame 101 moves.
  int first_still = 0, still = 0, stands = 0;
  for (size_t f = 1; f < x.size(); ++f) {
    bool same = x[f] == x[f - 1] && pointer[f] == pointer[f - 1];
    if (same && !first_still) first_still = (int)f + 1;
    stands += same;
    still = same ? still + 1 : 0;
  }
  EXPECT_EQ(first_still, 2);
  EXPECT_EQ(stands, 99) << "one pause in 1000 frames, though the text comes round";
  // The pointer passes over the mark: it is never the first character drawn.
  for (int p : pointer) EXPECT_NE(text[(size_t)p], '@');
}

// Texts that take no room, or wrap while in view, are drawn without reading
// past their end (the sanitizer build checks) and without hanging.
TEST(DdBandsScroller, TextsOfMarksOrShorterThanTheScreenAreSafe) {
  for (const char* source : {"@", "@@@", "A", "I@"}) {
    Data d;
    std::unique_ptr<char[]> exact(new char[std::strlen(source) + 1]);
    std::memcpy(exact.get(), source, std::strlen(source) + 1);
    start(&d, exact.get(), 2);
    for (int f = 0; f < 300; ++f) frame();
    int red = 0;
    for (int i = 0; i < dd_width * dd_height; ++i) red += dd_framebuffer[i] == 0xFF0000u;
    if (std::string(source).find_first_not_of('@') == std::string::npos)
      EXPECT_EQ(red, 0) << source;
    else
      EXPECT_GT(red, 0) << source;
  }
}

// Each band moves by its speed and starts again after passing 640; the
// gradient fills only what is black, and band 0's reflection starts empty.
TEST(DdBandsBands, BandsWrapAndTheGradientFillsOnlyBlack) {
  Data d;
  start(&d, " ", 2);
  dd_clear(0);
  for (int f = 0; f < 641; ++f) ddbands::scene_dd_bands();
  for (int k = 0; k < ddbands::BANDS; ++k) {
    int position = 0;
    for (int f = 0; f < 641; ++f) {
      position += ddbands::BAND_TABLE[k].speed;
      if (position > 640) position = 0;
    }
    EXPECT_EQ(ddbands::bands.band_position[k], position) << k;
    EXPECT_LE(ddbands::bands.band_position[k], 640);
  }
  // Only band 0's rows of the picture set: its reflection (rows 135s on)
  // starts with the empty row 156, then row 154 in its reflection grey.
  for (int y = 0; y < ddbands::PICTURE_HEIGHT; ++y)
    for (int x = 0; x < ddbands::PICTURE_WIDTH; ++x) d.picture[(size_t)y * ddbands::PICTURE_WIDTH + x] = y >= 130;
  ddbands::scene_dd_double_picture();
  dd_clear(0);
  ddbands::scene_dd_bands();
  const int s = 2;
  EXPECT_EQ(dd_framebuffer[(135 * s) * dd_width], 0u) << "band 0's reflection starts with an empty row";
  EXPECT_EQ(dd_framebuffer[(136 * s) * dd_width], 17 * 0x010101u);
  dd_put_pixel(100, 44 * s, 0x123456);
  ddbands::scene_dd_fill_band();
  EXPECT_EQ(dd_framebuffer[44 * s * dd_width + 100], 0x123456u);
  EXPECT_EQ(dd_framebuffer[44 * s * dd_width + 102], 0x000011u);
  EXPECT_EQ(dd_framebuffer[(79 * s) * dd_width], 68 * 0x010101u) << "a band dot keeps its grey";
  EXPECT_EQ(dd_framebuffer[(44 * s + 125 * s) * dd_width + 2], 0x000011u) << "the band's last row";
  EXPECT_EQ(dd_framebuffer[(44 * s + 126 * s) * dd_width + 2], 0u) << "nothing below it";
}

}  // namespace
