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
void font_italic(FontArt& font, int rows);                  // rows above the foot lean right
void font_thin(FontArt& font);                              // one column thinner
void font_pad(FontArt& font, int left, int top, int right, int bottom);
void font_outline(FontArt& font, unsigned char value);      // 8-neighbour ring on 0 pixels
void font_shadow(FontArt& font, int dx, int dy, unsigned char value);
void font_bevel(FontArt& font, unsigned char light, unsigned char dark);

// Width for a width table: rightmost used column + 1 + spacing (space: space width).
int glyph_advance(const FontArt& font, int code);
