// Page texts on a character grid, the form several page families share: a
// page's lines are ended by '~', the page by its end character ('@') or the
// text's NUL; each line is centred on a grid of fixed-width cells, and its
// characters (glyph = character code - 32) are printed from an 8 x 8 font
// strip into an RGBA buffer.
#pragma once

#include "scene_common.h"

// The starts of the first `count` pages of a page text whose pages end with
// '@' into pages[]; past the text's last page each is an empty page ("@").
void scene_page_starts(const char* text, int count, const char** pages);

// Centres the lines of `page` on a grid of `columns` cells `cell` pixels
// wide: line_x[i] = (columns - characters of line i) x cell / 2 for the lines
// i < slots. The last line, the one the page's end closes, is centred only
// with `centre_last`; otherwise its entry is left as it is. Returns the
// page's lines, that last one included.
int scene_page_centre_lines(const char* page, char end, int columns, int cell, int slots, int* line_x,
                            bool centre_last);

// Calls put(line, column, glyph) for each character of the lines of `page`
// below `slots`, column 0 the line's first character.
template <class Put>
void scene_page_walk(const char* page, char end, int slots, Put put) {
  int line = 0, column = 0;
  for (const char* c = page; *c && *c != end && line < slots; c++) {
    if (*c == '~') {
      line++;
      column = 0;
      continue;
    }
    put(line, column, (unsigned char)*c - 32);
    column++;
  }
}

// An 8 x 8 font in one strip: glyph n at columns 8n .. 8n + 7 of 8 rows
// `stride` bytes apart, one byte a pixel, non-zero = set; `count` glyphs.
struct PageFont {
  const unsigned char* pixels;
  int stride, count;
};
constexpr int PAGE_GLYPH = 8;

// The set pixels of glyph `glyph` (nothing for a number outside the font) at
// (x, y) in (r, g, b, 255); pixels outside 0 <= x < width, 0 <= y < rows are
// skipped, clear ones left as they are.
void scene_page_put_glyph(const RgbaBuffer& buffer, const PageFont& font, int glyph, int x, int y, int width,
                          int rows, int r, int g, int b);
