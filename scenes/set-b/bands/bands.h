// Frame bands, page printer and logo scroller: on purple, three flat bands
// grow out from the edges into a frame; when it is complete the content blinks
// in: two pictures, a text area where pages of 12 lines are printed line by
// line with a column-wise reveal, and a one-line scroller of 32 x 10 glyphs
// over a light blue logo mask in the bottom band. A left click runs the frame
// backwards and ends the program once it is closed.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace bands {

enum BandState { BANDS_OPENING, BANDS_OPEN, BANDS_RUNNING, BANDS_CLOSING, BANDS_CLOSED };

constexpr int BANDS_TOP_WIDTH = 656, BANDS_LEFT_TOP = 262, BANDS_LEFT_BOTTOM = 526;
constexpr int BANDS_PICTURE_A_W = 320, BANDS_PICTURE_A_H = 131, BANDS_PICTURE_B_W = 62, BANDS_PICTURE_B_H = 132;
constexpr int BANDS_TEXT_W = 256, BANDS_TEXT_ROWS = 155;
constexpr int BANDS_FONT_W = 472, BANDS_GLYPHS = 59;
constexpr int BANDS_PAGES = 5, BANDS_LINES = 12;
constexpr int BANDS_MASK_ROWS = 9;
constexpr int BANDS_STRIP_W = 704, BANDS_STRIP_ROWS = 13, BANDS_VISIBLE = 672;
constexpr int BANDS_SCROLL_FONT_W = 1888, BANDS_SCROLL_GLYPH_H = 10;
constexpr int BANDS_LINE_HOLD = 27, BANDS_PAGE_HOLD = 350, BANDS_LAST_PAGE_HOLD = 600;  // ticks of 0.02 s

struct BandsData {
  const unsigned char* picture_a;  // 320 x 131 indices into palette_a, 0 transparent
  const unsigned char* palette_a;
  int palette_a_entries;
  const unsigned char* picture_b;  // 62 x 132 indices into palette_b
  const unsigned char* palette_b;
  int palette_b_entries;
  const unsigned char* font;       // 472 x 8 indices into font_palette, glyph = code - 32
  const unsigned char* font_palette;
  int font_palette_entries;
  const char* pages;               // 60 lines, each ended by '~'
  int pages_size;
  const unsigned char* logo_mask;  // 704 x 13, non-zero = set
  const unsigned char* scroll_font;  // 1888 x 10 indices 0..3, glyph = code - 32
  const unsigned char* scroll_palettes;  // 8 RGB entries: the first palette, then the second
  const char* scroll_text;
  int scroll_length;               // characters + 1
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;       // the start-up dialog's jingle
  int jingle_size;
};
extern const BandsData* bands_data;

extern unsigned char picture_buffer[512 * 512 * 4];
extern unsigned char text_buffer[256 * 256 * 4];
extern unsigned char scroller_buffer[1024 * 1024 * 4];
extern unsigned char scroll_bytes[BANDS_STRIP_ROWS * BANDS_STRIP_W];

extern int band_state, show_layers;
extern float band_a, band_b, band_c, step_a, step_c;
extern int band_x, picture_x, scroller_x;
extern int blink_count;
extern FrameTimer blink_timer;

// The typer.
extern const char* line_starts[BANDS_PAGES * BANDS_LINES];
extern int type_page, type_line, pen_x, hold_flag, hold_length, clear_flag, line_done, text_upload;
extern float step_timer;
extern FrameTimer hold_timer;
extern const unsigned char REVEAL_MASK[BANDS_MASK_ROWS][8];

// The scroller.
extern int scroll_counter, scroll_position;
extern ScrollPacing scroll_pacing;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_bands_setup();
// The main loop found the display at the design rate with vertical sync: the faster steps.
void scene_bands_fast_steps();
void scene_bands_move(float s);
void scene_bands_type_line();
void scene_bands_scroll_step();
void scene_bands_render_scroller();
// The main loop's part: the blink while the frame is open, the hold's end.
void scene_bands_before_draw();
void scene_bands_left_press();
int scene_bands_closed();

int bands_title_main(const BandsData* data);

}  // namespace bands
