// The sprite spiral's state: placement, the sine table, the start tables,
// the turn machine's phases, the tick rate at any speed, the sprites' places,
// frames and restarts, the scroller's glyph spacing, charset and wrap, its
// pacing, and every member's data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "scene_lookup.h"
#include "shell.h"
#include "spiral.h"

extern const spiral::SpiralData spiral_remake_184;
extern const spiral::SpiralData spiral_remake_195;
extern const spiral::SpiralData spiral_remake_199;
extern const spiral::SpiralData spiral_remake_203;
extern const spiral::SpiralData spiral_remake_206;
extern const spiral::SpiralData spiral_remake_207;
extern const spiral::SpiralData spiral_remake_210;
extern const spiral::SpiralData spiral_remake_211;
extern const spiral::SpiralData spiral_remake_213;
extern const spiral::SpiralData spiral_remake_216;
extern const spiral::SpiralData spiral_remake_219;
extern const spiral::SpiralData spiral_remake_221;
extern const spiral::SpiralData spiral_remake_222;
extern const spiral::SpiralData spiral_remake_223;
extern const spiral::SpiralData spiral_remake_227;
extern const spiral::SpiralData spiral_remake_229;
extern const spiral::SpiralData spiral_remake_231;
extern const spiral::SpiralData spiral_remake_237;
extern const spiral::SpiralData spiral_remake_241;
extern const spiral::SpiralData spiral_remake_244;

using namespace spiral;

namespace {

struct Member {
  int number;
  const SpiralData* data;
};
const Member MEMBERS[] = {
    {184, &spiral_remake_184},
    {195, &spiral_remake_195},
    {199, &spiral_remake_199},
    {203, &spiral_remake_203},
    {206, &spiral_remake_206},
    {207, &spiral_remake_207},
    {210, &spiral_remake_210},
    {211, &spiral_remake_211},
    {213, &spiral_remake_213},
    {216, &spiral_remake_216},
    {219, &spiral_remake_219},
    {221, &spiral_remake_221},
    {222, &spiral_remake_222},
    {223, &spiral_remake_223},
    {227, &spiral_remake_227},
    {229, &spiral_remake_229},
    {231, &spiral_remake_231},
    {237, &spiral_remake_237},
    {241, &spiral_remake_241},
    {244, &spiral_remake_244}};

// A font whose glyph n is n in every pixel, so the strip shows which glyph it holds.
unsigned char numbered_font[SPIRAL_FONT_W * SPIRAL_GLYPH];
const char TEXT[] = "a~b";
SpiralData numbered(int steps) {
  for (int r = 0; r < SPIRAL_GLYPH; r++)
    for (int c = 0; c < SPIRAL_FONT_W; c++) numbered_font[r * SPIRAL_FONT_W + c] = (unsigned char)(c / SPIRAL_GLYPH);
  return SpiralData{numbered_font, spiral_remake_184.sprite, TEXT, (int)sizeof TEXT, steps, nullptr, 0};
}

class SpiralTest : public ::testing::Test {
 protected:
  void SetUp() override {
    spiral_data = &spiral_remake_184;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    frame_speed = 1.0f;
    scene_spiral_setup();
  }
  void TearDown() override { spiral_data = &spiral_remake_184; }
};

const unsigned char* pixel(int x, int y) { return spiral_buffer + 4 * (x + SPIRAL_STRIP_W * y); }

TEST_F(SpiralTest, PlacedInTheWindowAndInFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(scissor_y, 144);
  EXPECT_EQ(band_height, 400);
  EXPECT_EQ(strip_y, 90);
  fullscreen = 1;
  window_width = 640;
  window_height = 480;
  scene_spiral_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(scissor_y, 0);
  EXPECT_EQ(band_height, 480);
  EXPECT_EQ(centre_y + 2 * strip_y + 4, 224);  // the strip's top in full screen
  fullscreen = 0;
}

// 2 x floor(128 sin a) in steps of 2, but for the three entries the old table
// kept: 30, 180 and 330.
TEST_F(SpiralTest, SineTable) {
  const int want[][2] = {{0, 0}, {90, 256}, {270, -256}, {30, 128}, {150, 126}, {180, -2},
                         {210, -130}, {330, -128}, {40, 164}, {100, 252}, {190, -46}, {240, -222}};
  for (auto& w : want) EXPECT_EQ(sine_table[w[0]], w[1]) << w[0];
  for (int a = 0; a < SPIRAL_SINE; a++) {
    EXPECT_EQ(sine_table[a] % 2, 0) << a;
    EXPECT_LE(std::abs(sine_table[a]), 256) << a;
  }
}

// The sprite picture in the buffer's rows 16..31 in the scene's palette, the
// strip rows clear, the whole buffer due for upload; rays 20 degrees apart,
// radii 3 apart.
TEST_F(SpiralTest, StartTables) {
  EXPECT_EQ(full_upload, 1);
  EXPECT_EQ(scroll_dirty, 0);
  const unsigned char* sheet = spiral_data->sprite;
  for (int r = 0; r < SPIRAL_SHEET_H; r++)
    for (int c = 0; c < SPIRAL_STRIP_W; c++) {
      int k = c < SPIRAL_SHEET_W ? sheet[r * SPIRAL_SHEET_W + c] : 0;
      const unsigned char* p = pixel(c, SPIRAL_GLYPH + r);
      ASSERT_EQ(p[3], k ? 255 : 0) << c << "," << r;
      if (k) { ASSERT_EQ(0, memcmp(p, SPIRAL_PALETTE[k], 3)) << c << "," << r; }
      ASSERT_EQ(pixel(c, r)[3], 0);
    }
  for (int i = 0; i < SPIRAL_SPRITES; i++) {
    EXPECT_EQ(sprite_angle[i], (20 * i) % 360);
    EXPECT_EQ(sprite_radius[i], 3 * i);
  }
}

// 19 ticks without a change; from the 20th, 89 ticks turning 2 degrees each;
// one flip tick; 89 idle ticks; the next 89 back: a cycle of 179 ticks.
TEST_F(SpiralTest, TurnMachinePausesTurnsAndTurnsBack) {
  auto angle_at = [](int tick) {
    if (tick < 20) return 0;
    int t = (tick - 20) % 358;  // two cycles: forwards, then back
    if (t < 89) return 2 * (t + 1);
    if (t < 179) return 178;
    if (t < 268) return 178 - 2 * (t - 178);
    return 0;
  };
  for (int tick = 1; tick <= 800; tick++) {
    ASSERT_EQ(scene_spiral_update(), 1);
    ASSERT_EQ(sprite_angle[0], angle_at(tick)) << tick;
    ASSERT_EQ(sprite_angle[5], (100 + angle_at(tick)) % 360) << tick;
    if (tick == 109) { EXPECT_EQ(turn_backwards, 1); }
    if (tick == 288) { EXPECT_EQ(turn_backwards, 0); }
  }
}

// The countdown falls by frame_speed x sprite_rate and a tick reloads it with
// 0.5: every frame at 60 frames a second with vertical sync, every second
// frame without it (rate 0.3), at 600 without it every 17th frame, at 20 every
// frame.
TEST_F(SpiralTest, TickRateFollowsSpeedAndRate) {
  struct {
    float speed, rate;
    int frames, ticks;
  } cases[] = {{1.0f, 1.5f, 10, 10}, {1.0f, 0.3f, 10, 5}, {0.1f, 0.3f, 170, 10},
               {3.0f, 0.3f, 10, 10}, {0.1f, 1.5f, 100, 25}, {3.0f, 1.5f, 10, 10}};
  for (auto& c : cases) {
    scene_spiral_setup();
    frame_speed = c.speed;
    sprite_rate = c.rate;
    int ticks = 0;
    for (int f = 0; f < c.frames; f++) ticks += scene_spiral_update();
    EXPECT_EQ(ticks, c.ticks) << c.speed << " " << c.rate;
  }
}

// The first tick from the start values: (x, y) = ((sin a x r) >> 7) +
// 160, ((cos a x r) >> 7) + 100, the frame from the radius, a sprite beyond the
// band's lower edge back at the centre.
TEST_F(SpiralTest, FirstTickPlacesAndSizesTheSprites) {
  scene_spiral_update();
  struct {
    int i, x, y, frame, radius_after;
  } want[] = {{0, 160, 100, 0, 2},  {1, 162, 105, 0, 5},
              {2, 167, 109, 3, 8},  {12, 97, 64, 2, 38},
              {18, 160, 100, 0, 2},  // angle 0, radius 54: y 208 is past 184, a restart
              {23, 295, 75, 1, 71}};
  for (auto& w : want) {
    EXPECT_EQ(sprites[w.i].x, w.x) << w.i;
    EXPECT_EQ(sprites[w.i].y, w.y) << w.i;
    EXPECT_EQ(sprites[w.i].frame, w.frame) << w.i;
    EXPECT_EQ(sprite_radius[w.i], w.radius_after) << w.i;
  }
}

// An even radius wraps to 0 at 150 and the sprite is hidden for two ticks
// (radius 0, then 2); an odd one goes past; a sprite above the band is not
// restarted (the scissor hides it); the frame sizes change at 4, 21 and 51.
TEST_F(SpiralTest, RadiusWrapRestartsAndFrames) {
  sprite_angle[0] = sprite_angle[1] = 180;
  sprite_radius[0] = 148;
  sprite_radius[1] = 149;
  scene_spiral_update();
  EXPECT_EQ(sprites[0].x, 157);
  EXPECT_EQ(sprites[0].y, -196);  // 100 - 296, the remainder keeping its sign
  EXPECT_EQ(sprites[0].frame, 1);
  EXPECT_EQ(sprite_radius[0], 0);
  EXPECT_EQ(sprite_radius[1], 151);
  scene_spiral_update();
  EXPECT_EQ(sprites[0].frame, 0);
  EXPECT_EQ(sprites[0].x, 160);
  EXPECT_EQ(sprites[0].y, 100);
  scene_spiral_update();
  EXPECT_EQ(sprites[0].frame, 0);
  scene_spiral_update();
  EXPECT_EQ(sprites[0].frame, 3);
  const int frames[][2] = {{3, 0}, {4, 3}, {20, 3}, {21, 2}, {50, 2}, {51, 1}, {140, 1}};
  for (auto& f : frames) {
    sprite_angle[2] = 180;
    sprite_radius[2] = f[0];
    scene_spiral_update();
    EXPECT_EQ(sprites[2].frame, f[1]) << f[0];
  }
}

// A glyph enters the visible strip after 16 steps and every 16 steps after
// it; a character outside the charset is blank; after the last character the
// first follows at once; set pixels are magenta.
TEST_F(SpiralTest, ScrollerPutsAGlyphEvery16Steps) {
  SpiralData data = numbered(16);
  spiral_data = &data;
  scene_spiral_setup();
  const int a = scene_charset_index('a', SPIRAL_CHARSET, 0), b = scene_charset_index('b', SPIRAL_CHARSET, 0);
  ASSERT_EQ(a, 33);
  for (int s = 1; s <= 15; s++) scene_spiral_scroll_step();
  for (auto& row : scroll_mask)
    for (int c = 0; c < SPIRAL_STRIP_W; c++) ASSERT_EQ(row[c], 0) << c;
  scene_spiral_scroll_step();
  EXPECT_EQ(scroll_mask[0][319], a);
  EXPECT_EQ(scroll_mask[15][319], a);
  EXPECT_EQ(scroll_mask[0][318], 0);
  EXPECT_EQ(scroll_dirty, 1);
  EXPECT_EQ(0, memcmp(pixel(319, 7), "\xff\x11\xff\xff", 4));
  EXPECT_EQ(pixel(318, 7)[3], 0);
  for (int s = 17; s <= 64; s++) scene_spiral_scroll_step();
  // 'a' at 271..286, '~' blank at 287..302, 'b' at 303..318, 'a' again at 319.
  EXPECT_EQ(scroll_mask[3][271], a);
  EXPECT_EQ(scroll_mask[3][286], a);
  for (int c = 287; c <= 302; c++) EXPECT_EQ(scroll_mask[3][c], 0) << c;
  EXPECT_EQ(scroll_mask[3][303], b);
  EXPECT_EQ(scroll_mask[3][318], b);
  EXPECT_EQ(scroll_mask[3][319], a);
  EXPECT_EQ(scroll_mask[3][270], 0);
  EXPECT_EQ(scroll_pos, 1);
}

TEST_F(SpiralTest, ScrollerWith17StepsBetweenGlyphs) {
  SpiralData data = numbered(17);
  spiral_data = &data;
  scene_spiral_setup();
  for (int s = 1; s <= 16; s++) scene_spiral_scroll_step();
  EXPECT_EQ(scroll_mask[0][319], 0);
  scene_spiral_scroll_step();
  EXPECT_EQ(scroll_mask[0][319], 33);
  for (int s = 18; s <= 51; s++) scene_spiral_scroll_step();
  // The third glyph ('b') came at step 51; the second (blank) at 34.
  EXPECT_EQ(scroll_mask[0][319], 34);
  EXPECT_EQ(scroll_mask[0][319 - 34], 33);
}

// The timed step: the countdown falls by frame_speed x 3.5 from 2.0 and runs
// at most one step a frame: every frame at 60 and 20 frames a second, every
// 6th at 600.
TEST_F(SpiralTest, ScrollPacing) {
  static int steps;
  struct {
    float speed;
    int frames, steps;
  } cases[] = {{1.0f, 60, 60}, {3.0f, 20, 20}, {0.1f, 600, 100}, {0.5f, 60, 30}};
  for (auto& c : cases) {
    scene_spiral_setup();
    ScrollPacing p = scroll_pacing;
    EXPECT_EQ(p.k, 3.5f);
    EXPECT_EQ(p.countdown, 2.0f);
    p.step = [] { steps++; };
    steps = 0;
    for (int f = 0; f < c.frames; f++) scene_scroll_timed_step(p, c.speed);
    EXPECT_EQ(steps, c.steps) << c.speed;
  }
}

// The first frame uploads the strip and the sprite picture; later frames the
// strip only when it stepped: at 600 frames a second every 6th frame.
TEST_F(SpiralTest, UploadsTheStripOnlyAfterAStep) {
  EXPECT_EQ(scene_spiral_rows_to_upload(), 32);
  EXPECT_EQ(scene_spiral_rows_to_upload(), 0);
  std::string uploads;
  for (int f = 1; f <= 12; f++) {
    scene_scroll_timed_step(scroll_pacing, 0.1f);
    uploads += std::to_string(scene_spiral_rows_to_upload()) + " ";
  }
  EXPECT_EQ(uploads, "0 0 0 0 0 16 0 0 0 0 0 16 ");
}

// Every member: its scroll text (58 to 1951 characters of the charset, 209 in
// remake-184 and 220 in remake-195) names it; a glyph every 16 steps, every 17
// in remake-241; the four ball frames 15, 12, 9 and 5 pixels across in the
// palette's eight entries; glyph 0 and the charset's gaps blank, the letters
// drawn, each glyph's last column blank (the column a 17th step repeats, so
// glyphs stand one blank column apart in remake-241).
TEST(SpiralMembers, DataOfEveryMember) {
  for (const Member& m : MEMBERS) {
    const SpiralData* d = m.data;
    std::string text(d->scroll_text);
    EXPECT_EQ((int)text.size() + 1, d->scroll_length) << m.number;
    EXPECT_GE((int)text.size(), 58) << m.number;
    EXPECT_LE((int)text.size(), 1951) << m.number;
    if (m.number == 184) { EXPECT_EQ(text.size(), 209u); }
    if (m.number == 195) { EXPECT_EQ(text.size(), 220u); }
    EXPECT_NE(text.find("remake-" + std::to_string(m.number)), std::string::npos) << m.number;
    for (char c : text) ASSERT_NE(strchr(SPIRAL_CHARSET, c), nullptr) << m.number << " '" << c << "'";
    EXPECT_EQ(d->glyph_steps, m.number == 241 ? 17 : 16) << m.number;
    const int across[] = {15, 12, 9, 5};
    for (int f = 0; f < 4; f++) {
      int widest = 0;
      for (int r = 0; r < SPIRAL_SHEET_H; r++) {
        int n = 0;
        for (int c = 16 * f; c < 16 * f + 16; c++) {
          int k = d->sprite[r * SPIRAL_SHEET_W + c];
          ASSERT_LT(k, 8) << m.number;
          n += k != 0;
        }
        widest = std::max(widest, n);
      }
      EXPECT_NEAR(widest, across[f], 1) << m.number << " frame " << f;
    }
    for (int g = 0; g < SPIRAL_GLYPHS; g++) {
      int set = 0, last_column = 0;
      for (int r = 0; r < SPIRAL_GLYPH; r++) {
        for (int k = 0; k < SPIRAL_GLYPH; k++) set += d->font[r * SPIRAL_FONT_W + 16 * g + k] != 0;
        last_column += d->font[r * SPIRAL_FONT_W + 16 * g + 15] != 0;
      }
      EXPECT_EQ(last_column, 0) << m.number << " glyph " << g;
      if (SPIRAL_CHARSET[g] == ' ')
        EXPECT_EQ(set, 0) << m.number << " glyph " << g;
      else
        EXPECT_GT(set, 4) << m.number << " glyph " << g;
    }
  }
}

}  // namespace
