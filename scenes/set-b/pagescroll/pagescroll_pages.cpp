// The text pages: rendered in black into the page buffer, faded in, held and
// faded out one after another.
#include "pagescroll.h"

#include <cstring>

#include "scene_lookup.h"

namespace pagescroll {

// Text pages go round in a cycle of render, fade-in, hold and fade-out, driven by one page step
// per frame once page_mode is set. Rendering writes page_buffer and raises page_upload for the
// drawing code; the hold's end, timed outside, raises page_fade_out. A glyph's place in this
// string is its place in the font, so both must keep the same order.
const char PAGESCROLL_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,':!?()-+=/\\&";

int page_mode, page_rendered, page_fade_in, page_fade_out, page_index;
float page_alpha;

namespace {

void put_glyph(int x0, int y0, int glyph) {
  const RgbaBuffer page = {page_buffer, 256, PAGESCROLL_PAGE_ROWS};
  for (int y = 0; y < PAGESCROLL_GLYPH_H; y++)
    for (int x = 0; x < PAGESCROLL_GLYPH_W; x++) {
      if (x0 + x >= PAGESCROLL_PICTURE_W || y0 + y >= PAGESCROLL_PICTURE_H) continue;
      if (pagescroll_data->font[y * PAGESCROLL_FONT_PITCH + glyph * PAGESCROLL_GLYPH_W + x])
        rgba_put(page, x0 + x, y0 + y, 0, 0, 0, 255);
    }
}

}  // namespace

void scene_pagescroll_render_page() {
  memset(page_buffer, 0, 256 * PAGESCROLL_PAGE_ROWS * 4);
  const char* text = pagescroll_data->pages + page_index * PAGESCROLL_LINES * PAGESCROLL_COLUMNS;
  for (int line = 0; line < PAGESCROLL_LINES; line++)
    for (int column = 0; column < PAGESCROLL_COLUMNS; column++) {
      char c = text[line * PAGESCROLL_COLUMNS + column];
      if (c == ' ') continue;
      // Cells are 8 x 12 pixels, so the last one starts at 216, 108 and its glyph still fits
      // inside 224 x 145.
      put_glyph(8 * column, 12 * line, scene_charset_index(c, PAGESCROLL_CHARSET, 0));
    }
  // Page_index already names the next page while this one is shown; 7 wraps to 0.
  page_index = (page_index + 1) % PAGESCROLL_PAGES;
  page_rendered = 1;
  page_upload = 1;
  page_fade_in = 1;
  page_alpha = 0.0f;
}

void scene_pagescroll_page_step() {
  if (!page_mode || hold_flag) return;
  if (!page_rendered) {
    scene_pagescroll_render_page();
  } else if (page_fade_in) {
    page_alpha += 0.02f * frame_speed;
    if (page_alpha >= 1.0f) {
      page_alpha = 1.0f;
      page_fade_in = 0;
      scene_pagescroll_start_hold(PAGESCROLL_PAGE_HOLD);
    }
  }
  if (page_fade_out) {
    page_alpha -= 0.02f * frame_speed;
    if (page_alpha <= 0.0f) {
      page_alpha = 0.0f;
      page_fade_out = 0;
      hold_flag = 0;
      // Once music_watch is set the flag stays 1, so no new page is rendered and the text stays
      // invisible.
      if (!music_watch) page_rendered = 0;
    }
  }
}

}  // namespace pagescroll
