// The pager's text: the glyph writer, the page area, the header lines, the
// typer with its page hold and page cycle, the option page and its switches.
#include <cstdio>
#include <cstring>

#include "pager.h"
#include "scene_common.h"

namespace pager {

unsigned char text_buffer[PAGER_TEXT_BUFFER_WIDTH * 1024 * 4];
int texture_dirty = 0;
PageCursor page_cursor;
MenuOption menu_option;
int lines_per_page = 10, page_base_row = 91, star_field_top = 180;

static const unsigned char PAGE_GROUND[3] = {17, 0, 34};
static const unsigned char MENU_GROUND[3] = {0, 0, 0};

static const RgbaBuffer TEXT = {text_buffer, PAGER_TEXT_BUFFER_WIDTH, 1024};

// x0, y0 is the block's place in the buffer and x, y the cell's offset in it. Each clip only
// narrows the range left by the one before, and an empty range writes nothing. Ink gets alpha 255
// and ground alpha 0, so with blending on the bands show through around the letters.
void scene_put_glyph(int x0, int y0, int x, int y, int glyph, int fr, int fg, int fb, int br, int bg, int bb) {
  const PagerLayout* l = pager_data->layout;
  if (glyph < 0 || glyph >= pager_data->font_glyphs) return;  // no such glyph in the sheet
  const int w = l->glyph_width, h = l->glyph_height;
  const unsigned char* sheet = pager_data->font + (size_t)glyph * w * h;
  // The offsets are clipped to the screen width and half its height, the
  // place to the buffer.
  int i0 = 0, i1 = w, j0 = 0, j1 = h;
  if (x < 0) i0 = -x;
  if (x + i1 > window_width) i1 = window_width - x;
  if (y < 0) j0 = -y;
  if (y + j1 > window_height / 2) j1 = window_height / 2 - y;
  if (x0 + x + i0 < 0) i0 = -(x0 + x);
  if (x0 + x + i1 > TEXT.width) i1 = TEXT.width - (x0 + x);
  if (y0 + y + j0 < 0) j0 = -(y0 + y);
  if (y0 + y + j1 > TEXT.height) j1 = TEXT.height - (y0 + y);
  const unsigned char ink[4] = {(unsigned char)fr, (unsigned char)fg, (unsigned char)fb, 255};
  const unsigned char ground[4] = {(unsigned char)br, (unsigned char)bg, (unsigned char)bb, 0};
  for (int j = j0; j < j1; j++) {
    unsigned char* p = rgba_pixel(TEXT, x0 + x + i0, y0 + y + j);
    for (int i = i0; i < i1; i++, p += 4) memcpy(p, sheet[j * w + i] ? ink : ground, 4);
  }
}

// The cast keeps codes above 127 from turning negative. A space is glyph 0; a code below 32 gives
// a negative glyph, which scene_put_glyph drops, leaving the cell as it was.
void scene_put_char(int x0, int y0, int x, int y, char c, const unsigned char* ink, const unsigned char* ground) {
  scene_put_glyph(x0, y0, x, y, (unsigned char)c - 32, ink[0], ink[1], ink[2], ground[0], ground[1], ground[2]);
}

// The text quad doubles the rows, hence page_top / 2. The typed page starts at 20 + 91 = 111 and
// the option page at 20 + 1 = 21.
static int page_origin_row() { return pager_data->layout->page_top / 2 + page_base_row; }
static int pitch() { return pager_data->layout->glyph_height + 3; }

// The area follows lines_per_page and page_base_row, so those must be set first: 10 lines of 10
// rows clear rows 111 to 210, and the option page's 19 lines clear rows 21 to 210, header
// included.
void scene_clear_page_buffer(int mode) {
  const PagerLayout* l = pager_data->layout;
  const int top = page_origin_row(), rows = lines_per_page * pitch(), width = PAGER_COLUMNS * l->glyph_width;
  for (int y = top; y < top + rows && y < TEXT.height; y++)
    for (int x = 0; x < width; x++)
      if (mode == 1)
        rgba_put(TEXT, x, y, 17, 0, 34, 0);
      else
        rgba_put(TEXT, x, y, 0, 0, 0, 0);
}

// This leaves texture_dirty alone, so the header reaches the screen with the next upload another
// step asks for. Nine lines from row 21 end at row 110, just above the typed page.
void scene_print_page() {
  const PagerLayout* l = pager_data->layout;
  const PagerMember* m = pager_data->member;
  const int y0 = l->page_top / 2 + l->header_base_row;
  for (int k = 0; k < PAGER_HEADER_LINES; k++)
    for (int c = 0; c < PAGER_COLUMNS; c++)
      scene_put_char(0, y0, c * l->glyph_width, k * pitch(), pager_data->header[k * PAGER_COLUMNS + c], m->header_ink,
                     m->header_ground);
}

static void end_line() {
  page_cursor.line += 1;
  page_cursor.line_y += pitch();
  page_cursor.column = 0;
}

// Page change once the hold has run out.
static void page_change() {
  PageCursor& p = page_cursor;
  if (!p.page_done || p.hold_value != 0) return;
  p.page_done = 0;
  texture_dirty = 1;
  scene_clear_page_buffer(1);
  p.typed_count = p.column = p.line = p.line_y = 0;
  p.page_index = (p.page_index + 1) % pager_data->member->typed_pages;
}

// Handles one character a call. Once all 880 slots (10 x 88) are used, the first call starts the
// hold and asks for the timer; later calls only wait in page_change until scene_pager_hold_timer
// has set hold_value to 0.
static void type_step() {
  PageCursor& p = page_cursor;
  if (p.typed_count >= lines_per_page * PAGER_COLUMNS) {
    if (!p.page_done) {
      p.hold_value = PAGER_HOLD_VALUE;
      p.page_done = 1;
      p.timer_restart = 1;
      if (!pager_data->member->hold_keeps_upload) texture_dirty = 0;
      return;
    }
    page_change();
    return;
  }
  const char* page = pager_data->pages + (size_t)p.page_index * lines_per_page * PAGER_COLUMNS;
  char ch = page[p.line * PAGER_COLUMNS + p.column];
  if (ch == '~') {
    // The rest of the line's slot is skipped: the count goes to the slot's end
    // (counting a whole slot on top of the characters typed would end the page
    // early and lose its last lines).
    p.typed_count = (p.line + 1) * PAGER_COLUMNS;
    if (p.line == 0) p.line_y += 1;
    end_line();
  } else {
    scene_put_char(0, page_origin_row(), p.column * pager_data->layout->glyph_width, p.line_y, ch,
                   pager_data->member->page_ink, PAGE_GROUND);
    p.typed_count += 1;
    p.column += 1;
    if (p.column == PAGER_COLUMNS) end_line();
  }
  texture_dirty = 1;
  page_change();
}

static void print_option_words() {
  const PagerLayout* l = pager_data->layout;
  const PagerMember* m = pager_data->member;
  const int x0 = 62 * l->glyph_width;
  for (int i = 1; i <= m->option_count; i++) {
    const char* word = menu_option.option_on[i] ? " ON" : "OFF";
    for (int k = 0; k < 3; k++)
      scene_put_char(x0, page_origin_row() + (i + m->option_row) * pitch(), k * l->glyph_width, 0, word[k],
                     m->menu_ink, MENU_GROUND);
  }
  // The number field takes the row after the last option: with two options and option_row 4, the
  // options are on rows 5 and 6 and the number on row 7.
  if (m->number_max > 0)
    for (int k = 0; k < 3; k++)
      scene_put_char(x0, page_origin_row() + (m->option_count + 1 + m->option_row) * pitch(), k * l->glyph_width, 0,
                     menu_option.number_text[k], m->menu_ink, MENU_GROUND);
}

// Rewrites the whole page each call, so the words must be printed after it. It does not set
// texture_dirty: opening, clicking and switching do, and the next tick draws before that frame's
// upload.
static void option_page_step() {
  const PagerLayout* l = pager_data->layout;
  const PagerMember* m = pager_data->member;
  // A title with a single option page shows page 0 again after the click, as index 1 is clamped.
  const int menu_page = page_cursor.page_index < pager_data->menu_pages ? page_cursor.page_index : pager_data->menu_pages - 1;
  const char* page = pager_data->menu + (size_t)menu_page * PAGER_MENU_LINES * PAGER_COLUMNS;
  for (int line = 0; line < PAGER_MENU_LINES; line++)
    for (int c = 0; c < PAGER_COLUMNS; c++)
      scene_put_char(0, page_origin_row(), c * l->glyph_width, line * pitch(), page[line * PAGER_COLUMNS + c],
                     m->menu_ink, MENU_GROUND);
  if (!menu_option.menu_left) {
    menu_option.options_shown = 1;
    print_option_words();
  } else if (menu_option.options_shown) {
    print_option_words();
  }
  page_change();
}

void scene_pager_page_step() {
  if (menu_option.menu_shown)
    option_page_step();
  else
    type_step();
}

void scene_pager_tick() {
  float step = 1.0f;
  // The members whose dialog keeps copies of the options read the copy.
  const int synced = pager_data->member->dialog == SHELL_DIALOG_PLAIN ? vsync : vsync_copy;
  if (fast_frame) step = display_refresh == design_refresh && synced ? frame_speed : frame_speed * 0.5f;
  page_cursor.tick_accumulator += step;
  if (menu_option.menu_shown) {
    scene_pager_page_step();
    return;
  }
  // The member's steps (three, or two) each time the sum reaches one; a long
  // frame that carries it past 1.5 still types (and resets it) instead of
  // stopping the typer.
  if (scene_round(page_cursor.tick_accumulator) >= 1) {
    for (int i = 0; i < pager_data->member->typer_steps; i++) scene_pager_page_step();
    // What goes beyond one is dropped, so a sum of 1.4 starts again from 0.
    page_cursor.tick_accumulator = 0.0f;
  }
}

// Index 0 to 10 flips a flag; 100 and 101 move the number up and down within 1 to number_max, so
// at 9 of 9 it stays. Only state and the upload mark change here; the next tick prints the words.
void scene_trainer_toggle_option(int index) {
  MenuOption& o = menu_option;
  if (!o.menu_shown && !o.options_shown) return;
  const PagerMember* m = pager_data->member;
  o.last_key_index = index;
  texture_dirty = 1;
  if (index == 100 || index == 101) {
    if (m->number_max <= 0) return;
    if (index == 100 && o.number_value < m->number_max) o.number_value++;
    if (index == 101 && o.number_value > 1) o.number_value--;
    snprintf(o.number_text, sizeof o.number_text, "%03d", o.number_value);
    return;
  }
  if (index >= 0 && index <= PAGER_MAX_OPTIONS) o.option_on[index] = !o.option_on[index];
}

}  // namespace pager
