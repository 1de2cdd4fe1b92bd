// XOR-filled sine curves and circles: a 320 x 264 software screen shown
// doubled alternates every 512 time units between four sine-driven circle
// outlines and a closed 64-segment sine curve whose edges go into a toggle
// buffer and are filled row by row with the even-odd rule; over it a static
// text screen in an 8 x 8 font with a row gradient, and below it an 8 x 8
// scroller in a 156-pixel strip shown four times wider.
#pragma once

#include <cstdint>

#include "scene_common.h"
#include "shell.h"

namespace xorcurve {

constexpr int SCREEN_WIDTH = 320, SCREEN_HEIGHT = 264, EDGE_COLUMN = 288;
constexpr int BUFFER_WIDTH = 512, BUFFER_ROWS = 512, SCENE_UPLOAD_ROWS = 280, TEXT_ROWS = 256;
constexpr int GLYPH = 8, SHEET_WIDTH = 496, SHEET_GLYPHS = SHEET_WIDTH / GLYPH;
constexpr int STRIP_WIDTH = 328, STRIP_ROWS = 16, STRIP_SHOWN = 156, STRIP_ENTRY = 156, STRIP_USED = 164;
constexpr int SCROLL_TOP = 264;
extern const char CHARSET[];
extern const int8_t CURVE_SHAPES[4][4];

struct XorFillTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;          // 8 x 8 glyphs side by side, 496 wide, non-zero = set
  const unsigned char* text_colours;  // 3 bytes a text row, TEXT_ROWS rows
  const unsigned char* scroll_colours;  // 6 bytes a strip row (two colours)
  const char* text;                   // '~' a line 8 down, '^' 16 down, '@' the end
  int text_size;
  const char* scroll_text;
  int scroll_length;
  const unsigned char* jingle;        // the start-up dialog's tune (null: none)
  int jingle_size;
};

struct XorFillState {
  int mode;  // 0 circles, 1 curve
  float mode_timer, shape_timer;
  int shape;
  float p[4], q[4];
  float rate;
  int centre_y;
  int counter, spacing, text_position;
  float timed_countdown;
  int text_upload;
};

extern XorFillState state;
extern const XorFillTitle* title;
extern int8_t sine[256];
extern uint16_t edges[SCREEN_WIDTH * EDGE_COLUMN];
extern unsigned char scene_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char strip[STRIP_ROWS * STRIP_WIDTH];

void SCENEXORCURVEKEEP_reset(const XorFillTitle* t);
void SCENEXORCURVEKEEP_effect();
void SCENEXORCURVEKEEP_clear();
void SCENEXORCURVEKEEP_edge_line(int x0, int y0, int x1, int y1);
void SCENEXORCURVEKEEP_fill(int r, int g, int b);
void SCENEXORCURVEKEEP_circle(int radius, int x, int y, int r, int g, int b);
void SCENEXORCURVEKEEP_plot4(int cx, int cy, int i, int j, int r, int g, int b);
void SCENEXORCURVEKEEP_render_text();
// Glyph `glyph` (nothing outside the sheet) at (x0 + x, y0 + y) of the text
// buffer in its text rows' colours; columns outside 0..319 and rows outside
// the buffer's 256 shown rows are skipped.
void SCENEXORCURVEKEEP_put_glyph(int x0, int y0, int x, int y, int glyph);
// The glyph's 8 x 8 bytes into strip rows 0..7 from `column` (columns 0..163
// accepted); a glyph outside the sheet leaves the cells blank.
void SCENEXORCURVEKEEP_put_scroll_glyph(int column, int glyph);
void SCENEXORCURVEKEEP_strip_to_rgba(int x, int y);
void scene_scroll_step();
void scene_scroll_steps(float increment);
void scene_scroll_timed_step(float speed);
// After the refresh set-up: 1.0 at the design rate with vertical sync on, else 0.7.
void SCENEXORCURVEKEEP_set_rate();

void scene_init();
int scene_draw();

int xorcurve_title_main(const XorFillTitle* t);

}  // namespace xorcurve
