// The starfield, colour-bar, text-page and scroller scene.
#include <cstring>

#include "ddstars.h"
#include "gfx_random.h"
#include "scene_common.h"

namespace ddstars {

// Draws stars, bars, text pages and scroller, in that order, into dd_framebuffer. Before a frame
// runs, scene_dd_reset must have set the title and page table, dd_scale_scene the sizes, and
// dd_scene_init the tables and glyph copies. Pages and scroller both draw through scene_dd_glyph,
// which masks and clips. The drawing steps also advance their own part of this state by one frame,
// so calling one twice speeds it up.
StarsState stars;

void scene_dd_reset(const StarsTitle* title) {
  StarsState& t = stars;
  t.title = title;
  for (int i = 0; i < PAGE_SLOTS; ++i) t.page_table[i] = nullptr;
  // Page i starts at 150 * (i - 1), so page 17 starts at 2400. Entries 0 and 18 stay null, and the
  // null at 18 is what ends the round in scene_dd_text_pages.
  for (int i = 1; i < PAGE_SLOTS - 1; ++i) t.page_table[i] = title->pages + (size_t)PAGE_CHARS * (i - 1);
  t.page_index = 0;
  t.page_timer = 0;
  t.reveal_step = 0;
  t.text_position = 0;
  t.scroll_x = 0;
  t.frame_toggle = 0;
  t.wobble[0] = t.wobble[1] = 0;
  t.wobble[2] = t.wobble[3] = 128;
  gfx_srand(1);
}

void dd_scale_scene() {
  StarsState& t = stars;
  const int s = screen_scale;
  t.width = 320 * s;
  t.height = 240 * s;
  t.glyph_width = GLYPH_WIDTH * s;
  t.glyph_height = GLYPH_HEIGHT * s;
  t.upper_bar = 13 * s;
  t.lower_bar = 188 * s;
  t.x0 = 40 * s;
  t.y0 = 13 * s + 5;
  t.scroll_speed = 1.5f * s;
  // The step shrinks as the text grows: row 139, the last at scale 1, gives gradient entry 166,
  // and row 259, the last at scale 2, gives 155, both inside the 167 colours.
  t.gradient_step = 1.2f / s;
}

void scene_dd_starfield_init() {
  const int s = screen_scale;
  for (int i = 0; i < STAR_COUNT; ++i) {
    stars.star_x[i] = gfx_rand() % stars.width;
    // At scale 1 a remainder of 0 to 170 plus 17 puts stars on rows 17 to 187, between the bars at
    // 13 and 188.
    stars.star_y[i] = gfx_rand() % (175 * s - 4) + 13 * s + 4;
  }
}

void dd_scene_init() {
  StarsState& t = stars;
  // The tables have to be built before the mask copies below read DD_MASKS.
  dd_build_tables();
  scene_dd_starfield_init();
  int rainbow[SCENE_RAINBOW_ENTRIES][3];
  scene_rainbow_table(rainbow);
  std::memcpy(t.bar_a, rainbow, sizeof t.bar_a);
  std::memcpy(t.bar_b, rainbow, sizeof t.bar_b);
  // The normal and the doubled copies of the font and the masks.
  for (int g = 0; g < GLYPH_COUNT; ++g)
    for (int r = 0; r < 2 * GLYPH_HEIGHT; ++r)
      for (int c = 0; c < 2 * GLYPH_WIDTH; ++c) {
        // Halving row and column repeats each source byte as a 2 x 2 block; scene_dd_glyph picks
        // copy 1 at scale 2 and copy 0 otherwise.
        unsigned char b = t.title->font[(size_t)g * GLYPH_WIDTH * GLYPH_HEIGHT + (r / 2) * GLYPH_WIDTH + c / 2];
        t.font[1][g][r * 2 * GLYPH_WIDTH + c] = b;
        if (r < GLYPH_HEIGHT && c < GLYPH_WIDTH)
          t.font[0][g][r * GLYPH_WIDTH + c] =
              t.title->font[(size_t)g * GLYPH_WIDTH * GLYPH_HEIGHT + r * GLYPH_WIDTH + c];
      }
  for (int d = 0; d < MASK_FRAMES; ++d)
    for (int r = 0; r < 2 * GLYPH_WIDTH; ++r)
      for (int c = 0; c < 2 * GLYPH_WIDTH; ++c) {
        t.masks[1][d][r * 2 * GLYPH_WIDTH + c] = DD_MASKS[d][(r / 2) * GLYPH_WIDTH + c / 2];
        if (r < GLYPH_WIDTH && c < GLYPH_WIDTH) t.masks[0][d][r * GLYPH_WIDTH + c] = DD_MASKS[d][r * GLYPH_WIDTH + c];
      }
}

void scene_dd_starfield_step() {
  const int s = screen_scale;
  for (int i = 0; i < STAR_COUNT; ++i) {
    const int v = i % 6 + 1;
    stars.star_x[i] += v;
    if (stars.star_x[i] >= stars.width) stars.star_x[i] = 0;
    const uint32_t g = (uint32_t)(51 * v);
    const uint32_t colour = g + (g << 8) + (g << 16);
    const int x = stars.star_x[i], y = stars.star_y[i];
    dd_put_pixel(x, y, colour);
    if (s == 2) {
      dd_put_pixel(x + 1, y, colour);
      dd_put_pixel(x, y + 1, colour);
      dd_put_pixel(x + 1, y + 1, colour);
    }
  }
}

static uint32_t rgb(const int c[3]) { return (uint32_t)c[0] << 16 | (uint32_t)c[1] << 8 | (uint32_t)c[2]; }

void scene_dd_copper_bars() {
  StarsState& t = stars;
  const int s = screen_scale;
  // Columns 0..17 show entry 0, every further 10 columns the next entry.
  int entry = 0, counter = 0;
  for (int x = 0; x < t.width; ++x) {
    for (int k = 0; k < s; ++k) {
      dd_put_pixel(x, t.upper_bar + k, rgb(t.bar_a[entry]));
      dd_put_pixel(x, t.lower_bar + k, rgb(t.bar_b[entry]));
    }
    if (x == 17 || (x > 17 && ++counter == 10)) {
      counter = 0;
      if (entry < BAR_COLOURS - 1) ++entry;
    }
  }
  // Every second frame the upper colours run left and the lower ones right.
  t.frame_toggle ^= 1;
  if (!t.frame_toggle) return;
  int first[3] = {t.bar_a[0][0], t.bar_a[0][1], t.bar_a[0][2]};
  // Source and target overlap, hence memmove; the saved first entry then closes the ring at the
  // end.
  std::memmove(t.bar_a[0], t.bar_a[1], sizeof(int) * 3 * (BAR_COLOURS - 1));
  std::memcpy(t.bar_a[BAR_COLOURS - 1], first, sizeof first);
  int last[3] = {t.bar_b[BAR_COLOURS - 1][0], t.bar_b[BAR_COLOURS - 1][1], t.bar_b[BAR_COLOURS - 1][2]};
  std::memmove(t.bar_b[1], t.bar_b[0], sizeof(int) * 3 * (BAR_COLOURS - 1));
  std::memcpy(t.bar_b[0], last, sizeof last);
}

void scene_dd_glyph(int x, int y, int glyph, uint32_t colour, int x_min, int x_max, int mask_frame) {
  StarsState& t = stars;
  if (glyph < 0 || glyph >= GLYPH_COUNT || mask_frame < 0 || mask_frame >= MASK_FRAMES) return;
  const int k = screen_scale == 2 ? 1 : 0;
  const unsigned char* g = t.font[k][glyph];
  const unsigned char* m = t.masks[k][mask_frame];
  // Columns strictly between x_min and x_max, and inside the frame.
  int first = x_min + 1 - x, last = x_max - 1 - x;
  if (first < -x) first = -x;
  if (last > dd_width - 1 - x) last = dd_width - 1 - x;
  if (first < 0) first = 0;
  if (last > t.glyph_width - 1) last = t.glyph_width - 1;
  for (int r = 0; r < t.glyph_height; ++r) {
    if (y + r < 0 || y + r >= dd_height) continue;
    const unsigned char* grow = g + r * t.glyph_width;
    const unsigned char* mrow = m + r * t.glyph_width;
    // This may point before the visible row when x is negative; first has been raised to at least
    // -x, so no write lands left of the frame.
    uint32_t* out = dd_framebuffer + (size_t)(y + r) * dd_width + x;
    for (int c = first; c <= last; ++c)
      if (mrow[c] == 1 && grow[c]) out[c] = colour;
  }
}

static int glyph_of(char c) { return scene_charset_index(c, DD_CHARSET); }

void scene_dd_text_pages() {
  StarsState& t = stars;
  const int s = screen_scale;
  // A page lasts 421 calls: one that sets the timer to 420 and 420 that count it down.
  if (t.page_timer == 0) {
    t.page_timer = PAGE_FRAMES;
    for (int n = 0; n < PAGE_CHARS; ++n) {
      t.countdown[n] = 4;
      t.revealed[n] = 0;
    }
    t.reveal_step = 0;
    // At index 17 the entry after it is null and the round starts again at 1. Page 17 therefore
    // appears only as the page being revealed, and next below is never null.
    if (!t.page_table[++t.page_index + 1]) t.page_index = 1;
  } else {
    --t.page_timer;
  }
  const char* now = t.page_table[t.page_index];
  const char* next = t.page_table[t.page_index + 1];
  for (int r = 0; r < PAGE_ROWS; ++r)
    for (int k = 0; k < PAGE_COLUMNS; ++k) {
      const int n = PAGE_COLUMNS * r + k;
      const int glyph = glyph_of(t.revealed[n] ? next[n] : now[n]);
      // A newly revealed cell starts at mask 4, the sparsest, and gains a step a frame until mask
      // 0 shows the whole glyph; cells not yet revealed show the old page in full.
      const int frame = t.revealed[n] ? t.countdown[n] : 0;
      const int x = t.x0 + 16 * s * k, y = t.y0 + 14 * s * r;
      scene_dd_glyph(x - 2 * s, y - 2 * s, glyph, SHADOW_COLOUR, 0, t.width, frame);
      scene_dd_glyph(x, y, glyph, TEXT_COLOUR, 0, t.width, frame);
      if (t.revealed[n] && t.countdown[n] > 0) --t.countdown[n];
    }
  // Only pixels of exactly the text colour take the gradient.
  const int rows = (12 * 5 * s + 10) * 2;
  for (int k = 0; k < rows; ++k) {
    const int y = t.y0 + k;
    if (y < 0 || y >= dd_height) continue;
    const uint32_t colour = DD_GRADIENT[(int)((float)k * t.gradient_step)];
    uint32_t* row = dd_framebuffer + (size_t)y * dd_width;
    for (int c = 0; c < 240 * s && t.x0 + c < dd_width; ++c)
      if (row[t.x0 + c] == TEXT_COLOUR) row[t.x0 + c] = colour;
  }
  if (t.page_timer != 0) {
    // reveal_step moves by 2 and is halved here, so a call reveals one cell and all 150 are done
    // well before the timer runs out; after that the spiral repeats with no effect.
    const unsigned char* cell = DD_REVEAL_SPIRAL[t.reveal_step / 2];
    t.revealed[PAGE_COLUMNS * cell[1] + cell[0]] = 1;
    t.reveal_step += 2;
    if (t.reveal_step >= 2 * PAGE_CHARS) t.reveal_step = 0;
  }
}

void scene_dd_scroller() {
  StarsState& t = stars;
  const int s = screen_scale;
  const char* text = t.title->scroll_text;
  const int length = (int)std::strlen(text);
  // The conversion truncates toward zero: at scale 1, -1 - 1.5 = -2.5 becomes -2, so the text
  // really moves 1 pixel a frame there, and 3 at scale 2.
  t.scroll_x = (int)((float)t.scroll_x - t.scroll_speed);
  if (t.scroll_x < -t.glyph_width) {
    t.scroll_x += t.glyph_width;
    if (++t.text_position >= length) t.text_position = 0;
  }
  int n = t.text_position + 1;
  for (int x = t.scroll_x; x < SCROLL_GLYPHS * t.glyph_width; x += t.glyph_width + 1, ++n) {
    const char c = n < length ? text[n] : (length ? text[t.text_position] : ' ');
    const int glyph = glyph_of(c);
    const int left = 4 * (16 * s - 2 * s);
    // The shadows are clipped to 56 * s and 264 * s, 8 * s wider on each side than the text, which
    // leaves room for the wobble.
    scene_dd_glyph(DD_WOBBLE_X[t.wobble[0]] + left + x, DD_WOBBLE_Y[t.wobble[1]] + t.lower_bar - 2 * (12 * s + s),
                   glyph, SHADOW_COLOUR, left, 8 * (s + 32 * s), 0);
    scene_dd_glyph(DD_WOBBLE_X[t.wobble[2]] + left + x, DD_WOBBLE_Y[t.wobble[3]] + t.lower_bar - 24 * s, glyph,
                   FAR_SHADOW_COLOUR, left, 8 * (s + 32 * s), 0);
    scene_dd_glyph(64 * s + x, t.lower_bar - 24 * s, glyph, TEXT_COLOUR, 64 * s, 256 * s, 0);
  }
  t.wobble[0] = (t.wobble[0] + 1) % WOBBLE_ENTRIES;
  t.wobble[2] = (t.wobble[2] + 1) % WOBBLE_ENTRIES;
  // The y indexes step by 2, so they pass through their table twice while the x indexes pass once.
  t.wobble[1] = (t.wobble[1] + 2) % WOBBLE_ENTRIES;
  t.wobble[3] = (t.wobble[3] + 2) % WOBBLE_ENTRIES;
}

void scene_dd_frame() {
  scene_dd_starfield_step();
  scene_dd_copper_bars();
  scene_dd_text_pages();
  scene_dd_scroller();
}

DdProgram stars_program(const char* title, void (*music_start)(HWND), void (*music_stop)()) {
  DdProgram p{title, 2, nullptr, 0, 0, 1, 1, dd_scale_scene, dd_scene_init, scene_dd_frame};
  p.music_start = music_start;
  p.music_stop = music_stop;
  p.windowed_cursor = 0;
  return p;
}

}  // namespace ddstars
