// The two-tone logo scene: a flat logo of filled polygons turns over a dark
// blue upper and a dark red lower area, cyan-blue above a fixed row and
// crimson below it, drawn three times a pixel apart for a light upper and a
// dark lower edge; under it a thin 5-row scroller runs white on black. The
// logo spins in its own plane until the main loop's timer fires, then turns
// faster about all three axes.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "scene_pacing.h"

namespace tonelogo {

constexpr int TONELOGO_VERTICES = 62, TONELOGO_LIST = 230;
constexpr int TONELOGO_ROWS = 256;                  // logo rows of the work buffer and span rows
constexpr int TONELOGO_STRIP_ROW = 256, TONELOGO_STRIP_ROWS = 7;
constexpr int TONELOGO_STRIP_W = 328, TONELOGO_VISIBLE_W = 320;
constexpr int TONELOGO_GLYPH_W = 8, TONELOGO_GLYPH_H = 5, TONELOGO_GLYPHS = 96;
constexpr int TONELOGO_FONT_PITCH = TONELOGO_GLYPH_W * TONELOGO_GLYPHS;  // 768
constexpr int TONELOGO_SPLIT_ROW = 139;             // half of 278: the lower colour from here on
constexpr float TONELOGO_SWITCH_ARMED = 390.0f, TONELOGO_SWITCH_DONE = 391.0f;
constexpr float TONELOGO_SWITCH_SECONDS = 7.4f;

struct TonelogoData {
  const Vertex3* vertices;                 // TONELOGO_VERTICES, z = 0
  const int (*polygons)[2];                // TONELOGO_LIST edge pairs, (-1, -1) closes a polygon
  const char* scroll_text;                 // scroll_length - 1 characters
  int scroll_length;                       // characters plus one
  const unsigned char* font;               // 768 x 5 bytes, 0 or 1, glyph = code - 32
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;             // the start-up dialog's jingle
  int jingle_size;
};
extern const TonelogoData* tonelogo_data;

extern const RgbaBuffer& work_buffer;      // the scene work buffer: logo rows, then the strip
extern unsigned char scroll_strip[TONELOGO_STRIP_ROWS][TONELOGO_STRIP_W];
extern int text_position, glyph_countdown;
extern ScrollPacing tonelogo_pacing;

extern Vertex3 object_vertices[TONELOGO_VERTICES];
extern int object_list[TONELOGO_LIST][2];
extern int vertex_count, list_length;
extern ProjectedPoint projected[TONELOGO_VERTICES];
extern SpanRow span_table[TONELOGO_ROWS];
extern float y_top, y_bottom;
extern int upper_colour[3], lower_colour[3];
extern float angle1, angle2, angle3, rate1, rate2, rate3;
extern float switch_state;

void scene_init();
int scene_draw();

void scene_tonelogo_init_object();
void scene_tonelogo_init_scroller();  // empty strip, text from its start
void scene_tonelogo_draw_bands();
void scene_tonelogo_draw_object();
void scene_tonelogo_clear(int reset);
void scene_tonelogo_reset_spans();
void scene_tonelogo_draw_line(int x0, int y0, int x1, int y1, int r, int g, int b, int span);
void scene_tonelogo_plot(int x, int y, int r, int g, int b, int span);
void scene_tonelogo_span_update(int x, int y);
void scene_tonelogo_y_extent(int count);
void scene_tonelogo_fill();
void scene_scroll_step();
void scene_tonelogo_put_glyph(int x, int strip_row, int glyph);
void scene_tonelogo_strip_to_rgba(int first_row);

// The main loop's part, every frame before scene_draw: arms the switch once
// the wait timer has passed 7.4 s.
void scene_tonelogo_arm_switch();

int tonelogo_title_main(const TonelogoData* data);

}  // namespace tonelogo
