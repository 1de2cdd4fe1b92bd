// A picture built by flying dots: up to 320 dots fly from a source point that
// wanders on sine curves to the set pixels of a hidden 640 x 256 one-bit
// picture, in row order; each dot that arrives sets its pixel in the shown
// picture and leaves at once for the next unclaimed one.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace dotbuild {

constexpr int PICTURE_W = 640, PICTURE_H = 256;
constexpr int BUFFER_W = 1024;
constexpr int DOT_RECORDS = 321, MOST_ACTIVE = 320, FIRST_ACTIVE = 2;
constexpr int SINE_ENTRIES = 1024;
constexpr int SHOWN_ROWS = 250;  // pixels of rows 250..255 are claimed but never set
constexpr unsigned char DOT_COLOUR[3] = {221, 238, 255};

// One member: its picture, module and the start-up dialog's jingle.
struct DotBuildTitle {
  const unsigned char* picture;  // 640 x 256, non-zero = set
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

struct Dot {
  int x, y;    // position, 16.16
  int vx, vy;  // velocity, 16.16
  int tx, ty;  // target pixel
};

struct Target {
  int x, y;  // x = -1 ends the list
};

extern const DotBuildTitle* title;
extern int no_music;  // the start-up dialog's music flag: 1 until "Retro!"
extern unsigned char buffer_pixels[BUFFER_W * BUFFER_W * 4];
extern const RgbaBuffer PICTURE_BUFFER;
extern int sine[SINE_ENTRIES];
extern Target targets[PICTURE_W * PICTURE_H + 1];
extern int target_count, next_target, list_finished;
extern Dot dots[DOT_RECORDS];
extern int active;
extern int phase_x[4], phase_y[4];
extern float tick_accumulator;
extern int shift;
extern int upload;

int scene_swap_halves(int v);
void scene_dotbuild_list_targets();
// The target list, the dots at rest at (0, 255), the source phases, the
// shown picture cleared (no GL, no music).
void scene_dotbuild_init();
// One frame's step: the moving part only while the accumulator is 1 or
// more; calls `draw` (may be null) with each active dot's pixel.
void scene_dotbuild_step(void (*draw)(int x, int y));
void scene_dotbuild_reset(const DotBuildTitle* t);
void scene_dotbuild_start_timer();
void scene_dotbuild_feed();  // the loop's tick accumulator += frame_speed
void scene_init();
int scene_draw();
int dotbuild_title_main(const DotBuildTitle* t);

}  // namespace dotbuild
