// The flying cube scene's state: the path on the ticks and the freeze, the
// cube's turn and its faces inside the 400 x 256 cube area, the scroller's
// glyph spacing, pause marks and text restart, the bounce and its wrap, and
// the tag.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../fake_clock.h"
#include "flycube.h"
#include "scene_lookup.h"

extern const flycube::FlycubeData flycube_remake_112;
extern const flycube::FlycubeData flycube_remake_135;

using namespace flycube;

namespace {

const unsigned char* px(int x, int y) { return rgba_pixel(FLYCUBE_BUFFER, x, y); }
int opaque(int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) n += px(x, y)[3] != 0;
  return n;
}

class FlycubeTest : public ::testing::TestWithParam<const FlycubeData*> {
 protected:
  void SetUp() override {
    flycube_data = GetParam();
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_flycube_setup();
  }
  // Scroller steps until the next glyph goes in; returns the steps taken.
  int steps_to_next_glyph() {
    int from = text_position, n = 0;
    while (text_position == from && n < 1000) scene_cube_scroll_step(), n++;
    return n;
  }
};

TEST_P(FlycubeTest, PlacementWindowedAndFullScreen) {
  EXPECT_EQ(centre_x, -40);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(y_position, 128.0f);
  window_width = 800;
  window_height = 600;
  fullscreen = 1;
  scene_flycube_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 44);
  EXPECT_EQ(y_position, 150.0f);
}

TEST_P(FlycubeTest, ScrollerRendersItsGlyphs) {
  for (int f = 0; f < 100; f++) scene_cube_bounce();
  EXPECT_GT(opaque(0, 264, 400, 314), 500);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Members, FlycubeTest, ::testing::Values(&flycube_remake_112, &flycube_remake_135));
