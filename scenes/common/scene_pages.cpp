#include "scene_pages.h"

void scene_page_starts(const char* text, int count, const char** pages) {
  for (int p = scene_find_pages(text, '@', count, pages); p < count; p++) pages[p] = "@";
}

int scene_page_centre_lines(const char* page, char end, int columns, int cell, int slots, int* line_x,
                            bool centre_last) {
  int line = 0, count = 0;
  for (const char* c = page;; c++) {
    const bool line_end = *c == '~';
    if (!line_end && *c != end && *c) {
      count++;
      continue;
    }
    if (line < slots && (line_end || centre_last)) line_x[line] = (columns - count) * cell / 2;
    if (!line_end) return line + 1;
    line++;
    count = 0;
  }
}

void scene_page_put_glyph(const RgbaBuffer& buffer, const PageFont& font, int glyph, int x, int y, int width,
                          int rows, int r, int g, int b) {
  if (glyph < 0 || glyph >= font.count) return;
  const unsigned char* sheet = font.pixels + glyph * PAGE_GLYPH;
  for (int row = 0; row < PAGE_GLYPH; row++) {
    const int py = y + row;
    if (py < 0 || py >= rows) continue;
    for (int column = 0; column < PAGE_GLYPH; column++) {
      const int px = x + column;
      if (px < 0 || px >= width || !sheet[row * font.stride + column]) continue;
      rgba_put(buffer, px, py, r, g, b, 255);
    }
  }
}
