// The bands scene: keyed logo, bands with their reflection, the proportional
// scroller with its one pause, and the gradient behind what is still black.
#include "ddbands.h"

#include <cmath>
#include <cstring>

namespace ddbands {

BandsState bands;

namespace {

uint32_t swap_red_blue(uint32_t w) { return (w & 0x00FF00u) | (w & 0xFFu) << 16 | (w >> 16 & 0xFFu); }

uint32_t grey(int g) { return (uint32_t)g * 0x010101u; }

int glyph_width(char c) { return PROP_WIDTHS[scene_dd_prop_glyph(c)]; }

// A character of the scroll text drawn with its left edge at x.
void draw_glyph(char c, int x) {
  const int s = screen_scale;
  const int g = scene_dd_prop_glyph(c);
  const int left = bands.glyph_offset[g];
  for (int gy = 0; gy < FONT_HEIGHT; ++gy)
    for (int gx = 0; gx < PROP_WIDTHS[g]; ++gx) {
      uint32_t w = bands.font[gy * FONT_WIDTH + left + gx];
      int px = x + gx * s;
      if (w > 0 && px >= 0 && px <= dd_width - 2) dd_put_dot(px, bands.scroller_row + gy * s, w);
    }
}

}  // namespace

void scene_dd_reset(const BandsTitle* title) {
  std::memset(&bands, 0, sizeof bands);
  bands.title = title;
  bands.speed = 2.5f;
  bands.right_limit = 320;
  bands.scroller_row = 150;
  bands.gradient_row = 44;
  bands.band_row = 79;
  bands.reflection_row = 125;
}

void dd_scale_scene() {
  const int s = screen_scale;
  bands.speed *= (float)s;
  bands.right_limit *= s;
  bands.scroller_row *= s;
  bands.gradient_row *= s;
  bands.band_row *= s;
  bands.reflection_row *= s;
}

void scene_dd_double_picture() {
  const unsigned char* picture = bands.title->picture;
  for (int y = 0; y < PICTURE_HEIGHT; ++y)
    for (int copy = 0; copy < 2; ++copy)
      std::memcpy(&bands.doubled[y * DOUBLED_WIDTH + copy * PICTURE_WIDTH], &picture[y * PICTURE_WIDTH],
                  PICTURE_WIDTH);
}

void scene_dd_prop_offsets() {
  int x = 0;
  for (int g = 0; g < FONT_GLYPHS; ++g) {
    bands.glyph_offset[g] = x;
    x += PROP_WIDTHS[g];
  }
  for (int i = 0; i < FONT_WIDTH * FONT_HEIGHT; ++i) bands.font[i] = swap_red_blue(bands.title->font[i]);
}

void dd_scene_init() {
  scene_dd_double_picture();
  scene_dd_prop_offsets();
  int r = 0;
  for (const GradientRun& run : GRADIENT_RUNS)
    for (int i = 0; i < run.rows && r < GRADIENT_ROWS; ++i) bands.gradient[r++] = run.colour;
}

int scene_dd_prop_glyph(char c) {
  const char* found = c ? std::strchr(PROP_ALPHABET, c) : nullptr;
  return found ? (int)(found - PROP_ALPHABET) : FONT_SPACE;
}

void scene_dd_blit_keyed() {
  const int s = screen_scale;
  const uint32_t* logo = bands.title->logo;
  for (int y = 0; y < LOGO_HEIGHT; ++y)
    for (int x = 0; x < LOGO_WIDTH; ++x) {
      uint32_t w = logo[y * LOGO_WIDTH + x];
      if (w != 0) dd_put_dot(x * s, y * s, swap_red_blue(w));
    }
}

void scene_dd_bands() {
  const int s = screen_scale;
  for (int k = 0; k < BANDS; ++k) {
    const BandRow& b = BAND_TABLE[k];
    const int position = bands.band_position[k];
    const int top = bands.band_row + 4 * k * s, reflection_top = bands.reflection_row + (10 - 2 * k) * s;
    for (int j = 0; j < BAND_ROWS; ++j) {
      const unsigned char* row = &bands.doubled[(130 - 26 * k + j) * DOUBLED_WIDTH + position];
      for (int c = 0; c < 320; ++c)
        if (row[c]) dd_put_dot(c * s, top + j * s, grey(b.grey));
    }
    for (int j = 0; j < REFLECTION_ROWS; ++j) {
      const int source = 156 - 26 * k - 2 * j;
      if (source >= PICTURE_HEIGHT) continue;  // past the picture: an empty row
      const unsigned char* row = &bands.doubled[source * DOUBLED_WIDTH + position];
      for (int c = 0; c < 320; ++c)
        if (row[c]) dd_put_dot(c * s, reflection_top + j * s, grey(b.reflection_grey));
    }
    bands.band_position[k] += b.speed;
    if (bands.band_position[k] > PICTURE_WIDTH) bands.band_position[k] = 0;
  }
}

void scene_dd_prop_scroller() {
  const char* text = bands.title->scroll;
  if (!text || !text[0]) return;
  const int s = screen_scale;
  // 1. The pause.
  if (bands.pause_counter > 0) --bands.pause_counter;
  // 2. The text moves; once the first character has gone past the left edge,
  // the next one is first (a pause mark is passed over).
  if (bands.pause_counter == 0) {
    bands.scroll_x -= bands.speed;
    if (bands.scroll_x < (float)-bands.threshold) {
      bands.scroll_x = 0;
      ++bands.text_pointer;
      if (text[bands.text_pointer] == PAUSE_MARK) ++bands.text_pointer;
      if (!text[bands.text_pointer]) bands.text_pointer = 0;
      bands.threshold = glyph_width(text[bands.text_pointer]) * s;
    }
  }
  // 3. The characters from the first one on, across the screen; past the end
  // the text's start follows. A text of nothing but pause marks takes no
  // room: one round of it is drawn.
  int x = (int)std::trunc(bands.scroll_x);
  int i = bands.text_pointer, without_room = 0;
  while (x < bands.right_limit) {
    char c = text[i];
    if (!c) {
      i = 0;
      continue;
    }
    ++i;
    if (c == PAUSE_MARK) {
      if (!bands.pause_latch) {
        bands.pause_counter = PAUSE_FRAMES;
        bands.pause_latch = 1;
      }
      if (++without_room > (int)std::strlen(text)) break;
      continue;
    }
    without_room = 0;
    draw_glyph(c, x);
    x += glyph_width(c) * s;
  }
}

void scene_dd_fill_band() {
  const int s = screen_scale;
  for (int r = 0; r < GRADIENT_ROWS; ++r) {
    const int y = bands.gradient_row + r * s;
    if (y >= dd_height) break;
    for (int x = 0; x < bands.right_limit && x < dd_width; x += s)
      if (dd_framebuffer[y * dd_width + x] == 0) dd_put_dot(x, y, bands.gradient[r]);
  }
}

void scene_dd_frame() {
  scene_dd_blit_keyed();
  scene_dd_bands();
  scene_dd_prop_scroller();
  scene_dd_fill_band();
}

DdProgram bands_program(const char* title, const unsigned char* module, int module_size) {
  return DdProgram{title, 2, module, module_size, 1, 1, 1, dd_scale_scene, dd_scene_init, scene_dd_frame};
}

}  // namespace ddbands
