// Wire object over a dot field with a shadowed scroller: 210 grey dots in
// three speed layers drifting left to right, a white wireframe object of
// three boxes turning about the vertical in the upper part, and near the
// bottom a one-line 8 x 8 scroller with a dark grey drop shadow.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace wirestars {

constexpr int WIRE_VERTICES = 50, WIRE_EDGES = 40, WIRE_DOTS = 210;
constexpr int WIRE_MASK_ROWS = 10, WIRE_MASK_W = 329, WIRE_FONT_W = 480, WIRE_GLYPHS = 60;
constexpr int WIRE_OBJECT_ROWS = 200, WIRE_STRIP_ROW = 200;

// One member: its object, font, scroll text and tune.
struct WireStarsTitle {
  const char* name;
  const Vertex3* vertices;  // 50
  const int (*edges)[2];    // 40 pairs of vertex numbers
  const unsigned char* font;  // 480 x 8, glyph = character - 32
  const char* scroll_text;
  int scroll_length;        // characters
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;  // the start-up dialog's
  int jingle_size;
};

struct Dot {
  float x, y;
};

extern const WireStarsTitle* title;
extern unsigned char buffer_pixels[512 * 512 * 4];
extern const RgbaBuffer screen_buffer;
extern Vertex3 work_vertices[WIRE_VERTICES];
extern int work_edges[WIRE_EDGES][2];
extern float angles[3];
extern Dot dots[WIRE_DOTS];
extern unsigned char scroll_mask[WIRE_MASK_ROWS][WIRE_MASK_W];
extern int scroll_pos, glyph_countdown;
extern ScrollPacing pacing;

// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_wirestars_reset(const WireStarsTitle* t);
void scene_wirestars_init_object();
void scene_wirestars_init_stars();
float scene_wirestars_step_size();
// One frame of the dots; `draw` gets each dot's place and layer (null: none).
void scene_wirestars_move_stars(void (*draw)(float x, float y, int layer));
void scene_wirestars_draw_object();
void scene_wirestars_scroll_step();
void scene_init();
int scene_draw();
int wirestars_title_main(const WireStarsTitle* t);

}  // namespace wirestars
