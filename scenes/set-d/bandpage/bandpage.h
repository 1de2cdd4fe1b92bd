// Static banded text screen: green-grey bands drawn across the window and,
// over them, a 320 x 61 logo, a header line, a 12-line body and a footer line
// printed once at start with a dark shadow. Nothing moves.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace bandpage {

constexpr int COLUMNS = 40, BODY_LINES = 12, BODY_CHARACTERS = COLUMNS * BODY_LINES;  // 480
constexpr int GLYPH_SIZE = 8, GLYPHS = 95;  // characters 32..126, glyph n at n x 64
constexpr int LOGO_WIDTH = 320, LOGO_ROWS = 61;
constexpr int BUFFER_WIDTH = 512, BUFFER_ROWS = 512, UPLOAD_ROWS = 256;
constexpr int HEADER_ROW = 68, BODY_ROW = 88, FOOTER_ROW = 238;
constexpr int BAND_COLOURS = 14;

struct BandPageTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;       // GLYPHS glyphs of 8 x 8 bytes (1 = set)
  const unsigned char* logo;       // 320 x 61 palette indexes
  const unsigned char* logo_palette;
  int logo_colours;
  const char* header;              // 40 characters
  const char* body;                // 12 lines of 40 ('~' at a line's start leaves it blank)...
  int body_size;                   // ...whose text may be shorter
  const char* footer;              // 40 characters
};

// Band geometry: top, thin band and the two wide bands' heights.
struct BandGeometry {
  int top, thin, wide1, wide2;
};

extern const BandPageTitle* title;
extern unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern int upload;
extern BandGeometry bands;
extern int quad_width, quad_height;
extern const unsigned char BAND_TABLE[BAND_COLOURS][3];

void scene_bandpage_reset(const BandPageTitle* t);
// Glyph `glyph`'s set pixels in (r, g, b, 255) at (x0 + x, y0 + y) of the
// text buffer; a glyph outside the font and pixels outside the buffer are
// skipped.
void scene_bandpage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
void scene_bandpage_print_texts();
void scene_bandpage_geometry();
void scene_bandpage_draw_bands();
void scene_bandpage_draw_text();

void scene_init();
int scene_draw();

int bandpage_title_main(const BandPageTitle* t);

}  // namespace bandpage
