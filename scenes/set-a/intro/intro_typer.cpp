// The stencil typer of the intro sequence: its pages, the two-pass glyphs of
// phase 0, the page pause and the wipe of phase 2.
#include <cstring>

#include "intro.h"

namespace intro {

const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ.,/:'?!1234567890 ";

// wipe_row rests at -6 so that the first wipe step, which adds 6, starts at row 0.
Typer typer = {0, 0, 0, 0, 0.0f, 0.4f, 0, 0, 0, -6};
FrameTimer pause_timer;

static unsigned char* typer_pixel(int x, int y) { return typer_buffer + 4 * (y * TYPER_WIDTH + x); }

void scene_intro_print_glyph(int glyph) {
  if (glyph < 0 || glyph >= FONT_WIDTH / GLYPH) return;
  int first = 0, step = 1;
  if (scene_part == 0) {
    first = typer.row_pass;  // even rows, then odd rows
    step = 2;
  }
  for (int row = first; row < GLYPH; row += step) {
    int y = typer.line_offset + row;
    if (y < 0 || y >= TYPER_ROWS) continue;
    for (int col = 0; col < GLYPH; col++) {
      int x = GLYPH * typer.column + col;
      if (x < 0 || x >= TYPER_COLUMNS) continue;
      int set = title->font[row * FONT_WIDTH + GLYPH * glyph + col] != 0;
      unsigned char* p = typer_pixel(x, y);
      p[0] = p[1] = p[2] = 0;
      p[3] = set ? 0 : 255;
    }
  }
}

void scene_intro_wipe_step() {
  if (typer.accumulator < 1.0f) {
    typer.accumulator += 2.0f * frame_speed;
    return;
  }
  typer.accumulator = 0.0f;
  // Bands of six rows are cleared down to rows 120 to 125; the step after that clears the whole
  // buffer and readies wipe_row for the next page.
  if (typer.wipe_row >= 120) {
    memset(typer_buffer, 0, sizeof typer_buffer);
    typer.wiping = 0;
    typer.wipe_row = -6;
  } else {
    typer.wipe_row += 6;
    for (int y = typer.wipe_row; y < typer.wipe_row + 6; y++)
      if (y >= 0 && y < TYPER_ROWS) memset(typer_pixel(0, y), 0, 4 * TYPER_COLUMNS);
  }
  typer_dirty = 1;
}

void scene_intro_typer() {
  if (typer.paused) return;
  if (typer.wiping) {
    scene_intro_wipe_step();
    return;
  }
  // At frame_speed 1 and speed 0.4, three calls raise this to 1.2 and the fourth types, so a step
  // takes four calls.
  if (typer.accumulator < 1.0f) {
    typer.accumulator += frame_speed * typer.speed;
    return;
  }
  typer.accumulator = 0.0f;
  const char* page = title->pages[typer.page];
  char c = page[typer.position];
  if (c == '@' || c == 0) {
    typer.column = typer.line_offset = typer.position = 0;
    typer.page = (typer.page + 1) % PAGES;
    // Phase 2 leaves page 0 out: page 9 is followed by page 1.
    if (scene_part == 2 && typer.page == 0) typer.page = 1;
    typer.paused = 1;
    if (scene_part == 2) shell_timer_start(pause_timer);
    return;
  }
  if (c == '~') {
    typer.column = 0;
    typer.position++;
    // 16 glyph rows and one row of gap.
    typer.line_offset += 17;
    return;
  }
  if (c != ' ') scene_intro_print_glyph(scene_charset_index(c, CHARSET));
  // A space prints nothing but still takes both passes, so the typing rhythm of phase 0 stays
  // even.
  if (scene_part == 0 && typer.row_pass == 0) {
    typer.row_pass = 1;  // the odd rows next, at the same position
    typer_dirty = 1;
    return;
  }
  typer.row_pass = 0;
  typer.column++;
  typer.position++;
  typer_dirty = 1;
}

// Page and position were already set when the pause began; wiping makes scene_intro_typer clear
// the old text before it types on from there.
void scene_intro_page_pause() {
  if (scene_part == 2 && typer.paused && shell_timer_elapsed(pause_timer, 3.0f)) {
    typer.paused = 0;
    typer.wiping = 1;
  }
}

}  // namespace intro
