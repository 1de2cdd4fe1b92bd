// The vector-logo scene: two red curtain lines slide open and a dark blue band
// fades in under them; a flat logo zooms in at the top and spins about its
// vertical axis, filled with a moving 12-bit colour plasma; stars drift in
// the band, and 40-column pages are typed into it, each held 3 seconds before
// the next types over it.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace vecobj {

constexpr int VECOBJ_VERTICES = 78, VECOBJ_EDGES = 184, VECOBJ_SPAN_ROWS = 84;
constexpr int VECOBJ_FONT_ROW = 90, VECOBJ_FONT_W = 472, VECOBJ_FONT_H = 12, VECOBJ_GLYPHS = 59;
constexpr int VECOBJ_EMBLEM_ROW = 168, VECOBJ_EMBLEM_X = 288, VECOBJ_EMBLEM_W = 32, VECOBJ_EMBLEM_H = 6;
constexpr int VECOBJ_STARS = 81, VECOBJ_CLASSES = 5;
constexpr int VECOBJ_RAMP_WORDS = 240, VECOBJ_RAMP_BYTES = 480;
constexpr int VECOBJ_COLUMNS = 40, VECOBJ_LINES = 10, VECOBJ_PAGE_CHARS = VECOBJ_COLUMNS * VECOBJ_LINES;
constexpr float VECOBJ_NEAR = 1100.0f, VECOBJ_FAR = 11000.0f;
constexpr float VECOBJ_HOLD_SECONDS = 150 * 0.02f, VECOBJ_TICK_SECONDS = 0.016666668f;

struct VecobjData {
  int pages;                        // pages of 400 characters
  const char* page_text;
  const unsigned char* emblem;      // 32 x 6, non-zero = set
  const unsigned char* font;        // 472 x 12, non-zero = set, glyph = code - 32
  const Vertex3* vertices;          // 78, z = 0
  const int (*edges)[2];            // 184 entries, (-1, -1) closing each polygon
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;      // the start-up dialog's jingle
  int jingle_size;
};
extern const VecobjData* vecobj_data;

extern const RgbaBuffer& vecobj_buffer;
extern int curtain_top, curtain_bottom, text_top;
extern float logo_depth, logo_spin;
extern ProjectedPoint projected[VECOBJ_VERTICES];
extern float curtain_left, curtain_right, fade_countdown, band_blue;
extern int curtain_open, fade_phase;
extern float class_colour[VECOBJ_CLASSES][3];
extern float star_x[VECOBJ_STARS], star_y[VECOBJ_STARS];
extern unsigned char plasma_ramp[VECOBJ_RAMP_BYTES];
extern int red_table[200], green_table[280], blue_table[240];
extern int red_phase, green_phase, blue_phase, wave_phase;
extern float tick_count;
extern int glyph_grid[VECOBJ_LINES][VECOBJ_COLUMNS];
extern int page_index, page_done, first_upload;
extern float type_position;
extern FrameTimer page_timer, tick_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_vecobj_setup();
void scene_vecobj_load_object();
void scene_vecobj_bars_init();
void scene_vecobj_stars_init();
void scene_vecobj_emblem();
void scene_vecobj_font_init();
void scene_vecobj_object();
void scene_vecobj_clear();
void scene_vecobj_plot(int x, int y, int r, int g, int b, int span);
// The curtain, the band and its fade (and, once open, the plasma).
void scene_vecobj_bars_plasma();
void scene_vecobj_curtain_step();  // the curtain's and the fade's state
// The channel value (1 .. 15) of byte position i (0 .. 479) of the ramp.
int scene_vecobj_channel(int i);
// The plasma's phases after a tick.
void scene_vecobj_plasma_tick();
void scene_vecobj_draw_stars();
void scene_vecobj_move_stars();
// The cell at the typing position takes the page's character, then the
// position moves on (or the page is done and held).
void scene_vecobj_type_step();
void scene_vecobj_type_page();  // the grid's glyph quads
// The main loop's part every frame: the page hold and the tick timer.
void scene_vecobj_timers();

int vecobj_title_main(const VecobjData* data);

}  // namespace vecobj
