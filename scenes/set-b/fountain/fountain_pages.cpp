// The text pages: centred lines of the 8 x 8 font, faded in and out; the
// right button brings the next page.
#include <cstring>

#include "fountain.h"

namespace fountain {

const char* page_starts[FOUNTAIN_PAGES];
int line_offsets[FOUNTAIN_PAGES][FOUNTAIN_PAGE_LINES];
int page_index, page_fade_in, page_shown, page_fade_out;
float page_alpha;

namespace {

const RgbaBuffer PAGE = {pixel_buffer, 512, 512};

void put_glyph(int x0, int y0, int glyph) {
  if (glyph < 0 || glyph >= FOUNTAIN_GLYPHS) return;
  for (int y = 0; y < 8; y++) {
    // A page longer than the page area is cut at its last row: the logo's
    // rows below it stay as they are.
    if (y0 + y < 0 || y0 + y >= FOUNTAIN_PAGE_H) continue;
    for (int x = 0; x < 8; x++) {
      int column = x0 + x;
      if (column < 0 || column >= FOUNTAIN_PAGE_W) continue;
      if (fountain_data->font[y * FOUNTAIN_FONT_W + glyph * 8 + x])
        rgba_put(PAGE, column, y0 + y, 170, 170, 221, 255);
      else
        rgba_put(PAGE, column, y0 + y, 0, 0, 0, 0);
    }
  }
}

}  // namespace

void scene_dots_centre_lines() {
  for (int p = 0; p < FOUNTAIN_PAGES; p++) {
    page_starts[p] = fountain_data->pages[p];
    int line = 0, length = 0;
    for (const char* at = page_starts[p];; at++) {
      if (*at == '~' || *at == 0) {
        // 44 characters of 8 pixels fill the 352-pixel page, so a line of 20 starts at 96. A
        // longer line gets a negative offset and is clipped on both sides: 46 characters start at
        // -8.
        if (line < FOUNTAIN_PAGE_LINES) line_offsets[p][line] = (44 - length) * 8 / 2;
        line++;
        length = 0;
        // The test comes after the line is stored, so the last line is centred although no '~'
        // ends it.
        if (*at == 0) break;
      } else {
        length++;
      }
    }
  }
  page_index = 0;
  page_shown = page_fade_out = 0;
  page_alpha = 0.0f;
  scene_dots_render_page();
}

// Draws the page at page_index and then moves the index on, so afterwards it names the next page,
// not the visible one. The caller only has to let the fade run.
void scene_dots_render_page() {
  rgba_clear_rect(PAGE, 0, 0, FOUNTAIN_PAGE_W, FOUNTAIN_PAGE_H);
  const char* text = page_starts[page_index];
  int line = 0, x = line_offsets[page_index][0];
  for (; *text && line < FOUNTAIN_PAGE_LINES; text++) {
    if (*text == '~') {
      if (++line < FOUNTAIN_PAGE_LINES) x = line_offsets[page_index][line];
      continue;
    }
    put_glyph(x, 9 * line, (unsigned char)*text - 32);
    x += 8;
  }
  page_index = (page_index + 1) % FOUNTAIN_PAGES;
  page_upload = 1;
  page_fade_in = 1;
}

void scene_dots_page_fade(float s) {
  if (page_shown) return;
  if (page_fade_in) {
    // At speed 1 a fade takes about 100 frames.
    page_alpha += 0.01f * s;
    if (page_alpha >= 1.0f) {
      page_alpha = 1.0f;
      page_fade_in = page_fade_out = 0;
      page_shown = 1;
    }
  }
  if (page_fade_out) {
    page_alpha -= 0.01f * s;
    if (page_alpha <= 0.0f) {
      page_alpha = 0.0f;
      // The flags are cleared before rendering because the render sets page_fade_in again, which
      // starts the new page's fade.
      page_fade_in = page_fade_out = 0;
      scene_dots_render_page();
    }
  }
}

void scene_dots_right_press() {
  // A press during a fade is ignored, so no page is skipped.
  if (!page_shown) return;
  page_shown = 0;
  page_fade_out = 1;
}

}  // namespace fountain
