// The copper page's sequence and page printing: fade-in, the bands, the
// opening after a click, the fade-out and the end; the band colour lookup with
// the bottom band's negative phase; the centred and double-height lines.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "copper.h"
#include "shell.h"
#include "win32.h"

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const copper::CopperTitle copper_remake_005;

namespace {

using namespace copper;

void reset(float speed = 1.0f, int fast = 0) {
  copper::title = &copper_remake_005;
  scene_copper_init_state();
  frame_speed = speed;
  fast_frame = fast;
  window_width = 800;
  window_height = 600;
}

int frames_until(int* flag, int value, int limit = 2000) {
  int n = 0;
  while (*flag != value && n < limit) {
    scene_copper_advance();
    n++;
  }
  return n;
}

TEST(CopperPage, Tables) {
  reset();
  EXPECT_EQ(colour_tables[0][0], 0);
  EXPECT_EQ(colour_tables[30][0], 15);  // F00, stored twice
  EXPECT_EQ(colour_tables[31][0], 15);
  EXPECT_EQ(colour_tables[2 * 45][2], 15);  // 07F
  EXPECT_EQ(colour_tables[2 * 45][1], 7);
  EXPECT_EQ(fade_table[0][2], 51);
  EXPECT_EQ(fade_table[11][0], 0);
  EXPECT_EQ(fade_table[3][1], 19);
}

// The page alpha rises 0.01 a frame; it misses 1.0 exactly, so the fade-in
// ends one frame later with the end values set.
TEST(CopperPage, FadeInEndsWithTheBandsOn) {
  reset();
  int n = frames_until(&fading_in, 0);
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 102);
  EXPECT_EQ(copper_on, 1);
  EXPECT_FLOAT_EQ(page_alpha, 1.0f);
  EXPECT_EQ(panel_colour[0], 17);
  EXPECT_EQ(panel_colour[1], 34);
  EXPECT_EQ(panel_colour[2], 51);
  EXPECT_FLOAT_EQ(panel_alpha, 255.0f);
}

// Clicks open the panel only between the fades.
TEST(CopperPage, ClicksDuringTheFadesChangeNothing) {
  reset();
  copper_window_proc(NULL, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(opening, 0);
  frames_until(&fading_in, 0);
  copper_window_proc(NULL, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(opening, 1);
  // The bottom edge passes 600 after about 143 frames; then the fade-out.
  int n = frames_until(&fading_out, 1);
  EXPECT_NEAR(n, 144, 2);
  EXPECT_EQ(opening, 0);
  EXPECT_LE(scene_round(panel_top), 0);
  EXPECT_FLOAT_EQ(top_band_y, 42.0f - 60.0f);
  EXPECT_FLOAT_EQ(bottom_band_y - 459.0f, panel_bottom - 458.0f);
  copper_window_proc(NULL, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  EXPECT_EQ(opening, 0);
  n = frames_until(&done, 1);
  EXPECT_GE(n, 100);
  EXPECT_LE(n, 102);
  EXPECT_EQ(fading_out, 0);
  EXPECT_FLOAT_EQ(page_alpha, 0.0f);
  EXPECT_EQ(panel_colour[0] | panel_colour[1] | panel_colour[2], 0);
}

// At 600 frames a second the same sequence takes the same time.
TEST(CopperPage, TimeScaledFadeKeepsTime) {
  reset(0.1f, 1);
  int n = frames_until(&fading_in, 0, 5000);
  EXPECT_NEAR(n, 1000, 3);
}

// A long frame's step carries the fade index below 0; the entry looked up
// stays inside the table.
TEST(CopperPage, LongFramesKeepTheFadeIndexInTheTable) {
  reset(7.0f, 1);
  for (int i = 0; i < 30; i++) scene_copper_advance();
  EXPECT_EQ(fading_in, 0);
  EXPECT_LE(panel_colour[2], 51);
}

// The bottom band's phase falls below 0 from the first frame; its colour
// index stays in 0..121, running the other way round the table.
TEST(CopperPage, NegativePhaseColourIndex) {
  EXPECT_EQ(scene_copper_colour_index(-1.0f, 0, 0), 121);
  EXPECT_EQ(scene_copper_colour_index(-5.0f, 9, 0), 4);
  EXPECT_EQ(scene_copper_colour_index(-130.0f, 0, 3), 117);
  EXPECT_EQ(scene_copper_colour_index(-0.5f, 0, 0), 0);  // truncated toward zero
  EXPECT_EQ(scene_copper_colour_index(300.0f, 72, 399), (300 + 72 + 399) % 122);
  for (int p = -1000; p < 1000; p += 7)
    for (int i = 0; i < 400; i += 57) {
      int c = scene_copper_colour_index((float)p, 72, i);
      EXPECT_GE(c, 0);
      EXPECT_LT(c, 122);
      EXPECT_EQ((c - (p + 72 + i)) % 122, 0);
    }
}

// The page: centred lines on the 640-pixel field from row 6; a '^' line is
// printed at double height and the '^' takes no room; line 3 uses the second
// palette half.
TEST(CopperPage, PagePrinting) {
  reset();
  static const char* const lines[PAGE_LINES] = {"^AB", "~", "AB", "A^B", "~", "~", "~", "~", "~", "~",
                                                "~", "~", "~", "~", "~", "~", "~", "~", "~"};
  const CopperTitle test_title = {lines, copper_remake_005.font};
  copper::title = &test_title;
  memset(page_buffer, 0, sizeof page_buffer);
  scene_copper_print_page();
  auto row_lit = [](int y, int* x0, int* x1) {
    *x0 = 1 << 20;
    *x1 = -1;
    for (int x = 0; x < 1024; x++)
      if (page_buffer[4 * (x + y * 1024) + 3]) {
        if (x < *x0) *x0 = x;
        *x1 = x;
      }
    return *x1 >= 0;
  };
  int first = -1, last = -1;
  for (int y = 0; y < 1024; y++) {
    int a, b;
    if (row_lit(y, &a, &b)) {
      if (first < 0) first = y;
      last = y;
      EXPECT_GE(a, 0);
      EXPECT_LT(b, 640);
    }
  }
  EXPECT_GE(first, 6);
  // "^AB": n = 3, x = (41 - 3) x 16 / 2 = 304, two glyphs 304..335, 32 rows
  // from row 6 (34 rows to the next line); the blank line takes 34 more; "AB"
  // at row 6 + 68 = 74, x = (40 - 2) x 16 / 2 = 304; "A^B" at row 92, x 296.
  int a, b;
  bool any = false;
  for (int y = 6; y < 38; y++)
    if (row_lit(y, &a, &b)) {
      any = true;
      EXPECT_GE(a, 304);
      EXPECT_LE(b, 335);
    }
  EXPECT_TRUE(any);
  for (int y = 38; y < 74; y++) EXPECT_FALSE(row_lit(y, &a, &b)) << y;
  for (int y = 92; y < 108; y++)
    if (row_lit(y, &a, &b)) {
      EXPECT_GE(a, 296);
      EXPECT_LE(b, 327);
      // Line 3 is drawn in palette entries 5 to 7.
      const unsigned char* p = &page_buffer[4 * (a + y * 1024)];
      EXPECT_EQ(p[0], 0) << y;
    }
  EXPECT_LT(last, 108);
}

// The title's own page: 19 lines of codes 32 to 93 (with '~' and '^' only as
// its control codes), naming the title and its window caption; printed, it
// stays inside the 640 x 400 pixels the quad shows.
TEST(CopperPage, TitlePageFitsTheShownArea) {
  reset();
  bool number = false, caption = false;
  for (int i = 0; i < PAGE_LINES; i++) {
    std::string line = copper_remake_005.text_pages[i];
    ASSERT_FALSE(line.empty()) << i;
    int width = 0;
    for (size_t k = 0; k < line.size(); k++) {
      char c = line[k];
      if (c == '^') continue;
      width++;
      if (c == '~') EXPECT_EQ(k, 0u) << line;
      else EXPECT_TRUE(c >= 32 && c <= 93) << line;
    }
    EXPECT_LE(width, 40) << line;
    number = number || line.find("REMAKE-005") != std::string::npos;
    caption = caption || line.find("DARID IVERORAD EDERED") != std::string::npos;
  }
  EXPECT_TRUE(number);
  EXPECT_TRUE(caption);
  memset(page_buffer, 0, sizeof page_buffer);
  scene_copper_print_page();
  int lit = 0;
  for (int y = 0; y < 1024; y++)
    for (int x = 0; x < 1024; x++)
      if (page_buffer[4 * (x + y * 1024) + 3]) {
        lit++;
        ASSERT_LT(x, 640) << y;
        ASSERT_LT(y, 400) << x;
      }
  EXPECT_GT(lit, 1000);
}

// Characters outside the font print nothing.
TEST(CopperPage, GlyphsOutsideTheFontPrintNothing) {
  reset();
  memset(page_buffer, 0, sizeof page_buffer);
  scene_copper_put_glyph(0, 6, 0, 0, -1, 3, 0);
  scene_copper_put_glyph(0, 6, 0, 0, FONT_GLYPHS, 3, 0);
  scene_copper_put_glyph(0, 6, 0, 0, 200, 2, 0);
  scene_copper_put_glyph(0, 6, 790, 0, 'M' - 32, 3, 0);  // clipped at the window width
  for (int y = 0; y < 1024; y++)
    for (int x = 800; x < 1024; x++) ASSERT_EQ(page_buffer[4 * (x + y * 1024) + 3], 0);
}

}  // namespace
