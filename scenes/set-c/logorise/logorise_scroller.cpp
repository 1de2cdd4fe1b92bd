// The sine scroller: thirteen slots of 16 x 17 glyphs moving left a pixel a
// step, each at its row of the wave table, drawn into the one-byte mask and
// converted into the scroller's buffer; one step a frame, or one each time
// the countdown runs out while the fast flag is set.
#include <cstring>

#include "logorise.h"

namespace logorise {

unsigned char scroller_pixels[SCROLLER_W * SCROLLER_ROWS * 4];
const RgbaBuffer SCROLLER = {scroller_pixels, SCROLLER_W, SCROLLER_ROWS};
unsigned char mask[MASK_H][MASK_W];
Slot slots[SLOTS];
int text_index = SLOTS;
float wave_phase = 0.0f, scroll_countdown = 0.0f;
int wave[WAVE_ENTRIES];

static int scene_sine_glyph(char c) {
  const int g = (unsigned char)c - 32;
  return g >= 0 && g < GLYPHS ? g : -1;
}

void scene_sine_reset() {
  for (int i = 0; i < SLOTS; i++) slots[i] = Slot{scene_sine_glyph(title->text[i]), SLOT_GAP * i};
  text_index = SLOTS;
  wave_phase = 0.0f;
  scroll_countdown = 0.0f;
  std::memset(mask, 0, sizeof mask);
}

void scene_sine_put_glyph(int glyph, int x, int y) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int row = 0; row < GLYPH_H; row++) {
    if (y + row < 0 || y + row >= MASK_H) continue;
    for (int col = 0; col < GLYPH_W; col++) {
      if (x + col < 0 || x + col >= MASK_W - 2) continue;
      const unsigned char v = title->font[row * SHEET_WIDTH + glyph * GLYPH_W + col];
      if (v) mask[y + row][x + col] = v;
    }
  }
}

void scene_sine_to_rgba() {
  for (int y = 0; y < MASK_H; y++)
    for (int x = 0; x < SHOWN_W; x++) {
      const int v = mask[y][x];
      if (v && v < title->font_colours) {
        const unsigned char* c = title->font_palette + 3 * v;
        rgba_put(SCROLLER, x, y, c[0], c[1], c[2], 255);
      } else {
        rgba_put(SCROLLER, x, y, 0, 0, 0, 0);
      }
    }
}

void scene_sine_step() {
  int p = (int)wave_phase;
  wave_phase += SLOTS;
  if (scene_round(wave_phase) > WAVE_ENTRIES - 14) wave_phase = 0.0f;
  for (Slot& s : slots) {
    scene_sine_put_glyph(s.glyph, s.x, wave[p]);
    p = (p + 1) % WAVE_ENTRIES;
    if (--s.x < -SLOT_GAP) {
      s.glyph = scene_sine_glyph(title->text[text_index]);
      s.x = 216;
      if (++text_index >= TEXT_LENGTH) text_index = TEXT_RESTART;
    }
  }
  scene_sine_to_rgba();
}

void scene_sine_tick() {
  std::memset(mask, 0, sizeof mask);
  if (fast_frame) {
    scroll_countdown -= frame_speed;
    if (scroll_countdown < 0.0f) {
      scroll_countdown = 1.0f;
      scene_sine_step();
    }
  } else {
    scene_sine_step();
  }
}

}  // namespace logorise
