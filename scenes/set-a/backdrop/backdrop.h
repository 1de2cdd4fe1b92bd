// The scrolling backdrop: a backdrop picture that scrolls sideways without a
// seam, a foreground picture that scrolls with it, a paletted logo swinging
// left and right, eight colour-cycling text lines in a 16x16 font and a large
// scroller in a 48x52 font waving through raster colours. The Amiga's 320 x 256
// layout scaled onto a 640 x 512 window (800 x 600 in full screen).
#pragma once

#include "scene_common.h"

namespace backdrop {

constexpr int PAGE_LINES = 8;
constexpr int PAGE_COLUMNS = 20;
constexpr int LOGO_WIDTH = 320, LOGO_HEIGHT = 54;
constexpr int BACKDROP_WIDTH = 384, BACKDROP_HEIGHT = 255;
constexpr int FOREGROUND_WIDTH = 30, FOREGROUND_HEIGHT = 160;
constexpr int STRIP_WIDTH = 368, STRIP_HEIGHT = 52;
constexpr unsigned FOREGROUND_CLEAR = 0x22FFFF;  // the foreground's transparent colour

struct BackdropTitle {
  const char* const* text_pages;  // 8 lines of 20 characters
  const char* scroll_text;
  int scroll_length;              // the length constant: the string length
  const unsigned char* logo;      // 320 x 54 colour indices, 0 transparent
  const unsigned char* backdrop;  // 384 x 255 colour indices (entry 16 + v), 0 black
  const unsigned char* foreground;  // 30 x 160 words, red in the low byte
  const unsigned char* colours;   // the shared table, 3 bytes R, G, B an entry
  int colour_entries;
  const unsigned char* page_font;    // 16x16, glyph n for code n + 32
  int page_glyphs;
  const unsigned char* scroll_font;  // 48x52, glyph n for code n + 32
  int scroll_glyphs;
};
extern const BackdropTitle* title;

extern unsigned char page_buffer[512 * 512 * 4];
extern unsigned char logo_buffer[512 * 512 * 4];
extern unsigned char backdrop_buffer[1024 * 1024 * 4];
extern unsigned char foreground_buffer[1024 * 1024 * 4];
extern unsigned int backdrop_textures[5];  // page, logo, scroller, backdrop, foreground

extern int page_colours[118][3];
extern int raster_table[192][3];
extern signed char wobble[255];
extern unsigned char logo_swing[64];

extern float page_phase, swing_phase, backdrop_u, wobble_phase;
extern unsigned char strip_pixels[STRIP_HEIGHT * STRIP_WIDTH];
extern ScrollStrip strip;

// Layout from the window height H: S(y) = y x H x 2 / 512.
extern int scene_left, scene_right;  // L and R
extern int logo_screen_height, page_top, scroller_top, scroller_height;
int scene_backdrop_scale(int y);

void scene_init();
int scene_draw();
void scene_backdrop_exit();  // the music exit hook, then the five textures released

void scene_backdrop_init_colours();
void scene_backdrop_init_scroller();
void scene_backdrop_layout();  // layout values, L and R, the scroll speed
void scene_backdrop_convert_pictures();
void scene_backdrop_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
void scene_backdrop_update_page();
void scene_backdrop_update_scroller();
void scene_backdrop_render_scroller(int x0, int y0);
void scene_backdrop_step_backdrop();  // the offset u of one frame
int scene_backdrop_step_logo();       // the swing of one frame; returns v
void scene_backdrop_draw_backdrop();
void scene_backdrop_draw_foreground();
void scene_backdrop_draw_logo();

// The whole program of a backdrop title: its shell table, then the shell.
int backdrop_title_main(const BackdropTitle* data);

}  // namespace backdrop
