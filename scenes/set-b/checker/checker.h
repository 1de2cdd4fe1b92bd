// Checkerboard and flying-dot text pages: three full-width colour bands, over
// them a checkerboard of 64-pixel squares tinted per band that drifts along a
// wavy path, and in the middle band the current page of text building itself
// line by line: every lit pixel of a line is a white 2 x 2 dot that flies in
// from a point of a Lissajous curve and is burnt into the page on arrival.
// When the last line has landed the page stays a while, then the next page
// starts from an empty page.
#pragma once

#include "shell.h"

namespace checker {

constexpr int CHECKER_PAGE_W = 360, CHECKER_PAGE_H = 170;    // page_buffer
constexpr int CHECKER_TEXT_W = 352;                          // text_bitmap columns
constexpr int CHECKER_COLUMNS = 44;
constexpr int CHECKER_GLYPH_W = 8, CHECKER_GLYPH_H = 9, CHECKER_GLYPHS = 78;
constexpr int CHECKER_SHEET_W = CHECKER_GLYPH_W * CHECKER_GLYPHS;  // 624
constexpr int CHECKER_ABSENT_GLYPH = 77;
constexpr int CHECKER_MAX_PAGES = 8, CHECKER_SLOTS = 10, CHECKER_MAX_LINES = 13;
constexpr int CHECKER_MAX_SLOT = (CHECKER_PAGE_H - CHECKER_GLYPH_H + 5) / 9;  // the lowest row slot inside the page
constexpr float CHECKER_PAGE_HOLD = 250.0f;
constexpr int CHECKER_MAX_ACTIVE = 256;
// A line lights at most every pixel of its 9 rows across the 352 columns: the
// dot tables hold that many, so no line of any page can overrun them.
constexpr int CHECKER_MAX_DOTS = CHECKER_TEXT_W * CHECKER_GLYPH_H;
constexpr int CHECKER_END_MARKER = 21588;
constexpr int CHECKER_LANDED = -1;
static_assert(CHECKER_MAX_DOTS >= 1401, "at least the 1401 positions of the wave table");

struct CheckerData {
  const char* pages;          // the pages one after another, lines ended by '~', pages by '@'
  int page_count;
  const int* line_rows;       // CHECKER_SLOTS a page: the row slot of each line, 0 ends the page
  int board_texels;           // 16 or 64: the board texture's size
  int draw_on_page_switch;    // the frame that starts a new page also draws its first dots
  int plain_speed;            // frame_speed is the frame's time at the design rate, also with vertical sync
  const unsigned char* font;  // 624 x 9, non-zero = lit
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const CheckerData* checker_data;

struct DotPair {
  int x, y;
};

extern const char page_charset[];
extern unsigned char checker_texture[64 * 64 * 4];
extern unsigned char page_buffer[CHECKER_PAGE_W * CHECKER_PAGE_H * 4];
extern unsigned char text_bitmap[CHECKER_PAGE_H][CHECKER_TEXT_W];
extern const char* text_pages[CHECKER_MAX_PAGES];
extern int line_x[CHECKER_MAX_PAGES][CHECKER_MAX_LINES];
extern int board_sine[256], dot_start_x[256], dot_start_y[256];
extern DotPair dot_positions[CHECKER_MAX_DOTS + 1];
extern DotPair dot_targets[CHECKER_MAX_DOTS + 1];
extern int dot_count;
extern int board_width, board_height;
extern int sine_index, accum_x, accum_y;
extern float board_u, board_v;
extern int page_index, line_index, active_count, next_line, done;
extern float page_hold;
extern int phase_x, phase_y;
extern int board_tick, dot_tick;
extern int page_dirty, board_dirty;
extern unsigned int board_texture, page_texture;
extern int music_off;  // the start-up dialog's music flag

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the GL textures (scene_init, tests).
void scene_checker_setup();
void scene_checker_make_texture();
void scene_checker_init_pages();
void scene_checker_wave_table();
void scene_checker_render_page();
void scene_checker_put_glyph(int x_offset, int y_offset, int x, int row, int glyph);
int scene_checker_make_dots(int line);
// The board's drift on a board tick (the drawing is scene_checker_draw_board's).
void scene_checker_board_step();
// The dots' step of one frame; `plot` draws a flying dot at a screen point
// (null: nothing is drawn).
void scene_checker_dots_step(void (*plot)(int x, int y));
// The main loop's part: both tick flags once more than 1/60 s has passed (and
// the plain speed factor where the title has it).
void scene_checker_start_ticks();
void scene_checker_ticks();

int checker_title_main(const CheckerData* data);

}  // namespace checker
