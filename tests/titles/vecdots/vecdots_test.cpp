// The vector dots scene's state on remake-062's data: the logo drop and the
// start of the text stage, the input each stage takes, the text lines and
// their dots, the row waves' angle wrap, the ending's colour fade and the
// travelling cube's flight.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>
#include <string>

#include "shell.h"
#include "vecdots.h"

extern const vecdots::VecdotsTitle vecdots_remake_062;

namespace {

using namespace vecdots;

void reset(const char* text = nullptr) {
  static VecdotsTitle with_text;
  with_text = vecdots_remake_062;
  if (text) with_text.text = text;
  vecdots::title = &with_text;
  frame_speed = 1.0f;
  fast_frame = 0;
  window_width = 720;
  window_height = 576;
  scene_vecdots_init_state();
  scene_vecdots_init_tables();
  scene_vecdots_init_cubes();
  scene_vecdots_init_text();
  scene_vecdots_expand_logo();
}

// Frames of the drop until the one that starts stage 1.
int drop_frames() {
  for (int frame = 1; frame < 10000; frame++)
    if (scene_vecdots_logo_step()) return frame;
  return -1;
}

TEST(VecdotsDrop, SeventhBounceStartsTheTextOnce) {
  reset();
  int lowest = 0, bounces_seen = 0;
  for (int frame = 1; frame < 10000 && logo_dropping; frame++) {
    int before = logo_bounces;
    int started = scene_vecdots_logo_step();
    if (logo_bounces != before) bounces_seen++;
    if (logo_y > lowest) lowest = logo_y;
    EXPECT_EQ(started, !logo_dropping);
    if (started) { EXPECT_EQ(logo_bounces, 7); }
  }
  EXPECT_EQ(stage, STAGE_TEXT);
  EXPECT_EQ(bounces_seen, 7);
  EXPECT_GE(lowest, 238);
  EXPECT_LT(lowest, 238 + 6);  // at most the first fall's 5 pixels a frame (and its gravity) past the floor
  EXPECT_EQ(scene_vecdots_logo_step(), 0);  // once only
}

TEST(VecdotsDrop, EveryBounceKeepsTwoThirdsOfTheSpeed) {
  reset();
  for (int frame = 0; frame < 10000 && logo_bounces < 1; frame++) {
    int old = logo_velocity;
    scene_vecdots_logo_step();
    if (logo_bounces == 1) { EXPECT_EQ(logo_velocity, -old * 256 / 384); }
  }
  EXPECT_FLOAT_EQ(logo_gravity, 30.0f);
}

TEST(VecdotsInput, ClickFadesTheTextOnlyInStageOne) {
  reset();
  scene_vecdots_click();
  EXPECT_EQ(stage, STAGE_LOGO);
  drop_frames();
  scene_vecdots_click();
  EXPECT_EQ(stage, STAGE_FADING);
  scene_vecdots_click();
  EXPECT_EQ(stage, STAGE_FADING);
  // The text fades by 0.03 a frame: 34 frames to stage 3.
  int frames = 0;
  while (stage == STAGE_FADING && frames < 100) {
    scene_vecdots_fade_text();
    frames++;
  }
  EXPECT_EQ(frames, 34);
  EXPECT_EQ(stage, STAGE_ENDING);
  EXPECT_EQ(text_alpha, 0.0f);
  scene_vecdots_click();
  EXPECT_EQ(stage, STAGE_ENDING);
}

TEST(VecdotsInput, SpaceReleaseTurnsTheCubesInsideOutAndBack) {
  reset();
  scene_vecdots_space_up();
  EXPECT_EQ(inside_out, 1);
  scene_vecdots_space_up();
  EXPECT_EQ(inside_out, 0);
}

// Set pixels of one line of the line bitmap.
int bitmap_pixels() {
  int n = 0;
  for (unsigned char v : line_bitmap) n += v != 0;
  return n;
}

TEST(VecdotsText, LinesBecomeDotsAndLowerCaseFolds) {
  reset("AB~ab~^AB~@");
  scene_vecdots_build_text();
  std::vector<unsigned char> upper(line_bitmap, line_bitmap + sizeof line_bitmap);
  int targets = bitmap_pixels();
  ASSERT_GT(targets, 10);
  EXPECT_EQ(dot_count, targets - 1);  // the last target gets no dot
  EXPECT_EQ(line_bitmap[0 * LINE_WIDTH + 47], 0);  // glyphs start at column 48
  scene_vecdots_build_text();
  EXPECT_EQ(std::vector<unsigned char>(line_bitmap, line_bitmap + sizeof line_bitmap), upper);
  dots[0].x = 5.0f;
  scene_vecdots_build_text();  // '^': every dot starts from (144, 16)
  EXPECT_EQ(dots[0].x, 144.0f);
  EXPECT_EQ(dots[0].y, 16.0f);
  EXPECT_FLOAT_EQ(dots[0].dx, (dot_target[0][0] - 144.0f) / 16.0f);
  EXPECT_EQ(text_position, 10);
  scene_vecdots_build_text();  // '@': the text starts again
  EXPECT_EQ(text_position, 0);
  EXPECT_EQ(dot_count, 0);
}

TEST(VecdotsText, ALineLandsAfterSixteenMovesOfThreeFrames) {
  reset("AB~@");
  drop_frames();
  scene_vecdots_text_driver();  // builds and moves
  int frames = 1;
  while (line_number == 0 && frames < 200) {
    scene_vecdots_text_driver();
    frames++;
  }
  // Every third frame moves the dots (the accumulator runs 0, 1, 2), sixteen moves.
  EXPECT_EQ(frames, 48);
  EXPECT_EQ(line_number, 1);
  EXPECT_TRUE(line_needed);
  // Every dot sits on its target.
  for (int i = 0; i < dot_count; i++) {
    EXPECT_NEAR(dots[i].x, dot_target[i][0], 1e-3);
    EXPECT_NEAR(dots[i].y, dot_target[i][1], 1e-3);
  }
  // The landed line is in the text buffer at row 20, white with alpha 221.
  int lit = 0;
  for (int y = 20; y < 28; y++)
    for (int x = 0; x < 336; x++) lit += text_buffer[4 * (y * BUFFER_WIDTH + x) + 3] == 221;
  EXPECT_EQ(lit, bitmap_pixels());
}

TEST(VecdotsText, EmptyLinesLandOnePerFrameAndTheScreenEndsAfterLine26) {
  reset("~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~@");
  drop_frames();
  for (int frame = 1; frame <= 27; frame++) {
    scene_vecdots_text_driver();
    EXPECT_EQ(line_number, frame);
    EXPECT_EQ(dot_count, 0);
    EXPECT_FALSE(dots_on);
  }
  EXPECT_FALSE(screen_complete);
  scene_vecdots_text_driver();
  EXPECT_TRUE(screen_complete);
  EXPECT_EQ(line_number, 0);
  scene_vecdots_text_driver();
  EXPECT_TRUE(screen_complete);
}

TEST(VecdotsText, ScrollerStartsAGlyphEverySeventeenSteps) {
  reset();
  for (int i = 0; i < 17 * 3; i++) scene_vecdots_scroll_step();
  EXPECT_EQ(scroll_position, 3);
  EXPECT_EQ(strip_countdown, 0);
}

TEST(VecdotsCubes, RowWavesWrapAnglesTo360) {
  reset();
  // Row 8's phase just below the wrap: its cubes' angles fall from -2 x 179.
  row_phase[8] = 716;
  scene_vecdots_row_waves();
  EXPECT_LT(row_phase[8], 720);
  EXPECT_FLOAT_EQ(cube_angle[88], -358.0f);
  EXPECT_FLOAT_EQ(cube_angle[89], -360.0f);
  EXPECT_FLOAT_EQ(cube_angle[90], 360.0f);  // -362 jumps to 360
  EXPECT_FLOAT_EQ(cube_angle[91], 358.0f);
}

TEST(VecdotsCubes, ColourFadeTakesNineStepsTowardTheTargetRamp) {
  reset();
  std::vector<AmigaColor> start(cube_colours, cube_colours + COLOUR_ENTRIES);
  int calls = 0;
  while (!colour_fade_done && calls < 1000) {
    scene_vecdots_colour_cycle();
    calls++;
  }
  // 2475 steps a sweep, 90 a call: the ninth sweep ends in call 248.
  EXPECT_EQ(calls, 248);
  // Entry k (k even) moved nine steps toward target entry k mod 50 in every
  // component, and entry k + 1 took the same colour.
  for (int k = 0; k < COLOUR_ENTRIES; k += 2) {
    AmigaColor target = target_ramp[k % SHADES];
    for (int shift = 0; shift <= 8; shift += 4) {
      int from = start[k] >> shift & 15, to = target >> shift & 15, now = cube_colours[k] >> shift & 15;
      int left = std::abs(from - to) > 9 ? std::abs(from - to) - 9 : 0;
      ASSERT_EQ(std::abs(now - to), left) << k;
    }
    ASSERT_EQ(cube_colours[k + 1], cube_colours[k]);
    ASSERT_EQ(cube_rgb[k][0], ((cube_colours[k] >> 8) & 15) * 17);
  }
  EXPECT_EQ(target_ramp[0], 0x000);
  EXPECT_EQ(target_ramp[1], 0x100);
  EXPECT_EQ(target_ramp[30], 0xF00);
  EXPECT_EQ(target_ramp[31], 0xF11);
  EXPECT_EQ(target_ramp[46], 0xF88);
  EXPECT_EQ(target_ramp[47], 0xF99);
  EXPECT_EQ(target_ramp[49], 0xF99);
}

TEST(VecdotsCubes, TravellingCubeArrivesAndEndsTheScene) {
  reset();
  drop_frames();
  stage = STAGE_ENDING;
  colour_fade_done = 1;
  for (int i = 0; i < 3; i++) travel_angle[i] = cube_angle[TRAVELLER];
  int frames = 0;
  while (!scene_vecdots_finished() && frames < 1000) {
    scene_vecdots_draw_object();
    frames++;
  }
  EXPECT_EQ(frames, 274);  // (2600 - 135) / 9, rounded up
  EXPECT_EQ(travel_distance, 135.0f);
  int lit = 0;
  for (int i = 0; i < BUFFER_WIDTH * TEXT_ROWS; i++) lit += text_buffer[4 * i + 3] != 0;
  EXPECT_GT(lit, 10000);  // close up, the cube fills much of the space
}

}  // namespace
