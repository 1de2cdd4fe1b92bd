// The text window: the glyph writer, typing, the hold and the dissolve.
#include <cstring>

#include "typevector.h"

namespace typevector {

// Types pages of text into the text layer one cell at a time, holds the full page, then blanks it
// cell by cell in a stored order before the next page. Each step either types or dissolves, chosen
// by the dissolving flag, and marks the layer dirty. The pause flag gates steps only through the
// tick, and the pause step clears it once the timer has run out.
const char PAGE_CHARSET[] =
    " AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789()?!.,-+'\":=/;$%&[]<>_\xD5~{}\xA6";
static_assert(sizeof PAGE_CHARSET == FONT_GLYPHS + 1, "90 glyphs");

unsigned char dissolve_order[PAGE_CHARS];
int page_index = 0, typed = 0, column = 0, line = 0, dissolving = 0, dissolve_index = 0;
int text_pause = 1, text_pause_ticks = 250;
FrameTimer text_pause_timer;

static const unsigned char TEXT_COLOUR[3] = {221, 187, 170};
static const unsigned char BACKGROUND[3] = {119, 136, 136};

int scene_charset_index(char c, const char* charset) {
  const char* p = std::strchr(charset, c);
  // The zero test must come first: strchr finds the terminator for 0, and p[1] would then lie past
  // the array. The charset's last character also gives -1.
  if (c == 0 || p == nullptr || p[1] == 0) return -1;
  return (int)(p - charset);
}

// The 8 x 16 cell: set pixels in the colour, clear ones the background colour
// with alpha 0; columns outside 0..319 skipped, a glyph outside the font draws
// nothing.
void scene_put_glyph(int x0, int y0, int x, int y, int glyph, const unsigned char* colour) {
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  for (int i = 0; i < 16; i++)
    for (int j = 0; j < 8; j++) {
      if (x + j < 0 || x + j > 319) continue;
      bool set = title->font[i * 8 * FONT_GLYPHS + 8 * glyph + j] == 1;
      if (set)
        rgba_put(text_layer, x0 + x + j, y0 + y + i, colour[0], colour[1], colour[2], 255);
      else
        rgba_put(text_layer, x0 + x + j, y0 + y + i, BACKGROUND[0], BACKGROUND[1], BACKGROUND[2], 0);
    }
}

void scene_text_window_step() {
  if (!dissolving) {
    // Tested before the column, so the last cell of a page starts the hold and not another line.
    if (typed == PAGE_CHARS) {
      text_pause = 1;
      text_pause_ticks = 200;
      shell_timer_start(text_pause_timer);
      dissolving = 1;
      // The page moves on before the dissolve, which needs only cell positions; a count of zero is
      // taken as 1 to keep the modulo valid.
      page_index = (page_index + 1) % (title->page_count > 0 ? title->page_count : 1);
      column = line = typed = 0;
    } else if (column == COLUMNS) {
      line++;
      column = 0;
    } else {
      char c = title->pages[PAGE_CHARS * page_index + COLUMNS * line + column];
      scene_put_glyph(0, 4, 8 * column, 16 * line, scene_charset_index(c, PAGE_CHARSET), TEXT_COLOUR);
      typed++;
      column++;
    }
  } else {
    // The order table counts cells from 1. Glyph 0 is the space, and its clear pixels overwrite
    // the old ones with alpha 0.
    int cell = dissolve_order[dissolve_index] - 1;
    scene_put_glyph(0, 4, 8 * (cell % COLUMNS), 16 * (cell / COLUMNS), 0, TEXT_COLOUR);
    if (++dissolve_index >= PAGE_CHARS) {
      dissolving = 0;
      dissolve_index = 0;
    }
  }
  text_layer_dirty = 1;
}

void scene_text_window_tick() {
  if (!text_pause) scene_text_window_step();
}

void scene_text_pause_step() {
  if (text_pause && shell_timer_elapsed(text_pause_timer, text_pause_ticks * 0.02f)) text_pause = 0;
}

}  // namespace typevector
