// The text page: its glyphs in the line colours, the option rows and their
// state texts, and the logo under the page.
#include <cstdio>
#include <cstring>

#include "textwriter.h"

namespace textwriter {

// Paints the page text, the option states and the logo into the text buffer, from which the frame
// uploads them. init_logo clears the buffer and the options, prints the page and adds the logo;
// later a toggle repaints just its own three glyphs. Printing and toggling set texture_dirty,
// without which a change would not reach the screen. page_top must be set beforehand, as both
// place their rows by it.
const unsigned char TEXTWRITER_PALETTE[13][3] = {
    {0, 0, 85},      {255, 238, 187}, {255, 204, 153}, {221, 170, 119}, {187, 136, 85},  {153, 102, 51}, {119, 68, 17},
    {85, 34, 0},     {255, 255, 255}, {187, 255, 187}, {255, 170, 255}, {255, 170, 204}, {255, 255, 187},
};
const unsigned char LINE_COLOUR_OFFSETS[TEXTWRITER_PAGE_LINES] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0,
                                                                  0, 0, 0, 2, 2, 2, 2, 3, 3, 3, 4, 4};
// The fading page's logo colours.
const unsigned char TEXTWRITER_STAR_LOGO_PALETTE[6][3] = {{0, 0, 85},      {68, 68, 102},   {85, 85, 119},
                                                          {102, 119, 153}, {153, 153, 187}, {221, 238, 255}};
TrainerOptions trainer_options;

// Paints one 8 x 8 glyph, background included, so it replaces what stood there. Rows are not
// tested here: 25 lines from page_top 16 end at row 16 + 216 + 7 = 239, clear of the logo at 256.
void scene_textwriter_put_glyph(int x, int y, int glyph, int line) {
  if (glyph < 0 || glyph >= TEXTWRITER_GLYPHS) return;  // a byte past the sheet: nothing
  int offset = line >= 0 && line < TEXTWRITER_PAGE_LINES ? LINE_COLOUR_OFFSETS[line] : 0;
  const int white = textwriter_data->white_text;
  for (int j = 0; j < 8; j++)
    for (int i = 0; i < 8; i++) {
      if (x + i < 0 || x + i >= 640) continue;
      int p = textwriter_data->font[j * TEXTWRITER_FONT_PITCH + 8 * glyph + i];
      int entry = p + offset + 7;
      if (p && white) {
        rgba_put(TEXT, x + i, y + j, 255, 255, 255, 255);
      } else if (p && entry < 13) {
        const unsigned char* c = TEXTWRITER_PALETTE[entry];
        rgba_put(TEXT, x + i, y + j, c[0], c[1], c[2], 255);
      } else {
        rgba_put(TEXT, x + i, y + j, 0, 0, 0, 0);
      }
    }
}

void scene_textwriter_print_page() {
  int column = 0, line = 0;
  for (const char* p = textwriter_data->page; *p && *p != '@'; p++) {
    if (*p == '~') {
      line++;
      column = 0;
      continue;
    }
    // The cast keeps bytes above 127 positive, so they select a glyph or fail the range test as
    // large numbers.
    scene_textwriter_put_glyph(8 * column, page_top + TEXTWRITER_LINE_STEP * line, (unsigned char)*p - 32, line);
    column++;
  }
  texture_dirty = 1;
}

void scene_textwriter_init_logo() {
  memset(text_buffer, 0, sizeof text_buffer);
  memset(&trainer_options, 0, sizeof trainer_options);
  scene_textwriter_print_page();
  const TextwriterData* d = textwriter_data;
  for (int row = 0; row < d->logo_h; row++)
    for (int column = 0; column < d->logo_w; column++) {
      int i = d->logo[row * d->logo_w + column];
      if (i > 0 && i < d->logo_colours) {
        const unsigned char* c = d->logo_palette[i];
        rgba_put(TEXT, column, TEXTWRITER_LOGO_ROW + row, c[0], c[1], c[2], 255);
      }
    }
}

// Repaints the state of current_row, which the caller sets first. Option row r stands on page line
// r + 10, and the cleared 24 pixels hold three glyphs, so longer texts are cut.
void scene_textwriter_draw_toggle() {
  TrainerOptions& o = trainer_options;
  int r = o.current_row;
  const char* text = o.maximum[r] != 0 ? o.state_text[r] : o.on[r] ? textwriter_data->state_on : textwriter_data->state_off;
  int x = textwriter_data->state_x, y = page_top + TEXTWRITER_LINE_STEP * (r + 10);
  rgba_clear_rect(TEXT, x, y, x + 24, y + 8);
  for (int k = 0; k < 3 && text[k]; k++) scene_textwriter_put_glyph(x + 8 * k, y, (unsigned char)text[k] - 32, r + 10);
  texture_dirty = 1;
}

void scene_textwriter_toggle_option(int row) {
  TrainerOptions& o = trainer_options;
  if (row < 0 || row > textwriter_data->options) return;
  o.current_row = row;
  // Row 0 forces the other rows to one common state instead of flipping each. It then runs on into
  // the code below, which flips and repaints its own state; on[0] and all_on both start at 0 and
  // so stay equal.
  if (row == 0) {
    o.all_on = !o.all_on;
    for (int r = 1; r <= textwriter_data->options; r++) {
      o.on[r] = o.all_on;
      o.current_row = r;
      scene_textwriter_draw_toggle();
    }
    o.current_row = 0;
  }
  if (o.maximum[row] == 0) {
    o.on[row] = !o.on[row];
  } else if (o.maximum[row] > 0) {
    // A counter stops at its maximum and does not wrap.
    if (o.counter[row] != o.maximum[row]) o.counter[row] += 1;
    snprintf(o.state_text[row], sizeof o.state_text[row], "%03d", o.counter[row]);
  }
  if (o.maximum[row] >= 0) scene_textwriter_draw_toggle();
}

}  // namespace textwriter
