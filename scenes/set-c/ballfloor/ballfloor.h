// A ball formation over a stretched floor, with fading text lines: 33 small
// balls fly along three path tables in a 320 x 110 layer shown stretched
// (its upper part four times, its lower part twice its height, like a floor
// seen in perspective); a 320 x 63 picture over it, and below, twelve
// one-line texts cut from a 144 x 84 picture fade in and out in turn.
#pragma once

#include <cstdint>

#include "scene_common.h"
#include "shell.h"

namespace ballfloor {

constexpr int BUFFER_W = 320, BUFFER_ROWS = 257;
constexpr int LAYER_H = 110, PICTURE_TOP = 110, PICTURE_H = 63, TEXT_TOP = 173;
constexpr int TEXT_W = 144, TEXT_H = 84, TEXT_X = 88, LINE_ROWS = 7, LINES = 12;
constexpr int BALL_W = 10, BALL_H = 9, BALLS = 33;
constexpr int BALL_X_ENTRIES = 5280, GROUP_X_ENTRIES = 480, GROUP_Y_ENTRIES = 541;
constexpr int HOLD_UNITS = 100;  // of 0.02 s

// One member: its pictures, ball, tables and module. The tables are
// little-endian 32-bit ints.
struct BallFloorTitle {
  const unsigned char* picture;  // 320 x 63 indices into `palette`
  const unsigned char* text;     // 144 x 84 indices into the same palette (from 8 on)
  const unsigned char* palette;  // 3 bytes a colour, index 0 leaves the pixel
  int colours;
  const unsigned char* ball;     // 10 x 9 indices into `ball_palette`
  const unsigned char* ball_palette;
  int ball_colours;
  const unsigned char* formation;  // 33 (path offset, row offset) pairs
  const unsigned char* ball_x;     // 5280 entries
  const unsigned char* group_x;    // 480
  const unsigned char* group_y;    // 541
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;     // the start-up dialog's
  int jingle_size;
};

extern const BallFloorTitle* title;
extern unsigned char buffer_pixels[BUFFER_W * BUFFER_ROWS * 4];
extern const RgbaBuffer BUFFER;
extern float phase0, phase1, phase2;
extern int first_upload, layer_upload;
extern int line, fade_in, hold, fade_out;
extern float text_alpha;
extern int no_music;
extern FrameTimer text_timer;

// The state at its start and the pictures converted (no GL, no music).
void scene_ballfloor_reset(const BallFloorTitle* t);
void scene_ballfloor_convert_pictures();
int scene_ballfloor_table(const unsigned char* table, int entries, int index);  // 0 outside the table
void scene_ballfloor_put_ball(int x, int y);
void scene_ballfloor_step();
void scene_ballfloor_text_step();
void scene_ballfloor_start_timer();  // before the loop
void scene_ballfloor_hold();         // the loop's text hold, before each frame
void scene_init();
int scene_draw();
int ballfloor_title_main(const BallFloorTitle* t);

}  // namespace ballfloor
