// Bitmap fonts drawn as text: the .font format of data/fonts/.
//
//   # a comment
//   cell 8 8          glyph cell width and height
//   spacing 1         columns after each glyph in width tables (default 1)
//   space 4           width of the space in width tables (default cell / 2)
//   glyph A           a glyph: the character, `space`, or U+00C4 (a byte code)
//   ..####..          then `height` rows of exactly `width` pixels:
//   .##..##.          '.' is 0, '#' is 1, '0'-'9' and 'a'-'z' are 0-35
//
// Every glyph is a byte code 0-255; a cell is one byte a pixel (colour index).
#pragma once

#include <string>
#include <vector>

struct GlyphArt {
  bool present = false;
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;  // width x height
  unsigned char at(int x, int y) const { return pixels[(size_t)y * width + x]; }
};

struct FontArt {
  int width = 0, height = 0;
  int spacing = 1;
  int space_width = -1;
  GlyphArt glyphs[256];
};

bool font_load(const std::string& path, FontArt& font, std::string& error);

// Charset strings: literal text, a file's bytes (line breaks dropped), or
// ranges such as "32-90".
bool charset_from_file(const std::string& path, std::string& charset, std::string& error);
std::string charset_from_ranges(const std::string& ranges);

// Cell transforms, applied to every present glyph in this order by the tools.
void font_scale(FontArt& font, int sx, int sy);
void font_resample(FontArt& font, int width, int height);  // nearest neighbour
void font_bold(FontArt& font);                              // one column thicker
void font_pad(FontArt& font, int left, int top, int right, int bottom);
void font_outline(FontArt& font, unsigned char value);      // 8-neighbour ring on 0 pixels
void font_shadow(FontArt& font, int dx, int dy, unsigned char value);
void font_bevel(FontArt& font, unsigned char light, unsigned char dark);
// Styles that keep the cell: rows slanted right by one column every `step`
// rows from the bottom (italic); each run of a row one pixel shorter on its
// right (thin); inner pixels (all four neighbours set) to `value` (hollow when
// 0); every second row's pixels to `value` (scanlines); row `row` cleared (a
// stencil cut); the outer corner pixels cleared (rounded); the art moved by
// (dx, dy) in its cell; pixels where x + y is odd to `value` (checker).
void font_slant(FontArt& font, int step);
void font_thin(FontArt& font);
void font_hollow(FontArt& font, unsigned char value);
void font_scanlines(FontArt& font, unsigned char value);
void font_cut(FontArt& font, int row);
void font_round(FontArt& font);
void font_shift(FontArt& font, int dx, int dy);
void font_checker(FontArt& font, unsigned char value);

// Width for a width table: rightmost used column + 1 + spacing (space: space width).
int glyph_advance(const FontArt& font, int code);
