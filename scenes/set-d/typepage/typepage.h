// Typed page with stars: a page of 19 lines of 88 characters in an 8 x 10
// font typed onto the old wide overscan screen (720 x 288 at twice its
// height), each text row recoloured from a table as its characters arrive,
// over a violet band and three layers of drifting star points. The members
// differ in how the typing is paced, in the stars and in the frame's form.
#pragma once

#include "scene_common.h"

namespace typepage {

constexpr int COLUMNS = 88, LINES = 19, PAGE_CHARACTERS = COLUMNS * LINES;  // 1672
constexpr int GLYPH_WIDTH = 8, GLYPH_HEIGHT = 10, GLYPHS = 95;              // characters 32..126
constexpr int TEXT_ROWS = 189, TEXT_TOP = 5;                                // recoloured rows from row 5
constexpr int BUFFER_WIDTH = 1024, BUFFER_ROWS = 1024, UPLOAD_ROWS = 288;
constexpr int STAR_LAYERS = 3, STARS_PER_LAYER = 40, STAR_COUNT = STAR_LAYERS * STARS_PER_LAYER;
constexpr int SCREEN_WIDTH = 720, BAND_TOP = 38;

struct TypePageTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;  // GLYPHS glyphs of 8 x 10 bytes, glyph after glyph
  const char* page;           // LINES x COLUMNS characters
  int page_size;
  unsigned row_colours[TEXT_ROWS];  // 0x00RRGGBB a text row
  // Characters typed by one type step (3), or one character a step with the
  // type steps coming in bursts of three paced by the loop (1).
  int characters_per_step;
  int burst_typing;
  int star_size;              // point size
  int stars_step_when_fast;   // stars move frame_speed only while fast_frame is set, else 1
  // The opaque frame: black clear colour with alpha 1, 2D matrices set each
  // frame, the page uploaded on every frame until it is complete, no flush.
  int opaque_frame;
};

struct StarRecord {
  float x, y;
  int layer;
};

struct TypePageState {
  int column, line, typed;
  int upload;
  float tick_accumulator;
  int busy, restart;  // the burst pacing shared with the main loop
};

extern TypePageState state;
extern const TypePageTitle* title;
extern StarRecord stars[STAR_COUNT];
extern unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern int centre_x;

void scene_typepage_reset(const TypePageTitle* t);
// Glyph n - 1 of the font at (x0 + x, y0 + y) in (r, g, b, 255), set pixels
// only, clipped to the window's width and half its height before the base.
void scene_put_glyph(int x0, int y0, int x, int y, int n, int r, int g, int b);
void scene_typepage_type_step();
void scene_typepage_tick();
void scene_typepage_stars_init();
void scene_typepage_stars_move();
void scene_typepage_draw_bands();
void scene_typepage_stars_draw();

void scene_init();
int scene_draw();
// The burst pacing of the main loop: the type timer restarted when a type step
// asked for it, the busy flag cleared once any time has passed since.
void scene_typepage_loop_step();

int typepage_title_main(const TypePageTitle* t);

}  // namespace typepage
