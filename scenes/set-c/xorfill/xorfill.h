// Rotating checkerboard with rolling text: a board of 25 squares turning
// about three axes, drawn as the blitter did it (edge lines that toggle one
// cell a row, then a parity fill) with each row in its own colour; a dark
// band bordered by colour-cycled segments; 40 stars in three layers; a
// 320 x 41 logo; and under the board five text lines that scroll up one line
// at a time in a diagonal wave while the new bottom line is typed behind it.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace xorfill {

constexpr int LOGO_W = 320, LOGO_H = 41, TEXT_TOP = 41, TEXT_ROWS = 90, ROLL_BOTTOM = 80, TYPE_ROW = TEXT_TOP + 32;
constexpr int TEXT_BAND_ROWS = 41;
constexpr int FONT_GLYPHS = 40, SHEET_WIDTH = FONT_GLYPHS * 8, LINE_CHARS = 39, COLUMNS = 43;
constexpr int GRID = 8, POINTS = GRID * GRID, SQUARES = 25, EDGES = 4 * SQUARES;
constexpr int EDGE_W = 360, EDGE_H = 200, FILL_ROWS = 200, FILL_COLOURS = 157;
constexpr int BAR_COLOURS = 46, STARS = 40;
constexpr float LINE_WAIT = 50.0f, TICK_WAIT = 2.0f;
extern const char TEXT_CHARSET[];

struct StarRecord {
  float y, x;
  int layer;  // 1..3
};

// One member: its logo, font, text lines, fill colours, stars and tune.
struct XorFillTitle {
  const unsigned char* logo;     // 320 x 41 palette indices, 0 leaves the pixel
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  const unsigned char* font;     // 320 x 8, one byte a pixel, glyphs in TEXT_CHARSET's order
  const char* text;              // lines of 39 characters back to back
  int lines;
  const unsigned char* fill_colours;  // 157 rows of 3 bytes
  const StarRecord* stars;            // in the old machine's coordinates
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const XorFillTitle* title;
extern const RgbaBuffer TEXT;  // the work buffer: logo rows 0..40, text band rows 41..89
extern unsigned char fill_pixels[512 * 512 * 4];
extern const RgbaBuffer FILL;
extern int text_dirty, logo_dirty;
extern int column_counter, line_index, char_index, roll_waiting;
extern float roll_countdown;
extern const int BAND_RGB[TEXT_BAND_ROWS][3];
extern unsigned short edges[EDGE_W * EDGE_H];
extern float grid_points[POINTS][3];
extern int edge_list[EDGES][2];
extern float angles[3];
extern const float ANGLE_RATES[3];
extern unsigned char bar_colours[BAR_COLOURS];
extern StarRecord stars[STARS];

// The state, tables and buffers at the start (no GL, no music).
void scene_xorfill_reset(const XorFillTitle* t);
void scene_roll_tick();
void scene_roll_column(int k);
void scene_roll_type_char(int k);
void scene_roll_put_glyph(int x, int y, int glyph);
void scene_roll_wait();  // the loop's countdown before each frame
void scene_xorfill_init_grid();
void scene_xorfill_clear();
void scene_xorfill_line(int x0, int y0, int x1, int y1);
void scene_xorfill_fill();
// The board turned, projected, outlined and filled; then the angles move on.
void scene_xorfill_draw_object();
void scene_xorfill_init_stars();
void scene_xorfill_move_stars(float speed);
void scene_init();
int scene_draw();
void scene_xorfill_resume_when_windowed();
LRESULT CALLBACK scene_xorfill_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int xorfill_title_main(const XorFillTitle* t);

}  // namespace xorfill
