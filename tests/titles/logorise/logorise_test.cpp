// The rising logo's scene state on remake-254's data: the rise table and the
// rise to the rest line (also after a long frame), the picture's fade once
// the phase is on, the wave kept inside the mask, the slots' walk and the
// text's restart at 144, the glyph clipping, the scroller's pacing with and
// without the fast flag, the star band and passes, the 8 s phase and the
// logo's cut-out rows.
#include <gtest/gtest.h>

#include <cstring>

#include "fake_clock.h"
#include "logorise.h"

extern const logorise::LogoRiseTitle logorise_remake_254;

namespace logorise {
namespace {

class LogoRiseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    scene_logorise_reset(&logorise_remake_254);
  }
  void TearDown() override {
    frame_speed = 1.0f;
    fast_frame = 0;
  }
};

int mask_set() {
  int n = 0;
  for (auto& row : mask)
    for (unsigned char v : row) n += v != 0;
  return n;
}

TEST_F(LogoRiseTest, TheLogoRisesWithBouncesToItsRestLine) {
  EXPECT_EQ(rise_table[0], 50);
  EXPECT_EQ(rise_table[RISE_ENTRIES - 1], 0);
  int bounces = 0;
  for (int i = 1; i < RISE_ENTRIES; i++) {
    ASSERT_GE(rise_table[i], 0);
    ASSERT_LE(rise_table[i], 50);
    bounces += rise_table[i] > rise_table[i - 1] && rise_table[i - 1] == 0;
  }
  EXPECT_GE(bounces, 2) << "decaying bounces";
  int frames = 0;
  while (rising && frames < 1000) {
    const float before = rise_position;
    scene_logorise_step();
    frames++;
    if (rising) {
      ASSERT_EQ(logo_y, REST_LINE + rise_table[(int)before]) << frames;
    }
  }
  EXPECT_EQ(frames, 491) << "295 / 0.6 frames";
  EXPECT_EQ(logo_y, REST_LINE);
  // A long frame near the end carries the position past the table and still ends the rise.
  scene_logorise_reset(&logorise_remake_254);
  rest_line = REST_LINE_FULL;
  rise_position = 290.0f;
  fast_frame = 1;
  frame_speed = 20.0f;
  scene_logorise_step();
  EXPECT_FALSE(rising);
  EXPECT_EQ(logo_y, REST_LINE_FULL) << "the full-screen rest line";
  EXPECT_EQ(rise_position, RISE_ENTRIES - 1.0f);
}

TEST_F(LogoRiseTest, ThePictureFadesInOnceThePhaseIsOnAfterTheRise) {
  rising = 0;
  for (int f = 0; f < 10; f++) scene_logorise_step();
  EXPECT_EQ(picture_alpha, 0.0f) << "not before the phase";
  phase_on = 1;
  for (int f = 0; f < 4; f++) scene_logorise_step();
  EXPECT_NEAR(picture_alpha, 0.8f, 1e-5);
  scene_logorise_step();
  scene_logorise_step();
  EXPECT_EQ(picture_alpha, 1.0f);
  // While rising the picture waits.
  scene_logorise_reset(&logorise_remake_254);
  phase_on = 1;
  scene_logorise_step();
  EXPECT_EQ(picture_alpha, 0.0f);
}

TEST_F(LogoRiseTest, TheWaveKeepsEveryGlyphInsideTheMask) {
  int lowest = MASK_H, highest = -1;
  for (int v : wave) {
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_GE(lowest, 0);
  EXPECT_LE(highest + GLYPH_H, MASK_H);
  EXPECT_GT(highest - lowest, 40) << "a real wave";
}

TEST_F(LogoRiseTest, SlotsWalkLeftTakeTheNextCharacterAndTheTextRestartsAt144) {
  for (int i = 0; i < SLOTS; i++) {
    EXPECT_EQ(slots[i].x, SLOT_GAP * i);
    EXPECT_EQ(slots[i].glyph, logorise_remake_254.text[i] - 32);
  }
  scene_sine_step();
  EXPECT_EQ(slots[1].x, SLOT_GAP - 1);
  EXPECT_EQ(wave_phase, 13.0f);
  EXPECT_GT(mask_set(), 200);
  // Slot 0 passes -18 after 19 steps and comes back at 216 with character 13.
  for (int s = 1; s < 19; s++) scene_sine_step();
  EXPECT_EQ(slots[0].x, 216);
  EXPECT_EQ(slots[0].glyph, logorise_remake_254.text[SLOTS] - 32);
  EXPECT_EQ(text_index, SLOTS + 1);
  // The phase returns to 0 after 767 steps.
  wave_phase = 13.0f * 766;
  scene_sine_step();
  EXPECT_EQ(wave_phase, 0.0f);
  // The end of the text: back to 144.
  text_index = TEXT_LENGTH - 1;
  slots[3].x = -SLOT_GAP;
  scene_sine_step();
  EXPECT_EQ(text_index, TEXT_RESTART);
  EXPECT_EQ(slots[3].glyph, logorise_remake_254.text[TEXT_LENGTH - 1] - 32);
}

TEST_F(LogoRiseTest, GlyphsAreClippedToTheMask) {
  const int glyph = 'W' - 32;
  const struct {
    int x, y, most;
  } cases[] = {{-10, 0, 6 * GLYPH_H}, {232, 0, 8 * GLYPH_H}, {0, 60, 10 * GLYPH_W}, {0, -10, 7 * GLYPH_W},
               {300, 0, 0}, {0, 80, 0}};
  for (auto c : cases) {
    std::memset(mask, 0, sizeof mask);
    scene_sine_put_glyph(glyph, c.x, c.y);
    EXPECT_LE(mask_set(), c.most) << c.x << "," << c.y;
    for (int y = 0; y < MASK_H; y++) EXPECT_EQ(mask[y][240] | mask[y][241], 0);
  }
  std::memset(mask, 0, sizeof mask);
  scene_sine_put_glyph(-1, 0, 0);
  scene_sine_put_glyph(GLYPHS, 0, 0);
  EXPECT_EQ(mask_set(), 0);
}

TEST_F(LogoRiseTest, OneStepAFrameOrOneEachTimeTheCountdownRunsOut) {
  const struct {
    int fast;
    float speed;
    int frames, steps;
  } cases[] = {{0, 1.0f, 30, 30}, {0, 0.1f, 30, 30}, {1, 0.1f, 100, 10}, {1, 0.5f, 30, 10}, {1, 2.0f, 30, 30}};
  for (auto c : cases) {
    scene_sine_reset();
    fast_frame = c.fast;
    frame_speed = c.speed;
    for (int f = 0; f < c.frames; f++) scene_sine_tick();
    EXPECT_EQ((int)wave_phase, 13 * c.steps) << c.fast << " " << c.speed;
  }
  // A frame without a step clears the mask but keeps the last converted image.
  scene_sine_reset();
  fast_frame = 1;
  frame_speed = 0.25f;
  scene_sine_tick();
  int shown = 0;
  for (int x = 0; x < SHOWN_W; x++)
    for (int y = 0; y < MASK_H; y++) shown += rgba_pixel(SCROLLER, x, y)[3] == 255;
  scene_sine_tick();
  EXPECT_EQ(mask_set(), 0);
  int still = 0;
  for (int x = 0; x < SHOWN_W; x++)
    for (int y = 0; y < MASK_H; y++) still += rgba_pixel(SCROLLER, x, y)[3] == 255;
  EXPECT_EQ(still, shown);
  EXPECT_GT(shown, 200);
}

TEST_F(LogoRiseTest, StarsInTheBandAtTheRestLineGoInFront) {
  const struct {
    float y;
    int in;
  } cases[] = {{399, 0}, {400, 1}, {407, 1}, {414, 1}, {415, 0}, {0, 0}};
  for (auto c : cases) EXPECT_EQ(scene_logorise_in_band(c.y), c.in) << c.y;
  for (int i = 0; i < STARS; i++) stars[i] = Star{100.0f, i < 10 ? 405.0f : 20.0f};
  static int plotted;
  plotted = 0;
  scene_logorise_move_stars(1, [](float, float) { plotted++; });
  EXPECT_EQ(plotted, 10);
  EXPECT_EQ(stars[0].x, 102.0f);
  EXPECT_EQ(stars[2].x, 106.0f) << "class 3";
  EXPECT_EQ(stars[10].x, 100.0f) << "the other pass";
  scene_logorise_move_stars(0, nullptr);
  EXPECT_EQ(stars[10].x, 104.0f);
  stars[12].x = 637.5f;  // class 1: 639.5 rounds to 640
  scene_logorise_move_stars(0, nullptr);
  EXPECT_EQ(stars[12].x, 0.0f);
  // Placed on even columns of the 640 x 512 field.
  field_height = 512;
  scene_logorise_place_stars();
  for (const Star& s : stars) {
    EXPECT_EQ((int)s.x % 2, 0);
    EXPECT_LT(s.x, 640.0f);
    EXPECT_LT(s.y, 512.0f);
  }
}

TEST_F(LogoRiseTest, ThePhaseStartsEightSecondsIn) {
  scene_logorise_start_timer();
  for (int f = 0; f < 480; f++) {
    fake_clock::step(60);
    scene_logorise_phase_test();
    ASSERT_EQ(phase_on, 0) << f;
  }
  fake_clock::step(60);
  scene_logorise_phase_test();
  EXPECT_EQ(phase_on, 1);
}

TEST_F(LogoRiseTest, TheLogosTopRowsAreACutOut) {
  const LogoRiseTitle& t = logorise_remake_254;
  int holes = 0, solid = 0, body = 0;
  for (int y = 0; y < LOGO_H; y++)
    for (int x = 0; x < LOGO_W; x++) {
      const unsigned char* p = rgba_pixel(PICTURE, LOGO_X + x, LOGO_ROW + y);
      const int v = t.logo[y * LOGO_W + x];
      if (y < CUT_ROWS) {
        ASSERT_EQ(p[3], v ? 0 : 255);
        ASSERT_EQ(std::memcmp(p, t.palette + (v ? 0 : 3), 3), 0);
        (v ? holes : solid)++;
      } else if (v) {
        ASSERT_EQ(std::memcmp(p, t.palette + 3 * v, 3), 0);
        body++;
      } else {
        ASSERT_EQ(p[3], 0);
      }
    }
  EXPECT_GT(holes, 100);
  EXPECT_GT(solid, 1000);
  EXPECT_GT(body, 3000);
  EXPECT_EQ(rgba_pixel(PICTURE, 5, LOGO_ROW)[3], 0) << "the logo starts 10 pixels in";
}

}  // namespace
}  // namespace logorise
