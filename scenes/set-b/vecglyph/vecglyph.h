// The flying filled shape over a static text screen: a flat shape of 40
// points flies in from far away while spinning, the music swelling with it;
// as it arrives a screen of 16 x 16 text fades in over it and the shape comes
// to rest, turning slowly in one plane. A click once it has arrived reverses
// everything, and the program ends when the shape is far away again.
#pragma once

#include "gfx_vector.h"
#include "shell.h"

namespace vecglyph {

constexpr int VECGLYPH_VERTICES = 40, VECGLYPH_EDGES = 112;
constexpr int VECGLYPH_COLUMNS = 20, VECGLYPH_MAX_LINES = 15;
constexpr int VECGLYPH_GLYPH = 16, VECGLYPH_GLYPHS = 60, VECGLYPH_FONT_PITCH = VECGLYPH_GLYPH * VECGLYPH_GLYPHS;
constexpr int VECGLYPH_LOGO_WIDTH = 42, VECGLYPH_LOGO_HEIGHT = 5;
extern const Vertex3 VECGLYPH_SHAPE[VECGLYPH_VERTICES];
extern const int VECGLYPH_EDGE_LIST[VECGLYPH_EDGES][2];

struct VecglyphData {
  unsigned char shape_rgb[3];
  unsigned char glyph_rgb[3];
  int line_order;                    // GfxLineOrder of the title's edges
  int lines;                         // 15 or 14
  const char* window_text;           // lines of 20 characters
  const char* fullscreen_text;
  const unsigned char* font;         // 960 x 16, glyph = code - 32, non-zero = set
  const unsigned char* logo;         // 42 x 5, non-zero = set
  const unsigned char* module;
  int module_size;
};
extern const VecglyphData* vecglyph_data;

extern unsigned char shape_layer[512 * 512 * 4], text_layer[512 * 512 * 4];
extern int texture_dirty;
extern ProjectedPoint shape_points[VECGLYPH_VERTICES];
extern float shape_angles[3], spin_rates[3];
extern float shape_distance, shape_rest_distance, approach_depth, text_layer_alpha;
extern int intro_running, fade_pending, logo_row;
extern int last_volume;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_vecglyph_setup();
void scene_vecglyph_init_object();
void scene_vecglyph_build_text();
void scene_vecglyph_put_glyph(int x0, int y0, int dx, int dy, int glyph);
void scene_vecglyph_update_object(float step);
void scene_vecglyph_draw_logo();
// The window procedure's part: a left press starts the ending once the
// arrival is over and no ending runs.
void scene_vecglyph_click(UINT message, WPARAM wparam, LPARAM lparam);
// The loop ends after the frame in which the shape is far away again.
int scene_vecglyph_finished();

int vecglyph_title_main(const VecglyphData* data);

}  // namespace vecglyph
