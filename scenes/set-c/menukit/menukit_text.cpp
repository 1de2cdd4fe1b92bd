// The white glyph writer and the masked scroller.
#include <cstring>

#include "menukit.h"
#include "shell.h"

namespace menukit {

// Writes glyphs straight into an RGBA page and runs a one-line scroller on a separate byte mask.
// The scroller enters each glyph in the eight hidden columns right of the visible 320, shifts the
// mask left, and then copies it through the stencil into the output buffer. scroller_reset has to
// fill the state before a step is run.
void scene_put_white_glyph(const RgbaBuffer& buffer, const GlyphStrip& font, int x0, int y0, int x, int y,
                           int glyph) {
  if (glyph < 0 || glyph >= font.count || font.pixels == nullptr) return;
  for (int row = 0; row < 7; row++) {
    int py = y0 + y + row;
    if (py < 0 || py >= buffer.height) continue;
    for (int col = 0; col < 8; col++) {
      int px = x0 + x + col;
      if (px < 0 || px > 319 || px >= buffer.width) continue;
      bool set = font.pixels[row * font.pitch + glyph * font.step + col] != 0;
      unsigned char v = set ? 255 : 0;
      unsigned char* p = rgba_pixel(buffer, px, py);
      p[0] = p[1] = p[2] = p[3] = v;
    }
  }
}

void scroller_reset(MaskScroller& s, const unsigned char* stencil, const GlyphStrip& font, const char* text,
                    int length, const RgbaBuffer& out) {
  std::memset(s.mask, 0, sizeof s.mask);
  s.stencil = stencil;
  s.font = font;
  s.text = text;
  s.length = length;
  s.position = 0;
  s.countdown = 0;
  // The countdown must pass -8, so the first glyph enters on the ninth step.
  s.spacing = 8;
  s.timed = 1.0f;
  s.out = out;
}

void scene_scroll_put_glyph(MaskScroller& s, int x0, int x, int y, int glyph) {
  const GlyphStrip& f = s.font;
  if (glyph < 0 || glyph >= f.count || f.pixels == nullptr) return;
  for (int row = 0; row < SCROLL_ROWS; row++) {
    if (y + row < 0 || y + row >= SCROLL_ROWS) continue;
    for (int col = 0; col < 8; col++) {
      int px = x0 + x + col;
      if (px < 0 || px >= SCROLL_MASK_WIDTH) continue;
      s.mask[y + row][px] = f.pixels[row * f.pitch + glyph * f.step + col];
    }
  }
}

void scene_scroll_step(MaskScroller& s) {
  if (--s.countdown < -s.spacing) {
    if (s.length > 0) {
      int glyph = (unsigned char)s.text[s.position] - 32;
      scene_scroll_put_glyph(s, SCROLL_VISIBLE, 0, 0, glyph);
      // The last character is left out when the text is longer than one: length 5 shows positions
      // 0 to 3, then 0 again.
      if (++s.position >= s.length - 1) s.position = 0;
    }
    s.spacing = 8;
    s.countdown = 0;
  }
  // Column 327 keeps its value, so the column between two glyphs repeats the last column of the
  // first.
  for (auto& row : s.mask) std::memmove(row, row + 1, SCROLL_MASK_WIDTH - 1);
  scene_scroll_mask_to_rgba(s, 0, 0);
}

// An increment of 0.4 sums to 0.4, 0.8, 1.2 and so runs three steps; zero or less counts as 1,
// which keeps the loop finite.
void scene_scroll_steps(MaskScroller& s, float increment) {
  float sum = 0;
  do {
    scene_scroll_step(s);
    sum += increment > 0 ? increment : 1.0f;
  } while (sum < 1.0f);
}

void scene_scroll_timed_step(MaskScroller& s, float amount) {
  s.timed -= amount;
  // The overshoot is dropped, and one call runs at most one step however large the amount.
  if (s.timed < 0) {
    s.timed = 1.0f;
    scene_scroll_step(s);
  }
}

void scene_scroll_advance(MaskScroller& s) {
  if (fast_frame)
    scene_scroll_timed_step(s, frame_speed);
  else
    scene_scroll_steps(s, 1.0f);
}

void scene_scroll_mask_to_rgba(MaskScroller& s, int x0, int y0) {
  if (s.out.bytes == nullptr) return;
  for (int row = 0; row < SCROLL_ROWS; row++)
    for (int col = 0; col < SCROLL_VISIBLE; col++) {
      // Hidden pixels are written too, as transparent black, which erases the previous step's
      // letters.
      bool show = s.mask[row][col] && s.stencil && s.stencil[row * SCROLL_VISIBLE + col] == 1;
      rgba_put(s.out, x0 + col, y0 + row, show ? 255 : 0, show ? 255 : 0, show ? 255 : 0, show ? 255 : 0);
    }
}

}  // namespace menukit
