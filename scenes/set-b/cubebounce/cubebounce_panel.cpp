// The text panel: the logo on top, then pages typed one character a step,
// held, and wiped a row a step.
#include <cstring>

#include "cubebounce.h"

namespace cubebounce {

int page_index, page_position, page_column, page_line;
float type_pace;
// Starts at 1 so that the first frame uploads the panel; scene_draw clears it after each upload.
int hold_flag, wipe_flag, wipe_row, panel_dirty = 1;
FrameTimer hold_timer;

namespace {

const unsigned char PANEL_RGB[3] = {17, 34, 102};

void put_glyph(int x0, int y0, int glyph) {
  if (glyph < 0 || glyph >= CUBEBOUNCE_GLYPHS) return;  // not in the sheet: nothing drawn
  for (int row = 0; row < CUBEBOUNCE_GLYPH_H; row++)
    for (int col = 0; col < CUBEBOUNCE_GLYPH_W; col++) {
      int x = x0 + col;
      // Columns from 224 on lie outside the part of the panel that is shown.
      if (x < 0 || x >= CUBEBOUNCE_LOGO_W) continue;
      int v = cubebounce_data->font[row * CUBEBOUNCE_FONT_PITCH + glyph * CUBEBOUNCE_GLYPH_W + col];
      // Keeps the value inside the three entries of font_rgb. Value 0 still writes a pixel, with
      // alpha 0, so a glyph replaces its whole cell.
      if (v > 2) v = 2;
      if (v)
        rgba_put(PANEL, x, y0 + row, cubebounce_data->font_rgb[v][0], cubebounce_data->font_rgb[v][1],
                 cubebounce_data->font_rgb[v][2], 255);
      else
        rgba_put(PANEL, x, y0 + row, PANEL_RGB[0], PANEL_RGB[1], PANEL_RGB[2], 0);
    }
}

// The typing position moves to the next page at once, while the finished text stays visible
// through the hold and the wipe. Page 13 is followed by page 0.
void end_page() {
  hold_flag = 1;
  shell_timer_start(hold_timer);
  page_position = page_column = page_line = 0;
  page_index = (page_index + 1) % CUBEBOUNCE_PAGES;
}

}  // namespace

const char* scene_cubebounce_page(int page) {
  const char* p = cubebounce_data->pages;
  const char* end = p + cubebounce_data->pages_size;
  for (int i = 0; i < page; i++) {
    // The search is bounded by pages_size, so text without a further "@" yields null instead of
    // running past the end.
    const char* at = (const char*)memchr(p, '@', (size_t)(end - p));
    if (!at) return nullptr;
    p = at + 1;
  }
  return p < end && *p ? p : nullptr;
}

void scene_cubebounce_setup_panel() {
  memset(panel_buffer, 0, sizeof panel_buffer);
  panel_dirty = 1;
  page_index = page_position = page_column = page_line = 0;
  type_pace = 0.0f;
  hold_flag = wipe_flag = wipe_row = 0;
  const CubebounceData* d = cubebounce_data;
  for (int y = 0; y < CUBEBOUNCE_LOGO_H; y++)
    for (int x = 0; x < CUBEBOUNCE_LOGO_W; x++) {
      int i = d->logo[y * CUBEBOUNCE_LOGO_W + x];
      if (i && i < d->logo_palette_entries)
        rgba_put(PANEL, x, y, d->logo_palette[3 * i], d->logo_palette[3 * i + 1], d->logo_palette[3 * i + 2], 255);
    }
}

void scene_cubebounce_type(float s) {
  // The pace stands still during a hold, so nothing is typed or wiped until scene_cubebounce_hold
  // clears the flag. With s = 1 every second call acts.
  if (!hold_flag) type_pace += s;
  if (scene_round(type_pace) <= 1) return;
  type_pace = 0.0f;
  // Wiping comes before typing, so the next page cannot start until the last row is cleared. Alpha
  // 0 makes the row transparent.
  if (wipe_flag) {
    int y = CUBEBOUNCE_TEXT_Y + wipe_row;
    for (int x = CUBEBOUNCE_TEXT_X; x < CUBEBOUNCE_TEXT_X + 8 * CUBEBOUNCE_COLUMNS; x++)
      rgba_put(PANEL, x, y, PANEL_RGB[0], PANEL_RGB[1], PANEL_RGB[2], 0);
    panel_dirty = 1;
    if (++wipe_row > CUBEBOUNCE_WIPE_ROWS - 1) {
      wipe_flag = 0;
      wipe_row = 0;
    }
    return;
  }
  const char* page = scene_cubebounce_page(page_index);
  // A page without its "@" (or a missing page) ends where its text ends.
  char c = page ? page[page_position] : '\0';
  if (c == '@' || c == '\0') {
    end_page();
  } else if (page_column >= CUBEBOUNCE_COLUMNS) {
    // A line break uses up a step of its own and leaves page_position alone: the 21st character of
    // a line is typed on the following step.
    page_column = 0;
    page_line++;
  } else {
    put_glyph(CUBEBOUNCE_TEXT_X + 8 * page_column, CUBEBOUNCE_TEXT_Y + CUBEBOUNCE_LINE_STEP * page_line, c - 32);
    page_position++;
    page_column++;
  }
  panel_dirty = 1;
}

void scene_cubebounce_hold() {
  if (hold_flag && shell_timer_elapsed(hold_timer, CUBEBOUNCE_HOLD_TICKS * 0.02f)) {
    hold_flag = 0;
    wipe_flag = 1;
  }
}

}  // namespace cubebounce
