// The copper page: one static page of centred text in a 16x16 multicolour
// font over a dark blue panel that fades in; then two bands of colour-cycling
// copper lines above and below it. A left click opens the panel, the page and
// the panel fade out, and the program ends. 800 x 600, its own main loop and
// window procedure.
#pragma once

#include "scene_common.h"
#include "win32_types.h"

namespace copper {

constexpr int PAGE_LINES = 19;
constexpr int FONT_GLYPHS = 63;  // character codes 32 to 94
constexpr int COPPER_COLOURS = 122;
constexpr int WINDOW_WIDTH = 800;
constexpr int WINDOW_HEIGHT = 600;

struct CopperTitle {
  const char* const* text_pages;  // 19 NUL-terminated lines
  const unsigned char* font;      // 16x16, colour indices 0-3, glyph n for code n + 32
};
extern const CopperTitle* title;

// The page buffer: 1024 pixels wide, 4 MiB.
extern unsigned char page_buffer[1024 * 1024 * 4];

extern const unsigned char glyph_palette[8][3];
extern unsigned char colour_tables[COPPER_COLOURS][3];
extern unsigned char fade_table[12][3];

// Sequence state.
extern float fade_index, panel_alpha, page_alpha;
extern unsigned char panel_colour[3];
extern float panel_top, panel_bottom, top_band_y, bottom_band_y;
extern float phase_1, phase_2;
extern int fading_in, copper_on, opening, fading_out, done;
extern int texture_upload;

void scene_init();
int scene_draw();
void scene_copper_init_state();  // start values and tables
void scene_copper_prepare_page();
void scene_copper_print_page();
void scene_copper_put_glyph(int x0, int y0, int x, int y, int glyph, int mode, int alternate);
void scene_copper_advance();  // steps 1 to 3 of the sequence: fades and opening
void scene_copper_sequence();
void scene_copper_draw_bars(float step);
// Colour table entry of a band segment: (phase + row offset + segment) modulo 122, in 0..121.
int scene_copper_colour_index(float phase, int row_offset, int segment);

// The title's own loop and window procedure.
WPARAM copper_run_loop();
LRESULT CALLBACK copper_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace copper
