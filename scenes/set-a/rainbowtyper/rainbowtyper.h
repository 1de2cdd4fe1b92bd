// The rainbow page typer: 300 stars drifting right at six speeds, two rows of
// rainbow segments running in opposite directions, a page of 15 x 10
// characters in a 16x12 font that dissolves cell by cell into the next page
// (coloured by a blue-white gradient and shadowed), and a one-line scroller
// shown three times in shades of blue, two copies swaying.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace rainbowtyper {

constexpr int PAGE_COLUMNS = 15, PAGE_ROWS = 10;
constexpr int PAGE_CHARS = PAGE_COLUMNS * PAGE_ROWS;  // 150
constexpr int GLYPH_WIDTH = 16, GLYPH_HEIGHT = 12;
constexpr int GLYPH_BYTES = GLYPH_WIDTH * GLYPH_HEIGHT;  // 192
constexpr int FONT_GLYPHS = 60;
constexpr int MASK_SIZE = 16, MASK_COUNT = 5;
constexpr int STAR_COUNT = 300;
constexpr int RAINBOW_ENTRIES = SCENE_RAINBOW_ENTRIES;
constexpr int PAGE_COLOUR_ROWS = 160;
constexpr int SWAY_ENTRIES = 256;
constexpr int PAGE_X = 24, PAGE_Y = 2;     // top left of the page in its buffer
constexpr int PAGE_LEFT = 24, PAGE_RIGHT = 344;  // glyph columns strictly between are drawn
constexpr int SCROLL_WIDTH = 192;          // the line: columns strictly between 0 and this
constexpr float PAGE_SECONDS = 6.0f;       // one page change, reveal and stand

extern const char charset[];  // the font's order

// What one title of the family brings.
struct RainbowTitle {
  const char* const* text_pages;  // entry 0 and the entry after the last page are null
  int page_count;
  const char* scroll_text;        // NUL-terminated
  const unsigned char* font;      // 60 glyphs of 16 x 12 bytes, non-zero = set
  unsigned reveal_seed;           // shuffles the reveal order after its top row
  int centre_x, centre_y;         // windowed centring offsets
};
extern const RainbowTitle* title;

// Buffers: the page (512 wide) and the scroller line (256 x 16).
extern unsigned char page_buffer[512 * 512 * 4];
extern unsigned char scroll_buffer[256 * 16 * 4];

// Tables built at start.
extern unsigned char masks[MASK_COUNT][MASK_SIZE][MASK_SIZE];  // [mask][row][column]
extern int page_colours[PAGE_COLOUR_ROWS][3];
extern int rainbow_top[RAINBOW_ENTRIES][3], rainbow_bottom[RAINBOW_ENTRIES][3];
extern int sway_x[SWAY_ENTRIES + 1], sway_y[SWAY_ENTRIES + 1];
struct StarRecord {
  float x, y;
};
extern StarRecord stars[STAR_COUNT];

// Page state.
extern int page_index;
extern int page_changing;   // 0: the next frame starts a change (the page timer clears it)
extern int reveal_position;
extern float reveal_accumulator;
extern unsigned char cell_switched[PAGE_ROWS][PAGE_COLUMNS];
extern short cell_mask[PAGE_ROWS][PAGE_COLUMNS];
extern FrameTimer page_timer;
extern unsigned char reveal_order[PAGE_CHARS][2];  // (column, row)

// Rainbow and scroller state.
extern float rainbow_countdown;
extern int scroll_countdown;
extern int scroll_position;
extern int sway_phase[4];
extern float scroll_timed_countdown;
extern int scroll_speed;

void scene_init();
int scene_draw();

void scene_rainbow_build_tables();   // masks, page colours, sway tables, reveal order
void scene_rainbow_build_palette();  // the two rainbow tables
void scene_rainbow_init_stars();
void scene_rainbow_draw_stars(float step);
void scene_rainbow_draw_lines(float step);
void scene_rainbow_put_glyph(int x, int y, int glyph, int r, int g, int b, int left, int right, int mask);
void scene_rainbow_reveal_step(float increment, float threshold);
void scene_rainbow_update_page();
void scene_rainbow_put_scroll_glyph(int x, int y, int glyph);
void scene_rainbow_scroll_step();
void scene_rainbow_update_scroller();
// The loop's page timer, every frame: a change ends PAGE_SECONDS after it began.
void scene_rainbow_check_page_timer();

// The whole program of a member: its shell table, then the shell.
int rainbowtyper_title_main(const RainbowTitle* data);

}  // namespace rainbowtyper
