// Proportional text pages with a cross-fade: a 352 x 97 logo at the top, under
// it pages of centred text in a proportional 6-row font with a dark drop
// shadow, and a coloured band across the lower part of the window. A new page
// is written into the hidden half of a two-page buffer and cross-fades with the
// shown one, stays 12 seconds, and the next follows. Logo, band and music fade
// in at start; a left click fades everything out and ends the program. The
// scene is drawn 352 pixels wide and shown doubled.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace proppages {

constexpr int PROPPAGES_BUFFER = 512;                         // both buffers: 512 x 512 RGBA
constexpr int PROPPAGES_HALF_W = 352, PROPPAGES_HALF_H = 186;  // each half of the page buffer
constexpr int PROPPAGES_LOGO_W = 352, PROPPAGES_LOGO_H = 97;
constexpr int PROPPAGES_GLYPHS = 60, PROPPAGES_GLYPH_H = 6, PROPPAGES_SHEET_W = 480;
constexpr int PROPPAGES_MAX_LINES = 15, PROPPAGES_MAX_PAGES = 8;
constexpr int PROPPAGES_TEXT_ROW = 23, PROPPAGES_LINE_STEP = 8;
constexpr float PROPPAGES_HOLD_SECONDS = 600 * 0.02f;

struct ProppagesData {
  const char* pages;            // the pages one after another, lines ended by '~', pages by page_end
  int page_count;
  char page_end;                // '@', or '^' where '@' is a glyph
  int shadow_drop;              // the pages' black shadow lies 2 right and this many down
  const unsigned char* font;    // 480 x 6, glyph = code - 32, non-zero = set
  const unsigned char* widths;  // 60 advances (also the columns drawn)
  const unsigned char* logo;    // 352 x 97 palette indices
  const unsigned char* logo_palette;  // 3 bytes a colour
  int logo_palette_entries;
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const ProppagesData* proppages_data;

extern unsigned char page_buffer[PROPPAGES_BUFFER * PROPPAGES_BUFFER * 4];
extern unsigned char logo_buffer[PROPPAGES_BUFFER * PROPPAGES_BUFFER * 4];
extern const RgbaBuffer PAGE, LOGO;

extern const char* text_pages[PROPPAGES_MAX_PAGES];
extern int line_centre[PROPPAGES_MAX_PAGES * PROPPAGES_MAX_LINES];  // LineCentreTable
extern int centring_width, logo_start_column;
extern int texture_dirty, logo_dirty;
extern int page_index, page_half, page_fading, page_hold;
extern FrameTimer page_timer;
extern float logo_alpha, page_alpha_top, page_alpha_bottom, music_level;
extern float band_colour[3];
extern int fade_in_flag, closing_fade;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the textures and the music (scene_init, tests).
void scene_proppages_setup();
void scene_proppages_put_glyph(int x_origin, int y_origin, int x, int y, int glyph);
void scene_proppages_clear_page(int first_row);
void scene_proppages_render_page();
void scene_proppages_page_cycle(float s);
// The band's colour steps (the drawing is scene_draw's).
void scene_proppages_band_step(float s);
void scene_proppages_convert_logo();
void scene_proppages_layout_lines();
// The main loop's part: the left click starts the closing fade; a page held
// 12 seconds lets the next one come.
void scene_proppages_timers();
// The loop ends once the closing fade has brought the logo and the music to 0.
int scene_proppages_ended();

int proppages_title_main(const ProppagesData* data);

}  // namespace proppages
