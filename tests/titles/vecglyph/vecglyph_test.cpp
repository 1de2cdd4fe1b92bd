// The flying-shape scene's state: the approach (volume, distance, spins, the
// text fade, the last turn of the third angle), the clicks it takes and
// ignores, the exit and its volume, the shape's polygons and the text screen,
// on the data of every member.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene_common.h"
#include "vecglyph.h"
#include "win32.h"

extern const vecglyph::VecglyphData vecglyph_remake_103;
extern const vecglyph::VecglyphData vecglyph_remake_132;
extern const vecglyph::VecglyphData vecglyph_remake_141;
extern const vecglyph::VecglyphData vecglyph_remake_148;
extern const vecglyph::VecglyphData vecglyph_remake_164;

using namespace vecglyph;

namespace {

const unsigned char* shape_pixel(int x, int y) { return shape_layer + 4 * (x + 512 * y); }
const unsigned char* text_pixel(int x, int y) { return text_layer + 4 * (x + 512 * y); }

class VecglyphTest : public ::testing::TestWithParam<const VecglyphData*> {
 protected:
  void SetUp() override {
    vecglyph_data = GetParam();
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    scene_vecglyph_setup();
  }
  void click() { scene_vecglyph_click(WM_LBUTTONDOWN, 1, 0); }
  int frames_until(const int& flag, int value, int limit = 5000) {
    int n = 0;
    while (flag != value && n < limit) scene_vecglyph_update_object(1.0f), n++;
    return n;
  }
};

// At step 1 the depth falls by 50 from 9000 to 100 in 178 frames; the
// volume follows it from 4 up to 64; the text fades in from depth 950 in 100
// frames; the arrival waits for the third angle's turn and the fade.
TEST_P(VecglyphTest, ApproachRaisesTheMusicAndFadesTheTextIn) {
  scene_vecglyph_update_object(1.0f);
  EXPECT_EQ(last_volume, 4);
  int f = 1;
  while (approach_depth > 100.0f && f < 1000) scene_vecglyph_update_object(1.0f), f++;
  EXPECT_EQ(f, 178);
  EXPECT_EQ(approach_depth, 100.0f);
  EXPECT_EQ(spin_rates[0], 0.0f);  // only while the depth is above 200
  int rest = f + frames_until(intro_running, 0);
  EXPECT_EQ(last_volume, 64);
  EXPECT_EQ(text_layer_alpha, 1.0f);
  EXPECT_EQ(shape_distance, shape_rest_distance);
  EXPECT_EQ(spin_rates[1], 1.0f);
  EXPECT_EQ(spin_rates[2], 0.0f);
  EXPECT_EQ(shape_angles[2], 0.0f);
  // The fade starts once the depth rounds below 950 (frame 162) and takes
  // 100 frames of 0.01.
  EXPECT_GE(rest, 161 + 100);
  EXPECT_LE(rest, 161 + 102);
}

// A click during the approach is ignored; one at rest starts the exit; a
// second during the exit is ignored. The exit reverses the spins, fades the
// text out and ends when the depth rounds to 9600, the volume never below 1.
TEST_P(VecglyphTest, ClicksAndTheExit) {
  click();
  EXPECT_EQ(exit_requested, 0);
  frames_until(intro_running, 0);
  click();
  EXPECT_EQ(exit_requested, 1);
  EXPECT_EQ(fade_pending, 1);
  scene_vecglyph_update_object(1.0f);
  float depth = approach_depth;
  click();  // ignored: the ending runs
  EXPECT_EQ(approach_depth, depth);
  EXPECT_EQ(spin_rates[0], -1.0f);
  EXPECT_EQ(spin_rates[2], -2.0f);
  int f = 1, lowest = 64;
  while (!scene_vecglyph_finished() && f < 1000) {
    scene_vecglyph_update_object(1.0f);
    lowest = std::min(lowest, last_volume);
    f++;
  }
  EXPECT_EQ(f, 190);  // 9600 - 100 = 9500 in steps of 50
  EXPECT_EQ(lowest, 1);
  EXPECT_EQ(text_layer_alpha, 0.0f);
  EXPECT_GT(shape_distance, 490.0f + 22.0f * 180.0f);
}

// Forty points, 112 entries; every polygon closes with (-1, -1) and fills:
// at rest facing the viewer the blocks are solid in the shape's colour.
TEST_P(VecglyphTest, ShapeIsFilledPolygonsInItsColour) {
  int closes = 0;
  for (const auto& e : VECGLYPH_EDGE_LIST) {
    if (e[0] == -1) closes++;
    else {
      EXPECT_GE(e[0], 0);
      EXPECT_LT(e[0], VECGLYPH_VERTICES);
      EXPECT_LT(e[1], VECGLYPH_VERTICES);
    }
  }
  EXPECT_EQ(closes, 16);
  EXPECT_EQ(VECGLYPH_EDGE_LIST[VECGLYPH_EDGES - 1][0], -1);
  shape_angles[0] = shape_angles[1] = shape_angles[2] = 0.0f;
  intro_running = 0;
  shape_distance = 490.0f;
  scene_vecglyph_update_object(1.0f);
  // Block (-135..-75, -145..-105) at 300 / 490: x 160 - 82 .. 160 - 46, rows 128 +- (88 .. 64)
  // (y mirrored: -y goes to the rotation).
  const unsigned char* c = vecglyph_data->shape_rgb;
  const unsigned char* p = shape_pixel(160 - 64, 128 + 76);
  EXPECT_TRUE(p[0] == c[0] && p[1] == c[1] && p[2] == c[2] && p[3] == 255);
  EXPECT_EQ(shape_pixel(160, 128)[3], 0);  // the gap between the columns
}

TEST_P(VecglyphTest, TextScreenOfSixteenPixelGlyphsNamingTheTitle) {
  std::string text(vecglyph_data->window_text, vecglyph_data->lines * 20);
  EXPECT_NE(text.find("REMAKE-1"), std::string::npos);
  int lit = 0;
  for (int y = 0; y < 16 * vecglyph_data->lines; y++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = text_pixel(x, y);
      if (!p[3]) continue;
      lit++;
      ASSERT_EQ(memcmp(p, vecglyph_data->glyph_rgb, 3), 0);
    }
  EXPECT_GT(lit, 2000);
  EXPECT_EQ(text_pixel(5, 16 * vecglyph_data->lines + 2)[3], 0);
}

TEST_P(VecglyphTest, FullScreenPlacesTheSceneAtTheTopAndRestsFurther) {
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_vecglyph_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(shape_rest_distance, 500.0f);
  EXPECT_EQ(logo_row, 235);
  fullscreen = 0;
}

// The steps a frame can take: the speed factor of a fast frame (above the
// display's rate, so below 1) or 1.0; approach and exit end at each.
TEST_P(VecglyphTest, ApproachAndExitEndAtEveryStep) {
  for (float speed : {0.1f, 0.37f, 0.92f, 1.0f}) {
    scene_vecglyph_setup();
    for (int f = 0; f < 3000 && intro_running; f++) scene_vecglyph_update_object(speed);
    exit_requested = 1;
    fade_pending = 1;
    for (int f = 0; f < 3000 && !scene_vecglyph_finished(); f++) scene_vecglyph_update_object(speed);
    EXPECT_TRUE(scene_vecglyph_finished()) << speed;
  }
  exit_requested = 0;
}

// Each mode prints its own text: remake-148 the one set in both, remake-164 a
// full-screen set whose lines 12..14 differ from the window's.
TEST(VecglyphTextSets, EachModePrintsItsSet) {
  struct {
    const VecglyphData* data;
    int first_different_line;  // -1: the same text in both modes
  } members[] = {{&vecglyph_remake_148, -1}, {&vecglyph_remake_164, 12}};
  for (auto& m : members) {
    vecglyph_data = m.data;
    std::string window(m.data->window_text, 15 * 20), full(m.data->fullscreen_text, 15 * 20);
    for (int l = 0; l < 15; l++) {
      bool differs = m.first_different_line >= 0 && l >= m.first_different_line;
      EXPECT_EQ(window.substr(20 * l, 20) != full.substr(20 * l, 20), differs) << l;
    }
    unsigned char shown[2][512 * 16 * 4];
    for (int mode = 0; mode < 2; mode++) {
      fullscreen = mode;
      window_width = mode ? 640 : 720;
      window_height = mode ? 480 : 576;
      scene_vecglyph_setup();
      memcpy(shown[mode], text_layer + 4 * 512 * 16 * 13, sizeof shown[mode]);  // line 13
    }
    fullscreen = 0;
    EXPECT_EQ(memcmp(shown[0], shown[1], sizeof shown[0]) != 0, m.first_different_line >= 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Titles, VecglyphTest,
                         ::testing::Values(&vecglyph_remake_103, &vecglyph_remake_132, &vecglyph_remake_141,
                                           &vecglyph_remake_148, &vecglyph_remake_164));

}  // namespace
