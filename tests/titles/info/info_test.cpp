// The info screen's state: the member layouts in both modes, the text
// rendering of each ink form with its clipping, and the logo copy, on the
// data of the five titles.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "info.h"
#include "win32.h"

extern const info::InfoData info_remake_045, info_remake_047, info_remake_049, info_remake_050, info_remake_057;

// The scene links the host, which reads the title's tune: none here.
const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

using namespace info;

namespace {

const unsigned char* text_pixel(int x, int y) { return info_text_buffer + 4 * (x + y * INFO_TEXT_WIDTH); }
unsigned rgb(const unsigned char* p) { return (unsigned)p[0] << 16 | (unsigned)p[1] << 8 | p[2]; }

// A font whose glyph 1 ('!') has only its top-left pixel set, glyph 2 ('"') all pixels.
unsigned char fixture_font[3 * 64];
char fixture_text[21 * 88];
InfoData fixture;

class InfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    memset(info_text_buffer, 0, sizeof info_text_buffer);
    memset(fixture_font, 0, sizeof fixture_font);
    fixture_font[64] = 1;
    memset(fixture_font + 128, 1, 64);
    memset(fixture_text, ' ', sizeof fixture_text);
    fixture = info_remake_045;
    fixture.font = fixture_font;
    fixture.font_glyphs = 3;
    fixture.text = fixture_text;
    window_width = 720;
    window_height = 544;
  }
  void render(const InfoLayout* layout, int full_screen = 0) {
    fixture.layout = layout;
    info_data = &fixture;
    scene_info_apply_layout(full_screen);
    scene_info_render_text();
  }
};

struct LayoutCase {
  const InfoData* data;
  int full;
  int text_x, logo_x, y, start_row, logo_row, bar1;
};

TEST(InfoLayout, MemberValuesWindowedAndFullScreen) {
  const LayoutCase cases[] = {
      {&info_remake_045, 0, 4, 40, 16, 8, 183, 360},  {&info_remake_045, 1, 40, 40, 0, 3, 183, 360},
      {&info_remake_050, 1, 40, 40, 0, 3, 183, 360},  {&info_remake_047, 0, 0, 0, 16, 13, 183, 360},
      {&info_remake_057, 1, 80, 80, 0, 0, 183, 360},  {&info_remake_049, 0, 0, 0, 6, 8, 185, 360},
      {&info_remake_049, 1, 0, 0, 0, 5, 167, 328},
  };
  for (const LayoutCase& c : cases) {
    info_data = c.data;
    scene_info_apply_layout(c.full);
    EXPECT_EQ(info_text_x, c.text_x);
    EXPECT_EQ(info_logo_x, c.logo_x);
    EXPECT_EQ(info_y, c.y);
    EXPECT_EQ(info_start_row, c.start_row);
    EXPECT_EQ(info_logo_row, c.logo_row);
    EXPECT_EQ(info_bar_rows[0], 2);
    EXPECT_EQ(info_bar_rows[1], c.bar1);
  }
  // remake-045 in full screen: the text quad is centred, the logo keeps x 40 and ends at 680.
  EXPECT_EQ(40 + INFO_LAYOUT_045.quad_width + 40, 800);
  EXPECT_EQ(INFO_LAYOUT_045.full_logo_x + 640, 680);
}

// remake-045: pass 1 at x 8, pass 2 one row lower at x 10; overlap becomes the
// body colour, pass-1-only the light edge, pass-2-only the dark shadow.
TEST_F(InfoTest, EdgedInkGivesLightEdgeBodyAndShadow) {
  fixture_text[0] = '"';           // line 0, column 0: a full 8 x 8 block
  fixture_text[6 * 88 + 0] = '"';  // line 6: the highlight colours
  render(&INFO_LAYOUT_045);
  const int top = 8;  // start row, windowed
  EXPECT_EQ(rgb(text_pixel(8, top)), 0x888899u);       // pass 1 only: light edge
  EXPECT_EQ(rgb(text_pixel(9, top + 4)), 0x888899u);
  EXPECT_EQ(rgb(text_pixel(12, top + 4)), 0x008888u);  // both: body
  EXPECT_EQ(rgb(text_pixel(17, top + 8)), 0x000022u);  // pass 2 only: shadow
  EXPECT_EQ(text_pixel(18, top + 4)[3], 0);            // beyond the shadow
  EXPECT_EQ(text_pixel(12, top + 4)[3], 255);
  const int top6 = top + 6 * 10;
  EXPECT_EQ(rgb(text_pixel(8, top6)), 0xAAAAAAu);
  EXPECT_EQ(rgb(text_pixel(12, top6 + 4)), 0x888899u);
  EXPECT_EQ(rgb(text_pixel(17, top6 + 8)), 0x000022u);
}

TEST_F(InfoTest, PlainInkAndHighlightLines) {
  fixture_text[0] = '"';
  fixture_text[6 * 80] = '"';
  fixture_text[8 * 80] = '"';
  render(&INFO_LAYOUT_047);
  EXPECT_EQ(rgb(text_pixel(0, 13)), 0x338888u);
  EXPECT_EQ(rgb(text_pixel(7, 13 + 6 * 9 + 7)), 0xAAAAAAu);
  EXPECT_EQ(rgb(text_pixel(0, 13 + 8 * 9)), 0x338888u);
  EXPECT_EQ(text_pixel(8, 13)[3], 0);
}

// remake-049: a 7-row pitch under 8-row glyphs: the last row of a line and the
// first of the next share one buffer row.
TEST_F(InfoTest, SevenRowPitchSharesARowBetweenLines) {
  window_width = 640;
  window_height = 512;
  fixture_text[0] = '"';   // line 0 column 0: rows 8..15
  fixture_text[81] = '!';  // line 1 column 1: its one pixel at row 15
  render(&INFO_LAYOUT_049);
  EXPECT_EQ(rgb(text_pixel(0, 15)), 0xCCCCAAu);
  EXPECT_EQ(rgb(text_pixel(8, 15)), 0xCCCCAAu);
  EXPECT_EQ(text_pixel(0, 16)[3], 0);
}

// Ink beyond the window's width or below half its height is skipped, and so
// are characters without a glyph.
TEST_F(InfoTest, TextIsClippedToTheWindowAndTheFont) {
  window_width = 640;
  window_height = 512;
  memset(fixture_text, '"', 21 * 80);
  fixture_text[1] = '\x01';
  fixture_text[2] = '~';  // past the fixture's three glyphs
  render(&INFO_LAYOUT_049);
  EXPECT_EQ(text_pixel(0, 155)[3], 255);  // the last line ends at row 8 + 20 x 7 + 7
  EXPECT_EQ(text_pixel(0, 156)[3], 0);
  EXPECT_EQ(text_pixel(9, 8)[3], 0);
  EXPECT_EQ(text_pixel(17, 8)[3], 0);
  EXPECT_EQ(text_pixel(24, 8)[3], 255);
  window_height = 300;  // rows from 150 on are outside half the height
  memset(info_text_buffer, 0, sizeof info_text_buffer);
  render(&INFO_LAYOUT_049);
  EXPECT_EQ(text_pixel(0, 149)[3], 255);
  EXPECT_EQ(text_pixel(0, 150)[3], 0);

  // The 88 columns of remake-045 reach x 714: a 700-pixel window ends them at 699.
  window_width = 700;
  window_height = 544;
  memset(info_text_buffer, 0, sizeof info_text_buffer);
  memset(fixture_text, '"', 17 * 88);
  render(&INFO_LAYOUT_045);
  EXPECT_EQ(text_pixel(699, 12)[3], 255);
  EXPECT_EQ(text_pixel(700, 12)[3], 0);
}

TEST(InfoLogo, WordsBecomeOpaqueRgb) {
  static unsigned char logo[320 * 70 * 4];
  memset(logo, 0, sizeof logo);
  logo[0] = 0x11, logo[1] = 0x22, logo[2] = 0x33, logo[3] = 0x00;
  unsigned char* last = logo + 4 * (319 + 69 * 320);
  last[0] = 0xFE, last[3] = 0x7F;
  InfoData d = info_remake_047;
  d.logo = logo;
  info_data = &d;
  scene_info_copy_logo();
  const unsigned char* p = info_logo_buffer;
  EXPECT_EQ(rgb(p), 0x112233u);
  EXPECT_EQ(p[3], 255);
  const unsigned char* q = info_logo_buffer + 4 * (319 + 69 * INFO_LOGO_BUFFER_WIDTH);
  EXPECT_EQ(q[0], 0xFE);
  EXPECT_EQ(q[3], 255);
  EXPECT_EQ(info_logo_buffer[4 * 320 + 3], 0);
}

// remake-049 shows the pointer again after the window hid it, but only when
// windowed; in full screen it stays hidden.
TEST(InfoPointer, ShownAgainOnlyWhenWindowed) {
  const struct {
    int full_screen, shown_more;
  } cases[] = {{0, 1}, {1, 0}};
  for (const auto& c : cases) {
    fullscreen = c.full_screen;
    int before = ShowCursor(FALSE);  // the window's hide
    scene_info_pointer_for_mode();
    int after = ShowCursor(TRUE);    // undo the test's own hide, read the counter
    EXPECT_EQ(after - 1 - before, c.shown_more) << c.full_screen;
    if (c.shown_more) ShowCursor(FALSE);
  }
  fullscreen = 0;
}

TEST(InfoTitles, TextsNameTheirTitleInPrintableLines) {
  const struct {
    const InfoData* data;
    const char* name;
  } titles[] = {{&info_remake_045, "REMAKE-045"}, {&info_remake_047, "REMAKE-047"}, {&info_remake_049, "REMAKE-049"},
                {&info_remake_050, "REMAKE-050"}, {&info_remake_057, "REMAKE-057"}};
  for (const auto& t : titles) {
    std::string text(t.data->text, t.data->layout->lines * t.data->layout->columns);
    for (char c : text) EXPECT_TRUE(c >= 32 && c < 127) << t.name;
    EXPECT_NE(text.find(t.name), std::string::npos) << t.name;
    EXPECT_NE(text.find("DARID IVERORAD EDERED"), std::string::npos) << t.name;  // the window caption
    EXPECT_EQ(t.data->font_glyphs, 95);
    // Lines whose glyph rows would reach the bar under the box stay empty
    // (the box ends at texel row bar / 2; the edged form draws one row lower).
    const InfoLayout* l = t.data->layout;
    for (int k = 0; k < l->lines; k++) {
      if (l->start_row + k * l->pitch + 9 > l->bar_rows[1] / 2) {
        EXPECT_EQ(text.substr(k * l->columns, l->columns), std::string(l->columns, ' ')) << t.name << " line " << k;
      }
    }
  }
}

}  // namespace
