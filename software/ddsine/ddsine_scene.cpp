// The sine-scroller scene: landscape, text page, sine scroller, riding
// object, swaying logo and their motion.
#include "ddsine.h"

#include <cmath>
#include <cstring>

namespace ddsine {

// Paints a frame as layers from back to front: landscape, text page, sine scroller, riding object,
// logo. scene_dd_frame calls them in that order, so a later layer covers an earlier one, and
// scene_dd_motion_step then moves the positions for the next frame. The layers share this one
// state. sine_program must set the title first, because dd_scene_init turns its palettes into
// colour tables.
SineState sine;

// The palette as 0x00RRGGBB; entries the data does not hold are black.
static void split_palette(const Picture& p, uint32_t* out) {
  for (int i = 0; i < 256; ++i) {
    out[i] = 0;
    if (3 * i + 2 < p.palette_bytes)
      out[i] = (uint32_t)p.palette[3 * i] << 16 | (uint32_t)p.palette[3 * i + 1] << 8 | p.palette[3 * i + 2];
  }
  // Entry 255 is black even when the data holds a colour for it.
  out[255] = 0;
}

void scene_dd_palettes() {
  const int s = screen_scale;
  // The colour cycle: twice a ramp of 59, blue up, green up, blue down, green down.
  uint32_t ramp[59];
  int n = 0;
  // Steps of 0x11 give 15 + 15 + 15 + 14 = 59 entries, exactly the array; v has to be signed for
  // the third loop to end below 0.
  for (int v = 0x11; v <= 0xFF; v += 0x11) ramp[n++] = (uint32_t)v;
  for (int v = 0x11; v <= 0xFF; v += 0x11) ramp[n++] = (uint32_t)v << 8 | 0xFF;
  for (int v = 0xEE; v >= 0x00; v -= 0x11) ramp[n++] = 0xFF00 | (uint32_t)v;
  for (int v = 0xEE; v >= 0x11; v -= 0x11) ramp[n++] = (uint32_t)v << 8;
  for (int i = 0; i < 256; ++i) sine.cycle[i] = ramp[(i % 118) % 59];
  // The row colours: red rising, green rising, red falling with blue rising, and back.
  uint32_t rows[69];
  n = 0;
  for (int r = 0x77; r <= 0xFF; r += 0x11) rows[n++] = (uint32_t)r << 16;
  for (int g = 0x11; g <= 0xFF; g += 0x11) rows[n++] = 0xFF0000 | (uint32_t)g << 8;
  for (int k = 1; k <= 11; ++k) rows[n++] = (uint32_t)(0xFF - 0x11 * k) << 16 | 0xFF00 | (uint32_t)(0x11 * k);
  // There are 9 + 15 + 11 = 35 entries so far; entries 33 down to 0 mirror them without repeating
  // the peak, entry 34, and fill the array to 69.
  for (int k = 33; k >= 0; --k) rows[n++] = rows[k];
  // Two screen rows share a colour, so the pattern repeats every 138 rows: rows 75 and 76 take
  // entry 0, and row 213 takes entry 0 again.
  for (int y = 0; y < DD_MAX_HEIGHT; ++y) sine.row_colours[y] = y < 75 ? 0 : rows[((y - 75) / 2) % 69];
  const double amplitude = 44.5 * s;
  for (int i = 0; i < 360; ++i) sine.sine[i] = (int)(std::sin(i * 0.017453294444444444) * amplitude);
  split_palette(sine.title->background, sine.back_colours);
  split_palette(sine.title->strip, sine.strip_colours);
  split_palette(sine.title->logo, sine.logo_colours);
}

void dd_scale_scene() {
  sine.back_offset = 384;
  sine.strip_x = 190;
  sine.strip_y = 74;
}

void dd_scene_init() {
  scene_dd_palettes();
  // Swings from 80 at index 0 down to 0 at index 128 and back.
  for (int i = 0; i < 256; ++i) sine.bounce[i] = (unsigned char)std::lround(40 + 40 * std::cos(2 * M_PI * i / 256));
}

void scene_dd_background() {
  const int s = screen_scale;
  const unsigned char* p = sine.title->background.pixels;
  for (int row = 0; row < 240; ++row)
    for (int col = 0; col < 320; ++col) {
      unsigned char b = p[row * BACK_WIDTH + sine.back_offset + col];
      if (b) dd_put_dot(s * col, s * row, sine.back_colours[b]);
    }
}

static const unsigned char* glyph(const unsigned char* font, int glyphs, int size, char c) {
  // The cast keeps characters above 127 from turning negative. A space gives n = 0 and no glyph;
  // 'A' gives 33, at byte 33 * 256 of the text font.
  int n = (unsigned char)c - 32;
  return (n > 0 && n < glyphs) ? font + (size_t)n * size : nullptr;
}

void scene_dd_text_page() {
  const int s = screen_scale;
  const char* p = sine.title->page;
  for (int r = 0; r < PAGE_LINES && *p; ++r) {
    uint32_t colour = sine.cycle[sine.cycle_start + r];
    // Characters past column 20 are not drawn but still consumed, so the next line starts after
    // its '~'.
    for (int k = 0; *p && *p != '~'; ++p, ++k) {
      const unsigned char* g =
          k < PAGE_COLUMNS ? glyph(sine.title->text_font, sine.title->text_glyphs, TEXT_GLYPH * TEXT_GLYPH, *p) : nullptr;
      if (!g) continue;
      for (int y = 0; y < TEXT_GLYPH; ++y)
        for (int x = 0; x < TEXT_GLYPH; ++x)
          if (g[y * TEXT_GLYPH + x]) dd_put_dot(16 * s * k + x * s, 85 * s + 16 * s * r + y * s, colour);
    }
    if (*p == '~') ++p;
  }
  if (++sine.cycle_start > 112) sine.cycle_start = 0;
}

// The scroll text's character k places after its start, running on round
// the text (so a short text is never read past its end).
static char scroll_char(int k) {
  const char* t = sine.title->scroll_text;
  int length = (int)std::strlen(t);
  return length ? t[k % length] : ' ';
}

void scene_dd_sine_scroller() {
  const int s = screen_scale;
  sine.wave_phase += 5 * s;
  for (int i = 1; i <= 8; ++i) {
    const unsigned char* g = glyph(sine.title->scroll_font, sine.title->scroll_glyphs, SCROLL_WIDTH * SCROLL_HEIGHT,
                                   scroll_char(sine.text_position + i));
    if (!g) continue;
    int x = (48 * s + 1) * i - sine.scroll_offset;
    for (int c = 0; c < SCROLL_WIDTH; ++c) {
      int dx = x + c * s;
      if (dx < 0 || dx > dd_width - 2) continue;
      // dx picks the place on the wave, so a glyph column moves as a whole; halving it stretches
      // the 360 entries over 720 pixels.
      int h = sine.sine[((dx + sine.wave_phase) / 2) % 360] + 40 * s;
      for (int r = 0; r < SCROLL_HEIGHT; ++r) {
        if (!g[r * SCROLL_WIDTH + c]) continue;
        int unshifted = 85 * s + r * s;
        if (unshifted <= 0 || unshifted >= dd_height) continue;
        int y = unshifted + h;
        if (y < 0 || y >= dd_height) continue;
        // The colour comes from the final row, so it stays fixed on the screen while the glyphs
        // wave through it.
        dd_put_dot(dx, y, sine.row_colours[y]);
      }
    }
  }
  sine.scroll_offset += 2 * s;
  // At scale 1 an offset of 98 becomes 49 while the text moves on one character: the second glyph,
  // at 2 * 49 - 98 = 0, becomes the first, at 49 - 49 = 0.
  if (sine.scroll_offset >= (2 * 48 + 1) * s) {
    sine.scroll_offset -= 49 * s;
    int length = (int)std::strlen(sine.title->scroll_text);
    sine.text_position = (sine.text_position + 9 >= length) ? 0 : sine.text_position + 1;
  }
}

void scene_dd_strip() {
  const int s = screen_scale;
  const unsigned char* p = sine.title->strip.pixels;
  int left = sine.strip_x * s, top = sine.strip_y * s;
  for (int row = 0; row < STRIP_HEIGHT; ++row)
    for (int col = 0; col < STRIP_WIDTH; ++col) {
      int x = left + col * s;
      if (x < 0 || x > dd_width - 1) continue;
      unsigned char b = p[row * STRIP_WIDTH + col];
      // Byte 93 is the transparent one in this picture; byte 0 is drawn, as dark grey.
      if (b == 93) continue;
      dd_put_dot(x, top + row * s, b == 0 ? 0x111111 : sine.strip_colours[b]);
    }
}

void scene_dd_logo_bounce() {
  const int s = screen_scale;
  const unsigned char* p = sine.title->logo.pixels;
  int b = sine.bounce[sine.bounce_index];
  for (int row = 0; row < LOGO_HEIGHT; ++row)
    for (int col = 0; col < LOGO_WIDTH - b; ++col) {
      // Crops b columns, half of them from each side, and draws the rest from the left edge: b =
      // 80 shows picture columns 40 to 279.
      unsigned char v = p[row * LOGO_WIDTH + b / 2 + col];
      if (v) dd_put_dot(col * s, 12 * s + row * s, sine.logo_colours[v]);
    }
}

void scene_dd_motion_step() {
  const int s = screen_scale;
  sine.back_offset -= 2 * s;
  sine.strip_x += 2 * s;
  if (sine.back_offset < 0) {
    sine.back_offset = 384;
    sine.strip_x = 190;
  }
  // 322 becomes -62, a jump of 384 like that of the landscape's offset, so the two keep in step.
  if (sine.strip_x > 320) sine.strip_x = 2 - 2 * STRIP_WIDTH;
  sine.bounce_index = (sine.bounce_index + 4) % 256;
}

void scene_dd_frame() {
  scene_dd_background();
  scene_dd_text_page();
  scene_dd_sine_scroller();
  scene_dd_strip();
  scene_dd_logo_bounce();
  scene_dd_motion_step();
}

DdProgram sine_program(const SineTitle* title, const char* window_title, const unsigned char* module,
                       int module_size) {
  sine.title = title;
  return DdProgram{window_title, 2, module, module_size, 0, 1, 1, dd_scale_scene, dd_scene_init, scene_dd_frame};
}

}  // namespace ddsine
