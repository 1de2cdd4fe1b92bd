// The four-part demo's state on remake-009's data: the page machine of each
// part and the music cues it waits for (order and row compared separately),
// the logo bands that wait for each other, the mouse in the closing pages, and
// the cube grid's waves, angles and face colours.
#include <gtest/gtest.h>

#include <cstring>

#include "fourpart.h"
#include "shell.h"

extern const fourpart::FourpartTitle fourpart_remake_009;

namespace {

using namespace fourpart;

void reset() {
  fourpart::title = &fourpart_remake_009;
  frame_speed = 1.0f;
  fast_frame = 0;
  window_width = 720;
  window_height = 576;
  centre_x = 4;
  centre_y = 0;
  text_x = 40;
  play_order = play_row = 0;
  scene_fourpart_init_grid();
  scene_fourpart_init_state();
}

// One frame of the scene's state (what scene_draw runs, without drawing).
void frame() {
  static int previous_left = 0, previous_right = 0;
  left_pressed = left_down && !previous_left;
  right_pressed = right_down && !previous_right;
  previous_left = left_down;
  previous_right = right_down;
  if (scene_part == 4) scene_fourpart_cube_grid();
  if (scene_part == 0 || scene_part >= 3) scene_fourpart_pages();
  if (scene_part == 1 || scene_part == 2 || scene_part == 4) scene_fourpart_logos();
}

TEST(FourpartPages, FirstPageFadesInLineByLineThenWaits) {
  reset();
  int frames = 0;
  while (!page_wait && frames < 1000) {
    frame();
    frames++;
  }
  // Ten lines of 15 frames each (0.0667 x 15 reaches 1), then one empty step.
  EXPECT_EQ(frames, 10 * 15 + 1);
  EXPECT_EQ(page_wait_length, 100);
  page_wait = 0;
  while (pages.page == 0 && frames < 2000) {
    frame();
    frames++;
  }
  EXPECT_NEAR(frames, 10 * 15 + 1 + 15, 1);  // all lines fade out together (15 steps of 0.0667, the last clamped)
  EXPECT_EQ(scene_part, 0);
  EXPECT_EQ(pages.page, 1);
}

TEST(FourpartPages, PageTwoEndsThePartAndPartThreeWaitsLonger) {
  reset();
  pages.page = 1;
  for (int i = 0; i < 200; i++) frame();
  EXPECT_TRUE(page_wait);
  page_wait = 0;
  for (int i = 0; i < 20; i++) frame();
  EXPECT_EQ(scene_part, 1);
  scene_fourpart_enter_part(3);
  pages.page = 2;
  pages.rendered = 0;
  for (int i = 0; i < 200 && !page_wait; i++) frame();
  EXPECT_EQ(page_wait_length, 147);
}

TEST(FourpartLogos, BandsFollowTheirCuesAndWaitForTheFlashBefore) {
  reset();
  scene_fourpart_enter_part(1);
  play_order = 1;
  play_row = 63;
  frame();
  EXPECT_EQ(logo.flash_alpha[0], 0.0f);  // no band before order 2
  play_order = 2;
  play_row = 9;  // every band's cue has come
  int frames = 0;
  while (logo.flash_alpha[1] == 0.0f && frames < 100) {
    frame();
    frames++;
    EXPECT_EQ(logo.flash_alpha[2], 0.0f);
  }
  // Band 0 flashes up (8 frames of 0.1333) and down again (8); band 1 starts
  // in the frame band 0's flash ends.
  EXPECT_EQ(frames, 8 + 8);
  EXPECT_EQ(logo.band_alpha[0], 1.0f);
  EXPECT_EQ(scene_part, 1);
  // Order and row are compared separately: order 3, row 5 is not past the cue.
  play_order = 3;
  play_row = 5;
  frame();
  EXPECT_EQ(scene_part, 1);
  play_row = 11;
  frame();
  EXPECT_EQ(scene_part, 1);  // the fade-out flag; the part ends one frame later
  frame();
  EXPECT_EQ(scene_part, 2);
}

TEST(FourpartLogos, SecondLogoLeavesAtOrderFiveRow22) {
  reset();
  scene_fourpart_enter_part(2);
  play_order = 5;
  play_row = 21;
  for (int i = 0; i < 30; i++) frame();
  EXPECT_EQ(logo.alpha, 1.0f);
  play_order = 6;
  play_row = 0;
  frame();
  EXPECT_EQ(logo.fading_out, 0);  // order 6, row 0: not yet
  play_row = 22;
  int frames = 0;
  while (scene_part == 2 && frames < 100) {
    frame();
    frames++;
  }
  EXPECT_NEAR(frames, 16, 1);  // the cue, then 15 steps of 0.0667 down
  EXPECT_EQ(scene_part, 3);
}

TEST(FourpartClosing, RightClickTurnsLeftClickEndsAndTheFadeQuits) {
  reset();
  scene_fourpart_enter_part(5);
  for (int i = 0; i < 40; i++) frame();  // 20 lines, the last 15 frames to full
  EXPECT_FALSE(pages.fading_in);
  EXPECT_EQ(pages.alpha[19], 1.0f);
  for (int i = 0; i < 100; i++) frame();
  EXPECT_EQ(pages.page, 0);  // a page stays until a click
  right_down = 1;
  frame();
  right_down = 0;
  EXPECT_TRUE(pages.fading_out);
  for (int i = 0; i < 80; i++) frame();
  EXPECT_EQ(pages.page, 1);
  EXPECT_EQ(scene_part, 5);
  left_down = 1;
  frame();
  left_down = 0;
  EXPECT_EQ(scene_part, 6);
  int frames = 0;
  while (!quit_request && frames < 200) {
    frame();
    frames++;
  }
  EXPECT_LT(frames, 40);
  EXPECT_EQ(line_colour[0], 0.0f);
}

TEST(FourpartGrid, AnglesColoursAndTheLastCellsLitFace) {
  reset();
  EXPECT_EQ(cell_angle[98][0], 98.0f);
  EXPECT_EQ(cell_angle[98][1], -98.0f);
  EXPECT_EQ(cell_angle[98][2], 98.0f);
  // Row 8 (F40) and column 10 (0F8): ((F+0)/2, (4+F)/2, (0+8)/2) = 794.
  EXPECT_EQ(cell_colour[98], 0x794);
  EXPECT_EQ(face_colour[98][1][0], 0);  // face 1 is black
  EXPECT_EQ(face_colour[98][0][0], ((7 * 11) >> 4) * 17);
  // A cube seen square on has its front face lit: the last cell keeps its
  // own colour, having no following cell.
  scene_fourpart_enter_part(4);
  play_order = 7;
  for (float* a : cell_angle) a[0] = a[1] = a[2] = 0.0f;
  cell_angle[98][0] = cell_angle[98][1] = cell_angle[98][2] = 0.0f;
  scene_fourpart_cube_grid();
  const unsigned char* p = cube_buffer + 4 * ((16 + 32 * 8) * BUFFER_WIDTH + 16 + 32 * 10);
  int own = 0;
  for (int f = 0; f < 6; f++) own |= memcmp(p, face_colour[98][f], 3) == 0;
  EXPECT_TRUE(own);
  EXPECT_EQ(p[3], 255);
  // The face of cell 97 in the same view takes cell 98's colour.
  const unsigned char* q = cube_buffer + 4 * ((16 + 32 * 8) * BUFFER_WIDTH + 16 + 32 * 9);
  int next = 0;
  for (int f = 0; f < 6; f++) next |= memcmp(q, face_colour[98][f], 3) == 0;
  EXPECT_TRUE(next);
}

TEST(FourpartGrid, FadeWavesShowAndTakeEveryTile) {
  reset();
  scene_fourpart_enter_part(4);
  play_order = 7;
  int frames = 0;
  while (fade_in_running && frames < 1000) {
    scene_fourpart_cube_grid();
    frames++;
  }
  EXPECT_EQ(frames, FADE_IN_ENTRIES);
  int shown = 0, partly = 0;
  for (int e = 0; e < CELLS; e++) {
    EXPECT_EQ(cell_state[e], 2) << e;  // the path visits every cell once
    shown += tile_alpha[e] == 1.0f;
    partly += tile_alpha[e] > 0.5f && tile_alpha[e] < 1.0f;
  }
  // The cells of the path's last 15 entries (before its 8 fillers) keep the
  // alpha they had: the last seven stay between 8/15 and 14/15.
  EXPECT_EQ(partly, 7);
  EXPECT_EQ(shown, CELLS - 7);
  EXPECT_EQ(title->fade_in_path[2 * 0], 2);
  EXPECT_EQ(title->fade_in_path[2 * 0 + 1], 0);

  scene_fourpart_fade_out_wave_start();
  frames = 0;
  int gone_after_one = -1;
  while (!grid_finished && frames < 1000) {
    scene_fourpart_cube_grid();
    frames++;
    if (frames == 2) gone_after_one = tile_alpha[0] == 0.0f;
  }
  EXPECT_EQ(frames, FADE_OUT_ENTRIES);
  EXPECT_EQ(gone_after_one, 1);  // state 2 becomes 0: the tile vanishes at once
  for (int e = 0; e < CELLS; e++) EXPECT_EQ(cell_state[e], 0) << e;
  EXPECT_TRUE(logo.fading_out);
  EXPECT_TRUE(lines_on);
  EXPECT_EQ(fade_out_path[0][0], 0);
  EXPECT_EQ(fade_out_path[9][0], 10);
  EXPECT_EQ(fade_out_path[90][0], 5);
  EXPECT_EQ(fade_out_path[107][1], 8);
}

}  // namespace
