// The DirectDraw scene with a starfield, colour bars, text pages and a
// scroller: 600 stars moving right at six speeds between two one-pixel
// rainbow bars running in opposite directions, a 15 x 10 character text area
// that turns page after page by revealing the next page's characters in an
// inward spiral, and a 12-character scroller above the lower bar with two
// wobbling shadow copies. Sizes are multiplied by screen_scale once at start.
#pragma once

#include <cstdint>

#include "ddshell.h"

namespace ddstars {

constexpr int STAR_COUNT = 600;
constexpr int BAR_COLOURS = 69;
constexpr int GLYPH_COUNT = 60;
constexpr int GLYPH_WIDTH = 16, GLYPH_HEIGHT = 12;  // at scale 1
constexpr int MASK_FRAMES = 5;
constexpr int PAGE_COLUMNS = 15, PAGE_ROWS = 10;
constexpr int PAGE_CHARS = PAGE_COLUMNS * PAGE_ROWS;  // 150
constexpr int PAGE_SLOTS = 19;                        // entry 0 unused, 1..17 pages, 18 empty
constexpr int PAGE_FRAMES = 420;
constexpr int GRADIENT_COLOURS = 167;
constexpr int WOBBLE_ENTRIES = 256;
constexpr int SCROLL_GLYPHS = 12;
constexpr uint32_t TEXT_COLOUR = 0x0000FF, SHADOW_COLOUR = 0x000090, FAR_SHADOW_COLOUR = 0x000070;

// The font's glyph order.
extern const char DD_CHARSET[];
// The 150 cells (column, row) clockwise inward from the top left.
extern unsigned char DD_REVEAL_SPIRAL[PAGE_CHARS][2];
extern uint32_t DD_GRADIENT[GRADIENT_COLOURS];  // (v, v, 255)
extern int DD_WOBBLE_X[WOBBLE_ENTRIES], DD_WOBBLE_Y[WOBBLE_ENTRIES];
// Reveal masks at scale 1 (16 x 16 bytes a frame; frame 0 shows the whole
// glyph, frames 1 to 4 ever less of it).
extern unsigned char DD_MASKS[MASK_FRAMES][GLYPH_WIDTH * GLYPH_WIDTH];
void dd_build_tables();

// One program's data: its font (60 glyphs of 16 x 12 bytes, non-zero set),
// 17 pages of 150 characters and its scroll text (NUL-terminated).
struct StarsTitle {
  const unsigned char* font;
  const char* pages;  // 17 x 150 characters
  const char* scroll_text;
};

struct StarsState {
  const StarsTitle* title;
  // Sizes after dd_scale_scene.
  int width, height, glyph_width, glyph_height, upper_bar, lower_bar, x0, y0;
  float scroll_speed, gradient_step;
  int star_x[STAR_COUNT], star_y[STAR_COUNT];
  int bar_a[BAR_COLOURS][3], bar_b[BAR_COLOURS][3];
  int frame_toggle;
  // The glyphs and masks at the scene's scale.
  unsigned char font[2][GLYPH_COUNT][32 * 24];
  unsigned char masks[2][MASK_FRAMES][32 * 32];
  const char* page_table[PAGE_SLOTS];
  int page_index, page_timer;
  unsigned char revealed[PAGE_CHARS];
  uint16_t countdown[PAGE_CHARS];
  int reveal_step;
  int text_position, scroll_x;
  int wobble[4];  // first shadow x and y, second shadow x and y
};

extern StarsState stars;

// Before the dialog: the title's data and its page table.
void scene_dd_reset(const StarsTitle* title);
void dd_scale_scene();
void dd_scene_init();
void scene_dd_starfield_init();
void scene_dd_starfield_step();
void scene_dd_copper_bars();
void scene_dd_glyph(int x, int y, int glyph, uint32_t colour, int x_min, int x_max, int mask_frame);
void scene_dd_text_pages();
void scene_dd_scroller();
void scene_dd_frame();

DdProgram stars_program(const char* title, void (*music_start)(HWND), void (*music_stop)());

}  // namespace ddstars
