// The timed pager's text: the glyph writers, the page area and the word
// cells, the typer with its character delay, hold and page change, the
// option page, the page fade and the option switches.
#include <cstdio>

#include "scene_common.h"
#include "timedpager.h"

namespace timedpager {

// Writes text into one RGBA page buffer and runs the typer, the option page and the page fade over
// it. scene_pager_tick drives each frame: a step types a character or prints option lines, and
// typing then pauses on timer_a until scene_timed_wait_bytes lets it go on. A full page starts a
// hold on that same timer, with wait_byte telling the two waits apart, and the end of the hold
// leads to the next page, with or without a fade.
unsigned char text_buffer[TIMED_TEXT_BUFFER_WIDTH * 1024 * 4];
int texture_dirty = 0;
TimedPager timed;
TimedMenu timed_menu;
// Values for the title page, replaced when the option page opens. page_base_row counts buffer rows
// and star_field_top screen rows, two to a buffer row, so 91 is matched by 182.
int lines_per_page = 10, page_base_row = 91, star_field_top = 182;
FrameTimer timer_a, timer_b;

static const RgbaBuffer TEXT = {text_buffer, TIMED_TEXT_BUFFER_WIDTH, 1024};
static const unsigned char SHADOW[3] = {51, 51, 51}, ON_SHADOW[3] = {170, 170, 170}, LIT[3] = {204, 204, 204};

static const TimedMember* member() { return timed_data->member; }
// Under the other upload modes the flag is left to the code that finishes a page, ends a hold or
// changes an option.
static void mark_dirty() {
  if (member()->upload == TIMED_UPLOAD_DIRTY) texture_dirty = 1;
}

// Draws one glyph at the origin (x0, y0) plus the offset (x, y). The offset is clipped to the
// window, at half its height because buffer rows are shown doubled, and the sum to the buffer.
// Mode 1 paints c1 and ignores c2 and c3, which may be null; any other mode ignores c1.
void scene_put_glyph(int x0, int y0, int x, int y, int glyph, const unsigned char* c1, const unsigned char* c2,
                     const unsigned char* c3, int mode) {
  const PagerLayout* l = timed_data->layout;
  if (glyph < 0 || glyph >= timed_data->font_glyphs) return;  // no such glyph in the sheet
  const int w = l->glyph_width, h = l->glyph_height;
  const unsigned char* sheet = timed_data->font + (size_t)glyph * w * h;
  for (int j = 0; j < h; j++) {
    if (y + j < 0 || y + j >= window_height / 2) continue;
    for (int i = 0; i < w; i++) {
      if (x + i < 0 || x + i >= window_width || !sheet[j * w + i]) continue;
      const int px = x0 + x + i, py = y0 + y + j;
      if (px < 0 || py < 0 || px >= TEXT.width || py >= TEXT.height) continue;
      unsigned char* p = rgba_pixel(TEXT, px, py);
      const unsigned char* c = c1;
      // Ink over a pixel with three non-zero channels takes c2, other ink c3; a ground with a zero
      // channel therefore counts as empty.
      if (mode != 1) c = p[0] && p[1] && p[2] ? c2 : c3;
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
  }
  mark_dirty();
}

// The shadow has to be drawn first: the bevel form reads it back and paints 170 where the letter
// covers it and 204 on empty ground.
void scene_put_shadowed(int x0, int y0, int x, int y, char c) {
  const int glyph = (unsigned char)c - 32;
  const TimedMember* m = member();
  if (m->glyph_form == TIMED_GLYPH_SHADOW) {
    scene_put_glyph(x0 + 1, y0 + 1, x, y, glyph, m->shadow, nullptr, nullptr, 1);
    scene_put_glyph(x0, y0, x, y, glyph, m->ink, nullptr, nullptr, 1);
    return;
  }
  scene_put_glyph(x0 + 1, y0 + 1, x, y, glyph, SHADOW, nullptr, nullptr, 1);
  scene_put_glyph(x0, y0, x, y, glyph, nullptr, ON_SHADOW, LIT, 2);
}

// page_top is in screen rows and is halved to buffer rows.
static int origin_row() { return timed_data->layout->page_top / 2 + page_base_row; }
static int glyph_w() { return timed_data->layout->glyph_width; }
static int glyph_h() { return timed_data->layout->glyph_height; }

static void fill(int x0, int y0, int x1, int y1, const unsigned char* c) {
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) rgba_put(TEXT, x, y, c[0], c[1], c[2], 0);
}

// Takes the line pitch as the glyph height plus 3, enough for line extras up to 3. menu_shown,
// lines_per_page and page_base_row must already be those of the page to be cleared.
void scene_clear_page_buffer() {
  const unsigned char* ground = timed_menu.menu_shown ? member()->menu_ground : member()->page_ground;
  fill(0, origin_row(), TIMED_COLUMNS * glyph_w(), origin_row() + lines_per_page * (glyph_h() + 3), ground);
  mark_dirty();
}

// The extra columns and row take in the shadow, which lies one pixel right and down.
void scene_page_clear_cell(int x, int y) {
  fill(x, y, x + 3 * glyph_w() + 3, y + glyph_h() + 1, member()->menu_ground);
  mark_dirty();
}

static void pause_typing() {
  timed.typing_paused = 1;
  shell_timer_start(timer_a);
  timed.wait_byte = 1;
}

static void next_page() {
  timed.page_index = (timed.page_index + 1) % member()->typed_pages;
  // The first hold length applies once; from the first page change on, the later one is used.
  if (timed.hold_time == TIMED_FIRST_HOLD) timed.hold_time = TIMED_LATER_HOLD;
  timed.typed_count = timed.column = timed.line = timed.line_y = 0;
}

// The end of every typer and option-page call: pause for the character
// delay, or run the hold, and what the member does when it has run out.
static void after_step() {
  if (!timed.hold) {
    pause_typing();
    return;
  }
  // While the hold runs typing_paused stays 0, so the typer is called each frame and returns here
  // until scene_timed_wait_bytes clears hold_running.
  if (timed.hold_running) return;
  switch (member()->typer_form) {
    case TIMED_TYPER_FADE:
      timed.hold = 0;
      // The page itself is turned by scene_page_fade_step, when the alpha has reached 0.
      timed.page_fade = 1;
      pause_typing();
      break;
    case TIMED_TYPER_HOLD_EACH:  // the hold flag stays until the page change
      timed.page_fade = 1;
      texture_dirty = 1;
      break;
    case TIMED_TYPER_NO_FADE:
      timed.hold = 0;
      scene_clear_page_buffer();
      next_page();
      texture_dirty = 1;
      pause_typing();
      break;
  }
}

static void end_line() {
  timed.line += 1;
  timed.column = 0;
  timed.line_y += glyph_h() + 2;
}

static void type_one() {
  const char* page = timed_data->pages + (size_t)timed.page_index * lines_per_page * TIMED_COLUMNS;
  const char ch = page[timed.line * TIMED_COLUMNS + timed.column];
  if (ch == '~') {
    // A whole line is counted, since a page is full at lines_per_page * TIMED_COLUMNS characters;
    // the count is right when the '~' stands in the first column.
    timed.typed_count += TIMED_COLUMNS;
    if (timed.line == 0) timed.line_y -= 1;
    timed.line += 1;
    timed.column = 0;
    timed.line_y += glyph_h() + member()->tilde_extra;
  } else if (ch == '^') {
    // The unread rest of the line counts as typed: a '^' in column 12 adds TIMED_COLUMNS - 12.
    timed.typed_count += TIMED_COLUMNS - timed.column;
    end_line();
  } else {
    scene_put_shadowed(0, origin_row(), timed.column * glyph_w(), timed.line_y, ch);
    timed.typed_count += 1;
    timed.column += 1;
    if (timed.column == TIMED_COLUMNS) end_line();
  }
}

static void type_step() {
  // One character each time the rounded sum reaches one; a long frame that
  // carries it past 1.5 still types (and resets it) instead of stopping the typer.
  if (scene_round(timed.tick_accumulator) >= 1) {
    timed.tick_accumulator = 0.0f;
    if (timed.typed_count < lines_per_page * TIMED_COLUMNS) {
      type_one();
    } else if (!timed.hold) {
      // The hold begins one tick after the last character, and testing the flag first keeps a
      // running hold from being restarted.
      timed.hold = timed.hold_running = 1;
      shell_timer_start(timer_a);
      timed.wait_byte = 2;
      if (member()->typer_form != TIMED_TYPER_FADE) texture_dirty = 0;
    }
  }
  after_step();
}

static const char* menu_line(int line) {
  return timed_data->menu + ((size_t)timed.page_index * timed_data->menu_page_lines + line) * TIMED_COLUMNS;
}

static void print_option_words() {
  const TimedMember* m = member();
  const int x = m->word_column * glyph_w(), pitch = glyph_h() + m->option_pitch_extra;
  for (int c = 1; c <= m->option_count; c++) {
    // Option 1 sits four pitches down: with a glyph height of 8 and 3 extra rows, options 1 and 2
    // are 44 and 55 rows below the origin row, plus the member's offset.
    const int row = origin_row() + (c + 3) * pitch + m->option_offset;
    // Without clearing, the old word would show through the new one, as glyphs paint just their
    // ink.
    scene_page_clear_cell(x, row);
    const char* word = m->words[timed_menu.option_on[c] ? 1 : 0];
    for (int k = 0; k < 3; k++) scene_put_shadowed(x, row, k * glyph_w(), 0, word[k]);
  }
  if (m->number_max > 0) {
    const int row = origin_row() + 4 * glyph_h() + m->number_row_extra;
    scene_page_clear_cell(x, row);
    for (int k = 0; k < 3; k++) scene_put_shadowed(x, row, k * glyph_w(), 0, timed_menu.number_text[k]);
  }
}

// Prints one line per call and, once the lines are done, reprints the option words on each call.
// The second page, with menu_left set, gets no words.
static void option_page_by_line() {
  const TimedMember* m = member();
  if (timed.line < lines_per_page) {
    const char* line = menu_line(timed.line);
    if (line[0] != '~')
      for (int c = 0; c < TIMED_COLUMNS && line[c] != '^'; c++)
        scene_put_shadowed(0, origin_row(), c * glyph_w(), timed.line_y, line[c]);
    timed.line += 1;
    timed.line_y += glyph_h() + m->line_extra;
  } else if (!timed_menu.menu_left) {
    timed_menu.options_shown = 1;
  }
  if (timed_menu.options_shown) print_option_words();
}

// Prints the page in one call, then parks the line at lines_per_page + 1 so that later calls go to
// the option words. Unlike the line form, it draws '^' as an ordinary character.
static void option_page_whole() {
  const TimedMember* m = member();
  if (timed.line <= lines_per_page) {
    for (; timed.line <= lines_per_page && timed.line < timed_data->menu_page_lines; timed.line++) {
      const char* line = menu_line(timed.line);
      if (line[0] == '~') {
        timed.line_y += glyph_h() + m->menu_tilde_extra;
        continue;
      }
      for (int c = 0; c < TIMED_COLUMNS; c++) scene_put_shadowed(0, origin_row(), c * glyph_w(), timed.line_y, line[c]);
      timed.line_y += glyph_h() + m->line_extra;
    }
    timed.line = lines_per_page + 1;
    texture_dirty = 1;
  } else if (!timed_menu.menu_left) {
    timed_menu.options_shown = 1;
    print_option_words();
  }
}

void scene_pager_page_step(float step) {
  timed.tick_accumulator += step * member()->type_rate;
  if (!timed_menu.menu_shown) {
    type_step();
    return;
  }
  if (member()->option_form == TIMED_OPTIONS_WHOLE)
    option_page_whole();
  else
    option_page_by_line();
  after_step();
}

void scene_page_fade_step(float step) {
  // The page changes on the call after the alpha was set to exactly 0, so both fade forms have to
  // end on that value.
  if (timed.page_alpha == 0.0f) {
    timed.page_fade = 0;
    scene_clear_page_buffer();
    const int page = timed.page_index;
    next_page();
    // On the option page restart_page chooses the page, so the typer's advance is undone.
    if (timed_menu.menu_shown) timed.page_index = page;
    // Until now the flag kept type_step from starting a second hold during the fade.
    if (member()->typer_form == TIMED_TYPER_HOLD_EACH) timed.hold = 0;
    timed.page_alpha = 1.0f - 0.02f * step;
    return;
  }
  if (member()->round_fade) {
    // Rounding cuts this fade short: the alpha drops to 0 once it is below one half, after about
    // 25 frames at speed 1 instead of 50.
    if (scene_round(timed.page_alpha) >= 1)
      timed.page_alpha -= 0.02f * step;
    else
      timed.page_alpha = 0.0f;
    return;
  }
  if (timed.page_alpha > 0.0f) timed.page_alpha -= 0.02f * step;
  if (timed.page_alpha < 0.0f) timed.page_alpha = 0.0f;
}

void scene_pager_tick() {
  if (!timed.typing_paused) scene_pager_page_step(frame_speed);
  if (timed.page_fade) scene_page_fade_step(frame_speed);
}

// Index 0 switches the first all_count options together, 100 and 101 raise and lower the number
// between 1 and number_max, and the other indexes are option numbers from 1.
void scene_trainer_toggle_option(int index) {
  TimedMenu& o = timed_menu;
  const TimedMember* m = member();
  if (!o.menu_shown && !o.options_shown) return;
  o.last_key_index = index;
  if (index == 0) {
    o.all_on = !o.all_on;
    for (int i = 1; i <= m->all_count && i <= TIMED_MAX_OPTIONS; i++) o.option_on[i] = o.all_on;
  } else if (index == 100 || index == 101) {
    if (index == 100 && o.number_value < m->number_max) o.number_value++;
    if (index == 101 && o.number_value > 1) o.number_value--;
    // The format must give three characters, since print_option_words reads three: 5 becomes 005
    // with "%03d".
    snprintf(o.number_text, sizeof o.number_text, m->number_format, o.number_value);
  } else if (index >= 1 && index <= TIMED_MAX_OPTIONS) {
    o.option_on[index] = !o.option_on[index];
  }
  texture_dirty = 1;
}

}  // namespace timedpager
