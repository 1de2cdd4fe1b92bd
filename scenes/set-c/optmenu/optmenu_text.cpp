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

const WriterForm WRITER_FORMS[] = {
    /* BLUE */ {{34, 170}, {0, 1}},
    /* RED */ {{51, 136}, {0, 1}},
    /* GREY */ {{204, 102}, {1, 0}},
    /* YELLOW */ {{51, 170}, {0, 1}},
    /* GREEN */ {{68, 170}, {0, 1}},
};

namespace {

struct Colour {
  int r, g, b;
};

// The byte of the pixel below that each writer looks at.
int key_of(WriterId w, const unsigned char* p) {
  return w == WRITER_RED || w == WRITER_GREY ? p[0] : p[1];
}

// The colour a set font pixel takes over a pixel whose key byte is `key`;
// `c` is the call's current colour, kept where the rule keeps it.
void stroke_colour(WriterId w, int key, int shade, int row, int underscore, Colour& c) {
  const int first = WRITER_FORMS[w].shades[0];
  switch (w) {
    case WRITER_BLUE:
      if (key == 0) c = shade == 170 ? Colour{170, 170, 170} : Colour{0, shade, 170};
      else if (key == first) c = Colour{0, 17 * (row + 9), 255};
      if (underscore) c = Colour{0, 204, 255};
      break;
    case WRITER_RED:
      if (key == 0) c.r = shade;
      else if (key == first) c.r = 17 * (row + 9);
      if (underscore) c.r = 204;
      c.g = c.b = 0;
      break;
    case WRITER_GREY: {
      int level = c.r;
      if (key == 0) level = shade;
      else if (key == 204) level = row == 0 ? 187 : row == 6 ? 153 : 170;
      c = Colour{level, level, level};
      break;
    }
    case WRITER_YELLOW: {
      static const int V[7] = {5, 6, 8, 10, 12, 14, 15};
      if (key == 0) c = shade == 170 ? Colour{shade, shade, 170} : Colour{shade, shade, 0};
      else if (key == 51) c = Colour{17 * V[row], 17 * V[row], 0};
      if (underscore) c = Colour{170, 170, 0};
      break;
    }
    case WRITER_GREEN: {
      int level = c.g;
      if (key == 0) level = shade;
      else if (key == 68) level = 204;
      if (underscore) level = 204;
      c = Colour{0, level, 0};
      break;
    }
  }
}

}  // namespace

// One glyph row by row with the title's writer. The current colour carries
// from pixel to pixel of the call. Pixels outside the buffer are cut.
void scene_put_glyph_shaded(int sheet_column, int x, int y, int shade) {
  if (sheet_column < 0 || sheet_column > GLYPH_WIDTH * (FONT_GLYPHS - 1)) return;
  const WriterId w = title->writer;
  const int underscore = sheet_column == GLYPH_WIDTH * UNDERSCORE_GLYPH && w != WRITER_GREY;
  Colour c{0, 0, 0};
  for (int r = 0; r < GLYPH_HEIGHT; r++) {
    int py = y + r;
    if (py < 0 || py >= text_buffer.height) continue;
    for (int col = 0; col < GLYPH_WIDTH; col++) {
      int px = x + col;
      if (px < 0 || px >= text_buffer.width) continue;
      unsigned char* p = rgba_pixel(text_buffer, px, py);
      bool set = title->font[r * GLYPH_WIDTH * FONT_GLYPHS + sheet_column + col] != 0;
      int key = key_of(w, p);
      if (set) {
        stroke_colour(w, key, shade, r, underscore, c);
        p[0] = (unsigned char)c.r;
        p[1] = (unsigned char)c.g;
        p[2] = (unsigned char)c.b;
        p[3] = 255;
      } else if (key == 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
  }
}

void scene_put_glyph_shadowed(int x0, int y0, int dx, int dy, int glyph) {
  const WriterForm& f = WRITER_FORMS[title->writer];
  for (int pass = 0; pass < 2; pass++)
    scene_put_glyph_shaded(GLYPH_WIDTH * glyph, x0 + dx + f.dx[pass], y0 + dy, f.shades[pass]);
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
  const WriterForm& f = WRITER_FORMS[title->writer];
  scene_put_glyph_shaded(GLYPH_WIDTH * POINTER_GLYPH, 1, SPRITE_ROW, f.shades[0]);
  scene_put_glyph_shaded(GLYPH_WIDTH * POINTER_GLYPH, 0, SPRITE_ROW, f.shades[1]);
}

}  // namespace optmenu
