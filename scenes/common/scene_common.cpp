#include "scene_common.h"

#include <cmath>
#include <cstring>

unsigned char scene_work_buffer[SCENE_WORK_BUFFER_BYTES];
const RgbaBuffer SCENE_WORK_BUFFER = {scene_work_buffer, 512, 512};

void rgba_clear_rect(const RgbaBuffer& buffer, int x0, int y0, int x1, int y1) {
  if (x0 < 0) x0 = 0;
  if (y0 < 0) y0 = 0;
  if (x1 > buffer.width) x1 = buffer.width;
  if (y1 > buffer.height) y1 = buffer.height;
  if (x0 >= x1) return;
  for (int y = y0; y < y1; y++) memset(rgba_pixel(buffer, x0, y), 0, 4 * (size_t)(x1 - x0));
}

void scene_logo_to_rgba(const RgbaBuffer& buffer, const unsigned char* picture, const unsigned char* palette,
                        int colours, int width, int rows, int first_row) {
  for (int y = 0; y < rows; y++)
    for (int x = 0; x < width; x++) {
      int v = picture[(size_t)y * width + x];
      if (v == 0 || v >= colours) continue;
      const unsigned char* c = palette + 3 * v;
      rgba_put(buffer, x, first_row + y, c[0], c[1], c[2], 255);
    }
}

int scene_clear_work_buffer() {
  memset(scene_work_buffer, 0, sizeof scene_work_buffer);
  return 0;
}

void scene_rainbow_table(int table[SCENE_RAINBOW_ENTRIES][3]) {
  // Eight ramps of nine entries: eight steps of 34 and the ramp's end colour.
  static const int RAMPS[8][2][3] = {
      {{0, 34, 255}, {0, 255, 255}},  // from (0, 0, 255): green rises
      {{0, 255, -34}, {0, 255, 0}},
      {{34, 255, 0}, {255, 255, 0}},
      {{255, -34, 0}, {255, 0, 0}},
      {{255, 0, 34}, {255, 0, 255}},
      {{-34, 0, 255}, {0, 0, 255}},
      {{0, 0, -34}, {0, 0, 0}},
      {{0, 0, 34}, {0, 0, 255}},
  };
  int n = 0;
  for (int ramp = 0; ramp < 8; ramp++) {
    for (int k = 0; k < 8; k++, n++)
      for (int ch = 0; ch < 3; ch++) {
        int v = RAMPS[ramp][0][ch];
        // 34k for a rising channel, 255 - 34k for a falling one, else the constant.
        if (v == 34) v = 34 * k;
        else if (v == -34) v = 255 - 34 * k;
        table[n][ch] = v;
      }
    for (int ch = 0; ch < 3; ch++) table[n][ch] = RAMPS[ramp][1][ch];
    n++;
  }
}

int scene_charset_index(char c, const char* charset) {
  for (int i = 0; charset[i]; i++)
    if (charset[i] == c) return i;
  return -1;
}

int scene_round(float value) { return (int)lroundf(value); }

void scene_scroll_put_glyph(ScrollStrip& strip, int x, int dx, int glyph) {
  const StripFont& f = strip.font;
  if (glyph < 0 || glyph >= f.count) return;
  const unsigned char* g = f.glyphs + (size_t)glyph * f.width * f.height;
  int rows = f.height < strip.height ? f.height : strip.height;
  for (int row = 0; row < rows; row++)
    for (int col = 0; col < f.width; col++) {
      int c = x + dx + col;
      if (c < 0 || c >= strip.width) continue;
      strip.pixels[row * strip.width + c] = g[row * f.width + col] ? 1 : 0;
    }
}

void scene_scroll_step(ScrollStrip& strip) {
  strip.pixel_countdown -= 1.0f;
  if (strip.pixel_countdown < (float)-strip.font.width) {
    int glyph = strip.glyph_of(strip.text[strip.text_position]);
    scene_scroll_put_glyph(strip, 0, strip.put_dx, glyph);
    strip.pixel_countdown += (float)strip.font.width;
    strip.text_position += 1;
    if (strip.text_position > strip.restart_after) {
      strip.text_position = 0;
      if (strip.on_restart) strip.on_restart();
    }
  }
  for (int row = 0; row < strip.height; row++) {
    unsigned char* p = strip.pixels + row * strip.width;
    memmove(p, p + 1, (size_t)strip.width - 1);
  }
}

void scene_scroll_steps(ScrollStrip& strip, float increment) {
  if (strip.scroll_speed <= 0) return;
  // A non-positive increment would never reach the speed: one step then.
  if (!(increment > 0.0f)) {
    scene_scroll_step(strip);
    return;
  }
  float accumulator = 0.0f;
  do {
    scene_scroll_step(strip);
    accumulator += increment;
  } while (accumulator < (float)strip.scroll_speed);
}

void scene_scroll_timed_step(ScrollStrip& strip, float speed) {
  strip.timed_countdown -= speed * 1.5f;
  if (strip.timed_countdown < 0.0f) {
    strip.timed_countdown = strip.timed_reload;
    scene_scroll_step(strip);
  }
}

int scene_find_pages(const char* text, char end, int most, const char** starts) {
  int count = 0;
  while (count < most && *text) {
    starts[count++] = text;
    while (*text && *text != end) text++;
    if (*text) text++;
  }
  if (count == 0) starts[count++] = "";
  return count;
}

void scene_paletted_to_rgba(const RgbaBuffer& buffer, int x0, int y0, const unsigned char* pixels, int width,
                            int height, const unsigned char* palette, int colours) {
  for (int y = 0; y < height; y++)
    for (int x = 0; x < width; x++) {
      int i = pixels[(size_t)y * width + x];
      if (i == 0 || i >= colours) rgba_put(buffer, x0 + x, y0 + y, 0, 0, 0, 0);
      else rgba_put(buffer, x0 + x, y0 + y, palette[3 * i], palette[3 * i + 1], palette[3 * i + 2], 255);
    }
}

void scene_cell_glyph(const RgbaBuffer& buffer, const SceneCellFont& font, int x0, int y0, int x, int y, int glyph,
                      int r, int g, int b) {
  if (glyph < 0 || glyph >= font.glyphs) return;
  const unsigned char* cell = font.sheet + glyph * 64;
  for (int row = 0; row < 8; row++)
    for (int i = 0; i < 8; i++) {
      if (x + i < 0 || x + i >= font.clip_w || y + row < 0 || y + row >= font.clip_h) continue;
      if (cell[row * 8 + i] == 1) rgba_put(buffer, x0 + x + i, y0 + y + row, r, g, b, 255);
      else rgba_put(buffer, x0 + x + i, y0 + y + row, font.paper[0], font.paper[1], font.paper[2], 255);
    }
}
