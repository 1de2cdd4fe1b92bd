// The bouncing cube scene's state: the bounce and its period, the squash on
// the floor and the spring back, the shades of the cube inside and outside
// the disc, the typer's pace, hold, wipe and page order, and the panel text's
// limits (glyphs outside the sheet, pages without their end mark, a bounce
// table without its end marker).
#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <cstring>
#include <vector>

#include "cubebounce.h"

extern const cubebounce::CubebounceData cubebounce_remake_066;

using namespace cubebounce;

namespace {

const unsigned char* ball(int x, int y) { return ball_buffer + 4 * (x + 256 * y); }
const unsigned char* snap(int x, int y) { return disc_snapshot + 4 * (x + 256 * y); }
const unsigned char* panel(int x, int y) { return panel_buffer + 4 * (x + 256 * y); }
bool rgb_is(const unsigned char* p, int r, int g, int b) { return p[0] == r && p[1] == g && p[2] == b; }

class CubebounceTest : public ::testing::Test {
 protected:
  void SetUp() override { use(&cubebounce_remake_066); }
  void use(const CubebounceData* d) {
    cubebounce_data = d;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    scene_cubebounce_setup();
  }
  // Typer steps until the hold flag is set; returns the frames taken.
  int type_until_hold(int limit = 5000) {
    int n = 0;
    while (!hold_flag && n < limit) scene_cubebounce_type(1.0f), n++;
    return n;
  }
};

TEST_F(CubebounceTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 26);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_cubebounce_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
}

TEST_F(CubebounceTest, ABounceLastsOneHundredAndFiftyFrames) {
  std::vector<float> heights;
  for (int f = 0; f < 301; f++) {
    scene_cubebounce_update(1.0f);
    heights.push_back(disc_y);
    ASSERT_GE(disc_y, 163.0f - 64.0f);
    ASSERT_LE(disc_y, 163.0f + 48.0f);
  }
  EXPECT_EQ(heights[149], 163.0f);  // the 150th frame lands on the first entry again
  for (int f = 0; f < 150; f++) EXPECT_EQ(heights[f], heights[f + 150]) << f;
  // It rises to the floor, leaps to the top and comes back.
  EXPECT_EQ(*std::max_element(heights.begin(), heights.end()), 163.0f + 48.0f);
  EXPECT_LE(*std::min_element(heights.begin(), heights.end()), 163.0f - 60.0f);
}

TEST_F(CubebounceTest, ATableWithoutItsEndMarkerStillWrapsAtItsEnd) {
  static int heights[CUBEBOUNCE_BOUNCE_STEPS];
  for (int i = 0; i < CUBEBOUNCE_BOUNCE_STEPS; i++) heights[i] = i % 40;
  static CubebounceData d;
  d = cubebounce_remake_066;
  d.bounce_heights = heights;
  use(&d);
  for (int f = 0; f < 600; f++) {
    scene_cubebounce_update(1.0f);
    ASSERT_LT(bounce_index, (float)CUBEBOUNCE_BOUNCE_STEPS);
    ASSERT_LT(disc_y, 163.0f + 40.0f);
  }
}

TEST_F(CubebounceTest, TheDiscFlattensOnTheFloorAndSpringsBack) {
  float lowest = 65.0f, widest = 67.0f;
  int flattened_at = -1, sprung_at = -1;
  for (int f = 0; f < 150; f++) {
    scene_cubebounce_update(1.0f);
    if (disc_ry < lowest) lowest = disc_ry;
    if (disc_rx > widest) widest = disc_rx;
    if (flattened_at < 0 && squash) flattened_at = f;
    if (flattened_at >= 0 && sprung_at < 0 && !squash) sprung_at = f;
  }
  EXPECT_EQ(scene_round(lowest), 35);
  EXPECT_LE(widest, 75.5f);
  EXPECT_GE(widest, 74.5f);
  ASSERT_GE(flattened_at, 0);
  ASSERT_GT(sprung_at, flattened_at);
  // Sprung back: tall again and narrowed to 65.
  EXPECT_EQ(scene_round(disc_ry), 65);
  EXPECT_NEAR(disc_rx, 65.0f, 0.51f);
}

TEST_F(CubebounceTest, TheDiscIsFilledInItsTwoShadesAroundTheSplit) {
  scene_cubebounce_update(1.0f);
  int cy = (int)disc_y;
  // Left edge of the disc row at the centre, and the split at column 142.
  EXPECT_TRUE(rgb_is(snap(128 - 66, cy), 17, 51, 119));
  EXPECT_TRUE(rgb_is(snap(128 + 66, cy), 0, 34, 102));
  EXPECT_TRUE(rgb_is(snap(141, cy - 60), 17, 51, 119));
  EXPECT_TRUE(rgb_is(snap(142, cy - 60), 0, 34, 102));
  EXPECT_EQ(snap(128 - 68, cy)[3], 0);
  EXPECT_EQ(snap(128, cy - 66)[3], 0);
  EXPECT_EQ(snap(128, cy - 64)[3], 255);
  EXPECT_EQ(snap(128, cy + 64)[3], 255);
}

TEST_F(CubebounceTest, CubeFacesTakeOtherShadesOutsideTheDisc) {
  const unsigned char inside[3][2][3] = {{{102, 153, 204}, {85, 136, 204}}, {{51, 102, 170}, {68, 119, 187}},
                                         {{0, 0, 68}, {17, 34, 102}}};
  int outside_cube = 0, inside_cube = 0;
  for (int f = 0; f < 200; f++) {
    scene_cubebounce_update(1.0f);
    for (int y = 0; y < 256; y++)
      for (int x = 0; x < 256; x++) {
        const unsigned char* p = ball(x, y);
        if (!p[3]) continue;
        if (snap(x, y)[2] == 0) {
          outside_cube++;
          // Darkest faces: shade 2 becomes 6 outside the disc.
          ASSERT_FALSE(rgb_is(p, 0, 0, 68)) << x << "," << y;
          ASSERT_FALSE(rgb_is(p, 17, 34, 102)) << x << "," << y;
        } else {
          for (const auto& s : inside) inside_cube += rgb_is(p, s[x >= 142 ? 0 : 1][0], s[x >= 142 ? 0 : 1][1],
                                                             s[x >= 142 ? 0 : 1][2]);
        }
      }
  }
  EXPECT_GT(outside_cube, 100);
  EXPECT_GT(inside_cube, 10000);
}

TEST_F(CubebounceTest, PagesTypeHoldWipeAndTurnInOrder) {
  const char* page0 = scene_cubebounce_page(0);
  ASSERT_NE(page0, nullptr);
  int chars = (int)(strchr(page0, '@') - page0);
  // One step every second frame; each line break is a step of its own.
  int frames = type_until_hold();
  EXPECT_EQ(frames, 2 * (chars + (chars - 1) / CUBEBOUNCE_COLUMNS + 1));
  EXPECT_EQ(page_index, 1);
  // The first glyph at (48, 56) in the font's colours, the panel around it clear.
  bool glyph = false;
  for (int y = 56; y < 66; y++)
    for (int x = 48; x < 56; x++) glyph |= panel(x, y)[3] == 255;
  EXPECT_TRUE(glyph);
  EXPECT_EQ(panel(47, 60)[3], 0);
  // Held: no steps.
  for (int f = 0; f < 100; f++) scene_cubebounce_type(1.0f);
  EXPECT_EQ(page_position, 0);
  EXPECT_TRUE(hold_flag);
  // The loop's hold ends; the wipe takes 177 steps and clears the text.
  hold_flag = 0;
  wipe_flag = 1;
  int wipe_frames = 0;
  while (wipe_flag && wipe_frames < 1000) scene_cubebounce_type(1.0f), wipe_frames++;
  EXPECT_EQ(wipe_frames, 2 * CUBEBOUNCE_WIPE_ROWS);
  for (int y = 56; y < 233; y++)
    for (int x = 48; x < 208; x++) ASSERT_EQ(panel(x, y)[3], 0) << x << "," << y;
  EXPECT_EQ(panel(100, 20)[3] + panel(60, 20)[3] + panel(150, 20)[3] > 0, true);  // the logo stays
  // The fourteen pages come round again.
  for (int p = 1; p < CUBEBOUNCE_PAGES; p++) {
    ASSERT_NE(scene_cubebounce_page(p), nullptr) << p;
    hold_flag = 0;
    type_until_hold();
  }
  EXPECT_EQ(page_index, 0);
}

TEST_F(CubebounceTest, GlyphsOutsideTheSheetAndPagesWithoutAnEndDrawNothingAmiss) {
  static const char text[] = "A\x7f~ Z";  // no "@": the page ends where its text does
  static CubebounceData d;
  d = cubebounce_remake_066;
  d.pages = text;
  d.pages_size = (int)sizeof text;
  use(&d);
  std::vector<unsigned char> before(panel_buffer, panel_buffer + sizeof panel_buffer);
  int frames = type_until_hold(200);
  EXPECT_LT(frames, 200);
  EXPECT_TRUE(hold_flag);
  // Columns 1 and 2 (codes past the sheet) are untouched, column 0 and 4 are drawn.
  for (int y = 56; y < 66; y++)
    for (int x = 56; x < 72; x++) ASSERT_EQ(panel(x, y)[3], before[4 * (x + 256 * y) + 3]);
  EXPECT_EQ(scene_cubebounce_page(1), nullptr);
  // The next "page" is missing: it ends at once again.
  hold_flag = 0;
  EXPECT_LE(type_until_hold(10), 2);
}

}  // namespace
