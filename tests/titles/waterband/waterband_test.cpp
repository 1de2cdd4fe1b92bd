// The wobbling band's scene state on remake-217's and remake-226's data: the
// logo, band picture (repeated to the right) and sprite in the work buffer,
// the logo three rows higher in full screen; the charset lookup and the text
// cells, clipped to the shade's columns; the strips' rows from the two
// phases and the phases' speed and wrap; the music fade after a click.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "waterband.h"

extern const waterband::WaterBandTitle waterband_remake_217, waterband_remake_226;

namespace waterband {
namespace {

class WaterBandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    scene_waterband_reset(&waterband_remake_217, 0);
  }
  static const unsigned char* at(int x, int y) { return rgba_pixel(SCREEN, x, y); }
  // The buffer pixel holds the picture's colour at (x, y), or is untouched where the picture has index 0.
  static bool shows(const Paletted& p, int width, int x, int y, int bx, int by) {
    const int v = p.pixels[y * width + x];
    if (v == 0) return true;
    return std::memcmp(at(bx, by), p.palette + 3 * v, 3) == 0 && at(bx, by)[3] == 255;
  }
};

TEST_F(WaterBandTest, PicturesInTheirPlacesAndTheBandRepeated) {
  const WaterBandTitle& t = waterband_remake_217;
  int wrong = 0, lit = 0;
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++) {
      wrong += !shows(t.logo, LOGO_W, x, y, LOGO_X + x, y);
      lit += t.logo.pixels[y * LOGO_W + x] != 0;
    }
  for (int y = 0; y < SPRITE_H; y++)
    for (int x = 0; x < SPRITE_W; x++) wrong += !shows(t.sprite, SPRITE_W, x, y, SPRITE_X + x, y);
  for (int y = 0; y < PICTURE_H; y++)
    for (int x = 0; x < PICTURE_W; x++) wrong += !shows(t.picture, PICTURE_W, x, y, x, PICTURE_TOP + y);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(lit, 2000) << "the lettering";
  for (int y : {PICTURE_TOP, 200, PICTURE_TOP + PICTURE_H - 1})
    EXPECT_EQ(std::memcmp(at(PICTURE_W, y), at(0, y), 4 * PICTURE_REPEAT), 0) << y;
  // Full screen: the logo's first three rows are left out.
  scene_waterband_reset(&t, 1);
  for (int y = 3; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++) wrong += !shows(t.logo, LOGO_W, x, y, LOGO_X + x, y - 3);
  EXPECT_EQ(wrong, 0);
}

TEST_F(WaterBandTest, CharsetLookupAndTextCells) {
  const struct {
    char c;
    int index;
  } cases[] = {{'A', 0}, {'Z', 25}, {'0', 26}, {'9', 35}, {'!', 36}, {'?', 44}, {' ', 46}, {'a', 46}, {'@', 46}};
  for (auto c : cases) EXPECT_EQ(scene_waterband_char_index(c.c), c.index) << c.c;
  // No glyph for 46: its cell is left as it is.
  std::memset(scene_work_buffer, 7, 512 * 4 * 8);
  scene_waterband_put_glyph(0, 0, 46);
  EXPECT_EQ(at(3, 3)[3], 7);
  // Each character's 8 x 8 cell, black and opaque where the glyph is set.
  const WaterBandTitle& t = waterband_remake_217;
  int checked = 0;
  for (int l = 0; l < t.lines; l++)
    for (int c = 0; c < TEXT_COLUMNS; c++) {
      const char ch = t.text[l * TEXT_COLUMNS + c];
      if (ch == ' ') continue;
      const int g = scene_waterband_char_index(ch);
      for (int y = 0; y < 8; y++)
        for (int x = 0; x < 8; x++) {
          const unsigned char* px = at(8 * c + x, TEXT_TOP + TEXT_PITCH * l + y);
          EXPECT_EQ(px[3], t.font[y * SHEET_WIDTH + 8 * g + x] ? 255 : 0);
          EXPECT_EQ(px[0], 0);
          checked++;
        }
    }
  EXPECT_GT(checked, 64 * 300);
  // Full screen moves remake-217's text 8 columns left, off the shade's
  // first column; nothing is written right of column 335.
  scene_waterband_reset(&t, 1);
  EXPECT_EQ(layout.text_offset, -8);
  for (int y = TEXT_TOP; y < 512; y++)
    for (int x = TEXT_RIGHT; x < 512; x++) ASSERT_EQ(at(x, y)[3], 0) << x << "," << y;
  scene_waterband_reset(&waterband_remake_226, 1);
  EXPECT_EQ(layout.text_offset, 0);
  EXPECT_EQ(waterband_remake_226.lines, 20);
  EXPECT_GT(TEXT_TOP + TEXT_PITCH * 19 + 8, TEXT_TOP + FULLSCREEN.strips) << "the last line is cut";
}

TEST_F(WaterBandTest, StripRowsFromTheTwoPhases) {
  EXPECT_EQ(wave[0], 128);
  EXPECT_EQ(wave[1], 131);
  EXPECT_EQ(wave[2], 134);
  int rows[MOST_STRIPS];
  phase_a = 10.7f;
  phase_b = 3.2f;
  scene_waterband_strip_rows(rows);
  for (int k = 0; k < layout.strips; k++) {
    const int i = ((3 - k) % 256 + 256) % 256, j = (10 + k) % 256;
    EXPECT_EQ(rows[k], (wave[i] + wave[j]) % 256 + 62) << k;
    EXPECT_GE(rows[k], 62);
    EXPECT_LE(rows[k], 317);
  }
  // Phase A half a frame unit up to 255, phase B one down from 0 (to 255).
  const struct {
    float speed;
    int frames;
    float a, b;
  } cases[] = {{1.0f, 1, 0.5f, 255.0f}, {1.0f, 3, 1.5f, 253.0f}, {0.1f, 20, 1.0f, 253.1f}, {3.0f, 2, 3.0f, 252.0f},
               {1.0f, 511, 0.0f, 1.0f}};
  for (auto c : cases) {
    phase_a = phase_b = 0.0f;
    frame_speed = c.speed;
    for (int f = 0; f < c.frames; f++) scene_waterband_advance();
    EXPECT_NEAR(phase_a, c.a, 0.01f) << c.speed << " x " << c.frames;
    EXPECT_NEAR(phase_b, c.b, 0.01f) << c.speed << " x " << c.frames;
  }
  frame_speed = 1.0f;
}

TEST_F(WaterBandTest, TheMusicFadesAfterAClickAndThenTheLoopEnds) {
  const struct {
    float speed;
    int frames;
  } cases[] = {{1.0f, 128}, {0.1f, 1280}, {3.0f, 43}};
  for (auto c : cases) {
    scene_waterband_reset(&waterband_remake_226, 0);
    frame_speed = c.speed;
    for (int f = 0; f < 50; f++) scene_waterband_music_fade();
    EXPECT_EQ(music_level, 64.0f) << "no click yet";
    EXPECT_EQ(scene_waterband_faded(), 0);
    clicked = 1;
    int f = 0;
    while (!scene_waterband_faded() && f < 5000) {
      scene_waterband_music_fade();
      f++;
    }
    EXPECT_NEAR(f, c.frames, 1) << c.speed;
    EXPECT_EQ(music_level, 0.0f);
  }
  frame_speed = 1.0f;
}

}  // namespace
}  // namespace waterband
