// Two alternating text pages whose lines fade in one after the other, are held
// four seconds and fade out together, on a dark band between two lines; four
// spheres of points turn and hop one after another along the bottom of the
// text; a short coloured tag sits below it.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace dotspheres {

constexpr int TEXT_WIDTH = 320, TEXT_HEIGHT = 150, LINES = 19, TAG_ROW = 133;
constexpr int SPHERES = 4, SPHERE_POINTS = 409;

struct DotSpheresTitle {
  const char* name;
  const char* pages[2];       // '~' ends a fading line, '@' a line shown at once, a zero byte the page
  int page_sizes[2];
  const char* tag;            // 8 characters
  const unsigned char* font;  // 8 x 6 glyphs one after another, glyph = code - 32
  int font_glyphs;
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const DotSpheresTitle* title;
extern unsigned char text_pixels[TEXT_WIDTH * TEXT_HEIGHT * 4];
extern const RgbaBuffer text_buffer;
extern int texture_dirty;

// The line fades.
extern float line_alpha[LINES];
extern int current_line, fading_in, fading_out, fade_done, page_index;
extern FrameTimer hold_timer;

struct SpherePoint {
  float x, y, z;
};
struct Sphere {
  float x, y;
  float angles[3], speeds[3];
  int count;
  SpherePoint points[SPHERE_POINTS];
  unsigned char colour[3];
};
extern Sphere spheres[SPHERES];
extern int bounce_table[360];
extern float bounce_phase;
extern int spheres_built;

void scene_dotspheres_reset(const DotSpheresTitle* t);
void scene_put_glyph(int x0, int y0, int x, int y, int glyph, const unsigned char* colour);
void scene_print_page();
void scene_line_fades();
// The main loop's share: once the page is held 4 s, fading out starts.
void scene_hold_step();
void scene_spheres_build();
void scene_spheres_move();
void scene_init();
int scene_draw();
int dotspheres_title_main(const DotSpheresTitle* t);

}  // namespace dotspheres
