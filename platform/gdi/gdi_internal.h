// What the GDI code shares between its files: the pixels behind a device
// context, whether a memory DC's bitmap or a window's own picture.
#pragma once
#include "gdi32.h"

struct GdiSurface {
  unsigned char* bits;
  int width, height;  // height > 0
  int stride;
  int bits_pixel;     // 8, 24 or 32
  int top_down;
  const RGBQUAD* colours;  // 8 bits: the colour table
};

// The pixels of a memory DC's selected bitmap or of a window DC; false for
// anything else.
bool gdi_dc_surface(HDC dc, GdiSurface* out);
// Tells the window of a window DC that its pixels changed (nothing for memory DCs).
void gdi_dc_changed(HDC dc);

// Fonts (gdi_font.cpp): a font's description, and its deletion (false for
// anything but a font).
bool gdi_font_description(HGDIOBJ object, LOGFONTA* out);
bool gdi_delete_font(HGDIOBJ object);

// A DC went: its text colours and mode are dropped.
void gdi_text_forget(HDC dc);

// Pixel (x, y) of a surface, rows counted from the top; null outside.
inline unsigned char* gdi_surface_pixel(const GdiSurface& s, int x, int y) {
  if (x < 0 || y < 0 || x >= s.width || y >= s.height) return nullptr;
  int row = s.top_down ? y : s.height - 1 - y;
  return s.bits + (size_t)row * s.stride + (size_t)x * (s.bits_pixel / 8);
}
