// One page of centred 8 x 8 text framed by character graphics, standing still
// on a blue screen, with a one-line scroller below it; page and scroller are
// drawn twice, first in dark blue two pixels to the lower right (the shadow),
// then in white. An SC68 tune plays. Members differ by their page, scroll
// text and tune.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace artpage {

constexpr int BUFFER_WIDTH = 1024;
constexpr int PAGE_WIDTH = 640, PAGE_ROWS = 256;
constexpr int FONT_PITCH = 768, GLYPHS = 96;  // 8 x 8 glyphs side by side, glyph = code - 32
constexpr int MAX_LINES = 30;                 // slots of the line-centre table
constexpr int MASK_WIDTH = 648, MASK_ROWS = 8;  // 640 shown and one glyph
constexpr int SCROLL_TOP = 197;               // buffer rows 197..204

struct ArtPageTitle {
  const char* name;
  const char* page;        // '~' ends a line, '@' the page
  const char* scroll_text;  // its characters, NUL-terminated
  int scroll_length;        // characters of the scroll text
  const unsigned char* font;  // 768 x 8
  const unsigned char* tune;  // the SC68 tune
  int tune_size;
  const unsigned char* jingle;  // the picture start-up dialog's tune
  int jingle_size;
};

extern const ArtPageTitle* title;
extern unsigned char buffer_pixels[BUFFER_WIDTH * 1024 * 4];
extern const RgbaBuffer page_buffer;
extern int line_centre[MAX_LINES];
extern int line_count;  // lines measured and printed

// The scroller: mask, position and countdowns.
extern unsigned char scroll_mask[MASK_ROWS * MASK_WIDTH];
extern int scroll_pos, glyph_countdown;
extern float timed_countdown;

void scene_artpage_reset(const ArtPageTitle* t);
// The page set-up: measure every line, then print the page once.
void scene_artpage_measure();
void scene_artpage_print();
void scene_artpage_put_glyph(int x, int y, int glyph);
void scene_artpage_put_scroll_glyph(int column, int glyph);
void scene_scroll_step();
void scene_scroll_advance();
void scene_artpage_mask_to_rgba();
void scene_artpage_init();  // the tune, the page set-up, the texture, the placement
int scene_draw();
int artpage_title_main(const ArtPageTitle* t);

}  // namespace artpage
