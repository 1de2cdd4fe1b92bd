// Page typer with a vertical scroller: a 640 x 256 paletted picture shown at
// twice its height; a page of 15 lines of 49 characters typed on it character
// by character in an 8 x 12 font, held 8 seconds and replaced by the next of
// three; at the right a column of 8 x 8 characters scrolls down under two
// yellow caps. The members differ in their data and in whether music plays.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace typerscroll {

constexpr int COLUMNS = 49, LINES = 15, PAGE_CHARACTERS = COLUMNS * LINES;  // 735
constexpr int PAGES = 3, LINE_PITCH = 15, PAGE_X = 152, PAGE_Y = 8;
constexpr int PAGE_GLYPH_WIDTH = 8, PAGE_GLYPH_HEIGHT = 12, SHEET_WIDTH = 640, SHEET_GLYPHS = SHEET_WIDTH / 8;
constexpr int SCROLL_GLYPH = 8, STRIP_WIDTH = 8, STRIP_ROWS = 259, STRIP_SHOWN = 250, STRIP_X = 623;
constexpr int PICTURE_WIDTH = 640, PICTURE_ROWS = 256, COLOURS = 16;
constexpr int CAP_WIDTH = 23, CAP_ROWS = 12, CAP_X = 616, CAP_TOP = 0, CAP_BOTTOM = 242;
constexpr int BUFFER_WIDTH = 1024, BUFFER_ROWS = 1024, UPLOAD_ROWS = 256;
constexpr int CLEAR_X = 152, CLEAR_WIDTH = 392, CLEAR_TOP = 8, CLEAR_BOTTOM = 232;
constexpr float HOLD_SECONDS = 8.0f;
extern const char PAGE_CHARSET[];
extern const char SCROLL_CHARSET[];

struct TyperScrollTitle {
  const char* name;
  const unsigned char* module;  // null: the player is never started
  int module_size;
  const unsigned char* page_font;    // 8 x 12 glyphs side by side, font colour indexes 0..2
  const unsigned char* scroll_font;  // 8 x 8 glyphs side by side, non-zero = set
  const unsigned char* picture;      // 640 x 256 palette indexes
  const unsigned char* palette;      // 16 colours of 3 bytes
  const unsigned char* cap;          // 23 x 12 palette indexes as digits ('0' and '5')
  const char* pages[PAGES];          // fixed blocks of 735 characters...
  int page_sizes[PAGES];             // ...whose text may be shorter
  const char* scroll_text;
  int scroll_length;
};

struct TyperState {
  int page_index, position, column, line;
  float accumulator;
  int page_complete;
};

struct ScrollerState {
  int countdown, text_position;
  float timed_countdown;
};

extern TyperState typer;
extern ScrollerState scroller;
extern const TyperScrollTitle* title;
extern unsigned char scene_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char strip[STRIP_WIDTH * STRIP_ROWS];
extern int picture_upload;
extern FrameTimer hold_timer;
extern int quad_width, quad_height;

void scene_typerscroll_reset(const TyperScrollTitle* t);
// Position of c in the charset, -1 when it is absent or found only at the
// charset's last position.
int scene_typerscroll_glyph(char c, const char* charset);
void scene_vscroll_build_pictures();
void scene_pagetyper_tick();
void scene_pagetyper_type_char();
// Glyph `glyph` (nothing outside the sheet) at (x0 + x, y0 + y), every pixel
// its font colour with alpha 255; clipped to 640 x 256 before the base.
void scene_pagetyper_put_glyph(int x0, int y0, int x, int y, int glyph);
void scene_pagetyper_clear_area();
void scene_scroll_step();
void scene_scroll_steps(float increment);
void scene_scroll_timed_step(float speed);
// The glyph into strip rows row0.. (rows outside the strip skipped) from column col0.
void scene_vscroll_put_glyph(int row0, int col0, int glyph);
void scene_vscroll_strip_to_rgba(int x, int y);
// The main loop's page hold: 8 s after a page completes, the area is cleared.
void scene_typerscroll_hold();

void scene_init();
int scene_draw();

int typerscroll_title_main(const TyperScrollTitle* t);

}  // namespace typerscroll
