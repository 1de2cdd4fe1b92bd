// The lit cube with dots and typed pages: over a slate-blue band between two
// white lines a flat-shaded cube turns about all three axes, its faces in
// three colour ramps by how directly they face the viewer; a looping
// 160-frame animation of white dots plays from tables; greetings pages are
// typed in white capitals under it, each held for ten seconds before the next
// is typed over it; a small white logo sits in the band's lower right corner.
#pragma once

#include "litcube.h"
#include "shell.h"

namespace litvec {

using namespace litcube;

constexpr int LITVEC_PAGE_LINES = 10, LITVEC_PAGE_COLUMNS = 36;
constexpr int LITVEC_PAGE_CHARS = LITVEC_PAGE_LINES * LITVEC_PAGE_COLUMNS;  // 360
constexpr int LITVEC_MAX_PAGES = 3;
constexpr int LITVEC_DOT_FRAMES = 160, LITVEC_DOTS = 40864, LITVEC_DOT_COLUMNS = 44;
constexpr int LITVEC_GLYPHS = 40;
constexpr int LITVEC_LOGO_WIDTH = 64, LITVEC_LOGO_HEIGHT = 5;
constexpr float LITVEC_HOLD_SECONDS = 500 * 0.02f, LITVEC_DOT_SECONDS = 0.02f;
extern const char LITVEC_CHARSET[LITVEC_GLYPHS + 1];  // the family's own charset and sheet

struct LitvecData {
  const unsigned char* font;        // (8 x glyphs) x 8 sheet in the order of charset, 1 = set
  const char* pages;                // page_count pages of 360 characters
  int page_count;                   // the page after the last is the first again
  const char* charset;              // the member's charset (a page byte not in it types an empty cell)
  int glyphs;                       // glyph slots of the sheet, 8 pixels each
  const unsigned char* logo;        // 64 x 5, non-zero = set
  const unsigned char* dot_counts;  // 160 ints (32-bit little-endian)
  const unsigned char* dot_cells;   // 40864 ints: row x 44 + column
  const unsigned char* dot_shifts;  // 40864 ints
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;      // the start-up dialog's jingle
  int jingle_size;
};
extern const LitvecData* litvec_data;

extern unsigned char litvec_buffer[512 * 512 * 4];
extern Cube litvec_cube;
extern CubeView litvec_view;
extern unsigned char face_colour_ramps[3][16][3];
extern int band_bottom_rows, band_top, dot_dx, dot_dy;
extern int dot_frame, dot_cursor, dot_advance;
extern int litvec_page, litvec_count, litvec_column, litvec_line, litvec_hold;
extern float litvec_accum;
extern FrameTimer dot_timer, litvec_hold_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_litvec_setup();
void scene_litvec_init_object();
void scene_litvec_draw_logo();
void scene_litvec_update_object(float step);
void scene_litvec_draw_dots();
void scene_typewriter_tick(float step);
void scene_litvec_type_char();
void scene_litvec_put_glyph(int x0, int y0, int dx, int dy, int glyph, int r, int g, int b);
void scene_litvec_draw_bars();
// The loop's part before each frame: the dot timer and the ten-second hold.
void scene_litvec_timers();
void scene_litvec_start_timers();

int litvec_title_main(const LitvecData* data);

}  // namespace litvec
