// The THX menu's writers: the picture, the page text, the option field and
// the scroller's strip.
#include <cstdio>
#include <cstring>

#include "scene_common.h"
#include "thxmenu.h"

namespace thxmenu {

// Fills two RGBA buffers, one with the picture, page text and option state, the other with the
// scroller. Page and option text share one glyph writer, and their callers set texture_dirty after
// changing the buffer. The scroller keeps a strip of one byte a pixel, moves it left a column a
// step and converts it whole after each move. An '@' in its text stops the steps until
// scene_thxmenu_scroll_pause finds the timer run out.
unsigned char text_buffer[THXMENU_BUFFER_WIDTH * 1024 * 4];
unsigned char scroll_buffer[THXMENU_BUFFER_WIDTH * 1024 * 4];
unsigned char scroll_strip[THXMENU_STRIP_ROWS][THXMENU_STRIP_WIDTH];
int texture_dirty = 1;
ThxScroller scroller;
FrameTimer scroll_timer;

static const RgbaBuffer TEXT = {text_buffer, THXMENU_BUFFER_WIDTH, 1024};
static const RgbaBuffer SCROLL = {scroll_buffer, THXMENU_BUFFER_WIDTH, 1024};

void scene_thxmenu_picture_to_rgba() {
  const ThxMenuTitle* t = thxmenu_title;
  // The row indexes both the source and the buffer, so a start of 10 crops the picture's top rows
  // without moving the rest.
  for (int y = picture_start_row; y < THXMENU_PICTURE_HEIGHT; y++)
    for (int x = 0; x < THXMENU_PICTURE_WIDTH; x++) {
      const int i = t->picture[y * THXMENU_PICTURE_WIDTH + x];
      if (i == 0 || i >= t->palette_entries) continue;
      const unsigned char* c = t->palette + 3 * i;
      rgba_put(TEXT, x, y, c[0], c[1], c[2], 255);
    }
}

// The whole 8 x 8 cell: set pixels white, clear ones transparent. Glyph
// numbers outside the sheet draw nothing.
void scene_thxmenu_put_glyph(int x, int y, int glyph) {
  const ThxMenuTitle* t = thxmenu_title;
  if (glyph < 0 || glyph >= t->page_glyphs) return;
  const int pitch = 8 * t->page_glyphs;
  for (int r = 0; r < 8; r++) {
    if (y + r < 0 || y + r >= TEXT.height) continue;
    for (int c = 0; c < 8; c++) {
      if (x + c < 0 || x + c > 639) continue;
      // A clear pixel is written with alpha 0, not skipped, so "OFF" drawn over "ON " leaves
      // nothing of the old letters.
      const int v = t->page_font[r * pitch + 8 * glyph + c] ? 255 : 0;
      rgba_put(TEXT, x + c, y + r, v, v, v, v);
    }
  }
}

static const char* page_start(int page) {
  const char* p = thxmenu_title->pages;
  // Each pass skips one page and its '@'. If the text runs out first, the result points at the
  // terminator and the page prints empty.
  for (int k = 0; k < page && *p; k++) {
    while (*p && *p != '@') p++;
    if (*p) p++;
  }
  return p;
}

void scene_print_page() {
  int x = 0, y = text_split_row;
  for (const char* p = page_start(page_index); *p && *p != '@'; p++) {
    if (*p == '~') {
      x = 0;
      y += 8;
      continue;
    }
    scene_thxmenu_put_glyph(x, y, (unsigned char)*p - 32);
    x += 8;
  }
  texture_dirty = 1;
}

void scene_menu_draw_option_state() {
  const int row = menu_edit_row;
  const char* text = menu_option.max[row] != 0 ? menu_option.value_text[row] : menu_option.on[row] ? "ON " : "OFF";
  for (int k = 0; k < 3; k++)
    scene_thxmenu_put_glyph(THXMENU_STATE_COLUMN + 8 * k, text_split_row + 16 + 8 * row, (unsigned char)text[k] - 32);
  texture_dirty = 1;
}

void scene_menu_option_up(int row) {
  if (row < 0 || row >= THXMENU_ROWS) return;
  menu_edit_row = row;
  const int max = menu_option.max[row];
  if (max == 0) menu_option.on[row] = !menu_option.on[row];
  if (max > 0) {
    // The counter stops at max. A value of 5 becomes "05 ", the three characters the option field
    // draws, plus the terminator.
    if (menu_option.value[row] < max) menu_option.value[row] += 1;
    snprintf(menu_option.value_text[row], sizeof menu_option.value_text[row], "%02d ", menu_option.value[row]);
  }
  if (max >= 0) scene_menu_draw_option_state();
}

// ---------------------------------------------------------------- scroller

void scene_thxmenu_strip_to_rgba() {
  for (int r = 0; r < THXMENU_STRIP_ROWS; r++)
    for (int c = 0; c < THXMENU_STRIP_SHOWN; c++) {
      const int v = scroll_strip[r][c] ? 221 : 0;
      rgba_put(SCROLL, c, r, v, v, v, scroll_strip[r][c] ? 255 : 0);
    }
}

static void put_scroll_glyph(int x, int glyph) {
  const ThxMenuTitle* t = thxmenu_title;
  if (glyph < 0 || glyph >= t->scroll_glyphs) return;
  const int pitch = 8 * t->scroll_glyphs;
  for (int r = 0; r < THXMENU_STRIP_ROWS; r++)
    for (int c = 0; c < 8; c++)
      if (x + c >= 0 && x + c < THXMENU_STRIP_WIDTH) scroll_strip[r][x + c] = t->scroll_font[r * pitch + 8 * glyph + c] ? 1 : 0;
}

void scene_thxmenu_scroll_step() {
  ThxScroller& s = scroller;
  s.countdown -= 1;
  // With a width of 8 the countdown runs from 0 to -9, so a character enters every nine steps. An
  // '@' puts no glyph in but still uses up its turn.
  if (s.countdown < -s.glyph_width) {
    const char ch = thxmenu_title->scroll_text[s.position];
    if (ch == '@') {
      s.scroll_paused = 1;
      shell_timer_start(scroll_timer);
    } else {
      put_scroll_glyph(THXMENU_STRIP_SHOWN, (unsigned char)ch - 32);
      s.glyph_width = 8;
    }
    s.position += 1;
    if (s.position >= thxmenu_title->scroll_length - 1) s.position = 0;
    s.countdown = 0;
  }
  // The last column keeps its value in the move, so the ninth column of each character repeats its
  // glyph's eighth.
  for (int r = 0; r < THXMENU_STRIP_ROWS; r++) memmove(scroll_strip[r], scroll_strip[r] + 1, THXMENU_STRIP_WIDTH - 1);
  scene_thxmenu_strip_to_rgba();
}

void scene_thxmenu_update_scroller() {
  if (scroller.scroll_paused) return;
  if (fast_frame) {
    scroller.timed_countdown -= frame_speed;
    if (scroller.timed_countdown < 0.0f) {
      scroller.timed_countdown = 1.0f;
      scene_thxmenu_scroll_step();
    }
    return;
  }
  // Two steps a call. The pause is tested once on entry, so an '@' met in the first step still
  // lets the second run.
  for (float sum = 0.0f; sum < 2.0f; sum += 1.0f) scene_thxmenu_scroll_step();
}

void scene_thxmenu_scroll_pause() {
  if (scroller.scroll_paused && shell_timer_elapsed(scroll_timer, THXMENU_SCROLL_PAUSE_UNITS * 0.02f))
    scroller.scroll_paused = 0;
}

}  // namespace thxmenu
