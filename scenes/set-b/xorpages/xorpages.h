// The XOR-combined layers: on a dark blue ground a ten-frame animated shape,
// upright in the upper half and mirrored in the lower, and a fixed
// full-screen shape are combined by a bitwise XOR in the frame buffer, so
// that their overlap flickers; over them a small filled object of 54 quads in
// three shades of purple wanders along a looping path while it turns, a
// picture sits near the top, and a typer writes pages of 11 lines of 44
// characters, holds each full page for 10 seconds and types the next.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace xorpages {

constexpr int XORPAGES_W = 352, XORPAGES_H = 282;
constexpr int XORPAGES_TEXT_ROW = 282, XORPAGES_TEXT_ROWS = 110, XORPAGES_OBJECT_UPLOAD = 392;
constexpr int XORPAGES_PICTURE_ROW = 282, XORPAGES_PICTURE_H = 49, XORPAGES_MASK_UPLOAD = 331;
constexpr int XORPAGES_FRAMES = 10, XORPAGES_FRAME_H = 141, XORPAGES_ATLAS = 1024, XORPAGES_ATLAS_UPLOAD = 705;
constexpr int XORPAGES_VERTICES = 56, XORPAGES_GROUPS = 6, XORPAGES_GROUP_RECORDS = 9;
constexpr int XORPAGES_PATH = 300;
constexpr int XORPAGES_PAGES = 13, XORPAGES_COLUMNS = 44, XORPAGES_LINES = 11;
constexpr int XORPAGES_PAGE_CHARS = XORPAGES_COLUMNS * XORPAGES_LINES;  // 484
constexpr int XORPAGES_GLYPHS = 44, XORPAGES_CELL = 16, XORPAGES_FONT_PITCH = XORPAGES_CELL * XORPAGES_GLYPHS;  // 704
constexpr int XORPAGES_GLYPH_H = 9;
constexpr float XORPAGES_HOLD_SECONDS = 500 * 0.02f;
extern const char XORPAGES_CHARSET[];

struct QuadRecord {
  int v[4];
  int colour;  // 0, 1 or 2
};

struct XorpagesData {
  int number;                       // remake-NNN: the vector kit's form of the title
  int tick_limit;                   // a character when the tick rounds above it: 3, or 2 for the faster typer
  const unsigned char* shape;       // 352 x 282, non-zero = set
  const unsigned char* frames[XORPAGES_FRAMES];  // 352 x 141 each, non-zero = set
  const unsigned char* picture;     // 352 x 49 palette indexes, 0 not drawn
  const unsigned char* picture_palette;
  int picture_palette_entries;
  const Vertex3* vertices;          // 56
  const QuadRecord* records;        // 6 groups of 9
  const int* paths[3];              // 300 each
  const unsigned char* font;        // 704 x 9, 1 = set, a glyph every 16 columns
  const char* pages;                // 13 pages of 484 characters
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;      // the start-up dialog's jingle
  int jingle_size;
};
extern const XorpagesData* xorpages_data;

extern unsigned char object_buffer[512 * 512 * 4];
extern unsigned char mask_buffer[512 * 512 * 4];
extern unsigned char anim_atlas[XORPAGES_ATLAS * XORPAGES_ATLAS * 4];
extern const RgbaBuffer OBJECT, MASK, ATLAS;
extern int frame_index, cell_column, cell_row, layers_uploaded;
extern float frame_timer;
extern Vertex3 object_vertices[XORPAGES_VERTICES];
extern QuadRecord groups[XORPAGES_GROUPS][XORPAGES_GROUP_RECORDS];
extern ProjectedPoint projected[XORPAGES_VERTICES];
extern float path_position[3], angles[3];
extern int x_offset, y_offset;
extern float distance;

extern int typer_page, typer_column, typer_line, typer_count, typer_hold, page_done;
extern float tick_accumulator;
extern FrameTimer page_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_xorpages_setup();
void scene_xorpages_build_layers();
void scene_xorpages_create_textures();
void scene_xorpages_init_object();
void scene_xorpages_step_animation();
void scene_xorpages_draw_object();
void scene_xorpages_sort_groups();
void scene_xorpages_typer_tick();
void scene_xorpages_type_char();
void scene_xorpages_clear_text();
void scene_xorpages_init_typer();  // page 0 from its start, nothing held
void scene_xorpages_plot(int x, int y, int r, int g, int b, int span);
void scene_xorpages_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
// The main loop's part after each frame's timing: a held page is cleared after 10 s.
void scene_xorpages_hold();

int xorpages_title_main(const XorpagesData* data);

}  // namespace xorpages
