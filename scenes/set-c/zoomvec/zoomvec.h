// The zooming wireframe with twin colour scrollers: the wire plate of the
// wireframe cracktros flies in from far away and settles in the upper part of
// a 352 x 256 picture shown at twice its size, 200 blue stars run to the right
// behind it, and two 20-row text strips below it scroll at one and two pixels
// a step, each row tinted from a moving list of colours that climbs in the
// first strip and falls in the second.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace zoomvec {

constexpr int ZV_WIDTH = 352, ZV_HEIGHT = 256, ZV_SHOWN_W = 704, ZV_SHOWN_H = 512;
constexpr int ZV_STARS = 200;
constexpr int ZV_STRIPS = 2, ZV_STRIP_ROWS = 22, ZV_STRIP_WIDTH = 369;
constexpr int ZV_STRIP_PUT = 352, ZV_STRIP_END = 368;  // a glyph's columns, and the bound they stay below
constexpr int ZV_GLYPH_W = 16, ZV_GLYPH_H = 20, ZV_GLYPHS = 59, ZV_FONT_PITCH = ZV_GLYPH_W * ZV_GLYPHS;  // 944
constexpr int ZV_ROW_COLOURS = 42, ZV_RAMP_COLOURS = 204, ZV_RAMP = 29;

// One title of the scene: its texts, font, module and jingle.
struct ZoomvecData {
  const char* texts[ZV_STRIPS];     // NUL-terminated, characters 32 to 90
  int text_lengths[ZV_STRIPS];      // characters + 1
  const unsigned char* font;        // 944 x 20, one byte a pixel, glyph = code - 32
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;      // the start-up dialog's jingle
  int jingle_size;
};
extern const ZoomvecData* zoomvec_data;

struct ZoomvecStar {
  float x, y;
};

// One strip's scroll state.
struct ZoomvecStrip {
  int position, countdown;
  int steps_per_frame;
  float timed, reload, k;
};

// Layout values, windowed or full screen.
extern int object_rows, star_range, star_offset;
extern float zoom_distance, zoom_target;
extern float zoom_angles[3];
extern ProjectedPoint zoom_points[32];
extern ZoomvecStar zoom_stars[ZV_STARS];
extern unsigned char scroll_strips[ZV_STRIPS][ZV_STRIP_ROWS][ZV_STRIP_WIDTH];
extern ZoomvecStrip strips[ZV_STRIPS];
extern int step_enable;
extern unsigned char strip_row_colours[ZV_ROW_COLOURS][3];
extern unsigned char ramp_colours[ZV_RAMP_COLOURS][3];
extern float cycle_i0, cycle_i1, cycle_accumulator;
extern const unsigned char STAR_COLOURS[5][3];

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_zoomvec_setup();
void scene_zoomvec_init_stars();
// The strips, their pacing and the colour lists at their start.
void scene_zoomvec_scroll_setup();
void scene_zoomvec_draw_stars();
void scene_zoomvec_move_stars();
void scene_zoomvec_draw_object();
void scene_zoomvec_advance();
void scene_zoomvec_colour_cycle();
void scene_zoomvec_scroll_steps(float x);
void scene_zoomvec_scroll_timed_step(float x);
void scene_zoomvec_scroll_step(int s);
void scene_zoomvec_put_glyph(int x, int glyph, int s);
void scene_zoomvec_strip_to_rgba(int s);

int zoomvec_title_main(const ZoomvecData* data);

}  // namespace zoomvec
