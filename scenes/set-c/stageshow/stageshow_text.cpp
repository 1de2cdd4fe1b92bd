// The text pages of the panel: layout, glyphs, and the dissolve that reveals
// and erases a page level by level in the order of the dissolve mask.
#include <cstring>

#include "stageshow.h"

namespace stageshow {

// Lays out a page as palette numbers in text_bitmap, then copies it to the texture's pixels one
// dissolve level at a time. The tick starts a page when a pattern begins and runs the dissolve on
// each call while text is on. A page is revealed through levels 0 to 15, then erased through the
// same levels. After the fourth page the text is switched off and the panel is set sliding for the
// next picture.
const char CHARSET[] = "abcdefghijklmnopqrstuvwxyz\xE6\xF8\xE5" "1234567890!H_@P':-. ";
unsigned char text_bitmap[TEXT_ROWS * TEXT_WIDTH];
static const unsigned char TEXT_PALETTE[4][3] = {{0, 0, 0}, {170, 221, 221}, {170, 221, 221}, {255, 255, 255}};

static int glyph_of(char c) {
  int g = scene_charset_index(c, CHARSET);
  // Outside the charset, and the charset's last character: the space's glyph.
  return g < 0 || CHARSET[g + 1] == 0 ? GLYPH_ABSENT : g;
}

void scene_stageshow_put_glyph(int x, int y, int glyph) {
  for (int r = 0; r < GLYPH_ROWS; r++)
    for (int c = 0; c < 8; c++) {
      int px = x + c, py = y + r;
      if (px < 0 || px >= TEXT_WIDTH || py < 0 || py >= TEXT_ROWS) continue;
      text_bitmap[py * TEXT_WIDTH + px] = title->font[r * FONT_PITCH + 8 * glyph + c];
    }
}

void scene_stageshow_new_page() {
  std::memset(text_bitmap, 0, sizeof text_bitmap);
  rgba_clear_rect(text_buffer, 0, 0, TEXT_WIDTH, TEXT_ROWS);
  const char* page = title->pages + (size_t)show.next_page * PAGE_CHARS;
  for (int l = 0; l < PAGE_LINES; l++)
    for (int c = 0; c < PAGE_COLUMNS; c++) scene_stageshow_put_glyph(8 * c, 17 * l, glyph_of(page[l * PAGE_COLUMNS + c]));
  show.next_page = (show.next_page + 1) % PAGES;
  show.pages_on_picture += 1;
  show.page_showing = show.dissolving = 1;
  show.erasing = 0;
  show.text_x = show.current == 1 ? 136 : 40;
}

void scene_stageshow_dissolve_step() {
  if (!show.dissolving) return;
  const float step = frame_speed;
  for (int r = 0; r < TEXT_ROWS; r++)
    for (int n = 0; n < TEXT_WIDTH; n++) {
      if (title->dissolve[r * TEXT_WIDTH + n] != show.level) continue;
      // Mask column 0 drives text column 7 and mask column 7 drives column 0.
      int column = 8 * (n / 8) + 7 - (n % 8);  // each group of 8 mirrored
      unsigned v = text_bitmap[r * TEXT_WIDTH + column] & 3;
      if (v && !show.erasing)
        rgba_put(text_buffer, column, r, TEXT_PALETTE[v][0], TEXT_PALETTE[v][1], TEXT_PALETTE[v][2], 255);
      else
        rgba_put(text_buffer, column, r, 0, 0, 0, 0);
      show.text_upload = 1;
    }
  // At a step of 1 a level lasts 16 calls: 15 to count up and one to move on.
  if (scene_round(show.level_timer) < 15) {
    show.level_timer += step;
    return;
  }
  show.level_timer = 0.0f;
  show.level += 1;
  if (show.level < 16) return;
  show.level = 0;
  if (!show.erasing) {
    show.erasing = 1;
    return;
  }
  show.dissolving = show.page_showing = 0;
  if (show.pages_on_picture == 4) {
    show.pages_on_picture = 0;
    // Hides the outgoing picture before current changes; text stays off until the next drop-in has
    // finished.
    show.side_y[show.current] = 256.0f;
    show.text_on = 0;
    show.current += show.direction;
    // Turning at either end goes straight to picture 1, so neither end picture is shown twice
    // running.
    if (show.current == 3) show.current = 1, show.direction = -1;
    else if (show.current < 0) show.current = 1, show.direction = 1;
    show.slide = 1;
  }
}

void scene_stageshow_text_tick(uint32_t position) {
  if (!show.text_on) return;
  const uint32_t order = position >> 16, row = position & 0xFFFF;
  // Row 0 can last several frames; page_showing keeps them from starting further pages, and
  // pattern starts during a page are passed over.
  if (order != 0 && row == 0 && !show.page_showing) scene_stageshow_new_page();
  scene_stageshow_dissolve_step();
}

}  // namespace stageshow
