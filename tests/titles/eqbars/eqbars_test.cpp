// The equalizer screen's state: the voice record behind the marker (read
// only inside the memory), the bars' fall, the two scrollers' glyph spacing
// and restart, the held right button, the fade, the wave's reach and the
// shadow that only falls on the plate.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "eqbars.h"
#include "scene_common.h"
#include "shell.h"

extern const eqbars::EqbarsData eqbars_remake_084;

using namespace eqbars;

namespace {

const unsigned char* scroll_pixel(int x, int y) { return scroll_buffer + 4 * (x + 512 * y); }

class EqbarsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eqbars_data = &eqbars_remake_084;
    window_width = 720;
    window_height = 576;
    fullscreen = 0;
    fast_frame = 0;
    frame_speed = 1.0f;
    right_button_down = 0;
    scene_eqbars_setup();
  }
  float bar(int v) { return bar_length[v].load(); }
};

TEST_F(EqbarsTest, PlacedInTheWindowAndInFullScreen) {
  EXPECT_EQ(centre_x, 40);
  EXPECT_EQ(centre_y, 48);
  EXPECT_EQ(small_row, 203);
  EXPECT_EQ(bar_base[0], 392);
  EXPECT_EQ(bar_base[3], 488);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_eqbars_setup();
  EXPECT_EQ(centre_x, 0);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(small_row, 196);
  EXPECT_EQ(bar_base[0], 378);
  EXPECT_EQ(bar_base[3], 474);
  fullscreen = 0;
}

// Voice v's byte is at record offset 1 + 28 v behind "EQU2"; a marker whose
// record would run past the memory's end is not read.
TEST_F(EqbarsTest, VoiceBytesBehindTheMarkerFillTheirBars) {
  std::vector<unsigned char> memory(400, 0);
  memcpy(&memory[100], "EQU2", 4);
  memory[104 + 1] = 1;
  memory[104 + 57] = 9;
  scene_eqbars_read_voices(memory.data(), (int)memory.size());
  EXPECT_EQ(bar(0), 284.0f);
  EXPECT_EQ(bar(1), 0.0f);
  EXPECT_EQ(bar(2), 284.0f);
  EXPECT_EQ(bar(3), 0.0f);

  scene_eqbars_setup();
  std::vector<unsigned char> tail(100, 1);
  memcpy(&tail[100 - 4 - 85], "EQU2", 4);  // one byte short of voice 3's
  scene_eqbars_read_voices(tail.data(), (int)tail.size());
  scene_eqbars_read_voices(nullptr, 1000);
  for (int v = 0; v < EQ_VOICES; v++) EXPECT_EQ(bar(v), 0.0f) << v;
  memcpy(&tail[100 - 4 - 86], "EQU2", 4);  // now it fits
  scene_eqbars_read_voices(tail.data(), (int)tail.size());
  for (int v = 0; v < EQ_VOICES; v++) EXPECT_EQ(bar(v), 284.0f) << v;
}

TEST_F(EqbarsTest, BarsFallByFourTimesTheSpeedDownToZero) {
  bar_length[1].store(284.0f);
  scene_eqbars_lower_bars();
  EXPECT_EQ(bar(1), 280.0f);
  EXPECT_EQ(bar(0), 0.0f);
  frame_speed = 2.5f;
  scene_eqbars_lower_bars();
  EXPECT_EQ(bar(1), 270.0f);
  frame_speed = 100.0f;
  scene_eqbars_lower_bars();
  EXPECT_EQ(bar(1), 0.0f);
}

// The big text: a glyph every 18 steps (the first after 19), back to the
// first character after the last; the small one every 9 steps.
TEST_F(EqbarsTest, ScrollersSpaceTheirGlyphsAndRestart) {
  for (int s = 0; s < 18; s++) scene_eqbars_big_step();
  EXPECT_EQ(big_pos, 0);
  scene_eqbars_big_step();
  EXPECT_EQ(big_pos, 1);
  for (int s = 0; s < 18; s++) scene_eqbars_big_step();
  EXPECT_EQ(big_pos, 2);
  for (int s = 0; s < 18 * 373; s++) scene_eqbars_big_step();
  EXPECT_EQ(big_pos, 0);  // after index 374

  for (int s = 0; s < 8; s++) scene_eqbars_small_step();
  EXPECT_EQ(small_pos, 0);
  scene_eqbars_small_step();
  EXPECT_EQ(small_pos, 1);
  for (int s = 0; s < 9 * 39; s++) scene_eqbars_small_step();
  // The small line is drawn at its row, opaque where the font is set.
  int set = 0;
  for (int r = 0; r < 8; r++)
    for (int x = 0; x < 320; x++) set += scroll_pixel(x, 203 + r)[3] == 255;
  EXPECT_GT(set, 100);
  EXPECT_EQ(scroll_pixel(100, 202)[3], 0);
  EXPECT_EQ(scroll_pixel(100, 211)[3], 0);
  for (int s = 0; s < 9 * 242; s++) scene_eqbars_small_step();
  EXPECT_EQ(small_pos, 0);
}

TEST_F(EqbarsTest, HeldRightButtonFreezesTheTextButNotTheWave) {
  for (int f = 0; f < 50; f++) scene_eqbars_sine_frame(1.0f);
  EXPECT_EQ(big_pos, 2);
  float phase = sine_phase;
  right_button_down = 1;
  unsigned char before[EQ_BIG][EQ_BIG_STRIP];
  memcpy(before, big_strip, sizeof before);
  for (int f = 0; f < 40; f++) scene_eqbars_sine_frame(1.0f);
  EXPECT_EQ(memcmp(before, big_strip, sizeof before), 0);
  EXPECT_EQ(big_pos, 2);
  EXPECT_FLOAT_EQ(sine_phase, phase + 100.0f);
  right_button_down = 0;
  scene_eqbars_sine_frame(1.0f);
  EXPECT_NE(memcmp(before, big_strip, sizeof before), 0);
}

// The picture is opaque after 100 frames; the fade ends when class 2's blue
// reaches 204.
TEST_F(EqbarsTest, PictureAndStarLevelsFadeIn) {
  int f = 0;
  while (fading && f < 1000) scene_eqbars_fade_step(1.0f), f++;
  EXPECT_EQ(f, 204);
  EXPECT_EQ(picture_alpha, 1.0f);
  EXPECT_EQ(class_levels[0][0], 85.0f);
  EXPECT_EQ(class_levels[2][2], 204.0f);
  EXPECT_EQ(class_levels[4][1], 136.0f);
}

TEST_F(EqbarsTest, WaveReachesThirtyTwoRowsAndTheTableKeepsItsOddEntries) {
  EXPECT_EQ(sine_table[0], 256);
  EXPECT_EQ(sine_table[128], -256);
  EXPECT_EQ(sine_table[90], -153);
  EXPECT_EQ(sine_table[347], -158);
  EXPECT_EQ(sine_table[219], 158);
  int low = 0, high = 0;
  for (int p = 0; p < 512; p++) {
    sine_phase = (float)p;
    for (int i = 0; i < 320; i++) {
      int o = scene_eqbars_offset(i);
      low = std::min(low, o), high = std::max(high, o);
    }
  }
  EXPECT_EQ(low, -32);
  EXPECT_EQ(high, 32);
}

// Text rows take the raster colour of their row (entry row - 100); the
// shadow lies 16 columns right and 10 rows down, only over the plate.
TEST_F(EqbarsTest, TextInRasterColoursAndItsShadowOnThePlate) {
  memset(big_strip, 1, sizeof big_strip);
  sine_phase = 64.0f;  // a quarter turn: offset 0 for columns 0..3, -3 for 16..19
  ASSERT_EQ(scene_eqbars_offset(0), 0);
  ASSERT_EQ(scene_eqbars_offset(16), -3);
  scene_eqbars_sine_shadow();
  scene_eqbars_sine_text();
  const unsigned char* t = scroll_pixel(0, 138);  // entry 38
  EXPECT_EQ(t[0], 238);
  EXPECT_EQ(t[1], 119);
  EXPECT_EQ(t[2], 0);
  EXPECT_EQ(t[3], 255);
  t = scroll_pixel(0, 153);  // entry 53
  EXPECT_EQ(t[0], 153);
  EXPECT_EQ(t[1], 255);
  EXPECT_EQ(t[2], 85);
  EXPECT_EQ(scroll_pixel(0, 154)[3], 0);
  const unsigned char* sh = scroll_pixel(16, 155);  // from column 0, row 7
  EXPECT_EQ(sh[0], 85);
  EXPECT_EQ(sh[1], 85);
  EXPECT_EQ(sh[2], 85);
  EXPECT_EQ(sh[3], 255);

  memset(picture_buffer, 0, sizeof picture_buffer);  // no plate: no shadow
  rgba_clear_rect(RgbaBuffer{scroll_buffer, 512, 512}, 0, 0, 512, 240);
  scene_eqbars_sine_shadow();
  int grey = 0;
  for (int y = 0; y < 240; y++)
    for (int x = 0; x < 512; x++) grey += scroll_pixel(x, y)[3] != 0;
  EXPECT_EQ(grey, 0);
}

// Star classes are title data: digits past the five levels take the last
// one, anything below the first takes the first.
TEST_F(EqbarsTest, StarClassesOutsideTheLevelsAreClamped) {
  EqbarsData data = *eqbars_data;
  unsigned char classes[EQ_STARS];
  memset(classes, '2', sizeof classes);
  classes[0] = '9';
  classes[1] = '0';
  classes[2] = ' ';
  data.star_classes = classes;
  eqbars_data = &data;
  scene_eqbars_setup();
  EXPECT_EQ(stars[0].star_class, EQ_CLASSES - 1);
  EXPECT_EQ(stars[1].star_class, 0);
  EXPECT_EQ(stars[2].star_class, 0);
  EXPECT_EQ(stars[3].star_class, 2);
  eqbars_data = &eqbars_remake_084;
}

TEST_F(EqbarsTest, FramesAtManySpeedsStayInsideTheBuffers) {
  for (float speed : {0.1f, 3.0f, 57.0f, 1000.0f}) {
    fast_frame = 1;
    frame_speed = speed;
    for (int f = 0; f < 300; f++) {
      scene_scroll_advance(small_pacing);
      scene_eqbars_lower_bars();
      scene_eqbars_move_stars(speed);
      scene_eqbars_fade_step(speed);
      scene_eqbars_sine_frame(speed);
    }
  }
  fast_frame = 0;
  EXPECT_LT(big_pos, eqbars_data->big_length - 1);
}

}  // namespace
