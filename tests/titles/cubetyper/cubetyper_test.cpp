// The entering cube's state: the panel fades in over 50 frames, the cube
// arrives once its slide rounds above 67 (735 frames at speed 1) and only
// then does the typer run (a character a frame); a click counts only after
// both; the ending fades the panel, slides the cube out past -249 and lowers
// the volume to 0; the typer's lines, pages and 4.2 s holds; the glyph clip
// to the panel's columns; the angles wrap only above 360.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "cubetyper.h"
#include "fake_clock.h"

extern const cubetyper::CubeTyperTitle cubetyper_remake_161;

namespace cubetyper {
namespace {

class CubeTyper : public ::testing::Test {
 protected:
  void SetUp() override {
    fake_clock::install(1);
    frame_speed = 1.0f;
    scene_cubetyper_reset(&cubetyper_remake_161);
  }
  void frame() {
    scene_cubetyper_before_draw();
    scene_cubetyper_update_object();
    scene_cubetyper_pace_typer();
  }
};

TEST_F(CubeTyper, EntryClickAndEnding) {
  int frames = 0;
  while (fade_in) frame(), frames++;
  EXPECT_NEAR(frames, 50, 1);
  scene_cubetyper_click();
  EXPECT_EQ(exit_fade, 0) << "the cube has not arrived";
  while (!arrived && frames < 2000) frame(), frames++;
  EXPECT_NEAR(frames, 736, 1) << "(67.5 + 300) / 0.5 frames, then the test";
  EXPECT_EQ(char_index, 1) << "the arriving frame types at once";
  frame();
  frame();
  EXPECT_EQ(char_index, 3) << "a character a frame";
  scene_cubetyper_click();
  EXPECT_EQ(exit_fade, 1);
  frames = 0;
  while (exit_fade) frame(), frames++;
  EXPECT_NEAR(frames, 50, 1);
  EXPECT_EQ(slide_state, -1);
  int typed = char_index;
  frame();
  EXPECT_EQ(arrived, 0);
  EXPECT_EQ(char_index, typed) << "the typer stops with the arrival flag";
  frames = 0;
  while (!exit_ready && frames < 2000) frame(), frames++;
  EXPECT_LT(scene_round(slide_x), -249);
  frames = 0;
  while (!loop_end && frames < 200) frame(), frames++;
  EXPECT_EQ(frames, 65) << "64 steps of the volume, then the end";
  EXPECT_EQ(scene_round(music_volume), 0);
}

TEST_F(CubeTyper, VolumeAtSlowSpeedEndsAtSilence) {
  exit_ready = 1;
  frame_speed = 3.0f;
  int frames = 0;
  while (!loop_end && frames < 100) scene_cubetyper_before_draw(), frames++;
  EXPECT_EQ(frames, 23) << "64 -> 1 in 21 steps, one more below 0, then the end";
  EXPECT_LT(music_volume, 0.0f);
}

TEST_F(CubeTyper, LinesPagesAndHolds) {
  fade_in = 0;
  arrived = 1;
  int ticks = 0;
  while (!hold) scene_cubetyper_type_char(), ticks++;
  EXPECT_EQ(ticks, 12 * 19 + 1) << "18 characters and a line step a line, then the page step";
  EXPECT_EQ(page, 1);
  EXPECT_EQ(line, 0);
  scene_cubetyper_type_char();
  EXPECT_EQ(column, 0) << "nothing typed while held";
  fake_clock::now += fake_clock::FREQUENCY * 419 / 100;
  scene_cubetyper_before_draw();
  EXPECT_EQ(hold, 1) << "4.19 s";
  fake_clock::now += fake_clock::FREQUENCY / 50;
  scene_cubetyper_before_draw();
  EXPECT_EQ(hold, 0);
  for (int p = 1; p < PAGES; p++) {
    while (!hold) scene_cubetyper_type_char();
    hold = 0;
  }
  EXPECT_EQ(page, 0) << "six pages in a loop";
  // Glyph cells overwrite the previous page's: the cells are opaque.
  const unsigned char* cell = rgba_pixel(scene_buffer, PANEL_LEFT + 3, 9 * 5 + 3);
  EXPECT_EQ(cell[3], 255);
}

TEST_F(CubeTyper, GlyphClipAndCube) {
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  scene_cubetyper_put_glyph(316, -4, 'W' - 32);
  scene_cubetyper_put_glyph(468, 100, 'W' - 32);
  scene_cubetyper_put_glyph(400, 100, 200);
  int bad = 0, drawn = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      if (!rgba_pixel(scene_buffer, x, y)[3]) continue;
      drawn++;
      bad += x < 320 || x > 472 || (y > 3 && y < 100) || y > 107;
    }
  EXPECT_EQ(bad, 0);
  EXPECT_EQ(drawn, 4 * 4 + 5 * 8);
  // The cube's lines stay inside columns 0..319 and rows 0..169 of the buffer.
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  slide_x = 140.0f;
  for (int f = 0; f < 300; f++) scene_cubetyper_update_object();
  int green = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      const unsigned char* p = rgba_pixel(scene_buffer, x, y);
      if (!p[3]) continue;
      green++;
      EXPECT_TRUE(x < 320 && y < 170 && p[0] == 68 && p[1] == 119 && p[2] == 102) << x << "," << y;
      if (green > 20000) return;
    }
  EXPECT_GT(green, 100);
}

TEST_F(CubeTyper, AnglesWrapOnlyAbove360) {
  angles[2] = 359.5f;
  scene_cubetyper_update_object();
  EXPECT_EQ(angles[2], 0.0f);
  EXPECT_EQ(angles[0], -1.5f);
  EXPECT_EQ(angles[1], -1.0f);
  for (int f = 0; f < 400; f++) scene_cubetyper_update_object();
  EXPECT_LT(angles[0], -600.0f) << "falling angles are not wrapped";
}

TEST_F(CubeTyper, TitleData) {
  EXPECT_EQ(std::string(cubetyper_remake_161.pages, 10), "REMAKE-161");
}

}  // namespace
}  // namespace cubetyper
