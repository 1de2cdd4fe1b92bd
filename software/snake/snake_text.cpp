// The texts: two cell fonts printed by BitBlt from their glyph strips, the
// proportional scroller along the bottom, the rules page and the high-score
// screen with its name entry.
#include "snake.h"

#include <cstdio>
#include <cstring>

// Draws text into the frame by copying fixed-size cells out of glyph strips, and runs a scroller
// from a bitmap of its own that is ORed over the frame. Block text goes through snake_print_lines,
// which cuts 41-byte records and hands them to snake_print; the rules and high-score pages lay out
// such a block first. Fonts must be set by snake_fonts_init before printing, and
// snake_scroller_step does nothing until snake_scroller_make has succeeded.
extern const char SNAKE_TEXT_ALPHABET[];

CellFont snake_text_font, snake_digit_font;

namespace {

const char DIGIT_ALPHABET[] = "0123456789ADEGMPRSUV<> ";
const char SCROLL_ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789()!?/:-^',. ";
// 704 visible pixels plus a 32-pixel margin on the right, wide enough for the widest glyph.
const int STRIP_W = 736, STRIP_H = 50;

HBITMAP strip_bitmap = nullptr;
HDC strip_dc = nullptr;
uint32_t* strip_pixels = nullptr;
int scroll_countdown = 0;
unsigned scroll_position = 0;

int scroll_width(char c) {
  switch (c) {
    case 'I': case '(': case ':': return 20;
    case '1': case ')': return 18;
    case '!': return 12;
    default: return 32;
  }
}

// Glyphs are packed without gaps in alphabet order, so the offset is the sum of the widths before
// it: J, index 9, starts at 8 * 32 + 20 = 276.
int scroll_x(int index) {
  int x = 0;
  for (int i = 0; i < index; ++i) x += scroll_width(SCROLL_ALPHABET[i]);
  return x;
}

// Every non-black pixel of the frame rectangle becomes `colour`.
void colour_lit(int x0, int y0, int x1, int y1, uint32_t colour) {
  if (!snake_frame) return;
  for (int y = y0; y < y1 && y < SNAKE_FRAME_H; ++y)
    for (int x = x0; x < x1 && x < SNAKE_FRAME_W; ++x) {
      uint32_t& p = snake_frame[(size_t)y * SNAKE_FRAME_W + x];
      // Black pixels are skipped, so text once tinted with 0 could not be tinted back.
      if (p & 0xFFFFFFu) p = colour;
    }
}

}  // namespace

bool snake_scroller_make() {
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = STRIP_W;
  // A negative height makes the bitmap top-down, so row y starts at strip_pixels + y * STRIP_W.
  info.bmiHeader.biHeight = -STRIP_H;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  strip_bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  strip_dc = CreateCompatibleDC(nullptr);
  if (!strip_bitmap || !strip_dc) {
    snake_scroller_release();
    return false;
  }
  SelectObject(strip_dc, strip_bitmap);
  strip_pixels = static_cast<uint32_t*>(bits);
  snake_scroller_reset();
  return true;
}

void snake_scroller_release() {
  // The DC goes first, because GDI will not delete a bitmap that is still selected into one.
  if (strip_dc) DeleteDC(strip_dc);
  if (strip_bitmap) DeleteObject(strip_bitmap);
  strip_dc = nullptr;
  strip_bitmap = nullptr;
  strip_pixels = nullptr;
}

void snake_scroller_reset() {
  scroll_countdown = 0;
  scroll_position = 0;
}

void snake_fonts_init() {
  snake_digit_font = CellFont{16, 16, 0, DIGIT_ALPHABET, (int)sizeof DIGIT_ALPHABET - 1, PIC_DIGIT_FONT};
  // Height 10 plus gap 4 gives the 14-pixel line pitch that the score page's coordinates rely on.
  snake_text_font = CellFont{16, 10, 4, SNAKE_TEXT_ALPHABET, 67, PIC_TEXT_FONT};
}

int snake_glyph_index(const CellFont& f, char c) {
  // An unknown character or 0 falls back to the last cell; in the digit font B gives 22, the
  // space.
  const void* at = c ? std::memchr(f.alphabet, c, (size_t)f.alphabet_length) : nullptr;
  return at ? (int)(static_cast<const char*>(at) - f.alphabet) : f.alphabet_length - 1;
}

void snake_print(const CellFont& f, const char* text, int x, int y, DWORD rop) {
  HDC font_dc = snake_pictures[f.strip].dc;
  if (!font_dc || !snake_frame_dc) return;
  for (const char* c = text; *c; ++c, x += f.cell_w)
    BitBlt(snake_frame_dc, x, y, f.cell_w, f.cell_h, font_dc, snake_glyph_index(f, *c) * f.cell_w, 0, rop);
}

void snake_print_lines(const CellFont& f, const char* lines, int x, int y, int n, DWORD rop) {
  // n is the last line's index, not a count, so n + 1 records are read.
  for (int i = 0; i <= n; ++i) {
    char line[41];
    std::memcpy(line, lines + (size_t)i * 41, 40);
    line[40] = 0;
    snake_print(f, line, x, y + i * (f.cell_h + f.gap), rop);
  }
}

void snake_scroller_step() {
  if (!strip_pixels) return;
  const SnakeBlob& text = snake_data.scroll_text;
  if (scroll_countdown < 1) {
    scroll_countdown = 32;
    // Past the end reads as 0, which restarts the text just as a newline does; the countdown of 32
    // then leaves a gap of 8 steps.
    char c = scroll_position < text.size ? (char)text.data[scroll_position] : 0;
    if (c == 0 || c == '\n') {
      scroll_position = 0;
    } else {
      const void* at = std::memchr(SCROLL_ALPHABET, c, sizeof SCROLL_ALPHABET - 1);
      int index = at ? (int)(static_cast<const char*>(at) - SCROLL_ALPHABET) : (int)sizeof SCROLL_ALPHABET - 2;
      char glyph = SCROLL_ALPHABET[index];
      if (glyph != ' ' && snake_pictures[PIC_SCROLL_FONT].dc) {
        BitBlt(strip_dc, 704, 0, scroll_width(glyph), STRIP_H, snake_pictures[PIC_SCROLL_FONT].dc, scroll_x(index), 0,
               SRCCOPY);
        scroll_countdown = scroll_width(glyph);
      }
      ++scroll_position;
    }
  }
  // Widths that are not a multiple of 4 round up: 18 runs 14, 10, 6, 2, -2, so the next letter
  // comes after 5 steps, 20 pixels on.
  scroll_countdown -= 4;
  for (int y = 0; y < STRIP_H; ++y) {
    uint32_t* row = strip_pixels + (size_t)y * STRIP_W;
    std::memmove(row, row + 4, (STRIP_W - 4) * sizeof *row);
    std::memset(row + STRIP_W - 4, 0, 4 * sizeof *row);
  }
  BitBlt(snake_frame_dc, 0, 490, 704, STRIP_H, strip_dc, 0, 0, SRCPAINT);
}

// The rules page: up to 24 lines of 40 characters, ORed at (32,116).
void snake_draw_rules_text() {
  char lines[24 * 41];
  std::memset(lines, ' ', sizeof lines);
  const SnakeBlob& text = snake_data.rules;
  int line = 0, column = 0;
  for (unsigned i = 0; i < text.size && line < 24; ++i) {
    char c = (char)text.data[i];
    if (c == '\n') {
      ++line;
      column = 0;
    } else if (column < 40) {
      lines[line * 41 + column++] = c;
    }
  }
  for (int i = 0; i < 24; ++i) lines[i * 41 + 40] = 0;
  snake_print_lines(snake_text_font, lines, 32, 116, 23, SRCPAINT);
}

void snake_draw_high_scores() {
  static const uint32_t LINE_COLOURS[10] = {0xDEBA31, 0xBD9A10, 0xAD8A00, 0x9C7500, 0x8C6500,
                                            0x735500, 0x634500, 0x523000, 0x422000, 0x311000};
  if (snake_redraw) {
    const SnakePicture& logo = snake_pictures[PIC_LOGO];
    if (logo.dc) BitBlt(snake_frame_dc, (SNAKE_FRAME_W - logo.width) / 2, 70, logo.width, logo.height, logo.dc, 0, 0, SRCCOPY);
    snake_print(snake_text_font,
                snake_name_entry ? "COOL ENOUGH PLAYER 1, ENTER THY NAME" : "THE TEN BEST ZIRKON FALLERS SO FAR", 64,
                266, SRCCOPY);
    char lines[11 * 41];
    std::memset(lines, 0, sizeof lines);
    std::memset(lines, ' ', 36);
    for (int i = 0; i < SNAKE_TABLE_SIZE; ++i) {
      char name[SNAKE_NAME_LENGTH + 1];
      std::memcpy(name, snake_table[i].name, SNAKE_NAME_LENGTH);
      name[SNAKE_NAME_LENGTH] = 0;
      unsigned long score = snake_table[i].score > SNAKE_MAX_SCORE ? SNAKE_MAX_SCORE : snake_table[i].score;
      // 9 digits, a space, 25 name columns and a space make 36 cells, ending at x = 64 + 36 * 16 =
      // 640.
      std::snprintf(lines + (size_t)(i + 1) * 41, 41, "%09lu %-25s ", score, name);
    }
    snake_print_lines(snake_text_font, lines, 64, 280, 10, SRCPAINT);
    int rank = snake_name_entry_rank(), column = snake_name_entry_column();
    // Names start 10 cells into a line that begins at cell 4, hence 14: rank 1, column 0 puts the
    // cursor at (224, 294).
    if (snake_name_entry && rank > 0)
      snake_print(snake_text_font, "_", ((column < 0 ? 0 : column) + 14) * 16, rank * 14 + 280, SRCPAINT);
    // Tinting must follow the printing, since it recolours what is already lit, the cursor
    // included.
    for (int i = 0; i < SNAKE_TABLE_SIZE; ++i) colour_lit(64, 294 + 14 * i, 640, 304 + 14 * i, LINE_COLOURS[i]);
    snake_redraw = 0;
  }
}

// The heading's colour of this tick.
void snake_high_score_heading(uint32_t pulse_red) {
  colour_lit(64, 266, 640, 276, snake_name_entry ? 0x0000FFu : pulse_red);
}
