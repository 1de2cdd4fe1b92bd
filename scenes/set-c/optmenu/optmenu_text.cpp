// The option menu's text writers: glyph lookup, the shaded and shadowed glyph,
// the page print and the pointer glyph.
#include <cstring>

#include "optmenu.h"

namespace optmenu {

const char PAGE_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+,'./()!?-:>\xB0_ ";
static_assert(sizeof PAGE_CHARSET == FONT_GLYPHS + 1, "51 glyphs");

unsigned char text_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 512};
int texture_dirty = 1;

int scene_menu_glyph_index(char c, const char* charset) {
  int i = scene_charset_index(c, charset);
  int last = (int)std::strlen(charset) - 1;
  if (i < 0 || i == last) return BLANK_GLYPH;
  return i;
}

// One glyph row by row. The current colour carries from pixel to pixel of the
// call; a stroke over an empty pixel takes the pass's own colour, over the
// first pass's colour the gradient. Glyphs outside the buffer are cut.
void scene_put_glyph_shaded(int sheet_column, int x, int y, int shade) {
  if (sheet_column < 0 || sheet_column > GLYPH_WIDTH * (FONT_GLYPHS - 1)) return;
  const int first = title->shades[0];
  const bool red = title->glyphs == GLYPHS_RED;
  int cr = 0, cg = 0, cb = 0;
  for (int r = 0; r < GLYPH_HEIGHT; r++) {
    int py = y + r;
    if (py < 0 || py >= text_buffer.height) continue;
    for (int c = 0; c < GLYPH_WIDTH; c++) {
      int px = x + c;
      if (px < 0 || px >= text_buffer.width) continue;
      unsigned char* p = rgba_pixel(text_buffer, px, py);
      bool set = title->font[r * GLYPH_WIDTH * FONT_GLYPHS + sheet_column + c] != 0;
      int key = red ? p[0] : p[1];
      if (set) {
        if (red) {
          if (key == 0)
            cr = shade;
          else if (key == first)
            cr = 17 * (r + 9);
          if (sheet_column == GLYPH_WIDTH * UNDERSCORE_GLYPH) cr = 204;
          cg = cb = 0;
        } else {
          if (key == 0) {
            if (shade == 170)
              cr = cg = cb = 170;
            else
              cr = 0, cg = shade, cb = 170;
          } else if (key == first) {
            cr = 0, cg = 17 * (r + 9), cb = 255;
          }
          if (sheet_column == GLYPH_WIDTH * UNDERSCORE_GLYPH) cr = 0, cg = 204, cb = 255;
        }
        p[0] = (unsigned char)cr;
        p[1] = (unsigned char)cg;
        p[2] = (unsigned char)cb;
        p[3] = 255;
      } else if (key == 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
  }
}

void scene_put_glyph_shadowed(int x0, int y0, int dx, int dy, int glyph) {
  scene_put_glyph_shaded(GLYPH_WIDTH * glyph, x0 + dx, y0 + dy, title->shades[0]);
  scene_put_glyph_shaded(GLYPH_WIDTH * glyph, x0 + dx + 1, y0 + dy, title->shades[1]);
}

void scene_clear_page_buffer() { std::memset(text_pixels, 0, (size_t)4 * 512 * TEXT_ROWS); }

// The page on show: '~' ends a line, '@' the page; lines are 8 rows apart.
// Characters past the buffer's width or lines past its text rows are not drawn.
void scene_print_page() {
  scene_clear_page_buffer();
  const char* page = page_index >= 0 && page_index < MAX_PAGES ? text_pages[page_index] : nullptr;
  const char* end = title->text + title->text_size;
  int x = 0, y = 0;
  for (const char* c = page; c && c < end && *c != '@'; c++) {
    if (*c == '~') {
      x = 0;
      y += 8;
      continue;
    }
    if (x + GLYPH_WIDTH < text_buffer.width && y + GLYPH_HEIGHT <= TEXT_ROWS)
      scene_put_glyph_shadowed(x, y, 0, 0, scene_menu_glyph_index(*c, PAGE_CHARSET));
    x += 8;
  }
  texture_dirty = 1;
}

void scene_menu_refresh() {
  scene_print_page();
  scene_put_glyph_shaded(GLYPH_WIDTH * POINTER_GLYPH, 1, SPRITE_ROW, title->shades[0]);
  scene_put_glyph_shaded(GLYPH_WIDTH * POINTER_GLYPH, 0, SPRITE_ROW, title->shades[1]);
}

}  // namespace optmenu
