// The glyph writers of the demo's fonts, all into the work buffer. Every
// writer checks the glyph index against its sheet: an index before the first
// glyph or past the last one draws nothing.
#include "demo.h"

namespace demo {

const char WHITE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ!'*(),.0123456789 ";
static const int WHITE_SPACE = 43;

// The sheet column of glyph n, or -1 when the sheet does not hold it.
static int sheet_column(const SheetFont& font, int glyph) {
  if (!font.pixels || glyph < 0 || font.width <= 0) return -1;
  if ((glyph + 1) * font.width > font.sheet_width) return -1;
  return glyph * font.width;
}

static inline unsigned char sheet_pixel(const SheetFont& font, int column, int gx, int gy) {
  return font.pixels[(size_t)gy * font.sheet_width + column + gx];
}

static inline void put(int x, int y, int r, int g, int b, int a) { rgba_put(work_buffer, x, y, r, g, b, a); }

void scene_demo_boot_glyph(int x, int y, int code, const unsigned char* colour, int inverse) {
  const SheetFont& font = title->boot_font;
  int column = sheet_column(font, code);
  if (column < 0) return;
  for (int gy = 0; gy < font.height; gy++)
    for (int gx = 0; gx < font.width; gx++) {
      int px = x + gx;
      if (px < 0 || px > 319) continue;
      int set = sheet_pixel(font, column, gx, gy) != 0;
      if (set != (inverse != 0))
        put(px, y + gy, colour[0], colour[1], colour[2], 255);
      else
        put(px, y + gy, 0, 0, 0, 0);
    }
}

// The page 8 x 8 and 8 x 16 writers: set pixels white, clear ones transparent.
static void plain_glyph(const SheetFont& font, int x, int y, int glyph, int last_x) {
  int column = sheet_column(font, glyph);
  if (column < 0) return;
  for (int gy = 0; gy < font.height; gy++)
    for (int gx = 0; gx < font.width; gx++) {
      int px = x + gx;
      if (px < 0 || px > last_x) continue;
      if (sheet_pixel(font, column, gx, gy))
        put(px, y + gy, 255, 255, 255, 255);
      else
        put(px, y + gy, 0, 0, 0, 0);
    }
}

void scene_demo_page_glyph(int x, int y, int code) { plain_glyph(title->page_font, x, y, code - 32, 319); }

void scene_demo_tall_glyph(int x, int y, int code) { plain_glyph(title->tall_font, x, y, code - 32, 323); }

void scene_demo_white_glyph(int x, int y, int glyph) { plain_glyph(title->white_font, x, y, glyph, 479); }

int scene_demo_charset_index(char c) {
  int i = scene_charset_index(c, WHITE_CHARSET);
  if (i < 0 || i == WHITE_SPACE) return WHITE_SPACE;
  return i;
}

}  // namespace demo
