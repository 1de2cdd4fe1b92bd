// The page typer under the picture: a character a tick, a line break a tick,
// a full page held for 10 seconds, then cleared for the next of 13 pages.
#include "scene_lookup.h"
#include "xorpages.h"

namespace xorpages {

// Types one page at a time into the text rows of the object layer, where the characters stay until
// the page is cleared. scene_xorpages_typer_tick paces scene_xorpages_type_char; a full page sets
// page_done, which blocks typing, and typer_hold, which lets scene_xorpages_hold clear the rows
// after the wait and so release the typer.
const char XORPAGES_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,!'+#: ";

int typer_page, typer_column, typer_line, typer_count, typer_hold, page_done;
float tick_accumulator;
FrameTimer page_timer;

void scene_xorpages_init_typer() {
  typer_page = typer_column = typer_line = typer_count = typer_hold = page_done = 0;
  tick_accumulator = 0.0f;
  scene_xorpages_clear_text();
}

void scene_xorpages_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  if (glyph < 0 || glyph >= XORPAGES_GLYPHS) return;  // the blank and anything outside the sheet
  for (int row = 0; row < XORPAGES_GLYPH_H; row++)
    for (int column = 0; column < 8; column++) {
      if (x + column < 0 || x + column >= XORPAGES_W) continue;
      if (xorpages_data->font[row * XORPAGES_FONT_PITCH + XORPAGES_CELL * glyph + column] == 1)
        rgba_put(OBJECT, x0 + x + column, y0 + y + row, r, g, b, 255);
    }
}

void scene_xorpages_clear_text() {
  // Alpha 0 makes the cleared rows invisible when the layer is blended.
  for (int y = XORPAGES_TEXT_ROW; y < XORPAGES_TEXT_ROW + XORPAGES_TEXT_ROWS; y++)
    for (int x = 0; x < XORPAGES_W; x++) rgba_put(OBJECT, x, y, 0, 0, 51, 0);
  page_done = 0;
}

void scene_xorpages_type_char() {
  if (page_done) return;
  // Tested before the line break, so the last line needs none: a page takes 484 characters, 10
  // breaks and this closing call, 495 in all. The counters already point at the next page during
  // the hold.
  if (typer_count >= XORPAGES_PAGE_CHARS) {
    page_done = 1;
    typer_hold = 1;
    shell_timer_start(page_timer);
    typer_column = typer_line = typer_count = 0;
    typer_page = (typer_page + 1) % XORPAGES_PAGES;
    return;
  }
  if (typer_column > XORPAGES_COLUMNS - 1) {
    typer_column = 0;
    typer_line += 1;
    return;
  }
  char c = xorpages_data->pages[typer_page * XORPAGES_PAGE_CHARS + typer_count];
  int glyph = scene_charset_index(c, XORPAGES_CHARSET, -1);
  // A negative glyph index draws nothing, but the column still advances.
  scene_xorpages_put_glyph(0, XORPAGES_TEXT_ROW, 8 * typer_column, 10 * typer_line, glyph, 0, 102, 85);
  typer_count += 1;
  typer_column += 1;
}

void scene_xorpages_typer_tick() {
  tick_accumulator += frame_speed;
  // At frame_speed 1 a limit of 3 lets a character through on every fourth call.
  if (scene_round(tick_accumulator) > xorpages_data->tick_limit) {
    tick_accumulator = 0.0f;
    scene_xorpages_type_char();
  }
}

void scene_xorpages_hold() {
  if (typer_hold && shell_timer_elapsed(page_timer, XORPAGES_HOLD_SECONDS)) {
    typer_hold = 0;
    scene_xorpages_clear_text();
  }
}

}  // namespace xorpages
