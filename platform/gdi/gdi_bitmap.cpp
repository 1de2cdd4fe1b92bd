// DIB sections and memory device contexts held in memory.
#include "gdi32.h"
#include "gdi_internal.h"
#include "../window/window_internal.h"

#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace {

const int BITMAP_MAGIC = 0x42495448;  // tells our objects from stray pointers
const int DC_MAGIC = 0x44435f5f;
const LONG MAX_SIDE = 32768;

struct GdiBitmap {
  int magic;
  int width, height;  // height > 0
  int bits_pixel;
  int top_down;
  int stride;
  unsigned char* bits;
  RGBQUAD colours[256];
  int selected;        // into a DC
  int delete_pending;  // DeleteObject while selected
};

struct GdiDC {
  int magic;
  GdiBitmap* bitmap;   // selected bitmap
  GdiBitmap* stock;    // the 1 x 1 bitmap it starts with
};

// The bitmaps and DCs that exist: a handle is looked up here before it is
// read, so a deleted one, or another kind of object, is refused untouched.
std::unordered_set<const void*>& live = *new std::unordered_set<const void*>();

GdiBitmap* as_bitmap(HGDIOBJ object) {
  if (!live.count(object)) return nullptr;
  GdiBitmap* b = static_cast<GdiBitmap*>(object);
  return b->magic == BITMAP_MAGIC ? b : nullptr;
}

GdiDC* as_dc(HDC hdc) {
  if (!live.count(hdc)) return nullptr;
  GdiDC* dc = reinterpret_cast<GdiDC*>(hdc);
  return dc->magic == DC_MAGIC ? dc : nullptr;
}

void free_bitmap(GdiBitmap* b) {
  live.erase(b);
  b->magic = 0;
  std::free(b->bits);
  std::free(b);
}

GdiBitmap* new_bitmap(int width, int height, int bits_pixel, int top_down) {
  long long stride = (((long long)width * bits_pixel + 31) / 32) * 4;
  long long bytes = stride * height;
  GdiBitmap* b = static_cast<GdiBitmap*>(std::calloc(1, sizeof(GdiBitmap)));
  if (!b) return nullptr;
  b->bits = static_cast<unsigned char*>(std::calloc(1, (size_t)bytes));
  if (!b->bits) {
    std::free(b);
    return nullptr;
  }
  b->magic = BITMAP_MAGIC;
  live.insert(b);
  b->width = width;
  b->height = height;
  b->bits_pixel = bits_pixel;
  b->top_down = top_down;
  b->stride = (int)stride;
  return b;
}

unsigned char* pixel_at(GdiDC* dc, int x, int y) {
  if (!dc || !dc->bitmap) return nullptr;
  GdiBitmap* b = dc->bitmap;
  if (x < 0 || y < 0 || x >= b->width || y >= b->height) return nullptr;
  int row = b->top_down ? y : b->height - 1 - y;
  return b->bits + (size_t)row * b->stride + (size_t)x * (b->bits_pixel / 8);
}

COLORREF colour_of(const BYTE* bgr) {
  return RGB(bgr[2], bgr[1], bgr[0]);
}

}  // namespace

HBITMAP CreateDIBSection(HDC, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD) {
  if (bits) *bits = nullptr;
  if (!info || section || usage != DIB_RGB_COLORS) return nullptr;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  int bpp = h.biBitCount;
  if (h.biCompression != BI_RGB || (bpp != 8 && bpp != 24 && bpp != 32)) return nullptr;
  if (h.biWidth <= 0 || h.biWidth > MAX_SIDE || h.biHeight == 0 || h.biHeight > MAX_SIDE ||
      h.biHeight < -MAX_SIDE)
    return nullptr;
  int top_down = h.biHeight < 0;
  GdiBitmap* b = new_bitmap(h.biWidth, top_down ? -h.biHeight : h.biHeight, bpp, top_down);
  if (!b) return nullptr;
  if (bpp == 8) {
    DWORD used = h.biClrUsed == 0 || h.biClrUsed > 256 ? 256 : h.biClrUsed;
    std::memcpy(b->colours, info->bmiColors, used * sizeof(RGBQUAD));
  }
  if (bits) *bits = b->bits;
  return reinterpret_cast<HBITMAP>(b);
}

HDC CreateCompatibleDC(HDC) {
  GdiDC* dc = static_cast<GdiDC*>(std::calloc(1, sizeof(GdiDC)));
  if (!dc) return nullptr;
  dc->stock = new_bitmap(1, 1, 32, 1);
  if (!dc->stock) {
    std::free(dc);
    return nullptr;
  }
  dc->magic = DC_MAGIC;
  live.insert(dc);
  dc->stock->selected = 1;
  dc->bitmap = dc->stock;
  return reinterpret_cast<HDC>(dc);
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  GdiDC* dc = as_dc(hdc);
  GdiBitmap* b = as_bitmap(object);
  if (!dc || !b) return nullptr;
  if (b->selected && b != dc->bitmap) return nullptr;  // one DC at a time
  GdiBitmap* previous = dc->bitmap;
  previous->selected = 0;
  b->selected = 1;
  dc->bitmap = b;
  if (previous->delete_pending) {
    free_bitmap(previous);
    return nullptr;
  }
  return previous;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  GdiDC* dc = as_dc(hdc);
  unsigned char* p = pixel_at(dc, x, y);
  if (!p) return CLR_INVALID;
  if (dc->bitmap->bits_pixel == 8) return colour_of(&dc->bitmap->colours[*p].rgbBlue);
  return colour_of(p);
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
  GdiDC* dc = as_dc(hdc);
  unsigned char* p = pixel_at(dc, x, y);
  if (!p) return CLR_INVALID;
  GdiBitmap* b = dc->bitmap;
  if (b->bits_pixel == 8) {
    // the nearest colour of the table, as a palette bitmap would take it
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < 256; ++i) {
      long dr = (long)b->colours[i].rgbRed - GetRValue(colour);
      long dg = (long)b->colours[i].rgbGreen - GetGValue(colour);
      long db = (long)b->colours[i].rgbBlue - GetBValue(colour);
      long d = dr * dr + dg * dg + db * db;
      if (best_distance < 0 || d < best_distance) {
        best = i;
        best_distance = d;
      }
    }
    *p = (unsigned char)best;
    return colour_of(&b->colours[best].rgbBlue);
  }
  p[0] = GetBValue(colour);
  p[1] = GetGValue(colour);
  p[2] = GetRValue(colour);
  return colour & 0xFFFFFFu;
}

BOOL DeleteObject(HGDIOBJ object) {
  if (gdi_delete_font(object)) return TRUE;
  GdiBitmap* b = as_bitmap(object);
  if (!b) return FALSE;
  if (b->selected) {
    b->delete_pending = 1;
    return TRUE;
  }
  free_bitmap(b);
  return TRUE;
}

BOOL DeleteDC(HDC hdc) {
  GdiDC* dc = as_dc(hdc);
  if (!dc) return FALSE;
  GdiBitmap* b = dc->bitmap;
  b->selected = 0;
  if (b != dc->stock && b->delete_pending) free_bitmap(b);
  free_bitmap(dc->stock);
  gdi_text_forget(hdc);
  live.erase(dc);
  dc->magic = 0;
  std::free(dc);
  return TRUE;
}

int GetObjectA(HGDIOBJ object, int size, LPVOID out) {
  LOGFONTA font;
  if (gdi_font_description(object, &font)) {
    if (!out) return (int)sizeof font;
    if (size < (int)sizeof font) return 0;
    std::memcpy(out, &font, sizeof font);
    return (int)sizeof font;
  }
  GdiBitmap* b = as_bitmap(object);
  if (!b) return 0;
  if (!out) return (int)sizeof(BITMAP);
  if (size < (int)sizeof(BITMAP)) return 0;
  BITMAP info = {};
  info.bmWidth = b->width;
  info.bmHeight = b->height;
  info.bmWidthBytes = b->stride;
  info.bmPlanes = 1;
  info.bmBitsPixel = (WORD)b->bits_pixel;
  info.bmBits = b->bits;
  std::memcpy(out, &info, sizeof info);
  return (int)sizeof(BITMAP);
}

bool gdi_dc_surface(HDC hdc, GdiSurface* out) {
  if (GdiDC* dc = as_dc(hdc)) {
    GdiBitmap* b = dc->bitmap;
    *out = GdiSurface{b->bits, b->width, b->height, b->stride, b->bits_pixel, b->top_down, b->colours};
    return true;
  }
  uint32_t* pixels = nullptr;
  int width = 0, height = 0;
  if (!win_dc_pixels(hdc, &pixels, &width, &height)) return false;
  *out = GdiSurface{reinterpret_cast<unsigned char*>(pixels), width, height, width * 4, 32, 1, nullptr};
  return true;
}

void gdi_dc_changed(HDC hdc) {
  if (!as_dc(hdc)) win_dc_pixels_changed(hdc);
}
