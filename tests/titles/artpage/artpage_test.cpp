// The framed page's state: line centres (an odd length centred as one
// longer), the print clipped to the 640 x 256 page, nothing after '@', the
// scroller's glyph every 9 steps, its restart and its two pacings.
#include <gtest/gtest.h>

#include <string>

#include "artpage.h"

extern const artpage::ArtPageTitle artpage_remake_186;

namespace artpage {
namespace {

bool lit(int x, int y) { return rgba_pixel(page_buffer, x, y)[3] != 0; }

ArtPageTitle with_page(const char* page, const char* scroll) {
  ArtPageTitle t = artpage_remake_186;
  t.page = page;
  t.scroll_text = scroll;
  t.scroll_length = (int)std::string(scroll).size();
  return t;
}

TEST(ArtPage, LineCentresAndThePrint) {
  static const std::string l65(65, 'M'), l66(66, 'M'), l100(100, 'M');
  static const std::string page = "~" + l65 + "~" + l66 + "~A~" + l100 + "@IGNORED~MORE";
  static const ArtPageTitle t = with_page(page.c_str(), "AB");
  scene_artpage_reset(&t);
  scene_artpage_measure();
  ASSERT_EQ(line_count, 5);
  EXPECT_EQ(line_centre[0], 320) << "the empty first line";
  EXPECT_EQ(line_centre[1], 56) << "65 characters start like 66";
  EXPECT_EQ(line_centre[2], 56);
  EXPECT_EQ(line_centre[3], 312) << "one character centred as two";
  EXPECT_EQ(line_centre[4], -80);
  // The 100-character line is clipped to columns 0..639; nothing below its row.
  int outside = 0;
  for (int y = 0; y < 256; y++)
    for (int x = 640; x < BUFFER_WIDTH; x++) outside += lit(x, y);
  for (int y = 40; y < 256; y++)
    for (int x = 0; x < 640; x++) outside += lit(x, y);
  EXPECT_EQ(outside, 0);
  int row4 = 0;
  for (int x = 0; x < 640; x++) row4 += lit(x, 32 + 3);
  EXPECT_GT(row4, 0);
}

TEST(ArtPage, OverlongPagesStopAtTheTable) {
  std::string page;
  for (int i = 0; i < 40; i++) page += "X~";
  page += "@";
  static std::string kept;
  kept = page;
  static ArtPageTitle t;
  t = with_page(kept.c_str(), "AB");
  scene_artpage_reset(&t);
  scene_artpage_measure();
  EXPECT_EQ(line_count, MAX_LINES);
  // Lines 32 and beyond would lie below row 255: nothing is written there.
  for (int y = 256; y < 400; y++) ASSERT_FALSE(lit(312, y));
}

TEST(ArtPage, ScrollerGlyphEveryNineStepsAndRestart) {
  static const ArtPageTitle t = with_page("@", "AB");
  scene_artpage_reset(&t);
  for (int s = 1; s <= 8; s++) scene_scroll_step();
  for (int i = 0; i < MASK_ROWS * MASK_WIDTH; i++) ASSERT_EQ(scroll_mask[i], 0);
  scene_scroll_step();  // step 9: 'A' at column 640, shifted to 639
  EXPECT_EQ(scroll_pos, 1);
  EXPECT_EQ(glyph_countdown, 0);
  for (int s = 10; s <= 18; s++) scene_scroll_step();
  EXPECT_EQ(scroll_pos, 0) << "after the last character the first";
  // The mask rows of 'A' (9 steps older) and 'B' against the font.
  int wrong = 0;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      bool a = t.font[r * FONT_PITCH + 8 * ('A' - 32) + c] != 0;
      bool b = t.font[r * FONT_PITCH + 8 * ('B' - 32) + c] != 0;
      wrong += (scroll_mask[r * MASK_WIDTH + 630 + c] != 0) != a;
      wrong += (scroll_mask[r * MASK_WIDTH + 639 + c] != 0) != b;
      const unsigned char* p = rgba_pixel(page_buffer, 630 + c, SCROLL_TOP + r);
      wrong += a ? !(p[0] == 238 && p[1] == 255 && p[2] == 238 && p[3] == 255) : p[3] != 0;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(ArtPage, PacingTwoStepsOrTheTimedCountdown) {
  static const ArtPageTitle t = with_page("@", "AB");
  struct Case {
    int fast;
    float speed;
    int frames;
    int steps;  // glyphs go in at steps 9 and 18
    int pos;
  } cases[] = {
      {0, 1.0f, 4, 8, 0},   // two steps a frame
      {0, 1.0f, 5, 10, 1},
      {1, 1.0f, 2, 0, 0},   // 2.0 -> 1.0 -> 0.0: no step yet
      {1, 1.0f, 11, 5, 0},  // then a step every second frame
      {1, 0.5f, 4, 0, 0},
      {1, 0.5f, 5, 1, 0},
  };
  for (const Case& c : cases) {
    scene_artpage_reset(&t);
    fast_frame = c.fast;
    frame_speed = c.speed;
    for (int f = 0; f < c.frames; f++) scene_scroll_advance();
    EXPECT_EQ(-glyph_countdown + (scroll_pos ? 9 : 0), c.steps) << c.fast << " " << c.speed << " " << c.frames;
    EXPECT_EQ(scroll_pos, c.pos);
  }
  fast_frame = 0;
  frame_speed = 1.0f;
}

TEST(ArtPage, TitleData) {
  scene_artpage_reset(&artpage_remake_186);
  scene_artpage_measure();
  EXPECT_EQ(line_count, 23);
  EXPECT_EQ(line_centre[0], 320);
  EXPECT_EQ(artpage_remake_186.scroll_length, 228);
  EXPECT_NE(std::string(artpage_remake_186.page).find("REMAKE-186"), std::string::npos);
  EXPECT_NE(std::string(artpage_remake_186.scroll_text).find("REMAKE-186"), std::string::npos);
  for (int i = 0; i < line_count; i++) EXPECT_GE(line_centre[i], 56) << "at most 66 characters a line";
}

}  // namespace
}  // namespace artpage
