// A demo screen in three layers over a flat colour: a text window where eight
// pages of 20 x 9 characters are typed a character a frame, held four seconds
// and dissolved cell by cell in a scattered order; a picture below it fading
// in once; and a solid double pyramid flying in from the distance and turning,
// its triangles filled back to front so that overlapping faces look
// translucent. The tune plays through the sc68 host once the start delay of
// the window is over.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace typevector {

constexpr int LAYER_WIDTH = 400, LAYER_HEIGHT = 300;
constexpr int SCENE_WIDTH = 320, SCENE_HEIGHT = 256;
constexpr int MAX_PAGES = 10, COLUMNS = 20, LINES = 9, PAGE_CHARS = COLUMNS * LINES;
constexpr int FONT_GLYPHS = 90, PICTURE_WIDTH = 320, PICTURE_HEIGHT = 106, PICTURE_ROW = 154;
constexpr int POINTS = 18, FACES = 20;

extern const char PAGE_CHARSET[];  // 90 characters in glyph order, the space first

struct TypeVectorTitle {
  const char* name;
  const char* pages;              // page_count x 180 characters, 9 lines of 20 without marks
  int page_count;                 // 8 or 10
  int text_fades_in;              // 1: the text layer fades in at the start
  const unsigned char* font;      // 90 glyphs of 8 x 16, 720 bytes a row, 1 = set
  const unsigned char* picture;   // 320 x 106 palette indexes, 0 transparent; null: no picture
  const unsigned char* palette;   // 3-byte colours
  int palette_colours;
  int dissolve_step;              // the dissolve order: cell (i + 1) x step mod 181, i = 0..179
  const unsigned char* tune;
  int tune_size;
  int fullscreen_width, fullscreen_height;  // 800 x 600, or 640 x 480 with a 240-row scene
};

extern const TypeVectorTitle* title;

extern unsigned char text_pixels[LAYER_WIDTH * LAYER_HEIGHT * 4], object_pixels[LAYER_WIDTH * LAYER_HEIGHT * 4];
extern const RgbaBuffer text_layer, object_layer;
extern int text_layer_dirty, object_layer_dirty, picture_pending, object_pending;
extern float text_layer_alpha;

// The text window.
extern unsigned char dissolve_order[PAGE_CHARS];
extern int page_index, typed, column, line, dissolving, dissolve_index;
extern int text_pause, text_pause_ticks;
extern FrameTimer text_pause_timer;

// The object.
struct ObjectFace {
  int v[4];
  int colour;  // 1 or 2
};
extern float object_angles[3], object_distance;
extern float rotated[POINTS][3], projected[POINTS][2];
extern ObjectFace faces[FACES];
struct SpanRange {
  int min_x, max_x;
};
extern SpanRange spans[SCENE_HEIGHT];
// The rows of the scene: 256, or 240 in a 640 x 480 full screen.
extern int scene_height;

int scene_charset_index(char c, const char* charset);
void scene_put_glyph(int x0, int y0, int x, int y, int glyph, const unsigned char* colour);
void scene_text_window_step();
void scene_text_window_tick();
// The main loop's share: the pause ends once its time has passed.
void scene_text_pause_step();
void scene_rotate_point(float x, float y, float z, float a, float b, float c, float* ox, float* oy, float* oz);
void scene_object_reset();
void scene_object_restart();
void scene_object_frame();
void scene_typevector_reset(const TypeVectorTitle* t);
void scene_init();
int scene_draw();
int typevector_title_main(const TypeVectorTitle* t);

}  // namespace typevector
