// The colour-keyed pages' state: the first 6-second hold ends in a fade-out
// that prints page 0 at once; fades of 50 steps at 0.02 (0.02 x frame_speed
// while fast_frame is set); pages cycle 0..15; the glyph shades from the
// picture's red, transparent white around them, nothing right of column 319;
// the space and foreign characters as glyph 50; the sprite's 31 steps a
// frame every 0.04 seconds, its place, and the full-screen layout.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "keypages.h"
#include "scene_lookup.h"

extern const keypages::KeyPagesTitle keypages_remake_202;

namespace keypages {
namespace {

class KeyPages : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    window_width = 720, window_height = 576, fullscreen = 0;
    scene_keypages_setup(&keypages_remake_202);
    scene_keypages_start_timers();
  }
  // One frame at 60 a second: the loop's tests, then the scene's steps.
  void frame() {
    fake_clock::step(60);
    scene_keypages_loop_tests();
    scene_keypages_fade_step();
    scene_keypages_sprite_update();
  }
  const unsigned char* px(int x, int y) { return rgba_pixel(BUFFER, x, y); }
};

TEST_F(KeyPages, FirstHoldPrintsPageZeroThenFadesInHoldsAndOut) {
  int frames = 0;
  while (page_index == 0 && frames < 1000) frame(), frames++;
  EXPECT_NEAR(frames, 361, 1) << "more than 6.0 s on the page timer";
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(fade_in, 1);
  EXPECT_EQ(page_alpha, 0.0f);
  int in = 0;
  while (fade_in) frame(), in++;
  EXPECT_NEAR(in, 50, 1);
  EXPECT_EQ(page_alpha, 1.0f);
  EXPECT_EQ(hold, 1);
  int held = 0;
  while (hold) frame(), held++;
  EXPECT_NEAR(held, 361, 1);
  int out = 0;
  while (page_index == 1) frame(), out++;
  EXPECT_NEAR(out, 50, 1);
  EXPECT_EQ(fade_out, 0);
  EXPECT_EQ(fade_in, 1);
}

TEST_F(KeyPages, FadesStepByTheSpeedFactorOnlyWhileFast) {
  fade_in = 1;
  frame_speed = 2.0f;
  fast_frame = 0;
  scene_keypages_fade_step();
  EXPECT_FLOAT_EQ(page_alpha, 0.02f);
  fast_frame = 1;
  scene_keypages_fade_step();
  EXPECT_FLOAT_EQ(page_alpha, 0.06f);
  frame_speed = 100.0f;
  scene_keypages_fade_step();
  EXPECT_EQ(page_alpha, 1.0f);
  EXPECT_EQ(fade_in, 0);
  EXPECT_EQ(hold, 1);
}

TEST_F(KeyPages, PagesWrapFromFifteenToZero) {
  for (int k = 0; k < PAGES; k++) {
    EXPECT_EQ(page_index, k);
    scene_keypages_print_page();
  }
  EXPECT_EQ(page_index, 0);
}

// Glyph pixels over the picture's red 238, 221 and 204 take shades 1 to 3,
// over any other red shade 0; a clear glyph pixel is (255, 255, 255, 0).
TEST_F(KeyPages, GlyphShadesFollowThePictureUnderThem) {
  const struct {
    int red, shade;
  } cases[] = {{238, 1}, {221, 2}, {204, 3}, {0, 0}, {237, 0}, {255, 0}};
  const int glyph = 0;  // "A"
  for (const auto& c : cases) {
    for (int y = 0; y < GLYPH_ROWS; y++)
      for (int x = 0; x < 8; x++) rgba_put(BUFFER, 100 + x, 130 + y, c.red, 0, 0, 255);
    scene_keypages_put_glyph(100, TEXT_LAYER + 130, 0, 0, glyph);
    int set = 0, clear = 0;
    for (int y = 0; y < GLYPH_ROWS; y++)
      for (int x = 0; x < 8; x++) {
        const unsigned char* p = px(100 + x, TEXT_LAYER + 130 + y);
        if (keypages_remake_202.font[y * FONT_PITCH + x]) {
          set++;
          EXPECT_TRUE(p[0] == SHADES[c.shade][0] && p[1] == 0 && p[2] == SHADES[c.shade][2] && p[3] == 255) << c.red;
        } else {
          clear++;
          EXPECT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 0) << c.red;
        }
      }
    EXPECT_GT(set, 0);
    EXPECT_GT(clear, 0);
  }
}

TEST_F(KeyPages, GlyphsStopAtColumn319AndBlanksAreGlyph50) {
  std::memset(buffer_pixels, 7, sizeof buffer_pixels);
  scene_keypages_put_glyph(316, TEXT_LAYER + 100, 0, 0, 0);
  for (int y = 0; y < GLYPH_ROWS; y++) {
    EXPECT_EQ(px(320, TEXT_LAYER + 100 + y)[3], 7) << y;
    EXPECT_EQ(px(323, TEXT_LAYER + 100 + y)[3], 7) << y;
  }
  // The page's spaces print glyph 50, the blank cell: transparent white.
  scene_keypages_print_page();
  const char* page = keypages_remake_202.pages;
  ASSERT_EQ(page[0], ' ');
  for (int y = 0; y < GLYPH_ROWS; y++)
    for (int x = 0; x < 8; x++) {
      const unsigned char* p = px(64 + x, origin_y + y);
      EXPECT_TRUE(p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 0);
    }
  // The space (the charset's last character) and characters outside the
  // charset find no glyph, and glyph 50 of the sheet is the blank cell.
  for (char c : {' ', 'a', '@', '~'}) EXPECT_EQ(scene_charset_index(c, CHARSET, -1), -1) << c;
  EXPECT_EQ(scene_charset_index('A', CHARSET, -1), 0);
  EXPECT_EQ(scene_charset_index('>', CHARSET, -1), 49);
  for (int y = 0; y < GLYPH_ROWS; y++)
    for (int x = 0; x < 8; x++) EXPECT_EQ(keypages_remake_202.font[y * FONT_PITCH + 8 * BLANK_GLYPH + x], 0);
}

TEST_F(KeyPages, SpriteStepsEveryFortyMillisecondsThroughThirtyOneSteps) {
  EXPECT_EQ(frame_shown, 0);
  scene_keypages_sprite_update();
  EXPECT_EQ(sprite_step_index, 1);
  EXPECT_EQ(sprite_y, 404 + 7);
  // 0.04 s: more than 2.4 frames at 60 a second, so a step every third frame.
  int steps = 0;
  for (int f = 0; f < 93; f++) {
    int before = sprite_step_index;
    frame();
    steps += sprite_step_index != before;
  }
  EXPECT_EQ(steps, 31);
  EXPECT_EQ(sprite_step_index, 1) << "31 steps make a bounce";
  const int heights[] = {404, 362, 322, 286, 252, 222, 194, 170, 148, 128, 112, 100, 90, 82, 78, 76};
  for (int s = 0; s < SPRITE_STEPS; s++) {
    int f = s < 16 ? s : 31 - s;
    EXPECT_EQ(STEP_FRAME[s], f);
    EXPECT_EQ(FRAME_HEIGHT[f], heights[f]);
  }
}

// A frame's colour 0 is transparent white, colour k its own palette's entry.
TEST_F(KeyPages, SpriteFramesUseTheirOwnPalette) {
  for (int step : {0, 5, 20}) {
    sprite_step_index = step;
    frame_shown = 0;
    scene_keypages_sprite_update();
    int frame = STEP_FRAME[step];
    const unsigned char* src = keypages_remake_202.sprite + frame * SPRITE_WIDTH * SPRITE_ROWS;
    const unsigned char* pal = keypages_remake_202.sprite_palettes[frame];
    int lit = 0;
    for (int y = 0; y < SPRITE_ROWS; y++)
      for (int x = 0; x < 64; x++) {
        const unsigned char* p = rgba_pixel(SPRITE, x, y);
        int k = x < SPRITE_WIDTH ? src[y * SPRITE_WIDTH + x] : 0;
        if (k == 0) {
          ASSERT_EQ(p[3], 0);
        } else {
          lit++;
          ASSERT_TRUE(p[0] == pal[3 * k] && p[1] == pal[3 * k + 1] && p[2] == pal[3 * k + 2] && p[3] == 255);
        }
      }
    EXPECT_GT(lit, 100);
  }
}

TEST_F(KeyPages, FullScreenLayoutSitsTwelveRowsHigher) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(origin_y, 380);
  EXPECT_EQ(picture_b_row, 87);
  window_width = 640, window_height = 480, fullscreen = 1;
  scene_keypages_setup(&keypages_remake_202);
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(origin_y, 368);
  EXPECT_EQ(picture_b_row, 75);
  EXPECT_EQ(sprite_shift, 12);
  EXPECT_EQ(sprite_y, 404 - 12 + 7);
  // Picture B's first row now at 75, row 74 still clear of it.
  const unsigned char* b = keypages_remake_202.picture_b;
  int k = b[0];
  ASSERT_NE(k, 0);
  EXPECT_EQ(px(0, 75)[0], keypages_remake_202.palette_b[3 * k]);
  EXPECT_EQ(px(0, 74)[3], 0);
}

}  // namespace
}  // namespace keypages
