// The music-synchronised scene's state: the cue scan over the tune's memory
// (bounded by its end), the cues in either order, the pictures' fade, the
// path steps and the depth pulse (also while its phase is below zero), and
// the scroller's glyph spacing and pause.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "scene_common.h"
#include "../fake_clock.h"
#include "shell_internal.h"
#include "synccube.h"

extern const synccube::SynccubeData synccube_remake_080;

using namespace synccube;

namespace {

const unsigned char* pixel(int x, int y) { return synccube_buffer + 4 * (x + 512 * y); }

class SynccubeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    synccube_data = &synccube_remake_080;
    window_width = 720;
    window_height = 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    fake_ms_clock::install();
    fake_ms_clock::now = 0;
    scene_synccube_setup();
  }
  void frame(float step = 1.0f) {
    fake_ms_clock::now += 17;
    scene_synccube_pause_timer();
    memset(synccube_buffer, 0, 512 * 224 * 4);
    scene_synccube_update_pictures(step);
    scene_synccube_draw_object(step);
    scene_scroll_advance(scroll_pacing);
  }
};

TEST_F(SynccubeTest, PlacedInTheWindowAndInFullScreen) {
  EXPECT_EQ(picture_x, 40);
  EXPECT_EQ(scroller_x, 8);
  EXPECT_EQ(centre_y, 32);
  window_width = 800;
  window_height = 600;
  scene_synccube_setup();
  EXPECT_EQ(picture_x, 80);
  EXPECT_EQ(scroller_x, 48);
  EXPECT_EQ(centre_y, 44);
}

// The cue is the byte after the first "EQU2"; a marker whose cue byte would
// lie past the memory's end, or none at all, gives no cue.
TEST_F(SynccubeTest, CueScanStaysInsideTheMemory) {
  std::vector<unsigned char> memory(64, 0);
  EXPECT_EQ(scene_synccube_find_cue(memory.data(), 64), -1);
  memcpy(&memory[10], "EQU2", 4);
  memory[14] = 2;
  memcpy(&memory[30], "EQU2", 4);
  memory[34] = 1;
  EXPECT_EQ(scene_synccube_find_cue(memory.data(), 64), 2);
  std::vector<unsigned char> tail(8, 0);
  memcpy(&tail[4], "EQU2", 4);  // the last four bytes: no cue byte
  EXPECT_EQ(scene_synccube_find_cue(tail.data(), 8), -1);
  EXPECT_EQ(scene_synccube_find_cue(tail.data(), 3), -1);
  EXPECT_EQ(scene_synccube_find_cue(nullptr, 100), -1);
}

// Without cues only the middle animation, the outlines and the scroller show.
TEST_F(SynccubeTest, FirstPartHasTheMiddleAnimationOnly) {
  frame();
  EXPECT_EQ(pixel(80, 61)[3], 255);
  EXPECT_EQ(pixel(239, 160)[3], 255);
  EXPECT_EQ(pixel(100, 170)[3], 0);  // no lower picture
  EXPECT_EQ(pixel(5, 100)[2], 68);   // the left outline (5, 66)-(5, 156)
  EXPECT_EQ(pixel(315, 100)[2], 68);
  EXPECT_EQ(pixel(100, 230)[3], 255);  // the scroller rows are opaque
}

// Cue 1: the tick falls by 1 a frame from 1.5, and from 1.0 after each rise,
// and a rise of 3 comes on the frame after it went below 0: the first on
// frame 3, then one every third frame; after 85 rises the fade ends on the
// next rise's frame (258). The mirror stops at 127.
TEST_F(SynccubeTest, PicturesFadeInAfterTheFirstCue) {
  sync_pictures = 1;
  picture_fade = 1;
  int f = 0;
  while (picture_fade && f < 1000) frame(), f++;
  EXPECT_EQ(upright_alpha, 255);
  EXPECT_EQ(reflection_alpha, 127);
  EXPECT_EQ(f, 2 + 3 * 85 + 1);
  // Upright in rows 161..220, mirrored in 60 down to 1.
  int upright = 0, mirror = 0;
  for (int x = 0; x < 320; x++) {
    upright += pixel(x, 161)[3] == 255;
    mirror += pixel(x, 60)[3] == 127;
  }
  EXPECT_GT(upright, 100);
  EXPECT_EQ(mirror, upright);
}

// Cue 2 before cue 1 shows the cube without the pictures.
TEST_F(SynccubeTest, CubeAfterTheSecondCueAlsoWithoutTheFirst) {
  sync_cube = 1;
  for (int f = 0; f < 30; f++) frame();
  int cube = 0;
  for (int y = 0; y < 224; y++)
    for (int x = 0; x < 320; x++) {
      const unsigned char* p = pixel(x, y);
      cube += p[0] == 255 || p[0] == 170 || (p[0] == 85 && p[1] == 0 && p[2] == 51);
    }
  EXPECT_GT(cube, 500);
  EXPECT_EQ(pixel(100, 170)[3], 0);
  EXPECT_EQ(sync_pictures, 0);
}

// A path step every 4th frame (the tick falls from 2.5 by 1 and restarts
// below 0); the phase falls by 2 a step for 37 steps, so it is below zero
// from the 11th step, and the depth is then the table's entry of the phase
// modulo 255 taken upwards (no index outside the table).
TEST_F(SynccubeTest, PathStepsAndTheDepthPulseAlsoBelowZero) {
  sync_cube = 1;
  for (int f = 0; f < 4; f++) frame();
  EXPECT_EQ(cube_path_pos, 1);
  EXPECT_EQ(depth_phase, 18);
  for (int s = 1; s < 11; s++)
    for (int f = 0; f < 4; f++) frame();
  EXPECT_EQ(cube_path_pos, 11);
  EXPECT_EQ(depth_phase, -2);
  EXPECT_EQ(sync_cube_object.distance, scene_synccube_distance(253));
  EXPECT_EQ(scene_synccube_distance(-94), scene_synccube_distance(161));
  for (int phase = -600; phase < 600; phase++) {
    float d = scene_synccube_distance(phase);
    EXPECT_GE(d, 1200.0f - 250.0f) << phase;
    EXPECT_LE(d, 1200.0f + 250.0f) << phase;
  }
  for (int s = 11; s < 37; s++)
    for (int f = 0; f < 4; f++) frame();
  EXPECT_EQ(depth_rate, 1);  // the counter reached 40 after 37 steps
  EXPECT_EQ(depth_phase, 20 - 2 * 37);
}

// Glyphs 32 wide with a one-pixel gap: one every 33 steps; the pause
// character stops the scroller until the loop's clock passes 1.2 s, and the
// strip is still drawn meanwhile.
TEST_F(SynccubeTest, ScrollerSpacesGlyphsAndPausesAtItsMark) {
  for (int s = 0; s < 32; s++) scene_scroll_step();
  EXPECT_EQ(text_position, 0);
  scene_scroll_step();
  EXPECT_EQ(text_position, 1);
  for (int s = 0; s < 33; s++) scene_scroll_step();
  EXPECT_EQ(text_position, 2);
  const char* text = synccube_data->scroll_text;
  int pause = (int)(strchr(text, SYNC_PAUSE) - text);
  while (text_position <= pause) scene_scroll_step();
  EXPECT_EQ(scroll_paused, 1);
  unsigned char before[SYNC_STRIP_ROWS][SYNC_STRIP_WIDTH];
  memcpy(before, scroll_strip, sizeof before);
  fake_ms_clock::now += 1100;
  frame();
  EXPECT_EQ(scroll_paused, 1);
  EXPECT_EQ(memcmp(before, scroll_strip, sizeof before), 0);
  EXPECT_EQ(pixel(0, 224)[3], 255);
  fake_ms_clock::now += 200;
  frame();
  EXPECT_EQ(scroll_paused, 0);
}

TEST_F(SynccubeTest, StripIndexOneTakesTheRasterColourOfItsRow) {
  memset(scroll_strip, 1, sizeof scroll_strip);
  scroll_strip[0][5] = 0;
  scroll_strip[0][6] = 7;
  scene_synccube_draw_scroll_strip(0, 224);
  EXPECT_EQ(pixel(0, 224)[0], 68);
  EXPECT_EQ(pixel(0, 224 + 2)[0], 102);
  EXPECT_EQ(pixel(0, 224 + 15)[0], 153);
  EXPECT_EQ(pixel(0, 224 + 16)[0], 102);
  EXPECT_EQ(pixel(0, 224 + 31)[2], 102);
  EXPECT_EQ(pixel(5, 224)[2], 17);  // index 0: (0, 0, 17), opaque
  EXPECT_EQ(pixel(5, 224)[3], 255);
  EXPECT_EQ(pixel(6, 224)[1], 136);
  EXPECT_EQ(pixel(352, 224)[3], 0);  // 352 columns shown
}

TEST_F(SynccubeTest, FramesAtManySpeedsStayInsideTheBuffers) {
  sync_pictures = sync_cube = picture_fade = 1;
  for (float speed : {0.1f, 3.0f, 57.0f, 1000.0f}) {
    fast_frame = 1;
    frame_speed = speed;
    for (int f = 0; f < 600; f++) frame(speed);
  }
  fast_frame = 0;
  EXPECT_LT(cube_path_pos, SYNC_PATH_STEPS);
}

}  // namespace
