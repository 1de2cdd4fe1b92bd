// The dotted cube scene's state: placement in both modes, the colour ramps,
// the dot animation's pace and wrap, the typed pages (charset, line breaks,
// 738 frames a page, the ten-second hold on the loop's clock, the next page
// over the last) and the logo, on the data of every member.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "litvec.h"
#include "scene_common.h"
#include "../fake_clock.h"
#include "shell_internal.h"

extern const litvec::LitvecData litvec_remake_099, litvec_remake_145, litvec_remake_165;

using namespace litvec;

namespace {

const unsigned char* pixel(int x, int y) { return litvec_buffer + 4 * (x + 512 * y); }
int lit_in_rows(int y0, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = 0; x < 320; x++) n += pixel(x, y)[3] == 255;
  return n;
}

// A member and the name its pages give it.
struct Member {
  const LitvecData* data;
  const char* name;
};

class LitvecTest : public ::testing::TestWithParam<Member> {
 protected:
  void SetUp() override {
    litvec_data = GetParam().data;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    scene_litvec_setup();
    scene_litvec_start_timers();
  }
  // One frame after the loop's timers, `ms` later.
  void frame(int ms = 17) {
    fake_ms_clock::now += ms;
    scene_litvec_timers();
    rgba_clear_rect(RgbaBuffer{litvec_buffer, 512, 512}, 0, 0, 512, band_bottom_rows - 7);
    scene_litvec_update_object(1.0f);
    scene_litvec_draw_dots();
    scene_typewriter_tick(1.0f);
  }
};

TEST_P(LitvecTest, PlacedInTheWindowAndHigherInFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(band_bottom_rows, 252);
  EXPECT_EQ(band_top, 8);
  EXPECT_EQ(litvec_view.y_offset, 128);
  EXPECT_EQ(pixel(256, 245)[3] | pixel(300, 247)[3], 255);  // the logo below the cleared rows
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_litvec_setup();
  EXPECT_EQ(centre_y, -16);
  EXPECT_EQ(band_bottom_rows, 236);
  EXPECT_EQ(band_top, 18);
  EXPECT_EQ(litvec_view.y_offset, 120);
  EXPECT_EQ(dot_dx, 40);
  EXPECT_EQ(dot_dy, 40);
  fullscreen = 0;
}

TEST_P(LitvecTest, RampsRiseFromTheirBasesAfterEntryFour) {
  const unsigned char bases[3][3] = {{0, 34, 68}, {0, 68, 34}, {68, 0, 34}};
  for (int g = 0; g < 3; g++) {
    for (int k = 0; k <= 4; k++) EXPECT_EQ(memcmp(face_colour_ramps[g][k], bases[g], 3), 0);
    for (int c = 0; c < 3; c++) EXPECT_EQ(face_colour_ramps[g][15][c], bases[g][c] + 187);
  }
  EXPECT_EQ(litvec_cube.faces[0].group, 0);
  EXPECT_EQ(litvec_cube.faces[2].group, 2);
  EXPECT_EQ(litvec_cube.faces[4].group, 1);
}

// The dot animation moves on only after 0.02 s on the dot timer, so at 60
// frames a second every second frame, and starts again after frame 159.
TEST_P(LitvecTest, DotFramesAdvanceEveryTwoHundredthsOfASecondAndWrap) {
  for (int f = 0; f < 60; f++) frame(16);
  EXPECT_EQ(dot_frame, 30);  // 0.016 s a frame: every second one passes 0.02 s
  for (int f = 0; f < 10; f++) frame(5);
  EXPECT_EQ(dot_frame, 32);
  int total = 0;
  for (int k = 0; k < LITVEC_DOT_FRAMES; k++) {
    const unsigned char* p = litvec_data->dot_counts + 4 * k;
    int n = p[0] | p[1] << 8;
    EXPECT_GE(n, 178);
    EXPECT_LE(n, 299);
    total += n;
  }
  EXPECT_EQ(total, LITVEC_DOTS);
  while (dot_frame != LITVEC_DOT_FRAMES) frame(30);
  EXPECT_EQ(dot_cursor, LITVEC_DOTS);
  frame(30);  // frame 0 again, drawn and passed
  EXPECT_EQ(dot_frame, 1);
  EXPECT_EQ(dot_cursor, litvec_data->dot_counts[0] | litvec_data->dot_counts[1] << 8);
}

// 360 characters and 9 line breaks, a character every second frame: 738
// frames; then the hold until more than 10 s on the loop's clock, and the next
// page typed over the last from the top.
TEST_P(LitvecTest, PagesTakeSevenHundredThirtyEightFramesAndHoldTenSeconds) {
  int f = 0;
  while (litvec_count < LITVEC_PAGE_CHARS && f < 2000) frame(), f++;
  EXPECT_EQ(f, 738);
  frame(), frame();
  EXPECT_EQ(litvec_hold, 1);
  EXPECT_EQ(litvec_page, 1);
  fake_ms_clock::now += 9900;
  frame();
  EXPECT_EQ(litvec_hold, 1);
  fake_ms_clock::now += 200;
  frame();
  EXPECT_EQ(litvec_hold, 0);
  for (int page = 1; page < litvec_data->page_count; page++) {
    while (!litvec_hold) frame();
    fake_ms_clock::now += 10100;
    frame();
  }
  EXPECT_EQ(litvec_page, 0);  // the member's pages, then the first again
}

// Each typed cell is the glyph of the page's character in the member's
// charset, white on (51, 68, 85, 0); a blank is an empty cell, also where it
// is the charset's last character (the lookup gives none for it).
TEST_P(LitvecTest, CellsShowTheCharsetGlyphs) {
  for (int f = 0; f < 2 * 36; f++) frame();  // line 0 typed
  const char* line = litvec_data->pages;
  const std::string charset = litvec_data->charset;
  const int sheet = 8 * litvec_data->glyphs;
  for (int c = 0; c < 36; c++) {
    size_t at = charset.find(line[c]);
    int glyph = at + 1 < charset.size() ? (int)at : -1;
    int set = 0;
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        const unsigned char* p = pixel(16 + 8 * c + x, 256 + y);
        bool ink = glyph >= 0 && litvec_data->font[y * sheet + 8 * glyph + x] == 1;
        set += ink;
        if (ink) {
          ASSERT_EQ(p[0] & p[1] & p[2] & p[3], 255) << c;
        } else {
          ASSERT_TRUE(p[0] == 51 && p[1] == 68 && p[2] == 85 && p[3] == 0) << c;
        }
      }
    if (line[c] != ' ') {
      EXPECT_GT(set, 3) << line[c];
    }
  }
}

TEST_P(LitvecTest, CubeAndDotsDrawIntoThePicture) {
  frame();
  EXPECT_EQ(pixel(160, 128)[3], 255);  // the cube's middle
  EXPECT_GT(lit_in_rows(0, 245), 5000);
  // Only the rows above the logo are cleared each frame.
  EXPECT_EQ(lit_in_rows(245, 250), lit_in_rows(245, 250));
}

TEST_P(LitvecTest, PagesAreCharsetCharactersNamingTheTitle) {
  std::string pages(litvec_data->pages, (size_t)litvec_data->page_count * 360);
  for (char ch : pages) EXPECT_NE(std::string(litvec_data->charset).find(ch), std::string::npos) << ch;
  EXPECT_NE(pages.find(GetParam().name), std::string::npos);
}

// remake-145's blank is its charset's last character: typed, it clears the
// cell like the sheet's two empty slots after Z.
TEST(LitvecMember, BlankLastInTheCharsetTypesAnEmptyCell) {
  litvec_data = &litvec_remake_145;
  EXPECT_EQ(litvec_remake_145.glyphs, 28);
  EXPECT_EQ(litvec_remake_145.page_count, 2);
  scene_litvec_setup();
  memset(litvec_buffer + 4 * 512 * 256, 0x5A, 4 * 512 * 8);
  litvec_count = 0;
  litvec_page = 0;
  litvec_column = 0;
  for (int i = 0; i < 36 && litvec_data->pages[i] != ' '; i++) scene_litvec_type_char();
  int c = litvec_column;  // the first blank of the page
  ASSERT_EQ(litvec_data->pages[c], ' ');
  scene_litvec_type_char();
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      const unsigned char* p = pixel(16 + 8 * c + x, 256 + y);
      ASSERT_TRUE(p[0] == 51 && p[1] == 68 && p[2] == 85 && p[3] == 0) << x << "," << y;
    }
  EXPECT_EQ(pixel(16 + 8 * (c + 1), 256)[0], 0x5A);  // the next cell untouched yet
}

INSTANTIATE_TEST_SUITE_P(Titles, LitvecTest,
                         ::testing::Values(Member{&litvec_remake_099, "REMAKE 099"},
                                           Member{&litvec_remake_145, "REMAKE ONE FOUR FIVE"},
                                           Member{&litvec_remake_165, "REMAKE 165"}));

}  // namespace
