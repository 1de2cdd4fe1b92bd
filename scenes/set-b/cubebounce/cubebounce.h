// The bouncing cube scene: on the right a blue disc bounces on an invisible
// floor, squashing flat when it lands, with a tilted cube spinning inside it
// whose faces take darker shades where they stick out of the disc; on the
// left a panel under a small logo types pages of 8 x 10 text, holds each page
// for 7 seconds and wipes it row by row.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace cubebounce {

constexpr int CUBEBOUNCE_SIZE = 256;  // ball, snapshot and panel buffers: 256 x 256 RGBA
constexpr int CUBEBOUNCE_BOUNCE_STEPS = 270, CUBEBOUNCE_BOUNCE_END = -258;
constexpr int CUBEBOUNCE_FLOOR = 175;
constexpr int CUBEBOUNCE_PAGES = 14, CUBEBOUNCE_COLUMNS = 20;
constexpr int CUBEBOUNCE_GLYPH_W = 8, CUBEBOUNCE_GLYPH_H = 10, CUBEBOUNCE_GLYPHS = 60;
constexpr int CUBEBOUNCE_FONT_PITCH = CUBEBOUNCE_GLYPH_W * CUBEBOUNCE_GLYPHS;
constexpr int CUBEBOUNCE_LOGO_W = 224, CUBEBOUNCE_LOGO_H = 36;
constexpr int CUBEBOUNCE_TEXT_X = 48, CUBEBOUNCE_TEXT_Y = 56, CUBEBOUNCE_LINE_STEP = 11;
constexpr int CUBEBOUNCE_WIPE_ROWS = 177;  // rows 56 .. 232
constexpr int CUBEBOUNCE_HOLD_TICKS = 350;  // 0.02 s each

struct CubebounceData {
  const int* bounce_heights;        // CUBEBOUNCE_BOUNCE_STEPS, the last the end marker
  const char* pages;                // CUBEBOUNCE_PAGES pages one after another, each ended by "@"
  int pages_size;
  const unsigned char* font;        // 480 x 10, glyph = code - 32, values 0..2
  unsigned char font_rgb[3][3];     // colours of the font values (0 unused)
  const unsigned char* logo;        // 224 x 36 palette indices, 0 transparent
  const unsigned char* logo_palette;
  int logo_palette_entries;
  const unsigned char* module;
  int module_size;
};
extern const CubebounceData* cubebounce_data;

struct CubeFace {
  int a, b, c, d;
  int shade;
  float depth;
};

extern unsigned char ball_buffer[CUBEBOUNCE_SIZE * CUBEBOUNCE_SIZE * 4];
extern unsigned char disc_snapshot[CUBEBOUNCE_SIZE * CUBEBOUNCE_SIZE * 4];
extern unsigned char panel_buffer[CUBEBOUNCE_SIZE * CUBEBOUNCE_SIZE * 4];
extern const RgbaBuffer BALL, SNAPSHOT, PANEL;

extern CubeFace cube_faces[6];
extern ProjectedPoint cube_points[8];
extern float cube_angles[3];
extern float bounce_index, disc_y, disc_rx, disc_ry;
extern int squash;

// The typer.
extern int page_index, page_position, page_column, page_line;
extern float type_pace;
extern int hold_flag, wipe_flag, wipe_row, panel_dirty;
extern FrameTimer hold_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_cubebounce_setup();
void scene_cubebounce_setup_panel();  // typer state, empty panel, the logo
void scene_cubebounce_update(float s);
void scene_cubebounce_draw_disc(int cx, int cy, int rx, int ry);
void scene_cubebounce_type(float s);
// The start of page `page` in the page text, or null when the text has fewer pages.
const char* scene_cubebounce_page(int page);
// The main loop's part: a held page starts wiping once 7 s have passed.
void scene_cubebounce_hold();

int cubebounce_title_main(const CubebounceData* data);

}  // namespace cubebounce
