// The pattern-revealed pages' state: the charset's lookup and widths (the
// space and foreign characters as cell 78, five wide), the centred line
// starts, the glyph's columns and clip, the turned pattern, the reveal's band
// timing and the holds of 700 and 60 frames at speed 1, the pages cycling, the
// fade-in's levels, and long frames that take the counters below 0.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "patternpages.h"

extern const patternpages::PatternPagesTitle patternpages_remake_200;

namespace patternpages {
namespace {

class PatternPages : public ::testing::Test {
 protected:
  void SetUp() override {
    window_width = 720, window_height = 576, fullscreen = 0;
    frame_speed = 1.0f;
    fast_frame = 0;
    scene_patternpages_setup(&patternpages_remake_200);
  }
  const unsigned char* px(int x, int y) { return rgba_pixel(BUFFER, x, y); }
  int lit() {
    int n = 0;
    for (int y = 0; y < TEXT_ROWS; y++)
      for (int x = 0; x < TEXT_WIDTH; x++) n += px(x, y)[3] == 255;
    return n;
  }
  int masked() {
    int n = 0;
    for (int y = 0; y < TEXT_ROWS; y++)
      for (int x = 0; x < TEXT_WIDTH; x++) n += text_mask[y][x];
    return n;
  }
};

TEST_F(PatternPages, CharsetLookupAndWidths) {
  const struct {
    char c;
    int index, width;
  } cases[] = {{'A', 0, 8}, {'I', 8, 6}, {'1', 27, 6}, {'a', 36, 8}, {'l', 47, 6}, {'!', 62, 4},
               {'*', 70, 8}, {'\xF8', 71, 8}, {'\xD8', 74, 8}, {'#', 76, 8}, {' ', 78, 5}, {'@', 78, 5}, {'~', 78, 5}};
  for (const auto& k : cases) {
    EXPECT_EQ(scene_patternpages_char_index(k.c), k.index) << k.c;
    EXPECT_EQ(WIDTHS[k.index], k.width) << k.c;
  }
}

TEST_F(PatternPages, LinesAreCentredOnTheirWidths) {
  for (int page = 0; page < PAGES; page++) {
    const char* s = text_pages[page];
    ASSERT_NE(*s, 0) << "page " << page;
    for (int line = 0; *s; line++) {
      int width = 0;
      for (; *s != '~'; s++) {
        ASSERT_NE(*s, 0);
        width += WIDTHS[scene_patternpages_char_index(*s)];
      }
      s++;
      EXPECT_EQ(line_start[page * LINE_SLOTS + line], (TEXT_WIDTH - width) / 2) << page << " " << line;
    }
  }
}

// A glyph copies its width of columns (1 where the sheet is set, 0 else),
// nothing outside columns 0..399.
TEST_F(PatternPages, GlyphsCopyTheirWidthAndClip) {
  std::memset(text_mask, 9, sizeof text_mask);
  scene_patternpages_put_glyph(396, 20, 8);  // "I", six wide
  for (int row = 0; row < GLYPH_ROWS; row++) {
    for (int col = 0; col < 4; col++)
      EXPECT_EQ(text_mask[20 + row][396 + col], patternpages_remake_200.font[row * FONT_PITCH + 16 * 8 + col] ? 1 : 0);
    EXPECT_EQ(text_mask[20 + row][395], 9);
  }
  scene_patternpages_put_glyph(-3, 40, 0);
  for (int row = 0; row < GLYPH_ROWS; row++) EXPECT_EQ(text_mask[40 + row][5], 9) << "only five columns of 'A' land";
  scene_patternpages_put_glyph(10, 100, 0);  // rows below 104 are not written
}

TEST_F(PatternPages, TheTurnedPatternIsRowsAndColumnsReversed) {
  const unsigned char* pattern = patternpages_remake_200.pattern;
  for (int y = 0; y < PATTERN_ROWS; y += 7)
    for (int x = 0; x < TEXT_WIDTH; x += 3) {
      EXPECT_EQ(reveal_pattern[y][x], pattern[y * TEXT_WIDTH + x] ? 1 : 0);
      EXPECT_EQ(reveal_pattern[2 * PATTERN_ROWS - 1 - y][TEXT_WIDTH - 1 - x], reveal_pattern[y][x]);
    }
}

// Speed 1: band 12 (19) is done after 38 frames, band 0 (31) after 62; the
// page is then all shown; the hold of 350 units lasts 700 frames, the hide
// pass 38 more and its hold 60, then the next page is printed.
TEST_F(PatternPages, RevealHoldHideAndNextPage) {
  fading = 0;
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(lit(), 0);
  int frames = 0;
  while (scene_round(band_counter[BANDS - 1]) > 0) scene_patternpages_step(), frames++;
  EXPECT_EQ(frames, 38);
  while (band_counter[0] > 0.0f) scene_patternpages_step(), frames++;
  EXPECT_EQ(frames, 62);
  scene_patternpages_step();
  EXPECT_EQ(lit(), masked());
  EXPECT_GT(masked(), 1000);
  frames = 0;
  while (pattern_phase == 0) scene_patternpages_step(), frames++;
  EXPECT_EQ(frames + 63 - 37, 700);
  EXPECT_EQ(hidden, 1);
  frames = 0;
  while (page_index == 1) scene_patternpages_step(), frames++;
  EXPECT_EQ(frames, 37 + 60);
  EXPECT_EQ(hidden, 0);
  EXPECT_EQ(pattern_phase, 0);
  EXPECT_EQ(page_index, 2);
  EXPECT_EQ(lit(), 0) << "the next page starts hidden";
}

TEST_F(PatternPages, TheHidePassClearsThePage) {
  fading = 0;
  while (pattern_phase == 0) scene_patternpages_step();
  while (scene_round(band_counter[0]) > 0 || band_counter[0] > 0.0f) scene_patternpages_step();
  scene_patternpages_step();
  EXPECT_EQ(lit(), 0);
  EXPECT_GT(masked(), 1000);
}

TEST_F(PatternPages, PagesCycleZeroToFive) {
  for (int k = 0; k < 2 * PAGES; k++) {
    EXPECT_EQ(page_index, (k + 1) % PAGES);
    scene_patternpages_render_page();
  }
}

// Three level steps a frame to 255, 17 and 51, alpha by 0.01 to 1: 101
// frames at speed 1.
TEST_F(PatternPages, FadeInFromBlack) {
  int frames = 0;
  while (fading && frames < 1000) scene_patternpages_fade_in(), frames++;
  EXPECT_NEAR(frames, 101, 1) << "100 alpha steps of 0.01 in float, then the clamp";
  EXPECT_EQ(grey, 255.0f);
  EXPECT_EQ(green, 17.0f);
  EXPECT_EQ(blue, 51.0f);
  EXPECT_EQ(alpha, 1.0f);
}

// A long frame (speed 100) takes a band's counter far below 0: the reveal
// then reads the pattern's first block rather than rows before it.
TEST_F(PatternPages, LongFramesStayInsideThePattern) {
  fading = 0;
  for (float speed : {100.0f, 70.0f, 3.0f}) {
    frame_speed = speed;
    for (int f = 0; f < 200; f++) scene_patternpages_step();
  }
  EXPECT_GE(page_index, 0);
  EXPECT_LT(page_index, PAGES);
}

TEST_F(PatternPages, PlacedByTheWindowAndAtTheLeftInFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 184);
  window_width = 640, window_height = 480, fullscreen = 1;
  scene_patternpages_setup(&patternpages_remake_200);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 136);
  EXPECT_EQ(whole_image_dirty, 1);
  // The logo's rows from 104.
  int logo = 0;
  for (int y = LOGO_TOP; y < LOGO_TOP + LOGO_ROWS; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) logo += px(x, y)[3] == 255;
  EXPECT_GT(logo, 200);
}

}  // namespace
}  // namespace patternpages
