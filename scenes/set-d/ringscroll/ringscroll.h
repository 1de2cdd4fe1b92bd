// Raster credits and ring scroller: four credit lines filled with rainbow
// raster lines that grow up from the bottom of their block, two picture strips
// that light up when the module's third channel plays instruments 4 and 5,
// and a scroll text running round eight concentric rings of points. The old
// 320 x 256 screen at twice its size; the module plays on the second XM player.
#pragma once

#include "scene_common.h"

struct Xm2Song;

namespace ringscroll {

constexpr int MASK_WIDTH = 320, MASK_ROWS = 150;          // the mask buffer
constexpr int PICTURE_WIDTH = 320, PICTURE_ROWS = 12;     // the two pulse strips
constexpr int GLYPHS = 62, FONT_PITCH = 8 * GLYPHS;       // 8 x 8 glyphs in one strip
constexpr int RASTER_COLOURS = 91;
constexpr int RASTER_LEFT = 10;                           // in 8-pixel units
constexpr int RING_TABLE = 128, SINE_ENTRIES = 512;
constexpr int BITMAP_PITCH = 136, BITMAP_ROWS = 72;       // the ring scroller's bitmap
constexpr int CREDIT_LINES = 4;
constexpr int SCROLL_LENGTH = 475;

// The title's data.
struct RingScrollTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;     // GLYPHS glyphs, FONT_PITCH bytes a row, 8 rows; non-zero = set
  const unsigned char* picture;  // PICTURE_WIDTH x PICTURE_ROWS, one byte a pixel; non-zero = set
  const char* credits;           // up to four lines each ended by '~', NUL at the end
  const char* scroll_text;       // SCROLL_LENGTH characters of the charset
  int scroll_length;
};

struct RingScrollState {
  float raster_level, colour_phase;
  float pulse1, pulse2;
  int row, previous_row, pattern, previous_pattern;
  int scroll_position, glyph_countdown;
  float scroll_accumulator;  // raised by the main loop every 0.02 s
  int ring_size, ring_x_offset;
  int upload, colours_pending, ring_pending;
};

extern const char RINGSCROLL_CHARSET[];
extern RingScrollState state;
extern const RingScrollTitle* title;
extern Xm2Song* song;            // null when the module did not load
extern int raster_top, pulse_top, centre_x, centre_y;
extern unsigned char mask_pixels[MASK_WIDTH * MASK_ROWS * 4];
extern unsigned char raster_rgb[RASTER_COLOURS][3];
extern int ring_table[RING_TABLE * RING_TABLE];
extern unsigned char ring_bitmap[BITMAP_PITCH * BITMAP_ROWS];

// The initial state for `t` (no GL, no music).
void scene_ringscroll_reset(const RingScrollTitle* t);
// The position of c in the charset, unless it is the charset's last
// character or missing: then `fallback`.
int scene_ringscroll_char_index(char c, const char* charset, int fallback);
void scene_ringscroll_build_mask();
void scene_ringscroll_print_credits();
void scene_ringscroll_put_glyph(int x0, int y0, int x, int y, int n);
void scene_ringscroll_put_column_glyph(int column, int n);
void scene_ringscroll_build_colours();
void scene_ringscroll_build_ring();
// The raster lines' state step after drawing (phase on, level down).
void scene_ringscroll_raster_step();
// The pulses from the module's position and third channel (the cell is read
// only where the song has it).
void scene_ringscroll_pulse_step();
// The scroller's bitmap step: at most one shift a frame, a glyph every eight.
void scene_ringscroll_scroll_step();
// Ring point m of bitmap row j, column k as window-free screen coordinates
// (before the offset); false when it falls outside 320 x 256.
bool scene_ringscroll_point(int j, int k, int* x, int* y);

void scene_init();
int scene_draw();
void xm2_stop_at_exit();
// The main loop's work before each frame: the scroll accumulator's 0.02 s tick.
void scene_ringscroll_loop_step();

int ringscroll_title_main(const RingScrollTitle* t);

}  // namespace ringscroll
