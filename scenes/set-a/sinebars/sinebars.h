// The sine-bar scene: two raster lines of 16-pixel colour segments round a dark
// blue box; inside it a one-colour logo filled with wobbling gradients, and
// text pages that rise, stand for 4 s and leave row by row to both sides.
#pragma once

#include "shell.h"

namespace sinebars {

constexpr int SINEBARS_BUFFER_WIDTH = 512;
constexpr int SINEBARS_SEGMENT_COLOURS = 59;  // the list; the tables add black as entry 59
constexpr int SINEBARS_SEGMENT_TABLE = 60;
constexpr int SINEBARS_BAR_COLOURS = 54;
constexpr int SINEBARS_SINE_LENGTH = 255;
constexpr int SINEBARS_LOGO_WIDTH = 320, SINEBARS_LOGO_HEIGHT = 44;
constexpr int SINEBARS_PAGE_LINES = 10, SINEBARS_PAGE_COLUMNS = 40;
constexpr int SINEBARS_TEXT_WIDTH = 320, SINEBARS_TEXT_HEIGHT = 80;
constexpr int SINEBARS_BARS = 40;
constexpr int SINEBARS_PAGE_START_Y = 134, SINEBARS_PAGE_TOP_Y = 64;
constexpr int SINEBARS_TEXT_FLOOR = 149;  // buffer rows from here on hold no text

// The title's data.
struct SinebarsData {
  const unsigned char* segment_colours;  // 59 entries of red, green, blue
  const unsigned char* logo;             // 320 x 44, nonzero = set
  const unsigned char* bar_colours_a;    // 54 entries of red, green, blue (upper rows)
  const unsigned char* bar_colours_b;    // 54 entries (lower rows)
  const unsigned char* sine_table;       // 255 entries
  const unsigned char* font;             // 8 x 8 glyphs, glyph n at 64 n; glyph = code - 32
  int font_glyphs;
  const char* const* pages;              // pages of 10 x 40 characters, ended by a null pointer
};
extern const SinebarsData* sinebars_data;

extern unsigned char sinebars_buffer[SINEBARS_BUFFER_WIDTH * 512 * 4];
extern unsigned char segment_table_upper[SINEBARS_SEGMENT_TABLE][3];
extern unsigned char segment_table_lower[SINEBARS_SEGMENT_TABLE][3];
extern unsigned char bar_table_a[SINEBARS_BAR_COLOURS][3];
extern unsigned char bar_table_b[SINEBARS_BAR_COLOURS][3];
extern int bar_phase_a, bar_phase_b, bar_phase_c;
extern float bar_timer;
extern int page_index;
extern unsigned char text_bitmap[SINEBARS_TEXT_WIDTH * SINEBARS_TEXT_HEIGHT];
extern float page_y;
extern int page_render, page_holding, page_hold_count, page_hold_start, page_leaving;
extern float page_slide_right, page_slide_left;
extern FrameTimer page_hold_timer;

void scene_init();
int scene_draw();
void scene_sinebars_build_colours();
void scene_sinebars_copy_rows();
void scene_draw_colour_segments();
void scene_sinebars_clear_box();
void scene_put_pixel(int x, int y, int r, int g, int b);
void scene_draw_bitmap_1bit(const unsigned char* data, int x, int y, int width, int height);
void scene_sinebars_step(float step);
void scene_sinebars_fill_text(unsigned char value);
void scene_sinebars_render_page();
void scene_sinebars_copy_text(int x, int y);
void scene_sinebars_page_step(float step);
// The buffer's rows 0..239 uploaded and shown, doubled, from (centre_x, centre_y + 26).
void scene_sinebars_show_buffer();
// The font pointer from the title's data.
void scene_sinebars_set_font();
// The text row at or above which a page stops rising (64; some titles stop lower).
extern int page_stop_line;
// The loop's hold timer, run before each scene_draw.
void scene_sinebars_hold_timer();
// The segment table entry of segment n.
int scene_sinebars_segment_entry(int n);
// Back to the start values (tests).
void scene_sinebars_reset();

// The bounce curve every sine-bar title reads (255 entries, read mod 255).
extern const unsigned char SINEBARS_SINE_TABLE[255];
// The whole program of a sine-bar title: its shell table, then the shell.
int sinebars_title_main(const SinebarsData* data);

}  // namespace sinebars
