// Text output on device contexts in the layer's own bitmap font, with each
// DC's text colour, background colour and mode.
#include "gdi32.h"
#include "gdi_internal.h"
#include "../window/window_internal.h"

#include <map>

namespace {

const int LINE_HEIGHT = 9, ASCENT = WIN_GLYPH_ROWS;

struct TextState {
  COLORREF text = 0x000000, background = 0xFFFFFF;
  int mode = OPAQUE;
};
std::map<HDC, TextState> states;

void put(const GdiSurface& s, int x, int y, COLORREF c) {
  unsigned char* p = gdi_surface_pixel(s, x, y);
  if (!p || s.bits_pixel < 24) return;
  p[0] = GetBValue(c);
  p[1] = GetGValue(c);
  p[2] = GetRValue(c);
}

}  // namespace

void gdi_text_forget(HDC hdc) { states.erase(hdc); }

COLORREF SetTextColor(HDC hdc, COLORREF colour) {
  COLORREF old = states[hdc].text;
  states[hdc].text = colour;
  return old;
}

COLORREF GetTextColor(HDC hdc) {
  auto it = states.find(hdc);
  return it == states.end() ? TextState{}.text : it->second.text;
}

COLORREF SetBkColor(HDC hdc, COLORREF colour) {
  COLORREF old = states[hdc].background;
  states[hdc].background = colour;
  return old;
}

int SetBkMode(HDC hdc, int mode) {
  int old = states[hdc].mode;
  if (mode == TRANSPARENT || mode == OPAQUE) states[hdc].mode = mode;
  return old;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR text, int length) {
  GdiSurface s;
  if (!text || length < 0 || !gdi_dc_surface(hdc, &s)) return FALSE;
  const TextState& t = states[hdc];
  for (int i = 0; i < length; ++i, x += WIN_GLYPH_CELL) {
    const unsigned char* g = win_system_glyph((unsigned char)text[i]);
    if (t.mode == OPAQUE)
      for (int row = 0; row < LINE_HEIGHT; ++row)
        for (int col = 0; col < WIN_GLYPH_CELL; ++col) put(s, x + col, y + row, t.background);
    for (int row = 0; row < WIN_GLYPH_ROWS; ++row)
      for (int col = 0; col < 5; ++col)
        if (g[row] & (0x10 >> col)) {
          put(s, x + col, y + row + 1, t.text);
          put(s, x + col + 1, y + row + 1, t.text);
        }
  }
  gdi_dc_changed(hdc);
  return TRUE;
}

BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR text, int length, LPSIZE size) {
  GdiSurface s;
  if (!text || length < 0 || !size || !gdi_dc_surface(hdc, &s)) return FALSE;
  size->cx = length * WIN_GLYPH_CELL;
  size->cy = LINE_HEIGHT;
  return TRUE;
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA metrics) {
  GdiSurface s;
  if (!metrics || !gdi_dc_surface(hdc, &s)) return FALSE;
  *metrics = TEXTMETRICA{LINE_HEIGHT, ASCENT + 1, LINE_HEIGHT - ASCENT - 1, 0, 0, WIN_GLYPH_CELL, WIN_GLYPH_CELL};
  return TRUE;
}
