// The page-flip scene: a paletted logo (or a picture of 32-bit words), two
// white bars and a text page whose letters carry a colour gradient that moves
// down through them in bands of 3 rows. The music (none in a silent member)
// and the logo come up after 1.28 s, the page after 3.92 s.
#pragma once

#include "shell.h"

namespace pageflip {

constexpr int PAGEFLIP_BUFFER_WIDTH = 512;
constexpr int PAGEFLIP_LOGO_WIDTH = 320, PAGEFLIP_LOGO_HEIGHT = 88;
constexpr int PAGEFLIP_GLYPH_WIDTH = 8, PAGEFLIP_GLYPH_HEIGHT = 6;
constexpr int PAGEFLIP_PAGE_LINES = 12, PAGEFLIP_PAGE_COLUMNS = 40;
constexpr int PAGEFLIP_TEXT_TOP = 91;  // buffer row of the first text line
constexpr int PAGEFLIP_COLOURS = 33;

// The title's data.
struct PageflipData {
  const unsigned char* logo;          // 320 x 88 colour indexes
  const unsigned char* logo_palette;  // red, green, blue a colour
  const unsigned char* font;          // 8 x 6 glyphs, glyph n at n x 48; glyph = code - 32
  int font_glyphs;
  const char* const* pages;           // pages of 12 x 40 characters
  const unsigned char* colours;       // 33 entries of red, green, blue
  // A 320 x 88 picture of 32-bit words (red, green, blue, an unused byte),
  // converted opaque in place of the paletted logo; null: the logo.
  const unsigned char* picture;
  int silent;                         // 1: the gate starts no tune
};
extern const PageflipData* pageflip_data;

extern unsigned char pageflip_buffer[PAGEFLIP_BUFFER_WIDTH * 512 * 4];
extern float pageflip_count;
extern int pageflip_phase;
extern double pageflip_music_gate, pageflip_page_gate;
extern int pageflip_music_start, pageflip_logo_pending;
extern int pageflip_page_index;
extern FrameTimer pageflip_clock;  // seconds since the loop began

void scene_init();
int scene_draw();
void scene_pageflip_tick();
void scene_pageflip_render();
void scene_pageflip_draw_bars();
void scene_pageflip_logo();
// The loop's additions: the clock starts before the loop; the gates open
// before each scene_draw.
void scene_pageflip_start_clock();
void scene_pageflip_gates();
// The gate rules: whether more than 1.28 s and more than 3.92 s have passed.
void scene_pageflip_open_gates(int past_music_time, int past_page_time);
// Back to the start values (tests).
void scene_pageflip_reset();

}  // namespace pageflip
