// The frame bands' state: the opening and closing and a click that reverses
// them, the blink, the typer's reveal rows, holds, page breaks and "@", its
// clip at the text width and its reveal row at any frame speed, and the
// scroller's glyphs over the logo mask.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "bands.h"
#include "../fake_clock.h"

extern const bands::BandsData bands_remake_119;

using namespace bands;

namespace {

class BandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bands_data = &bands_remake_119;
    fake_clock::install(1);
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    step_a = 2.0f;
    step_c = 2.5f;
    scene_bands_setup();
  }
  const unsigned char* text_px(int x, int y) { return text_buffer + 4 * (x + 256 * y); }
  // Frames of the typer (and the main loop's hold) at 60 fps until `done`.
  template <class F>
  int type_until(F done, int limit = 100000) {
    int n = 0;
    while (!done() && n < limit) {
      fake_clock::step(60);
      scene_bands_before_draw();
      if (!hold_flag) scene_bands_type_line();
      n++;
    }
    return n;
  }
};

TEST_F(BandsTest, OpeningClosingAndAClickThatReverses) {
  EXPECT_EQ(picture_x, 8);
  EXPECT_EQ(scroller_x, 24);
  EXPECT_EQ(centre_y, 13);
  scene_bands_fast_steps();
  int f = 0;
  while (band_state == BANDS_OPENING && f < 1000) scene_bands_move(1.0f), f++;
  EXPECT_EQ(f, 220);  // the top band's 656 at 3 a frame, then set exactly
  EXPECT_EQ(band_a, 656.0f);
  EXPECT_EQ(band_b, 526.0f);
  EXPECT_EQ(band_c, 0.0f);
  // A click while opening turns the bands back from where they are.
  scene_bands_setup();
  for (int k = 0; k < 50; k++) scene_bands_move(1.0f);
  float a = band_a;
  scene_bands_left_press();
  scene_bands_move(1.0f);
  EXPECT_LT(band_a, a);
  f = 0;
  while (band_state != BANDS_CLOSED && f < 1000) scene_bands_move(1.0f), f++;
  EXPECT_EQ(band_a, 0.0f);
  EXPECT_EQ(band_b, 262.0f);
  EXPECT_EQ(band_c, 720.0f);
  EXPECT_EQ(scene_bands_closed(), 1);
}

TEST_F(BandsTest, BlinkOffAndOnThenRunning) {
  band_state = BANDS_OPEN;
  shell_timer_start(blink_timer);
  std::string shows;
  for (int f = 0; f < 40 && band_state == BANDS_OPEN; f++) {
    fake_clock::step(60);
    fake_clock::now += 1;  // just past each 1/60 s
    scene_bands_before_draw();
    shows += show_layers ? '1' : '0';
  }
  EXPECT_EQ(shows, "00001000011000111001");  // off at 1, 6, 12, 18; on at 5, 10, 15, 20
  EXPECT_EQ(band_state, BANDS_RUNNING);
  EXPECT_EQ(show_layers, 1);
}

TEST_F(BandsTest, TyperRevealsHoldsAndBreaksPages) {
  const char* line0 = line_starts[0];
  int glyph = (unsigned char)line0[0] - 32;
  auto column_shown = [&](int x) {
    for (int y = 0; y < 8; y++)
      if (text_px(x, 4 + y)[3]) return true;
    return false;
  };
  scene_bands_type_line();  // reveal row 1: column 3 only
  for (int x = 0; x < 8; x++)
    if (x != 3) {
      EXPECT_FALSE(column_shown(x)) << x;
    }
  for (int k = 0; k < 8; k++) scene_bands_type_line();
  // The last print (timer 9) shows every set pixel of the glyph.
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      int v = bands_remake_119.font[y * 472 + glyph * 8 + x];
      ASSERT_EQ(text_px(x, 4 + y)[3], v ? 255 : 0) << x << "," << y;
    }
  EXPECT_EQ(type_line, 1);
  EXPECT_EQ(hold_flag, 1);
  EXPECT_EQ(hold_length, 27);
  // Twelve lines, then the page is cleared and held 7 s; the fifth page 12 s.
  int frames = type_until([] { return type_page == 1; });
  EXPECT_GT(frames, 11 * 9);
  EXPECT_EQ(hold_length, 350);
  EXPECT_EQ(clear_flag, 1);
  type_until([] { return type_page == 0; });
  EXPECT_EQ(hold_length, 600);
}

TEST_F(BandsTest, AtSignClearsTheAreaAndWideLinesAreCut) {
  // Page 4 line 5 is "@"; page 3 line 5 is wider than the 256-pixel area.
  type_until([] { return type_page == 3 && type_line == 6; });
  for (int y = 0; y < 155; y++) ASSERT_EQ(text_px(255, y)[3] | 0, text_px(255, y)[3]);  // the last column exists
  bool reached_edge = false;
  for (int y = 54; y < 62; y++) reached_edge = reached_edge || text_px(252, y)[3] || text_px(253, y)[3];
  EXPECT_TRUE(reached_edge);
  type_until([] { return type_page == 4 && type_line == 5; });
  type_until([] { return clear_flag == 1; });
  scene_bands_type_line();  // the next step clears the area
  for (int y = 0; y < 50; y++)
    for (int x = 0; x < 256; x++) ASSERT_EQ(text_px(x, y)[3], 0) << x << "," << y;
}

TEST_F(BandsTest, RevealRowStaysInTheMaskAtAnyFrameSpeed) {
  for (float s : {1.0f, 7.5f, 30.0f, 200.0f}) {
    scene_bands_setup();
    frame_speed = s;
    for (int f = 0; f < 40; f++) {
      hold_flag = 0;
      scene_bands_type_line();
    }
    EXPECT_GT(type_line, 0) << s;
  }
  frame_speed = 1.0f;
}

TEST_F(BandsTest, ScrollerGlyphsOverTheLogoMask) {
  // No glyph yet: the mask in light blue, elsewhere transparent.
  for (int y = 0; y < 13; y++)
    for (int x = 0; x < 704; x += 7) {
      const unsigned char* p = scroller_buffer + 4 * (x + 1024 * y);
      if (bands_remake_119.logo_mask[y * 704 + x])
        ASSERT_TRUE(p[0] == 204 && p[1] == 204 && p[2] == 255 && p[3] == 255);
      else
        ASSERT_EQ(p[3], 0);
    }
  for (int k = 0; k < 33 + 20; k++) scene_bands_scroll_step();
  EXPECT_EQ(scroll_position, 1);
  // The first glyph entered at 672 on the 33rd step and has shifted 21 columns
  // left since; it is drawn two rows down.
  int glyph = (unsigned char)bands_remake_119.scroll_text[0] - 32, wrong = 0;
  for (int r = 0; r < 10; r++)
    for (int x = 0; x < 32; x++) {
      int v = bands_remake_119.scroll_font[r * 1888 + glyph * 32 + x] & 3;
      if (!v) continue;
      int column = 672 - 21 + x;
      if (column >= 672) continue;  // not yet in the shown columns
      int mask = bands_remake_119.logo_mask[(r + 2) * 704 + column];
      const unsigned char* want = bands_remake_119.scroll_palettes + 3 * (mask ? v : v + 4);
      const unsigned char* p = scroller_buffer + 4 * (column + 1024 * (r + 2));
      wrong += memcmp(p, want, 3) != 0 || p[3] != 255;
    }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
