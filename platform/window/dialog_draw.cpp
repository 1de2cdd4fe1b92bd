// The dialog's look: a grey face, raised push buttons that sink when pressed,
// round radio buttons, check boxes, etched group boxes, icons, dotted focus
// marks, and text in a bold 5 x 7 bitmap font of our own, all drawn in
// software into the window surface.
#include "gdi32.h"
#include "window_internal.h"

#include <algorithm>
#include <cstring>

namespace {

// Rows of the glyphs ' ' to '~', five pixels wide (bit 4 is the left column).
const unsigned char FONT[95][7] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  //  
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04},  // !
    {0x0A, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x00},  // "
    {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A},  // #
    {0x04, 0x0F, 0x14, 0x0E, 0x05, 0x1E, 0x04},  // $
    {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03},  // %
    {0x0C, 0x12, 0x14, 0x08, 0x15, 0x12, 0x0D},  // &
    {0x04, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00},  // quote
    {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02},  // (
    {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08},  // )
    {0x00, 0x04, 0x15, 0x0E, 0x15, 0x04, 0x00},  // *
    {0x00, 0x04, 0x04, 0x1F, 0x04, 0x04, 0x00},  // +
    {0x00, 0x00, 0x00, 0x00, 0x0C, 0x04, 0x08},  // ,
    {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00},  // -
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C},  // .
    {0x00, 0x01, 0x02, 0x04, 0x08, 0x10, 0x00},  // /
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},  // 0
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},  // 1
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},  // 2
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},  // 3
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},  // 4
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},  // 5
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},  // 6
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},  // 7
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},  // 8
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},  // 9
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00},  // :
    {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x04, 0x08},  // ;
    {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02},  // <
    {0x00, 0x00, 0x1F, 0x00, 0x1F, 0x00, 0x00},  // =
    {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08},  // >
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04},  // ?
    {0x0E, 0x11, 0x17, 0x15, 0x17, 0x10, 0x0E},  // @
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
    {0x0E, 0x08, 0x08, 0x08, 0x08, 0x08, 0x0E},  // [
    {0x00, 0x10, 0x08, 0x04, 0x02, 0x01, 0x00},  // backslash
    {0x0E, 0x02, 0x02, 0x02, 0x02, 0x02, 0x0E},  // ]
    {0x04, 0x0A, 0x11, 0x00, 0x00, 0x00, 0x00},  // ^
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F},  // _
    {0x08, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00},  // `
    {0x00, 0x00, 0x0E, 0x01, 0x0F, 0x11, 0x0F},  // a
    {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x1E},  // b
    {0x00, 0x00, 0x0E, 0x10, 0x10, 0x11, 0x0E},  // c
    {0x01, 0x01, 0x0D, 0x13, 0x11, 0x11, 0x0F},  // d
    {0x00, 0x00, 0x0E, 0x11, 0x1F, 0x10, 0x0E},  // e
    {0x06, 0x09, 0x08, 0x1C, 0x08, 0x08, 0x08},  // f
    {0x00, 0x0F, 0x11, 0x11, 0x0F, 0x01, 0x0E},  // g
    {0x10, 0x10, 0x16, 0x19, 0x11, 0x11, 0x11},  // h
    {0x04, 0x00, 0x0C, 0x04, 0x04, 0x04, 0x0E},  // i
    {0x02, 0x00, 0x06, 0x02, 0x02, 0x12, 0x0C},  // j
    {0x10, 0x10, 0x12, 0x14, 0x18, 0x14, 0x12},  // k
    {0x0C, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // l
    {0x00, 0x00, 0x1A, 0x15, 0x15, 0x11, 0x11},  // m
    {0x00, 0x00, 0x16, 0x19, 0x11, 0x11, 0x11},  // n
    {0x00, 0x00, 0x0E, 0x11, 0x11, 0x11, 0x0E},  // o
    {0x00, 0x00, 0x1E, 0x11, 0x1E, 0x10, 0x10},  // p
    {0x00, 0x00, 0x0D, 0x13, 0x0F, 0x01, 0x01},  // q
    {0x00, 0x00, 0x16, 0x19, 0x10, 0x10, 0x10},  // r
    {0x00, 0x00, 0x0E, 0x10, 0x0E, 0x01, 0x1E},  // s
    {0x08, 0x08, 0x1C, 0x08, 0x08, 0x09, 0x06},  // t
    {0x00, 0x00, 0x11, 0x11, 0x11, 0x13, 0x0D},  // u
    {0x00, 0x00, 0x11, 0x11, 0x11, 0x0A, 0x04},  // v
    {0x00, 0x00, 0x11, 0x11, 0x15, 0x15, 0x0A},  // w
    {0x00, 0x00, 0x11, 0x0A, 0x04, 0x0A, 0x11},  // x
    {0x00, 0x00, 0x11, 0x11, 0x0F, 0x01, 0x0E},  // y
    {0x00, 0x00, 0x1F, 0x02, 0x04, 0x08, 0x1F},  // z
    {0x02, 0x04, 0x04, 0x08, 0x04, 0x04, 0x02},  // {
    {0x04, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // |
    {0x08, 0x04, 0x04, 0x02, 0x04, 0x04, 0x08},  // }
    {0x00, 0x00, 0x08, 0x15, 0x02, 0x00, 0x00},  // ~
};
constexpr int GLYPH_ROWS = 7;
constexpr int CELL_W = 7;  // 5 columns, one of bold, one of space

constexpr uint32_t FACE = 0xFFC0C0C0u, LIGHT = 0xFFDFDFDFu, WHITE = 0xFFFFFFFFu, SHADOW = 0xFF808080u,
                   DARK = 0xFF000000u, TEXT = 0xFF000000u, GREY_TEXT = 0xFF808080u;

struct Canvas {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  // Clip rectangle (the control being drawn).
  int cl = 0, ct = 0, cr = 0, cb = 0;
  void clip(int l, int t, int r, int b) {
    cl = std::max(0, l);
    ct = std::max(0, t);
    cr = std::min(w, r);
    cb = std::min(h, b);
  }
  void put(int x, int y, uint32_t c) {
    if (x >= cl && y >= ct && x < cr && y < cb) px[(size_t)y * w + x] = c;
  }
  void fill(int x, int y, int fw, int fh, uint32_t c) {
    for (int j = y; j < y + fh; ++j)
      for (int i = x; i < x + fw; ++i) put(i, j, c);
  }
  void hline(int x, int y, int len, uint32_t c) { fill(x, y, len, 1, c); }
  void vline(int x, int y, int len, uint32_t c) { fill(x, y, 1, len, c); }
  // Two-pixel 3D edge: outer colours tl/br, inner colours tl2/br2.
  void edge(int x, int y, int ew, int eh, uint32_t tl, uint32_t br, uint32_t tl2, uint32_t br2) {
    hline(x, y, ew - 1, tl);
    vline(x, y, eh - 1, tl);
    hline(x, y + eh - 1, ew, br);
    vline(x + ew - 1, y, eh, br);
    hline(x + 1, y + 1, ew - 3, tl2);
    vline(x + 1, y + 1, eh - 3, tl2);
    hline(x + 1, y + eh - 2, ew - 2, br2);
    vline(x + ew - 2, y + 1, eh - 2, br2);
  }
  void dotted(int x, int y, int dw, int dh) {
    for (int i = 0; i < dw; i += 2) {
      put(x + i, y, DARK);
      put(x + i, y + dh - 1, DARK);
    }
    for (int j = 0; j < dh; j += 2) {
      put(x, y + j, DARK);
      put(x + dw - 1, y + j, DARK);
    }
  }
};

Canvas canvas;

int text_width(const std::string& s) { return s.empty() ? 0 : (int)s.size() * CELL_W - 1; }

void draw_text(int x, int y, const std::string& s, uint32_t colour) {
  for (unsigned char ch : s) {
    const unsigned char* g = win_system_glyph(ch);
    for (int row = 0; row < GLYPH_ROWS; ++row)
      for (int col = 0; col < 5; ++col)
        if (g[row] & (0x10 >> col)) {
          canvas.put(x + col, y + row, colour);
          canvas.put(x + col + 1, y + row, colour);
        }
    x += CELL_W;
  }
}

void draw_push_button(WinWindow* c, int x, int y, bool focused) {
  int w = c->width, h = c->height;
  canvas.fill(x, y, w, h, FACE);
  int shift = c->pressed ? 1 : 0;
  if (c->pressed) {
    canvas.edge(x, y, w, h, DARK, DARK, SHADOW, FACE);
  } else if (focused || (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) {
    canvas.edge(x, y, w, h, DARK, DARK, WHITE, DARK);
    canvas.hline(x + 2, y + h - 3, w - 4, SHADOW);
    canvas.vline(x + w - 3, y + 2, h - 4, SHADOW);
  } else {
    canvas.edge(x, y, w, h, WHITE, DARK, LIGHT, SHADOW);
  }
  int tw = text_width(c->text);
  int tx = x + (w - tw) / 2 + shift, ty = y + (h - GLYPH_ROWS) / 2 + shift;
  draw_text(tx, ty, c->text, (c->style & WS_DISABLED) ? GREY_TEXT : TEXT);
  if (focused) canvas.dotted(x + 4, y + 4, w - 8, h - 8);
}

// A 12 x 12 radio circle: rows of the outer ring (shadow above, white below),
// the inner ring (dark above, light below) and the well.
const char* const RADIO[12] = {
    "....ssss....", "..ssddddss..", ".sdd....ddw.", ".sd......lw.", "sd........lw", "sd........lw",
    "sd........lw", "sd........lw", ".sl......lw.", ".wll....llw.", "..wwllllww..", "....wwww....",
};

void draw_radio(int x, int y, bool checked, bool pressed) {
  for (int j = 0; j < 12; ++j)
    for (int i = 0; i < 12; ++i) {
      char k = RADIO[j][i];
      uint32_t c = k == 's' ? SHADOW : k == 'd' ? DARK : k == 'w' ? WHITE : k == 'l' ? LIGHT : 0;
      if (k == '.') {
        // Inside the rings: the well (only between the ring pixels of the row).
        const char* row = RADIO[j];
        int first = (int)std::strcspn(row, "sdwl");
        int last = 11;
        while (last >= 0 && row[last] == '.') --last;
        if (i > first && i < last && j > 0 && j < 11) c = pressed ? FACE : WHITE;
      }
      if (c) canvas.put(x + i, y + j, c);
    }
  if (checked) {
    canvas.fill(x + 5, y + 4, 2, 4, DARK);
    canvas.fill(x + 4, y + 5, 4, 2, DARK);
  }
}

void draw_check_box(int x, int y, bool checked, bool pressed) {
  canvas.edge(x, y, 13, 13, SHADOW, WHITE, DARK, LIGHT);
  canvas.fill(x + 2, y + 2, 9, 9, pressed ? FACE : WHITE);
  if (checked) {
    // The tick: a short stroke down to the right, then a long one up.
    static const int TICK[7][2] = {{3, 5}, {4, 6}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
    for (const auto& t : TICK) canvas.vline(x + t[0], y + t[1], 3, DARK);
  }
}

void draw_option(WinWindow* c, int x, int y, bool focused, bool radio) {
  canvas.fill(x, y, c->width, c->height, FACE);
  int box = radio ? 12 : 13;
  int by = y + (c->height - box) / 2;
  if (radio)
    draw_radio(x, by, c->check == BST_CHECKED, c->pressed);
  else
    draw_check_box(x, by, c->check == BST_CHECKED, c->pressed);
  int tx = x + box + 4, ty = y + (c->height - GLYPH_ROWS) / 2;
  draw_text(tx, ty, c->text, (c->style & WS_DISABLED) ? GREY_TEXT : TEXT);
  if (focused && !c->text.empty()) canvas.dotted(tx - 2, ty - 2, text_width(c->text) + 4, GLYPH_ROWS + 4);
}

// The picture of an SS_BITMAP static at its own size (centred with
// SS_CENTERIMAGE), read through a memory device context.
void draw_bitmap(WinWindow* c, int x, int y) {
  BITMAP info;
  if (!c->image || GetObjectA(c->image, sizeof info, &info) != (int)sizeof info) return;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return;
  HGDIOBJ old = SelectObject(dc, c->image);
  if (old) {
    int iw = (int)info.bmWidth, ih = info.bmHeight < 0 ? -(int)info.bmHeight : (int)info.bmHeight;
    int ox = x, oy = y;
    if (c->style & SS_CENTERIMAGE) {
      ox = x + (c->width - iw) / 2;
      oy = y + (c->height - ih) / 2;
    }
    for (int j = 0; j < ih; ++j)
      for (int i = 0; i < iw; ++i) {
        COLORREF p = GetPixel(dc, i, j);
        canvas.put(ox + i, oy + j, 0xFF000000u | ((uint32_t)GetRValue(p) << 16) | ((uint32_t)GetGValue(p) << 8) | GetBValue(p));
      }
    SelectObject(dc, old);
  }
  DeleteDC(dc);
}

// An icon static: the icon's picture at its own size from the control's
// corner, over the face by its alpha.
void draw_icon(WinWindow* c, int x, int y) {
  int iw = 0, ih = 0;
  const uint32_t* argb = win_icon_pixels(c->icon, &iw, &ih);
  if (!argb) return;
  for (int j = 0; j < ih; ++j)
    for (int i = 0; i < iw; ++i) {
      uint32_t p = argb[(size_t)j * iw + i], a = p >> 24, mixed = 0xFF000000u;
      for (int shift = 0; shift < 24; shift += 8)
        mixed |= ((((p >> shift) & 0xFF) * a + ((FACE >> shift) & 0xFF) * (255 - a) + 127) / 255) << shift;
      canvas.put(x + i, y + j, mixed);
    }
}

// A group box: an etched frame whose top line runs through the middle of the
// caption, the caption on the face near its left end.
void draw_group_box(WinWindow* c, int x, int y) {
  int top = y + GLYPH_ROWS / 2, w = c->width, h = c->height - GLYPH_ROWS / 2;
  canvas.edge(x, top, w, h, SHADOW, WHITE, WHITE, SHADOW);
  if (c->text.empty()) return;
  int tw = text_width(c->text);
  canvas.fill(x + 6, y, tw + 4, GLYPH_ROWS, FACE);
  draw_text(x + 8, y, c->text, (c->style & WS_DISABLED) ? GREY_TEXT : TEXT);
}

// What GDI drew on the control's device context, over its client area.
void draw_painted(WinWindow* c, int x, int y) {
  for (int j = 0; j < c->painted_height; ++j)
    for (int i = 0; i < c->painted_width; ++i)
      canvas.put(x + i, y + j, 0xFF000000u | c->painted[(size_t)j * c->painted_width + i]);
}

void draw_static(WinWindow* c, int x, int y) {
  UINT type = c->style & SS_TYPEMASK;
  if (type == SS_ICON) {
    draw_icon(c, x, y);
    return;
  }
  if (type == SS_BITMAP) {
    if (c->painted.empty())
      draw_bitmap(c, x, y);
    else
      draw_painted(c, x, y);
    if (c->style & SS_SUNKEN) {
      canvas.hline(x, y, c->width - 1, SHADOW);
      canvas.vline(x, y, c->height - 1, SHADOW);
      canvas.hline(x, y + c->height - 1, c->width, WHITE);
      canvas.vline(x + c->width - 1, y, c->height, WHITE);
    }
    return;
  }
  int tw = text_width(c->text);
  int tx = type == SS_CENTER ? x + (c->width - tw) / 2 : type == SS_RIGHT ? x + c->width - tw : x;
  // The parent chooses the text colour on the static's DC, as it does when
  // the system paints the static.
  HWND h = win_handle(c);
  HDC dc = GetDC(h);
  SetTextColor(dc, RGB(0, 0, 0));
  SendMessageA(win_handle(c->parent), WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)h);
  COLORREF chosen = GetTextColor(dc);
  ReleaseDC(h, dc);
  uint32_t colour = 0xFF000000u | (uint32_t)GetRValue(chosen) << 16 | (uint32_t)GetGValue(chosen) << 8 | GetBValue(chosen);
  draw_text(tx, y, c->text, colour);
  LOGFONTA font;
  HGDIOBJ f = reinterpret_cast<HGDIOBJ>(SendMessageA(h, WM_GETFONT, 0, 0));
  if (!c->text.empty() && f && GetObjectA(f, sizeof font, &font) == (int)sizeof font && font.lfUnderline)
    canvas.hline(tx, y + GLYPH_ROWS + 1, tw, colour);
}

}  // namespace

const unsigned char* win_system_glyph(unsigned char ch) {
  if (ch < 32 || ch > 126) ch = '?';
  return FONT[ch - 32];
}

void win_dialog_draw(WinWindow* d) {
  d->dirty = false;
  if (!d->sdl) return;
  int w = d->width - d->frame_left - d->frame_right, h = d->height - d->frame_top - d->frame_bottom;
  if (w <= 0 || h <= 0) return;
  canvas.w = w;
  canvas.h = h;
  canvas.px.assign((size_t)w * h, FACE);
  HWND focus = GetFocus();
  for (WinWindow* c : win_all_windows()) {
    if (c->parent != d || c->destroyed || !c->visible) continue;
    canvas.clip(c->x, c->y, c->x + c->width, c->y + c->height);
    bool focused = focus == win_handle(c);
    if (c->control == CONTROL_BUTTON) {
      UINT type = c->style & BS_TYPEMASK;
      if (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON)
        draw_option(c, c->x, c->y, focused, true);
      else if (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX)
        draw_option(c, c->x, c->y, focused, false);
      else if (type == BS_GROUPBOX)
        draw_group_box(c, c->x, c->y);
      else
        draw_push_button(c, c->x, c->y, focused);
    } else if (c->control == CONTROL_STATIC) {
      draw_static(c, c->x, c->y);
    }
  }
  SDL_Surface* surface = SDL_GetWindowSurface(d->sdl);
  if (!surface) return;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(canvas.px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!src) return;
  if (surface->w == w && surface->h == h)
    SDL_BlitSurface(src, nullptr, surface, nullptr);
  else
    SDL_BlitScaled(src, nullptr, surface, nullptr);
  SDL_FreeSurface(src);
  SDL_UpdateWindowSurface(d->sdl);
}

// The last drawn dialog picture (tests look at it).
const uint32_t* win_dialog_pixels(int* width, int* height) {
  *width = canvas.w;
  *height = canvas.h;
  return canvas.px.empty() ? nullptr : canvas.px.data();
}
