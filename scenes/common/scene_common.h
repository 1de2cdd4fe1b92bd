// Helpers every scene family shares: the charset lookup, the 1 MiB work
// buffer and its clear, RGBA buffer access, rounding, and the strip scroller
// (a one-byte-a-pixel strip that a big font is written into at its right end
// and that shifts left one pixel a step).
#pragma once

#include <cstddef>

// ---------------------------------------------------------------- RGBA buffers

// A view of a title's RGBA pixel buffer: 4 bytes a pixel (R, G, B, A), rows of
// `width` pixels, the top row first.
struct RgbaBuffer {
  unsigned char* bytes;
  int width;
  int height;
};

inline unsigned char* rgba_pixel(const RgbaBuffer& buffer, int x, int y) {
  return buffer.bytes + 4 * ((size_t)x + (size_t)y * (size_t)buffer.width);
}

// Writes one pixel; nothing outside the buffer.
inline void rgba_put(const RgbaBuffer& buffer, int x, int y, int r, int g, int b, int a) {
  if (x < 0 || y < 0 || x >= buffer.width || y >= buffer.height) return;
  unsigned char* p = rgba_pixel(buffer, x, y);
  p[0] = (unsigned char)r;
  p[1] = (unsigned char)g;
  p[2] = (unsigned char)b;
  p[3] = (unsigned char)a;
}

// Sets the pixels x0 <= x < x1, y0 <= y < y1 to 0 (clipped to the buffer).
void rgba_clear_rect(const RgbaBuffer& buffer, int x0, int y0, int x1, int y1);

// A paletted picture (one index a byte, `width` x `rows`, a palette of
// `colours` 3-byte R, G, B entries) into the buffer from row `first_row`,
// alpha 255; index 0 and indices past the palette leave the buffer pixel as
// it is; rows and columns outside the buffer are skipped.
void scene_logo_to_rgba(const RgbaBuffer& buffer, const unsigned char* picture, const unsigned char* palette,
                        int colours, int width, int rows, int first_row);

// The work buffer: 512 x 512 RGBA, 1 MiB, the scroller buffer of most titles.
constexpr int SCENE_WORK_BUFFER_BYTES = 512 * 512 * 4;
extern unsigned char scene_work_buffer[SCENE_WORK_BUFFER_BYTES];
extern const RgbaBuffer SCENE_WORK_BUFFER;

// A paletted picture of width x height indexes (row after row, 3-byte RGB
// palette of `colours` entries) into the buffer at (x0, y0): each index its
// colour with alpha 255, index 0 (and an index past the palette) (0, 0, 0, 0).
void scene_paletted_to_rgba(const RgbaBuffer& buffer, int x0, int y0, const unsigned char* pixels, int width,
                            int height, const unsigned char* palette, int colours);

// The font of the cell typers: 8 x 8 glyphs of one byte a pixel (1 = ink),
// glyph n at byte n x 64, `glyphs` of them; the opaque paper of a cell; and
// the clip: a pixel is written only where x + column lies in 0..clip_w - 1 and
// y + row in 0..clip_h - 1 (x0 and y0 left out).
struct SceneCellFont {
  const unsigned char* sheet;
  int glyphs;
  unsigned char paper[3];
  int clip_w, clip_h;
};

// Glyph `glyph` (nothing for a number outside the font) as a whole opaque
// cell at (x0 + x, y0 + y): (r, g, b) where its byte is 1, the paper elsewhere.
void scene_cell_glyph(const RgbaBuffer& buffer, const SceneCellFont& font, int x0, int y0, int x, int y, int glyph,
                      int r, int g, int b);

// The character at `position` of a text read as a fixed block whose stored
// text has `size` characters: past the text the block goes on in spaces.
inline char scene_block_char(const char* text, int size, int position) {
  return position >= 0 && position < size ? text[position] : ' ';
}

// Sets all 1,048,576 bytes of the work buffer to 0; returns 0.
int scene_clear_work_buffer();

// ---------------------------------------------------------------- colours

constexpr int SCENE_RAINBOW_ENTRIES = 72;
// The rainbow table of 72 (R, G, B) entries: eight ramps of nine colours
// with channel steps of 34, from blue through cyan, green, yellow, red,
// magenta, blue and black back to blue.
void scene_rainbow_table(int table[SCENE_RAINBOW_ENTRIES][3]);

// ---------------------------------------------------------------- text and numbers

// Position of the first occurrence of c in the NUL-terminated charset (its
// last character included), -1 when c does not occur. Callers draw nothing for -1.
int scene_charset_index(char c, const char* charset);

// The starts of the pages of a page text: pages one after another, each ended
// by `end`, the text by its NUL. Finds at most `most` pages and returns how
// many; a text without any gives one empty page.
int scene_find_pages(const char* text, char end, int most, const char** starts);

// Nearest integer, halves away from zero.
int scene_round(float value);

// Remainder in 0 .. modulus - 1, also for negative values.
inline int scene_wrap(int value, int modulus) {
  int r = value % modulus;
  return r < 0 ? r + modulus : r;
}

// ---------------------------------------------------------------- strip scroller

// The font of a strip scroller: glyph n at byte n x width x height, one byte a
// pixel, non-zero = set.
struct StripFont {
  const unsigned char* glyphs;
  int width, height;
  int count;  // glyphs in the sheet; other numbers draw nothing
};

// One strip scroller: the strip (0 or 1 a pixel), its font, the text and the
// pacing state. A family fills it once and keeps it for the life of the title.
struct ScrollStrip {
  unsigned char* pixels;  // width x height bytes, row after row
  int width, height;
  StripFont font;
  int put_dx;             // column where a new glyph goes (width - font width)

  const char* text;
  int restart_after;      // the text restarts when the position exceeds this
  int (*glyph_of)(char c);       // glyph number of a text character (-1: none)
  void (*on_restart)();          // run when the text restarts; null = nothing

  float pixel_countdown;  // starts 0
  int text_position;      // starts 0
  float timed_countdown;  // starts at timed_reload
  float timed_reload;
  int scroll_speed;       // pixels per fixed-rate frame
};

// Writes glyph number `glyph` (nothing for -1 or a number outside the font)
// into strip columns x + dx .. x + dx + font width - 1 of every font row: 1 where
// the glyph pixel is set, 0 where it is clear. Columns outside the strip are skipped.
void scene_scroll_put_glyph(ScrollStrip& strip, int x, int dx, int glyph);

// One pixel of scrolling: the countdown falls by one; below minus the font
// width the next character is written at put_dx and the text moves on (and
// restarts after restart_after); then every row shifts left one pixel, the
// last column keeping its value.
void scene_scroll_step(ScrollStrip& strip);

// While the scroll speed is above 0: a step, and the increment added to an
// accumulator from 0, until the accumulator reaches the scroll speed.
void scene_scroll_steps(ScrollStrip& strip, float increment);

// Countdown -= speed x 1.5; below 0 it is reloaded and one step runs.
void scene_scroll_timed_step(ScrollStrip& strip, float speed);
