// The rising-pages scene: colour lines, the sine-coloured logo and the page
// that rises, stands and splits.
#include "ddrise.h"

#include <cstring>

namespace ddrise {

// Draws each frame from one shared state, which must be reset, scaled and initialised, in that
// order, before the first frame. A frame clears the band, draws the two lines, stamps the logo in
// white, recolours the white pixels it finds and only then copies the page. That order keeps the
// text white, since the recolouring has already passed when it is drawn. The page control also
// moves the page through rising, standing and splitting for the next frame.
RiseState rise;

// Doubles as the mark for recolouring, which compares whole words with it, so the logo has to be
// drawn in exactly this value.
constexpr uint32_t WHITE = 0xFFFFFF;

void scene_dd_reset(const RiseTitle* title) {
  std::memset(&rise, 0, sizeof rise);
  rise.title = title;
  rise.y1 = 78;
  rise.y2 = rise.y1 + 84 * screen_scale;
  rise.rise_limit = rise.y1 + 2;
  rise.start_row = rise.y2 + 1;
  rise.render = 1;
}

// Multiplies in place, so a second call without a reset would scale the rows twice. It also gives
// text_row its first value.
void dd_scale_scene() {
  const int s = screen_scale;
  rise.y1 *= s;
  rise.y2 *= s;
  rise.rise_limit *= s;
  rise.start_row *= s;
  rise.text_row = rise.start_row;
}

void dd_scene_init() {
  for (int i = 0; i < LINE_COLOURS; ++i) {
    const unsigned char* c = RISE_LINE_RGB + 3 * i;
    rise.upper_line[i] = rise.lower_line[i] = ((uint32_t)c[0] << 16) + ((uint32_t)c[1] << 8) + c[2];
  }
  // The page table: each page starts after the previous page's '@'.
  int n = 0;
  const char* p = rise.title->pages;
  // The text "AB@CD@" gives two pages, as the NUL after the last '@' ends the loop. Pages beyond
  // MAX_PAGES are left out, which keeps a place for the null entry.
  while (p && *p && n < MAX_PAGES) {
    rise.page_table[n++] = p;
    const char* end = std::strchr(p, '@');
    p = end ? end + 1 : nullptr;
  }
  rise.page_table[n] = nullptr;
}

void scene_dd_clear_band() {
  for (int y = rise.y1 + 4; y <= rise.y2 - 1 && y < dd_height; ++y)
    std::memset(&dd_framebuffer[y * dd_width], 0, sizeof(uint32_t) * (size_t)dd_width);
}

void scene_dd_copper_lines() {
  const int s = screen_scale;
  int i = 0, next = 0;
  uint32_t upper = rise.upper_line[0], lower = rise.lower_line[0];
  for (int x = 0; x < dd_width; ++x) {
    i = (i + 1) % (6 * s);
    // A new colour starts every 6 * s pixels. At scale 1 that is at x 4, 10, 16 and so on; the
    // change at 4 takes colour 0 again, so colour 1 first shows at 10.
    if (i == 5 * s) {
      upper = rise.upper_line[next];
      lower = rise.lower_line[next];
      next = (next + 1) % LINE_COLOURS;
    }
    for (int r = 0; r < s; ++r) {
      dd_put_pixel(x, rise.y1 + r, upper);
      dd_put_pixel(x, rise.y2 + r, lower);
    }
  }
}

void scene_dd_logo_1bit() {
  const int s = screen_scale;
  const int top = (240 * s - LOGO_HEIGHT * s) / 2;
  const unsigned char* logo = rise.title->logo;
  for (int y = 0; y < LOGO_HEIGHT; ++y)
    for (int x = 0; x < LOGO_WIDTH; ++x)
      if (logo[y * LOGO_WIDTH + x]) dd_put_dot(x * s, top + y * s, WHITE);
}

// An s x s dot from its top-left word: only its exact white words change.
static void recolour_dot(int at, uint32_t colour) {
  const int total = dd_width * dd_height;
  for (int dy = 0; dy < screen_scale; ++dy)
    for (int dx = 0; dx < screen_scale; ++dx) {
      // A dot at the right edge spills into the next row. Only the end of the buffer is checked
      // here; the caller has ruled out a negative position.
      int i = at + dy * dd_width + dx;
      if (i < total && dd_framebuffer[i] == WHITE) dd_framebuffer[i] = colour;
    }
}

void scene_dd_sine_colours() {
  const int s = screen_scale;
  const int total = dd_width * dd_height;
  // Local copies change from line to line, while the stored phases move only once a frame, which
  // makes the pattern sway. The remainders by 255 keep them inside the sine table.
  int a = rise.phase_a, b = rise.phase_b, c = rise.phase_c;
  for (int l = 0; l < 79; ++l) {
    // At scale 1 with y1 at 78, the 79 lines cover rows 63 to 141, and 141 is the logo's last row.
    int row = rise.y1 - 15 * s + l * s;
    int e = (RISE_SINE[a] + RISE_SINE[b] + RISE_SINE[c]) % 256;
    a = (a + 125) % 255;
    b = (b + 4) % 255;
    if (c > 0) --c;
    int j = s == 2 ? 32 : 44;
    // Dots run on past the right edge into the following row.
    int at = row * dd_width + e;
    for (int d = 0; d < 320 + 16; ++d, at += s) {
      if (at >= 0 && at < total && dd_framebuffer[at] == WHITE) recolour_dot(at, RISE_CYCLE[j]);
      // Each colour lasts six dots. A line's 336 dots make 56 whole runs, so the counter is back
      // at 0 for the next line.
      if (rise.dot_counter == 5) {
        rise.dot_counter = 0;
        if (++j >= CYCLE_COLOURS) j = 0;
      } else {
        ++rise.dot_counter;
      }
    }
  }
  rise.phase_c = (rise.phase_c + 2) % 255;
  rise.phase_b = (rise.phase_b + 1) % 255;
  rise.phase_a = (rise.phase_a + 2) % 255;
}

// The glyph of a character; characters outside the font show nothing.
static const unsigned char* glyph_of(char ch) {
  int n = (unsigned char)ch - 32;
  if (n <= 0 || n >= rise.title->font_glyphs) return nullptr;
  return rise.title->font + n * 64;
}

// Renders the current page; a line or page shorter than the block is read to
// its own end and no further.
static void render_page() {
  std::memset(rise.text_buffer, 0, sizeof rise.text_buffer);
  const char* p = rise.page_table[rise.page_index];
  for (int i = 0; p && i < PAGE_LINES; ++i) {
    // The pointer moves on even past column 40, so surplus characters are dropped and the next
    // line still starts in the right place.
    for (int k = 0; *p && *p != '~' && *p != '@'; ++p, ++k) {
      const unsigned char* g = k < PAGE_COLUMNS ? glyph_of(*p) : nullptr;
      if (!g) continue;
      for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
          if (g[y * 8 + x]) rise.text_buffer[(8 * i + y) * TEXT_WIDTH + 8 * k + x] = WHITE;
    }
    if (*p != '~') break;
    ++p;
  }
}

static void copy_text() {
  const int s = screen_scale;
  for (int r = 0; r < TEXT_HEIGHT; ++r) {
    int line = r / 8;
    int from = 0, to = 0;
    // While splitting, odd lines slide left by skipping source columns and even lines slide right
    // by shifting the target. The offset counts unscaled columns: at scale 2, ten steps give 40
    // columns and 80 pixels, the same distance.
    if (rise.split && (line & 1))
      from = rise.wipe_offset;
    else
      to = rise.wipe_x;
    for (int c = from; c < TEXT_WIDTH; ++c) {
      uint32_t w = rise.text_buffer[r * TEXT_WIDTH + c];
      if (!w) continue;
      int x = to + (c - from) * s;
      for (int dy = 0; dy < s; ++dy) {
        int y = rise.text_row + r * s + dy;
        // Cutting the text off above the lower line makes it seem to rise from behind it.
        if (y < 0 || y >= rise.y2 - 1) continue;
        for (int dx = 0; dx < s; ++dx) dd_put_pixel(x + dx, y, w);
      }
    }
  }
}

void scene_dd_page_control() {
  const int s = screen_scale;
  if (rise.render) {
    render_page();
    rise.render = 0;
  }
  copy_text();
  if (rise.text_row > rise.rise_limit) {
    rise.text_row -= s;
  } else if (!rise.split) {
    if (!rise.hold_flag) {
      rise.hold_flag = 1;
      rise.hold = HOLD_FRAMES;
    } else if (--rise.hold <= 0) {
      // The first frame at the top only loads the counter, and 240 more count it down. The split
      // then starts in this same call and lasts 80 steps of 4 * s pixels.
      rise.split = 1;
    }
  }
  if (rise.split) {
    rise.wipe_x += 4 * s;
    rise.wipe_offset += 4;
    if (rise.wipe_x >= 320 * s) {
      rise.text_row = rise.start_row;
      ++rise.page_index;
      // The null entry ends the table, so the pages start over.
      if (!rise.page_table[rise.page_index]) rise.page_index = 0;
      rise.render = 1;
      rise.hold_flag = rise.split = rise.wipe_x = rise.wipe_offset = 0;
    }
  }
}

void scene_dd_frame() {
  scene_dd_clear_band();
  scene_dd_copper_lines();
  scene_dd_logo_1bit();
  scene_dd_sine_colours();
  scene_dd_page_control();
}

DdProgram rise_program(const char* title, const unsigned char* module, int module_size) {
  return DdProgram{title, 1, module, module_size, 0, 0, 0, dd_scale_scene, dd_scene_init, scene_dd_frame};
}

}  // namespace ddrise
