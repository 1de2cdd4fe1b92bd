// Picture with whole text pages: a 640 x 256 paletted picture shown at twice
// its height, with a block of 25 lines of 33 characters printed over its left
// part in one go; each page stays 20 seconds, then the next of three is
// printed over it. Nothing else moves.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace picpage {

constexpr int COLUMNS = 33, LINES = 25, PAGE_CHARACTERS = COLUMNS * LINES;  // 825
constexpr int PAGES = 3, LINE_PITCH = 9;
constexpr int GLYPH_SIZE = 8, GLYPHS = 95;  // characters 32..126, glyph n at n x 64
constexpr int PICTURE_WIDTH = 640, PICTURE_ROWS = 256;
constexpr int BUFFER_WIDTH = 1024, BUFFER_ROWS = 1024, UPLOAD_ROWS = 256;
constexpr int INK_RED = 238, INK_GREEN = 153, INK_BLUE = 34;
constexpr float PAGE_SECONDS = 20.0f;

struct PicPageTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;  // GLYPHS glyphs of 8 x 8 bytes (1 = set)
  const unsigned char* picture;  // 640 x 256 palette indexes
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  const char* pages[PAGES];      // fixed blocks of 825 characters...
  int page_sizes[PAGES];         // ...whose text may be shorter
};

struct PicPageState {
  int page_index, position, column, line;
  int shown, upload;
};

extern PicPageState state;
extern const PicPageTitle* title;
extern unsigned char scene_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern FrameTimer page_timer;
extern int quad_width, quad_height;

void scene_picpage_reset(const PicPageTitle* t);
void scene_picpage_convert_picture();
// Glyph `glyph` at (x0 + x, y0 + y): set pixels (r, g, b, 255), the others
// opaque black; clipped to 320 x 256 before the base; a glyph outside the
// font draws nothing.
void scene_picpage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
void scene_picpage_print_page();
void scene_picpage_tick();
void scene_picpage_draw_quad();
// The main loop's page time: after 20 s the next page is printed and uploaded.
void scene_picpage_page_timer();

void scene_init();
int scene_draw();

int picpage_title_main(const PicPageTitle* t);

}  // namespace picpage
