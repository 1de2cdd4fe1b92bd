// The page-flip scene's state: the render and its recolouring bands, the
// render pacing, the gates and the logo, on remake-039's data and on small
// fixtures.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "pageflip.h"

extern const pageflip::PageflipData pageflip_remake_039;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace pageflip;

namespace {

const unsigned char* pixel(int x, int y) { return pageflip_buffer + 4 * (x + y * PAGEFLIP_BUFFER_WIDTH); }

// A font of two glyphs: space (empty) and '!' (every pixel set); a page of '!'
// with a space at (0, 0), and a colour table whose entry n is (n, 2n, 3n) but
// entry 5 keeps blue at 255.
unsigned char fixture_font[2 * 48];
char fixture_page[PAGEFLIP_PAGE_LINES * PAGEFLIP_PAGE_COLUMNS];
const char* const fixture_pages[1] = {fixture_page};
unsigned char fixture_colours[PAGEFLIP_COLOURS * 3];
unsigned char fixture_logo[PAGEFLIP_LOGO_WIDTH * PAGEFLIP_LOGO_HEIGHT];
unsigned char fixture_palette[3 * 4] = {10, 20, 30, 40, 50, 60, 0, 0, 0, 0, 0, 0};
PageflipData fixture = {fixture_logo, fixture_palette, fixture_font, 2, fixture_pages, fixture_colours, nullptr, 0};

class PageflipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(fixture_font, 0, 48);
    memset(fixture_font + 48, 1, 48);
    memset(fixture_page, '!', sizeof fixture_page);
    fixture_page[0] = ' ';
    for (int n = 0; n < PAGEFLIP_COLOURS; n++) {
      fixture_colours[3 * n] = (unsigned char)n;
      fixture_colours[3 * n + 1] = (unsigned char)(2 * n);
      fixture_colours[3 * n + 2] = (unsigned char)(3 * n);
    }
    fixture_colours[3 * 5 + 2] = 255;
    for (int i = 0; i < PAGEFLIP_LOGO_WIDTH * PAGEFLIP_LOGO_HEIGHT; i++) fixture_logo[i] = (unsigned char)(i % 2);
    pageflip_data = &fixture;
    scene_pageflip_reset();
    fast_frame = 0;
    frame_speed = 1.0f;
  }
};

// Row r of the text area carries colour (phase + r / 3) mod 33.
TEST_F(PageflipTest, RenderColoursTheLettersInBandsOfThreeRows) {
  scene_pageflip_render();
  for (int row = 0; row < 96; row++) {
    int y = PAGEFLIP_TEXT_TOP + row;
    int c = (row / 3) % PAGEFLIP_COLOURS;
    const unsigned char* p = pixel(8, y);  // column 1: a '!' on every line
    if (row % 8 >= PAGEFLIP_GLYPH_HEIGHT) {
      EXPECT_EQ(p[3], 0) << "line gap, row " << row;  // the two rows between lines stay transparent
      continue;
    }
    EXPECT_EQ(p[0], c) << row;
    EXPECT_EQ(p[1], 2 * c) << row;
    EXPECT_EQ(p[3], 255) << row;
  }
  // 96 rows advance the colour by 32: the next render starts one colour earlier.
  EXPECT_EQ(pageflip_phase, 32);
  scene_pageflip_render();
  EXPECT_EQ(pageflip_phase, 31);
  EXPECT_EQ(pixel(8, PAGEFLIP_TEXT_TOP)[0], 32);
  EXPECT_EQ(pixel(8, PAGEFLIP_TEXT_TOP + 3)[0], 0);
  // The space at (0, 0) and everything outside the text area stay transparent.
  EXPECT_EQ(pixel(3, PAGEFLIP_TEXT_TOP + 2)[3], 0);
  EXPECT_EQ(pixel(100, PAGEFLIP_TEXT_TOP - 1)[3], 0);
  EXPECT_EQ(pixel(100, PAGEFLIP_TEXT_TOP + 96)[3], 0);
  EXPECT_EQ(pixel(320, PAGEFLIP_TEXT_TOP + 2)[3], 0);
}

// A colour whose blue byte is 255 is recoloured once more on the next render,
// like freshly drawn white; background pixels never are.
TEST_F(PageflipTest, BlueFullPixelsAreRecolouredAgain) {
  pageflip_phase = 5;  // rows 0-2 take colour 5 (blue 255)
  scene_pageflip_render();
  EXPECT_EQ(pixel(8, PAGEFLIP_TEXT_TOP)[2], 255);
  // A pixel of colour 5 outside any glyph (the empty first cell) is recoloured too.
  unsigned char* p = pageflip_buffer + 4 * (2 + PAGEFLIP_TEXT_TOP * PAGEFLIP_BUFFER_WIDTH);
  p[0] = 5, p[1] = 10, p[2] = 255, p[3] = 255;
  int phase = pageflip_phase;
  scene_pageflip_render();
  EXPECT_EQ(p[0], phase);
  EXPECT_EQ(p[2], 3 * phase);
  EXPECT_EQ(pixel(3, PAGEFLIP_TEXT_TOP + 7)[3], 0);
}

// Characters without a glyph in the font draw nothing.
TEST_F(PageflipTest, CharactersOutsideTheFontAreSkipped) {
  fixture_page[1] = '\x1f';
  fixture_page[2] = '~';
  fixture_page[3] = '\xe9';
  scene_pageflip_render();
  for (int x = 8; x < 32; x++) EXPECT_EQ(pixel(x, PAGEFLIP_TEXT_TOP)[3], 0) << x;
  EXPECT_EQ(pixel(32, PAGEFLIP_TEXT_TOP)[3], 255);
}

// The counter goes 0, 1, 2 and renders on the third frame; with the fast flag
// the interval follows the speed factor.
TEST_F(PageflipTest, RendersEveryThirdFrameAtTheDesignRate) {
  int renders = 0, last_phase = pageflip_phase;
  for (int frame = 1; frame <= 30; frame++) {
    scene_pageflip_tick();
    if (pageflip_phase != last_phase) {
      renders++;
      EXPECT_EQ(frame % 3, 0) << frame;
      last_phase = pageflip_phase;
    }
  }
  EXPECT_EQ(renders, 10);

  scene_pageflip_reset();
  fast_frame = 1;
  frame_speed = 0.25f;  // 240 frames a second
  renders = 0;
  last_phase = pageflip_phase;
  for (int frame = 1; frame <= 90; frame++) {
    scene_pageflip_tick();
    if (pageflip_phase != last_phase) renders++, last_phase = pageflip_phase;
  }
  EXPECT_EQ(renders, 10);  // every 9th frame: 8 steps of 0.25 reach 2.0, the 9th renders
}

// The page gate opens only once the music flag has been taken by the frame.
TEST_F(PageflipTest, PageGateWaitsForTheMusicFlag) {
  scene_pageflip_open_gates(0, 0);
  EXPECT_NE(pageflip_music_gate, 0.0);
  EXPECT_EQ(pageflip_music_start, 0);
  scene_pageflip_open_gates(1, 1);  // both times passed in the same frame
  EXPECT_EQ(pageflip_music_gate, 0.0);
  EXPECT_EQ(pageflip_music_start, 1);
  EXPECT_NE(pageflip_page_gate, 0.0);
  pageflip_music_start = 0;  // the frame started the music
  scene_pageflip_open_gates(1, 1);
  EXPECT_EQ(pageflip_page_gate, 0.0);
  EXPECT_EQ(pageflip_music_start, 0);  // the music starts once
}

TEST_F(PageflipTest, LogoIsCopiedOnceThroughItsPaletteWithIndexZeroOpaque) {
  scene_pageflip_logo();
  EXPECT_EQ(pageflip_logo_pending, 0);
  const unsigned char* zero = pixel(0, 0);
  EXPECT_EQ(zero[0], 10);
  EXPECT_EQ(zero[2], 30);
  EXPECT_EQ(zero[3], 255);
  const unsigned char* one = pixel(1, 87);
  EXPECT_EQ(one[0], 40);
  EXPECT_EQ(one[3], 255);
  EXPECT_EQ(pixel(0, 88)[3], 0);
  EXPECT_EQ(pixel(320, 0)[3], 0);
  memset(pageflip_buffer, 0, 16);
  scene_pageflip_logo();  // already drawn: nothing more
  EXPECT_EQ(pixel(0, 0)[3], 0);
}

// remake-039's own data: a page of 12 x 40 printable characters, a font with a
// glyph for each of them, a colour table that starts black.
TEST(PageflipTitle, Remake039Data) {
  const PageflipData& d = pageflip_remake_039;
  EXPECT_EQ(d.font_glyphs, 95);
  std::string page(d.pages[0], PAGEFLIP_PAGE_LINES * PAGEFLIP_PAGE_COLUMNS);
  for (char c : page) EXPECT_TRUE(c >= 32 && c < 127);
  EXPECT_NE(page.find("REMAKE-039"), std::string::npos);
  EXPECT_NE(page.find("DARID IVERORAD EDERED"), std::string::npos);  // the window caption
  EXPECT_EQ(d.colours[0] | d.colours[1] | d.colours[2], 0);
  for (int n = 0; n < PAGEFLIP_COLOURS; n++) EXPECT_NE(d.colours[3 * n + 2], 255) << n;
  pageflip_data = &d;
  scene_pageflip_reset();
  scene_pageflip_render();
  int lit = 0;
  for (int y = PAGEFLIP_TEXT_TOP; y < PAGEFLIP_TEXT_TOP + 96; y++)
    for (int x = 0; x < 320; x++) lit += pixel(x, y)[3] == 255;
  EXPECT_GT(lit, 1000);
}

}  // namespace
