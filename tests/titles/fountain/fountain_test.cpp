// The fountain's state: the sine table, a particle's 28 frames, spawning over
// all 200 slots whatever the count, the colour ramps' cross-fade, the page
// lines' centring, the clip of pages longer or wider than the page area, the
// page fades and the right press they refuse, and Space.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "fountain.h"

extern const fountain::FountainData fountain_remake_125;

using namespace fountain;

namespace {

struct Point {
  int x, y;
};
std::vector<Point> points;
void record(int x, int y, const float*) { points.push_back({x, y}); }

class FountainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fountain_data = &fountain_remake_125;
    window_width = 720;
    window_height = 576;
    scene_fountain_setup();
    points.clear();
  }
  const unsigned char* px(int x, int y) { return pixel_buffer + 4 * (x + 512 * y); }
};

TEST_F(FountainTest, SineTableAndPlacement) {
  EXPECT_EQ(sine[0], 1);
  EXPECT_EQ(sine[64], 32767);
  EXPECT_EQ(sine[192], -32768);
  EXPECT_EQ(sine[256 + 64], 32767);
  EXPECT_EQ(sine[32], 23170);
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 32);
}

TEST_F(FountainTest, AParticleFliesForTwentyEightFrames) {
  particles[150] = Particle{1000, 105, 0, 0.0f};
  int frames_seen = 0;
  for (int f = 0; f < 60; f++) {
    points.clear();
    spawn_slot = 0.0f;  // the emitter kept to slots 0..7
    scene_dots_update(1.0f, record);
    bool seen = false;
    for (const Point& p : points) seen = seen || p.x >= 900;
    frames_seen += seen;
  }
  EXPECT_EQ(frames_seen, 28);  // radius 0 to 54; at 56 it is spent
}

TEST_F(FountainTest, SpawningCyclesOverAllSlotsWhateverTheCount) {
  scene_dots_space();
  EXPECT_EQ(particle_count, 120);
  for (int f = 0; f < 24; f++) scene_dots_update(1.0f, record);
  EXPECT_EQ(particles[199].x, -1);
  scene_dots_update(1.0f, record);  // the 200th spawn
  EXPECT_GE(particles[199].x, 0);
  EXPECT_EQ(spawn_slot, 0.0f);
  // Only the first 120 are drawn.
  points.clear();
  for (auto& p : particles) p = Particle{1000, 105, 0, 0.0f};
  particles[130] = Particle{2000, 105, 0, 0.0f};
  scene_dots_update(1.0f, record);
  for (const Point& p : points) ASSERT_LT(p.x, 1900);
  scene_dots_space();
  EXPECT_EQ(particle_count, 200);
  // Even directions only, angles inside the table at any speed.
  for (float s : {0.1f, 3.0f, 40.0f})
    for (int f = 0; f < 200; f++) {
      scene_dots_update(s, record);
      for (float a : angles) ASSERT_TRUE(a >= 0.0f && a <= 511.0f) << s;
      for (auto& p : particles) ASSERT_EQ(p.direction & 1, 0);
    }
}

TEST_F(FountainTest, ColourRampsCrossFadeFromSetToSet) {
  auto nib = [](int c, int shift) { return (float)((c >> shift) & 15); };
  int ticks = 0;
  while (target_set == 0 && ticks < 200) scene_dots_update(1.0f, record), ticks++;
  EXPECT_EQ(ticks, 70);  // the countdown from 100 reaches 30
  for (int f = 0; f < 70; f++) scene_dots_update(1.0f, record);  // below 1, back to 100, 20 fade steps
  for (int c = 0; c < 8; c++)
    for (int k = 0; k < 3; k++) {
      float from = nib(fountain_remake_125.colours[c], 8 - 4 * k), to = nib(fountain_remake_125.colours[8 + c], 8 - 4 * k);
      float moved = to > from ? from + 20 : from - 20;
      float want = (to > from ? moved >= to : moved <= to) ? to : moved;
      ASSERT_EQ(current_colours[c][k], want) << c << "," << k;
    }
}

TEST_F(FountainTest, LinesCentredAndPagesCutToThePageArea) {
  const char* page = fountain_remake_125.pages[0];
  const char* tilde = strchr(page, '~');
  int first = (int)(tilde - page);
  EXPECT_EQ(line_offsets[0][0], (44 - first) * 8 / 2);
  EXPECT_EQ(page_index, 1);
  EXPECT_EQ(page_fade_in, 1);
  // The first line's glyphs.
  for (int c = 0; c < first; c++) {
    int glyph = (unsigned char)page[c] - 32;
    for (int y = 0; y < 8; y++)
      for (int x = 0; x < 8; x++) {
        bool set = fountain_remake_125.font[y * 784 + glyph * 8 + x] != 0;
        ASSERT_EQ(px(line_offsets[0][0] + 8 * c + x, y)[3], set ? 255 : 0);
      }
  }
  // A page of 25 lines, one of them 50 characters wide: nothing below row 199
  // (the logo stays) and nothing right of column 351.
  std::vector<unsigned char> logo_rows(pixel_buffer + 4 * 512 * 200, pixel_buffer + 4 * 512 * 214);
  std::string big;
  for (int l = 0; l < 25; l++) big += std::string(l == 3 ? 50 : 40, 'M') + "~";
  big.back() = 0;
  FountainData d = fountain_remake_125;
  d.pages[0] = big.c_str();
  fountain_data = &d;
  scene_dots_centre_lines();
  EXPECT_EQ(line_offsets[0][3], -24);
  EXPECT_EQ(0, memcmp(logo_rows.data(), pixel_buffer + 4 * 512 * 200, logo_rows.size()));
  for (int y = 0; y < 200; y++)
    for (int x = 352; x < 512; x++) ASSERT_EQ(px(x, y)[3], 0) << x << "," << y;
  EXPECT_EQ(px(0, 3 * 9)[3] | px(1, 3 * 9 + 1)[3], 255);  // the wide line starts left of 0, cut there
  fountain_data = &fountain_remake_125;
}

TEST_F(FountainTest, PageFadesAndTheRightPressTheyRefuse) {
  int f = 0;
  scene_dots_right_press();  // fading in: nothing
  EXPECT_EQ(page_fade_out, 0);
  while (!page_shown && f < 500) scene_dots_page_fade(1.0f), f++;
  EXPECT_NEAR(f, 100, 1);
  scene_dots_right_press();
  EXPECT_EQ(page_shown, 0);
  EXPECT_EQ(page_fade_out, 1);
  f = 0;
  while (page_fade_out && f < 500) scene_dots_page_fade(1.0f), f++;
  EXPECT_NEAR(f, 100, 1);
  EXPECT_EQ(page_index, 2);  // the second page rendered
  EXPECT_EQ(page_fade_in, 1);
  EXPECT_EQ(page_alpha, 0.0f);
}

}  // namespace
