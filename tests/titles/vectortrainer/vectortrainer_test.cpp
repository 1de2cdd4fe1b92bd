// The vector trainer's state: the options F1 to F3 and the panel F4, the
// opening's timing, the cube's distance with and without "AGA", the darkest
// face red, and the face order after the bubble passes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "scene_common.h"
#include "shell.h"
#include "vectortrainer.h"

const unsigned char* sc68host_title_tune = nullptr;
int sc68host_title_tune_size = 0;

extern const vectortrainer::VectorTrainerTitle vectortrainer_remake_028;

namespace {

using namespace vectortrainer;

void reset(int aga_box) {
  title = &vectortrainer_remake_028;
  aga = aga_box;
  window_width = 720;
  window_height = 576;
  fullscreen = 0;
  memset(text_buffer, 0, sizeof text_buffer);
  scene_vectrainer_reset();
  scene_vectrainer_layout();
}

// The word at an option's place in the text buffer, read back by its ink.
std::string ink_at(int line) {
  std::string s;
  for (int x = 40 + 8 * OPTION_COLUMN; x < 40 + 8 * (OPTION_COLUMN + 3); x++) {
    int n = 0;
    for (int y = 45 + 11 * line; y < 45 + 11 * line + 8; y++) n += text_buffer[4 * (x + 512 * y) + 3] == 255;
    s += n ? '#' : '.';
  }
  return s;
}

TEST(VectorTrainerData, PageAndLayout) {
  reset(0);
  std::string page(title->page, PAGE_CHARS);
  EXPECT_NE(page.find("REMAKE-028"), std::string::npos);
  for (int i = 0; i < OPTION_COUNT; i++)
    EXPECT_EQ(page.substr((OPTION_FIRST_LINE + i) * PAGE_COLUMNS + OPTION_COLUMN, 3), "   ");
  EXPECT_EQ(scene_x, -40);
  EXPECT_EQ(centre_y, 32);
  window_width = 640;
  window_height = 480;
  fullscreen = 1;
  scene_vectrainer_layout();
  EXPECT_EQ(scene_x, -80);
  EXPECT_EQ(centre_y, -10);
}

// F1..F3 flip their option on every key-down and print the word; F4 toggles
// the panel height; other numbers do nothing.
TEST(VectorTrainerOptions, TogglesAndPanel) {
  reset(0);
  scene_vectrainer_print_page();
  std::string nop = ink_at(OPTION_FIRST_LINE);
  scene_vectrainer_toggle_option(1);
  EXPECT_EQ(options[0], 1);
  std::string yep = ink_at(OPTION_FIRST_LINE);
  EXPECT_NE(yep, nop);
  scene_vectrainer_toggle_option(1);
  EXPECT_EQ(options[0], 0);
  EXPECT_EQ(ink_at(OPTION_FIRST_LINE), nop);
  scene_vectrainer_toggle_option(3);
  EXPECT_EQ(options[2], 1);
  EXPECT_EQ(ink_at(OPTION_FIRST_LINE + 2), yep);
  EXPECT_EQ(panel_height, 512);
  scene_vectrainer_toggle_option(4);
  EXPECT_EQ(panel_height, 106);
  scene_vectrainer_toggle_option(4);
  EXPECT_EQ(panel_height, 512);
  text_dirty = 0;
  scene_vectrainer_toggle_option(5);
  scene_vectrainer_toggle_option(0);
  EXPECT_EQ(text_dirty, 0);
  EXPECT_EQ(options[1], 0);
}

// The lines brighten in 15 steps of 17, one each time the 4.0 countdown has
// run out, then part by a pixel a frame to 12 and 460.
TEST(VectorTrainerOpening, BrightenThenPart) {
  reset(0);
  int frames = 0;
  while (line_brightness < 255) {
    scene_vectrainer_opening(1.0f);
    frames++;
  }
  EXPECT_EQ(frames, 60);
  // sc68host_resume at the end of the opening needs no started tune here.
  while (opening && frames < 1000) {
    scene_vectrainer_opening(1.0f);
    frames++;
  }
  EXPECT_EQ(frames, 60 + 222);
  EXPECT_EQ(top_line, 12.0f);
  EXPECT_EQ(bottom_line, 460.0f);
}

// The cube swings between its nearest distance (1800, or 1200 with "AGA")
// and 4352; a face whose red would fall below 1 shows red 17.
TEST(VectorTrainerCube, DistanceAndDarkestRed) {
  for (int box : {0, 1}) {
    reset(box);
    float lowest = 1e9f, highest = 0.0f;
    for (int f = 0; f < 2000; f++) {
      scene_vectrainer_animate(1.0f);
      lowest = std::min(lowest, distance);
      highest = std::max(highest, distance);
    }
    EXPECT_NEAR(lowest, box ? 1200.0f : 1800.0f, 8.0f) << box;
    EXPECT_NEAR(highest, 4356.0f, 8.0f) << box;
  }
  distance = 4352.0f;
  EXPECT_EQ(scene_vectrainer_face_red(68), 17);  // 68 - 3 x 43 < 1
  distance = 1800.0f;
  EXPECT_EQ(scene_vectrainer_face_red(255), 255 - 54);
}

// After a few frames of bubble passes the faces stand farthest first.
TEST(VectorTrainerCube, FacesSortFarthestFirst) {
  reset(0);
  for (int f = 0; f < 10; f++) {
    memset(object_buffer, 0, 512 * 256 * 4);
    scene_vectrainer_cube(0.0f);
  }
  float previous = 1e9f;
  for (int f = 0; f < 6; f++) {
    const FaceRecord& r = cube_faces[f];
    float z = rotated_z[r.i0] + rotated_z[r.i1] + rotated_z[r.i2] + rotated_z[r.i3];
    EXPECT_LE(z, previous + 0.01f) << f;
    previous = z;
  }
  int red = 0;
  for (int i = 0; i < 512 * 256; i++) red += object_buffer[4 * i] > 0;
  EXPECT_GT(red, 100);
}

}  // namespace
