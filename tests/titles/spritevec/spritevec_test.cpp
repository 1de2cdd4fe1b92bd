// The wave-page scene's state: the motion script's timing, its page change
// within the member's page count, the wave's strips and their folding, the
// phase's restart, the logo's flight in, its rates with the right button, its
// shade, and the text and sprite cells.
#include <gtest/gtest.h>

#include <cstring>

#include "shell.h"
#include "spritevec.h"

extern const spritevec::SpritevecData spritevec_remake_095;
extern const spritevec::SpritevecData spritevec_remake_111;
extern const spritevec::SpritevecData spritevec_remake_127;
extern const spritevec::SpritevecData spritevec_remake_167;
extern const spritevec::SpritevecData spritevec_remake_149;

using namespace spritevec;

namespace {

const unsigned char* text_px(int x, int y) { return rgba_pixel(TEXT_BUFFER, x, y); }

class SpritevecTest : public ::testing::TestWithParam<const SpritevecData*> {
 protected:
  void SetUp() override {
    spritevec_data = GetParam();
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    frame_speed = 1.0f;
    fast_frame = 0;
    right_button_down = 0;
    scene_spritevec_setup();
  }
  // Script steps until the page changes; returns the steps taken.
  int steps_to_page_change() {
    int from = page_index, n = 0;
    while (page_index == from && n < 5000) scene_spritevec_script_step(), n++;
    return n;
  }
};

TEST_P(SpritevecTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_spritevec_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
}

TEST_P(SpritevecTest, TheScriptMovesTheWaveAndTurnsThePageWithinTheMembersCount) {
  if (GetParam()->script != SPRITEVEC_SCRIPT) GTEST_SKIP() << "the wider wave's script has its own test";
  // Set the centre, set the amplitude, 48 steps of +4, then the centre +1 a step.
  for (int n = 1; n <= 52; n++) scene_spritevec_script_step();
  EXPECT_EQ(wave_centre, 0);
  EXPECT_EQ(wave_amplitude, 192);
  for (int n = 53; n <= 200; n++) scene_spritevec_script_step();
  EXPECT_EQ(wave_centre, 147);
  // The whole script: 826 command steps and ten advances; the page change
  // comes on step 835 of the first round and every 836 steps after it.
  SetUp();
  EXPECT_EQ(steps_to_page_change(), 835);
  EXPECT_EQ(page_index, 1);
  for (int p = 2; p <= GetParam()->pages + 1; p++) {
    EXPECT_EQ(steps_to_page_change(), 836) << p;
    EXPECT_EQ(page_index, p % GetParam()->pages) << p;
  }
  // A page change leaves every strip empty until the wave runs again.
  for (int k = 0; k < SPRITEVEC_STRIP_SLOTS; k++) {
    EXPECT_EQ(strip_start[k], 320.0f);
    EXPECT_EQ(strip_width[k], 0.0f);
  }
}

TEST_P(SpritevecTest, TheScriptAndTheWaveRunEverySecondFrameAtTheDesignRate) {
  int steps = 0;
  for (int f = 1; f <= 100; f++) {
    float before = wave_phase;
    scene_script_tick();
    steps += wave_phase != before;
  }
  EXPECT_EQ(steps, 50);
}

TEST_P(SpritevecTest, StripsShowTheWavesColumnsFoldedAtThreeHundredTwenty) {
  wave_centre = 320;
  wave_amplitude = 256;
  wave_phase = 512.0f;  // strip 0 at the sine's top: 320 + 64 = 384, folded to 256
  scene_spritevec_wave_rows();
  EXPECT_EQ(strip_width[0], 256.0f);
  EXPECT_EQ(strip_start[0], 64.0f);
  // Clamped before use: a centre of 400 stands at 320, a negative amplitude at 0.
  wave_centre = 400;
  wave_amplitude = -5;
  scene_spritevec_wave_rows();
  EXPECT_EQ(wave_centre, 320);
  EXPECT_EQ(wave_amplitude, 0);
  for (int k = 0; k < SPRITEVEC_STRIPS; k++) EXPECT_EQ(strip_width[k], 320.0f) << k;
  // A strip below zero stays empty.
  wave_centre = 0;
  wave_amplitude = 256;
  wave_phase = 1536.0f;
  scene_spritevec_wave_rows();
  EXPECT_EQ(strip_width[0], 0.0f);
  EXPECT_EQ(strip_start[0], 320.0f);
  // Each strip a further 128 entries on: strip 8 is a half turn from strip 0.
  EXPECT_EQ(strip_width[8], 64.0f);
}

TEST_P(SpritevecTest, ThePhaseRestartsAfterTwoThousandFortyEightAndNeverReadsPastTheTable) {
  wave_phase = 2040.0f;
  scene_spritevec_wave_rows();
  EXPECT_EQ(wave_phase, 0.0f);  // 2064 rounds above 2048
  wave_phase = 2048.3f;         // a phase standing just above the table's end
  frame_speed = 0.0f;
  scene_spritevec_wave_rows();
  EXPECT_EQ(strip_width[0], (float)wave_centre);  // entry 0, sine 0
}

TEST_P(SpritevecTest, TheLogoFliesInForTwoHundredSixteenStepsAndTurnsByTheMouseWhileTheButtonIsHeld) {
  int steps = 0;
  while (depth > 320.0f && steps < 1000) scene_spritevec_draw_object(), steps++;
  EXPECT_EQ(steps, 216);  // (2048 - 320) / 8
  EXPECT_EQ(depth, 320.0f);
  scene_spritevec_draw_object();
  EXPECT_EQ(depth, 320.0f);
  float a1 = angle1, a2 = angle2, a3 = angle3;
  right_button_down = 1;
  cursor_dx = 9;
  cursor_dy = -7;
  scene_spritevec_draw_object();
  EXPECT_EQ(angle1, a1);
  EXPECT_NEAR(angle2, a2 + 2.0f, 1e-4f);
  EXPECT_NEAR(angle3, a3 - 1.0f, 1e-4f);
  // The mouse still: the last movement's rates go on.
  scene_spritevec_draw_object();
  EXPECT_NEAR(angle2, a2 + 4.0f, 1e-4f);
  right_button_down = 0;
  scene_spritevec_draw_object();
  EXPECT_NEAR(angle1, a1 - 2.0f, 1e-4f);
}

TEST_P(SpritevecTest, TheShadeIsGreyOnTheFaceAndBlueOnTheBackWithinItsLimits) {
  struct {
    float x30, y36;  // the winding's size and sign from points 0, 30 and 36
    int r, g, b;
  } cases[] = {
      // m = (y0 - y36)(x30 - x36) - (y30 - y36)(x0 - x36) = -x30 y36 here, n = m >> 10
      {-100.0f, 400.0f, 255, 255, 255},         // n = 39: level 15
      {-100.0f, 60.0f, 85, 85, 85},             // n = 5
      {-100.0f, 16.0f, 102, 102, 102},          // n = 1: below 3, level 6
      {100.0f, 16.0f, 0, 0, 102},               // n = -2: the back, level 6 in blue
      {100.0f, 200.0f, 0, 0, 255},              // n = -20: level 15 in blue
  };
  for (auto& c : cases) {
    memset(projected, 0, sizeof projected);
    projected[30].x = c.x30;
    projected[36].y = c.y36;
    scene_spritevec_shade();
    EXPECT_EQ(fill_rgb[0], c.r) << c.x30 << "," << c.y36;
    EXPECT_EQ(fill_rgb[1], c.g) << c.x30 << "," << c.y36;
    EXPECT_EQ(fill_rgb[2], c.b) << c.x30 << "," << c.y36;
  }
}

TEST_P(SpritevecTest, TheLogoStaysInItsRowsAndColumns) {
  for (int f = 0; f < 600; f++) {
    cursor_dx = 40, cursor_dy = 40, right_button_down = f > 300;
    scene_spritevec_draw_object();
    for (int y = 0; y < 512; y++)
      for (int x = 0; x < 512; x++)
        if (rgba_pixel(work_buffer, x, y)[3]) { ASSERT_TRUE(x < 320 && y < 256) << f << ": " << x << "," << y; }
  }
}

TEST_P(SpritevecTest, TextCellsTakeTheirRowsColourSetAndTheSpriteItsPalette) {
  const SpritevecData* d = GetParam();
  // Row 0 of page 0 in colour set d->row_colour_sets[0], from (16, 8).
  int set = d->row_colour_sets[0], lit = 0;
  for (int y = 8; y < 15; y++)
    for (int x = 16; x < 16 + 8 * 10; x++) {
      const unsigned char* p = text_px(x, y);
      if (!p[3]) continue;
      lit++;
      bool known = false;
      for (int g = 1; g <= 7; g++) {
        const unsigned char* c = d->text_palette + 3 * (7 * set + g);
        known |= p[0] == c[0] && p[1] == c[1] && p[2] == c[2];
      }
      ASSERT_TRUE(known) << x << "," << y;
    }
  EXPECT_GT(lit, 50);
  EXPECT_EQ(text_dirty, 1);
  // Nothing right of column 320; glyphs outside the font draw nothing.
  for (int y = 0; y < 256; y++)
    for (int x = 320; x < 512; x++) ASSERT_EQ(text_px(x, y)[3], 0);
  memset(text_buffer_bytes, 0, sizeof text_buffer_bytes);
  scene_spritevec_put_glyph(100, 100, -1, 0);
  scene_spritevec_put_glyph(100, 100, SPRITEVEC_GLYPHS, 0);
  scene_spritevec_put_glyph(316, 100, 'W' - 32, 0);
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++)
      if (text_px(x, y)[3]) { ASSERT_TRUE(x >= 316 && x < 320 && y >= 100 && y < 107) << x << "," << y; }
  // The sprite at rows 256 to 271, columns 0 to 30, in palette entries 1 to 14.
  scene_spritevec_init_sprite();
  int sprite = 0;
  for (int y = 256; y < 272; y++)
    for (int x = 0; x < 64; x++)
      if (text_px(x, y)[3]) {
        ASSERT_LT(x, 31);
        sprite++;
      }
  EXPECT_GT(sprite, 40);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Members, SpritevecTest,
                         ::testing::Values(&spritevec_remake_095, &spritevec_remake_111, &spritevec_remake_127,
                                           &spritevec_remake_149, &spritevec_remake_167));

// remake-149's wider, slower wave: the amplitude climbs 4 a step to 256 in 64
// steps, the fifth command takes it to -16, which the wave stores back as 0,
// and the later additions start from 0; the centre falls by 2 in the eighth
// command; 900 command steps and ten advances, so the page changes on step
// 909 and every 910 steps after it, between the two pages.
TEST(SpritevecWideWave, ItsScriptAndTwoPages) {
  spritevec_data = &spritevec_remake_149;
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  frame_speed = 1.0f;
  fast_frame = 0;
  scene_spritevec_setup();
  int n = 0;
  auto steps_to = [&](int step) {
    while (n < step) scene_spritevec_script_step(), n++;
  };
  steps_to(67);
  EXPECT_EQ(wave_amplitude, 252);
  steps_to(68);
  EXPECT_EQ(wave_amplitude, 256);
  steps_to(388);
  EXPECT_EQ(wave_centre, 319);
  steps_to(457);
  EXPECT_EQ(wave_amplitude, -16);
  scene_spritevec_wave_rows();
  EXPECT_EQ(wave_amplitude, 0);
  steps_to(691);
  EXPECT_EQ(wave_amplitude, 64);
  steps_to(693);
  EXPECT_EQ(wave_centre, 317);
  scene_spritevec_setup();
  int from = page_index, k = 0;
  while (page_index == from && k < 5000) scene_spritevec_script_step(), k++;
  EXPECT_EQ(k, 909);
  EXPECT_EQ(page_index, 1);
  for (int p = 2; p <= 3; p++) {
    from = page_index, k = 0;
    while (page_index == from && k < 5000) scene_spritevec_script_step(), k++;
    EXPECT_EQ(k, 910) << p;
    EXPECT_EQ(page_index, p % 2) << p;
  }
}
