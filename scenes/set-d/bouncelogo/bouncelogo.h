// A logo that falls and bounces back up in a fixed rhythm over a dark red
// background with a brighter band, three pages of centred salmon text that
// follow one another, each held six seconds and wiped in stripes closing in
// from the top and the bottom rows, and an emblem sliding in at the bottom
// left at the start and out again on a click, after which the program ends.
#pragma once

#include "menukit.h"
#include "scene_common.h"
#include "shell.h"

namespace bouncelogo {

constexpr int PAGES = 3, LINES_MAX = 30, BOUNCE_ENTRIES = 115;
constexpr int LOGO_WIDTH = 320, LOGO_HEIGHT = 60, EMBLEM_WIDTH = 40, EMBLEM_HEIGHT = 12;

struct BounceLogoTitle {
  const char* name;
  const char* pages[PAGES];        // '~' ends a line, '@' the page
  int page_sizes[PAGES];
  const unsigned char* font;       // 92 glyphs of 8 x 8 side by side, 736 bytes a row
  const unsigned char* logo;       // 320 x 60 palette indexes, 0 transparent
  const unsigned char* logo_palette;
  int logo_colours;
  const unsigned char* emblem;     // 40 x 12
  const unsigned char* emblem_palette;
  int emblem_colours;
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const BounceLogoTitle* title;
extern unsigned char text_pixels[512 * 256 * 4], picture_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer, picture_buffer;
extern int text_dirty, picture_dirty;
extern int bounce_positions[BOUNCE_ENTRIES];
extern int line_x[PAGES][LINES_MAX];
extern float slide, bounce;
extern int logo_row, opening, closing, leave;
extern int page, printed, wiping, wipe_top, wipe_bottom;
extern float wipe_accumulator;
extern FrameTimer page_timer;

void scene_bouncelogo_reset(const BounceLogoTitle* t);
void scene_bouncelogo_build();
void scene_bouncelogo_measure();
void scene_bouncelogo_put_glyph(int x, int y, int glyph);
void scene_bouncelogo_motion();
void scene_bouncelogo_page_step();
void scene_bouncelogo_wipe_step();
// The main loop's share: the page's hold arms the wipe.
void scene_bouncelogo_hold_step();
int scene_bouncelogo_leave_test();
LRESULT CALLBACK scene_bouncelogo_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void scene_init();
int scene_draw();
int bouncelogo_title_main(const BounceLogoTitle* t);

}  // namespace bouncelogo
