// The page printer with its column-wise reveal, and the logo scroller.
#include <cstring>

#include "bands.h"

namespace bands {

// Prints the text pages line by line into text_buffer and moves the logo scroller along by one
// pixel per step. Each call of scene_bands_type_line redraws the current line through the mask row
// that step_timer has reached; once the line is complete it moves type_line and type_page on and
// starts a hold through hold_flag, hold_length and hold_timer. scene_bands_scroll_step shifts
// scroll_bytes, feeds in new glyphs and then has scroller_buffer rebuilt from them.
const char* line_starts[BANDS_PAGES * BANDS_LINES];
int type_page, type_line, pen_x, hold_flag, hold_length, clear_flag, line_done, text_upload;
float step_timer = 1.0f;
FrameTimer hold_timer;
const unsigned char REVEAL_MASK[BANDS_MASK_ROWS][8] = {
    {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 0, 0, 0},
    {0, 1, 0, 1, 1, 0, 1, 0}, {0, 0, 1, 1, 1, 1, 0, 0}, {1, 0, 1, 1, 1, 1, 0, 1},
    {0, 1, 1, 1, 1, 1, 1, 0}, {1, 1, 1, 1, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1}};

unsigned char scroll_bytes[BANDS_STRIP_ROWS * BANDS_STRIP_W];
int scroll_counter, scroll_position;
ScrollPacing scroll_pacing = {2, 1.5f, 1.0f, 1.0f, scene_bands_scroll_step};

namespace {

const RgbaBuffer TEXT = {text_buffer, 256, 256};

// Pixels that are hidden or empty are written as transparent, so a print with a later mask row
// replaces the earlier print of the cell without a clear.
void put_text_glyph(int x0, int y0, int glyph) {
  if (glyph < 0 || glyph >= BANDS_GLYPHS) return;
  // The reveal row of the step; the last print of a line comes with the timer
  // at 9 or (at big frame steps) beyond, and shows the whole glyph.
  int row = (int)step_timer;
  if (row < 0) row = 0;
  if (row > BANDS_MASK_ROWS - 1) row = BANDS_MASK_ROWS - 1;
  for (int y = 0; y < 8; y++)
    for (int x = 0; x < 8; x++) {
      if (x0 + x >= BANDS_TEXT_W) continue;
      int v = bands_data->font[y * BANDS_FONT_W + glyph * 8 + x];
      if (v && v < bands_data->font_palette_entries && REVEAL_MASK[row][x]) {
        const unsigned char* c = bands_data->font_palette + 3 * v;
        rgba_put(TEXT, x0 + x, y0 + y, c[0], c[1], c[2], 255);
      } else {
        rgba_put(TEXT, x0 + x, y0 + y, 0, 0, 0, 0);
      }
    }
}

void start_hold(int ticks) {
  hold_flag = 1;
  hold_length = ticks;
  shell_timer_start(hold_timer);
}

}  // namespace

void scene_bands_type_line() {
  if (clear_flag) {
    clear_flag = 0;
    memset(text_buffer, 0, sizeof text_buffer);
  }
  // After a finished line this part is skipped for one call while the timer moves on from 1, so at
  // frame speed 1 the following line starts with mask row 2.
  if (!line_done) {
    pen_x = 0;
    const char* end = bands_data->pages + bands_data->pages_size;
    for (const char* c = line_starts[type_page * BANDS_LINES + type_line]; c < end && *c && *c != '~'; c++) {
      if (*c == '@') {
        clear_flag = 1;
        break;
      }
      put_text_glyph(pen_x, 4 + 10 * type_line, (unsigned char)*c - 32);
      pen_x += 8;
    }
  }
  // The print comes before this test, so the call that ends a line has already drawn it with the
  // last mask row.
  if (scene_round(step_timer) < 9) {
    step_timer += frame_speed;
    text_upload = 1;
    line_done = 0;
  } else {
    type_line++;
    line_done = 1;
    step_timer = 1.0f;
    start_hold(BANDS_LINE_HOLD);
    if (type_line >= BANDS_LINES) {
      clear_flag = 1;
      // This replaces the line hold started just above. The clear is left to the next call, so the
      // finished page stays in the buffer until then.
      start_hold(type_page == BANDS_PAGES - 1 ? BANDS_LAST_PAGE_HOLD : BANDS_PAGE_HOLD);
      type_line = 0;
      type_page = (type_page + 1) % BANDS_PAGES;
    }
  }
}

void scene_bands_scroll_step() {
  // The counter passes -1 to -32 before a glyph is due, so glyphs enter every 33 steps: 32 columns
  // and one between.
  if (--scroll_counter < -32) {
    int glyph = (unsigned char)bands_data->scroll_text[scroll_position] - 32;
    if (glyph >= 0 && glyph < BANDS_GLYPHS)
      for (int y = 0; y < BANDS_SCROLL_GLYPH_H; y++)
        for (int x = 0; x < 32; x++) {
          // The glyph is pasted just right of the visible part, and the shift below brings its
          // first column into view in the same step.
          int column = BANDS_VISIBLE + x;
          if (column < 0 || column >= BANDS_STRIP_W) continue;
          scroll_bytes[y * BANDS_STRIP_W + column] = bands_data->scroll_font[y * BANDS_SCROLL_FONT_W + glyph * 32 + x];
        }
    if (++scroll_position >= bands_data->scroll_length - 1) scroll_position = 0;
    scroll_counter = 0;
  }
  for (int y = 0; y < BANDS_STRIP_ROWS; y++)
    memmove(scroll_bytes + y * BANDS_STRIP_W, scroll_bytes + y * BANDS_STRIP_W + 1, BANDS_STRIP_W - 1);
  scene_bands_render_scroller();
}

void scene_bands_render_scroller() {
  const RgbaBuffer strip = {scroller_buffer, 1024, BANDS_STRIP_ROWS};
  for (int y = 0; y < BANDS_STRIP_ROWS; y++)
    for (int x = 0; x < BANDS_STRIP_W; x++)
      if (bands_data->logo_mask[y * BANDS_STRIP_W + x])
        rgba_put(strip, x, y, 204, 204, 255, 255);
      else
        rgba_put(strip, x, y, 0, 0, 0, 0);
  const unsigned char* palettes = bands_data->scroll_palettes;
  for (int r = 0; r < BANDS_SCROLL_GLYPH_H; r++)
    for (int x = 0; x < BANDS_VISIBLE; x++) {
      int v = scroll_bytes[r * BANDS_STRIP_W + x] & 3;
      if (!v) continue;
      int mask = bands_data->logo_mask[(r + 2) * BANDS_STRIP_W + x];
      // Values 1 to 3 take palette entries 1 to 3 on the logo and 5 to 7 beside it: value 2 off
      // the logo reads entry 6, at byte 18.
      const unsigned char* c = palettes + 3 * (mask ? v : v + 4);
      rgba_put(strip, x, r + 2, c[0], c[1], c[2], 255);
    }
}

}  // namespace bands
