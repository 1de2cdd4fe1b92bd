// On black, a dark-blue band with a 16-colour logo at the top; under it two
// text lines that take their texts one after the other from one list, each
// cross-fading from its old text to its new one and then holding it; below, a
// software layer with a spinning 15 x 15 line grid in a blue ramp and a flat
// outline object spinning the other way in a red ramp (yellow where it
// covers grid lines), both seen at a steep angle.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace gridfade {

constexpr int LINE_CHARS = 20;
constexpr int FONT_GLYPHS = 65;  // 16 x 16, glyph after glyph, glyph = code - 32
constexpr int LOGO_WIDTH = 320, LOGO_ROWS = 55;
constexpr int LAYER_WIDTH = 360, LAYER_ROWS = 256;
constexpr int GRID_VERTICES = 60, GRID_EDGES = 30;
constexpr int OUTLINE_VERTICES = 40, OUTLINE_ENTRIES = 112;
constexpr int RAMP_ENTRIES = 136;
constexpr float FADE_RATE = 0.009803922f;

struct GridFadeTitle {
  const char* name;
  const char* lines;  // line_count entries of 20 characters one after another
  int line_count;     // the list's null entry follows the last
  const unsigned char* font;  // 65 x 256 bytes
  const unsigned char* logo;  // 320 x 55 palette numbers
  const unsigned char* logo_palette;  // 16 colours of 3 bytes
  const float (*outline_vertices)[3];  // 40, z = 0
  const int (*outline_edges)[2];       // 112 pairs; (-1, -1) closes a polygon
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;  // the picture start-up dialog's tune
  int jingle_size;
};

// One of the two text lines.
struct TextLine {
  int slot_toggle;   // 0: the next text goes into the first slot, 1: the second
  int fading, holding;
  float hold_time;
  float first_alpha, second_alpha;
  int long_hold;     // line 1: the next hold lasts 105
};

extern const GridFadeTitle* title;
extern unsigned char text_pixels[512 * 512 * 4], object_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer, object_buffer;
extern int texture_dirty, text_index;
extern TextLine lines[2];
extern int grid_ramp[RAMP_ENTRIES][3], red_ramp[RAMP_ENTRIES][3], yellow_ramp[RAMP_ENTRIES][3];
extern float grid_angles[3], outline_angles[3];
extern int object_x, row_base;

void scene_gridfade_reset(const GridFadeTitle* t);
void scene_gridfade_init_objects();
void scene_gridfade_write_line(int line);
void scene_gridfade_put_glyph(int x0, int slot_row, int x, int line_offset, int glyph);
void scene_gridfade_fade_lines();
void scene_gridfade_hold_step();  // the loop's hold timers
void scene_gridfade_draw_line(int x0, int y0, int x1, int y1, int span_flag);
void scene_gridfade_plot(int x, int y, int span_flag);
void scene_gridfade_fill_spans();
void scene_gridfade_draw_objects();
void scene_init();
int scene_draw();
int gridfade_title_main(const GridFadeTitle* t);

}  // namespace gridfade
