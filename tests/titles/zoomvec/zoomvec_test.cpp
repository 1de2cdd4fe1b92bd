// The zooming wireframe's state: placement in both modes, the zoom passing its
// target once, the star field of the unseeded generator and its restart, the
// two strips' pacing on both paths with their glyph timing and text restart,
// the ramp table and the colour lists' climb and fall.
#include <gtest/gtest.h>

#include <cstring>

#include "scene_common.h"
#include "wirevec.h"
#include "zoomvec.h"

extern const zoomvec::ZoomvecData zoomvec_remake_159;

using namespace zoomvec;

namespace {

const unsigned char* pixel(int x, int y) { return rgba_pixel(SCENE_WORK_BUFFER, x, y); }

class ZoomvecTest : public ::testing::Test {
 protected:
  void SetUp() override { use(0); }
  void use(int full) {
    zoomvec_data = &zoomvec_remake_159;
    fullscreen = full;
    window_width = full ? 640 : 720;
    window_height = full ? 480 : 576;
    fast_frame = 0;
    frame_speed = 1.0f;
    scene_zoomvec_setup();
  }
  // The strip column of the first set byte in strip s, -1 when none.
  int first_ink(int s) {
    for (int x = 0; x < ZV_STRIP_WIDTH; x++)
      for (int r = 0; r < ZV_GLYPH_H; r++)
        if (scroll_strips[s][r][x]) return x;
    return -1;
  }
  bool same_colour(const unsigned char* a, const unsigned char* b) { return memcmp(a, b, 3) == 0; }
};

TEST_F(ZoomvecTest, PlacedWindowedAndAtTheTopInFullScreen) {
  EXPECT_EQ(centre_x, 8);
  EXPECT_EQ(centre_y, 32);
  EXPECT_EQ(object_rows, 213);
  EXPECT_EQ(star_range, 450);
  EXPECT_EQ(star_offset, 6);
  EXPECT_EQ(zoom_distance, -4030.0f);
  EXPECT_EQ(zoom_target, -155.0f);
  use(1);
  EXPECT_EQ(centre_x, -32);
  EXPECT_EQ(centre_y, 0);
  EXPECT_EQ(object_rows, 197);
  EXPECT_EQ(star_range, 386);
  EXPECT_EQ(star_offset, 0);
  EXPECT_EQ(zoom_distance, -4160.0f);
  EXPECT_EQ(zoom_target, -160.0f);
  EXPECT_EQ(wirevec::vertex_count, 26);
  EXPECT_EQ(wirevec::edge_count, 31);
}

// At the design rate the distance is -156 after 149 frames, passes the target
// by one increment to -130 on the 150th and stands at -155 from the 151st;
// the angles turn by 0.5, 1 and 1 and go back to 0 above 360.
TEST_F(ZoomvecTest, TheZoomPassesItsTargetOnce) {
  for (int f = 0; f < 149; f++) scene_zoomvec_draw_object();
  EXPECT_EQ(zoom_distance, -156.0f);
  scene_zoomvec_draw_object();
  EXPECT_EQ(zoom_distance, -130.0f);
  for (int f = 0; f < 50; f++) {
    scene_zoomvec_draw_object();
    EXPECT_EQ(zoom_distance, -155.0f);
  }
  EXPECT_FLOAT_EQ(zoom_angles[0], 100.0f);
  EXPECT_FLOAT_EQ(zoom_angles[1], 200.0f);
  zoom_angles[1] = 359.5f;
  scene_zoomvec_draw_object();
  EXPECT_EQ(zoom_angles[1], 0.0f);
  // The plate is drawn above the strips only, in white, inside 352 x 256.
  int white = 0;
  for (int y = 0; y < 512; y++)
    for (int x = 0; x < 512; x++) {
      const unsigned char* p = pixel(x, y);
      if (!p[3]) continue;
      ASSERT_TRUE(x < ZV_WIDTH && y < object_rows) << x << "," << y;
      white += p[0] == 255 && p[1] == 255 && p[2] == 255;
    }
  EXPECT_GT(white, 200);
}

// The stars come from the generator's first draws (state 1, three a star,
// the first x overwritten by twice a third draw); the field is the same on
// every set-up. A star moves 2 x its class (index mod 4, plus 1) a frame and
// restarts at 0 on the frame its x rounds to 704.
TEST_F(ZoomvecTest, StarsOfTheUnseededGeneratorAndTheirRestart) {
  unsigned state = 1;
  auto draw = [&] {
    state = state * 214013u + 2531011u;
    return (int)((state >> 16) & 0x7FFF);
  };
  for (int i = 0; i < ZV_STARS; i++) {
    draw();
    int y = draw() % 450, x = 2 * (draw() % 352);
    ASSERT_EQ(zoom_stars[i].x, (float)x) << i;
    ASSERT_EQ(zoom_stars[i].y, (float)y) << i;
  }
  zoom_stars[3].x = 696.0f;  // class 4: 8 a frame, to 704
  zoom_stars[0].x = 100.0f;
  scene_zoomvec_move_stars();
  EXPECT_EQ(zoom_stars[3].x, 0.0f);
  EXPECT_EQ(zoom_stars[0].x, 102.0f);
  zoom_stars[1].x = 699.4f;  // class 2: 4 a frame, 703.4 rounds to 703
  scene_zoomvec_move_stars();
  EXPECT_FLOAT_EQ(zoom_stars[1].x, 703.4f);
  scene_zoomvec_move_stars();
  EXPECT_EQ(zoom_stars[1].x, 0.0f);
}

// On the fixed-step path the step flag is set every other frame: strip 0
// moves one column and strip 1 two on every second frame; a glyph enters
// every 16 steps, the first on the 17th, and again 17 steps after the text
// restarts. Both strips are converted every frame.
TEST_F(ZoomvecTest, TheFixedStepPathMovesEverySecondFrame) {
  int frames_to_first[2] = {-1, -1};
  for (int f = 1; f <= 40; f++) {
    scene_zoomvec_scroll_steps(1.0f);
    for (int s = 0; s < 2; s++)
      if (frames_to_first[s] < 0 && strips[s].position == 1) frames_to_first[s] = f;
  }
  // Strip 0 steps on frames 1, 3, 5, ...: its 17th step on frame 33; strip 1
  // two steps on each of them: its 17th on frame 17.
  EXPECT_EQ(frames_to_first[0], 33);
  EXPECT_EQ(frames_to_first[1], 17);
  // A frame with the flag clear converts but does not move.
  step_enable = 0;
  rgba_put(SCENE_WORK_BUFFER, 5, object_rows + 3, 9, 9, 9, 255);
  unsigned char before[ZV_STRIP_ROWS][ZV_STRIP_WIDTH];
  memcpy(before, scroll_strips[0], sizeof before);
  int countdown = strips[0].countdown;
  scene_zoomvec_scroll_steps(1.0f);
  EXPECT_EQ(memcmp(before, scroll_strips[0], sizeof before), 0);
  EXPECT_EQ(strips[0].countdown, countdown);
  EXPECT_EQ(pixel(5, object_rows + 3)[3], scroll_strips[0][3][5] ? 255 : 0);
  EXPECT_EQ(step_enable, 1);
  // The text restarts: position 0, countdown 0, the next glyph 17 steps on.
  strips[0].position = zoomvec_data->text_lengths[0] - 2;
  strips[0].countdown = -16;
  scene_zoomvec_scroll_step(0);
  EXPECT_EQ(strips[0].position, 0);
  EXPECT_EQ(strips[0].countdown, 0);
  for (int k = 0; k < 16; k++) scene_zoomvec_scroll_step(0);
  EXPECT_EQ(strips[0].position, 0);
  scene_zoomvec_scroll_step(0);
  EXPECT_EQ(strips[0].position, 1);
}

// On the timed path each strip's countdown falls by 2 x the speed factor and
// runs one step when it goes below 0, reloading 2.0 (strip 0) or 1.0; the
// step flag is left as it is.
TEST_F(ZoomvecTest, TheTimedPathStepsOnTheCountdowns) {
  int steps[2] = {0, 0}, last[2] = {0, 0};
  for (int f = 0; f < 120; f++) {
    scene_zoomvec_scroll_timed_step(0.5f);
    for (int s = 0; s < 2; s++) {
      int now = strips[s].position * 16 - strips[s].countdown;
      steps[s] += now != last[s];
      last[s] = now;
    }
  }
  EXPECT_EQ(step_enable, 1);
  EXPECT_EQ(steps[0], 40);  // 2.0 - 1.0 a frame: below 0 on every third frame
  EXPECT_EQ(steps[1], 60);  // 1.0 - 1.0: on every second
  // A strip's glyph written at column 352 and shifted once is at 351.
  use(0);
  for (int k = 0; k < 17; k++) scene_zoomvec_scroll_step(0);
  int ink = first_ink(0);
  EXPECT_GE(ink, 351);
  EXPECT_LT(ink, 351 + 16);
}

// The ramps: seven of 29 entries up from 17 to 255 and down to 17, then black.
TEST_F(ZoomvecTest, SevenRampsAndBlack) {
  const unsigned char red_top[3] = {255, 0, 0}, orange_top[3] = {255, 221, 51}, orange_low[3] = {51, 17, 0},
                      white_first[3] = {17, 17, 17}, magenta_last[3] = {17, 0, 17}, black[3] = {0, 0, 0};
  EXPECT_TRUE(same_colour(ramp_colours[14], red_top));
  EXPECT_TRUE(same_colour(ramp_colours[29 + 14], orange_top));
  EXPECT_TRUE(same_colour(ramp_colours[29 + 2], orange_low));
  EXPECT_TRUE(same_colour(ramp_colours[145], white_first));
  EXPECT_TRUE(same_colour(ramp_colours[202], magenta_last));
  EXPECT_TRUE(same_colour(ramp_colours[203], black));
  EXPECT_EQ(ramp_colours[15][0], 238);
  EXPECT_EQ(ramp_colours[28][0], 17);
}

// The colour lists tick on every third frame at the design rate; strip 0's
// colours climb a row a tick from below its last row, strip 1's fall from its
// second row; the first colours are ramp entries 1 and 61; strip 1's row 19
// stays black; set pixels are black until the lists have filled.
TEST_F(ZoomvecTest, TheColourListsClimbAndFall) {
  scene_zoomvec_colour_cycle();
  scene_zoomvec_colour_cycle();
  EXPECT_EQ(cycle_i0, 0.0f);
  scene_zoomvec_colour_cycle();
  EXPECT_EQ(cycle_i0, 1.0f);
  EXPECT_EQ(cycle_i1, 61.0f);
  EXPECT_TRUE(same_colour(strip_row_colours[20], ramp_colours[1]));
  EXPECT_TRUE(same_colour(strip_row_colours[21], ramp_colours[61]));
  const unsigned char black[3] = {0, 0, 0};
  EXPECT_TRUE(same_colour(strip_row_colours[19], black));
  for (int t = 1; t < 30; t++)
    for (int f = 0; f < 3; f++) scene_zoomvec_colour_cycle();
  // 30 ticks: strip 0's row 19 holds the 29th colour, row 0 the 10th; strip
  // 1's row 1 the 30th, row 18 the 13th.
  EXPECT_TRUE(same_colour(strip_row_colours[19], ramp_colours[29]));
  EXPECT_TRUE(same_colour(strip_row_colours[0], ramp_colours[10]));
  EXPECT_TRUE(same_colour(strip_row_colours[21], ramp_colours[90]));
  EXPECT_TRUE(same_colour(strip_row_colours[38], ramp_colours[73]));
  EXPECT_TRUE(same_colour(strip_row_colours[39], black));
  // The indexes wrap after 203.
  cycle_i0 = 203.0f;
  cycle_accumulator = 2.0f;
  scene_zoomvec_colour_cycle();
  EXPECT_EQ(cycle_i0, 0.0f);
}

// A strip's rows go to the buffer from its first row on in their list colour;
// rows 20 and 21, never written by glyphs, stay transparent; glyph columns
// stay below 368.
TEST_F(ZoomvecTest, StripsToPixelsAndTheirBounds) {
  for (int k = 0; k < 42; k++) strip_row_colours[k][0] = (unsigned char)(k + 1);
  scene_zoomvec_put_glyph(300, 'W' - 32, 1);
  scene_zoomvec_put_glyph(360, 'W' - 32, 1);
  for (int r = 0; r < ZV_STRIP_ROWS; r++) EXPECT_EQ(scroll_strips[1][r][ZV_STRIP_END], 0) << r;
  scene_zoomvec_put_glyph(300, ZV_GLYPHS, 0);  // no such glyph: nothing
  EXPECT_EQ(first_ink(0), -1);
  scene_zoomvec_strip_to_rgba(1);
  int set = 0;
  for (int r = 0; r < ZV_STRIP_ROWS; r++)
    for (int x = 0; x < ZV_WIDTH; x++) {
      const unsigned char* p = pixel(x, object_rows + 20 + r);
      if (scroll_strips[1][r][x]) {
        ASSERT_EQ(p[0], 21 + r);
        ASSERT_EQ(p[3], 255);
        set++;
      } else {
        ASSERT_EQ(p[3], 0);
      }
    }
  EXPECT_GT(set, 20);
  for (int r = 20; r < ZV_STRIP_ROWS; r++)
    for (int x = 0; x < ZV_STRIP_WIDTH; x++) ASSERT_EQ(scroll_strips[1][r][x], 0);
  // Many frames at many speeds keep every pixel inside the picture.
  for (float speed : {0.05f, 1.0f, 7.5f, 40.0f}) {
    frame_speed = speed;
    for (int f = 0; f < 300; f++) {
      fast_frame = f % 2;
      scene_zoomvec_draw_object();
      scene_zoomvec_move_stars();
      scene_zoomvec_advance();
    }
  }
  for (int y = 0; y < 512; y++)
    for (int x = ZV_WIDTH; x < 512; x++) ASSERT_EQ(pixel(x, y)[3], 0) << x << "," << y;
}

}  // namespace
