// Pixel copies between device contexts: StretchBlt and SetDIBitsToDevice.
#include "gdi32.h"
#include "gdi_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// The colour of a surface pixel as B, G, R bytes.
void read_bgr(const GdiSurface& s, const unsigned char* p, unsigned char out[3]) {
  if (s.bits_pixel == 8) {
    const RGBQUAD& c = s.colours[*p];
    out[0] = c.rgbBlue;
    out[1] = c.rgbGreen;
    out[2] = c.rgbRed;
    return;
  }
  out[0] = p[0];
  out[1] = p[1];
  out[2] = p[2];
}

// Writes B, G, R into a 24- or 32-bit pixel (the fourth byte 0), or the
// nearest entry of an 8-bit surface's table.
void write_bgr(const GdiSurface& s, unsigned char* p, const unsigned char bgr[3]) {
  if (s.bits_pixel == 8) {
    int best = 0;
    long best_distance = -1;
    for (int i = 0; i < 256; ++i) {
      long db = (long)s.colours[i].rgbBlue - bgr[0], dg = (long)s.colours[i].rgbGreen - bgr[1],
           dr = (long)s.colours[i].rgbRed - bgr[2];
      long d = dr * dr + dg * dg + db * db;
      if (best_distance < 0 || d < best_distance) {
        best = i;
        best_distance = d;
      }
    }
    *p = (unsigned char)best;
    return;
  }
  p[0] = bgr[0];
  p[1] = bgr[1];
  p[2] = bgr[2];
  if (s.bits_pixel == 32) p[3] = 0;
}

}  // namespace

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y, int src_width,
                int src_height, DWORD rop) {
  GdiSurface d, s;
  if (rop != SRCCOPY || !gdi_dc_surface(dest, &d) || !gdi_dc_surface(src, &s)) return FALSE;
  if (width == 0 || height == 0 || src_width == 0 || src_height == 0) return TRUE;
  int w = std::abs(width), h = std::abs(height);
  int sw = std::abs(src_width), sh = std::abs(src_height);
  bool mirror_x = (width < 0) != (src_width < 0), mirror_y = (height < 0) != (src_height < 0);
  int left = width < 0 ? x + width + 1 : x, top = height < 0 ? y + height + 1 : y;
  int sleft = src_width < 0 ? src_x + src_width + 1 : src_x, stop = src_height < 0 ? src_y + src_height + 1 : src_y;
  bool same = d.bits == s.bits;
  // Copying a surface onto itself reads from a copy of the source rows.
  unsigned char* copy = nullptr;
  if (same) {
    copy = static_cast<unsigned char*>(std::malloc((size_t)s.stride * s.height));
    if (!copy) return FALSE;
    for (size_t i = 0; i < (size_t)s.stride * s.height; ++i) copy[i] = s.bits[i];
    s.bits = copy;
  }
  for (int j = 0; j < h; ++j) {
    int sj = (int)((long long)j * sh / h);
    if (mirror_y) sj = sh - 1 - sj;
    for (int i = 0; i < w; ++i) {
      unsigned char* out = gdi_surface_pixel(d, left + i, top + j);
      if (!out) continue;
      int si = (int)((long long)i * sw / w);
      if (mirror_x) si = sw - 1 - si;
      const unsigned char* in = gdi_surface_pixel(s, sleft + si, stop + sj);
      if (!in) continue;
      unsigned char bgr[3];
      read_bgr(s, in, bgr);
      write_bgr(d, out, bgr);
    }
  }
  std::free(copy);
  gdi_dc_changed(dest);
  return TRUE;
}

int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int src_x, int src_y, UINT start_scan,
                      UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  GdiSurface d;
  if (!bits || !info || usage != DIB_RGB_COLORS || !gdi_dc_surface(hdc, &d)) return 0;
  const BITMAPINFOHEADER& hd = info->bmiHeader;
  int bpp = hd.biBitCount;
  if (hd.biCompression != BI_RGB || (bpp != 24 && bpp != 32) || hd.biWidth <= 0 || hd.biHeight == 0) return 0;
  if (width > 32768 || height > 32768) return 0;
  bool top_down = hd.biHeight < 0;
  long long rows = top_down ? -(long long)hd.biHeight : hd.biHeight;
  long long stride = ((long long)hd.biWidth * bpp + 31) / 32 * 4;
  const unsigned char* in = static_cast<const unsigned char*>(bits);
  for (int j = 0; j < (int)height; ++j) {
    // Row of the DIB as stored (0 = the first in memory) for destination row j.
    long long row = top_down ? (long long)src_y + j : (long long)src_y + (int)height - 1 - j;
    if (row < 0 || row >= rows || row < (long long)start_scan || row >= (long long)start_scan + lines) continue;
    const unsigned char* line = in + (row - start_scan) * stride;
    if (bpp == 32 && d.bits_pixel == 32) {
      // Whole runs of 32-bit pixels: the part of the row inside both.
      long long i0 = std::max<long long>({0, -(long long)src_x, -(long long)x});
      long long i1 = std::min<long long>({(long long)width, hd.biWidth - (long long)src_x, (long long)d.width - x});
      unsigned char* out = gdi_surface_pixel(d, x + (int)i0, y + j);
      if (i1 > i0 && out) std::memcpy(out, line + (src_x + i0) * 4, (size_t)(i1 - i0) * 4);
      continue;
    }
    for (int i = 0; i < (int)width; ++i) {
      long long column = (long long)src_x + i;
      if (column < 0 || column >= hd.biWidth) continue;
      unsigned char* out = gdi_surface_pixel(d, x + i, y + j);
      if (out) write_bgr(d, out, line + column * (bpp / 8));
    }
  }
  gdi_dc_changed(hdc);
  return (int)lines;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC src, int src_x, int src_y, DWORD rop) {
  bool needs_source = rop != BLACKNESS && rop != WHITENESS;
  if (rop != SRCCOPY && rop != SRCPAINT && rop != SRCAND && rop != SRCINVERT && needs_source) return FALSE;
  GdiSurface d, s;
  if (!gdi_dc_surface(dest, &d)) return FALSE;
  if (needs_source && !gdi_dc_surface(src, &s)) return FALSE;
  if (width <= 0 || height <= 0) return TRUE;
  // Clip to the destination and, with a source, to the source.
  int x0 = 0, y0 = 0, x1 = width, y1 = height;
  if (x < 0) x0 = -x;
  if (y < 0) y0 = -y;
  if (x + x1 > d.width) x1 = d.width - x;
  if (y + y1 > d.height) y1 = d.height - y;
  if (needs_source) {
    if (src_x + x0 < 0) x0 = -src_x;
    if (src_y + y0 < 0) y0 = -src_y;
    if (src_x + x1 > s.width) x1 = s.width - src_x;
    if (src_y + y1 > s.height) y1 = s.height - src_y;
  }
  if (x0 >= x1 || y0 >= y1) return TRUE;
  bool same = needs_source && d.bits == s.bits;
  unsigned char* copy = nullptr;
  if (same) {
    size_t bytes = (size_t)s.stride * s.height;
    copy = static_cast<unsigned char*>(std::malloc(bytes));
    if (!copy) return FALSE;
    for (size_t i = 0; i < bytes; ++i) copy[i] = s.bits[i];
    s.bits = copy;
  }
  for (int j = y0; j < y1; ++j) {
    if (rop == SRCCOPY && s.bits_pixel == 32 && d.bits_pixel == 32) {
      std::memmove(gdi_surface_pixel(d, x + x0, y + j), gdi_surface_pixel(s, src_x + x0, src_y + j),
                   (size_t)(x1 - x0) * 4);
      continue;
    }
    for (int i = x0; i < x1; ++i) {
      unsigned char* out = gdi_surface_pixel(d, x + i, y + j);
      unsigned char in[3] = {0, 0, 0};
      if (needs_source) read_bgr(s, gdi_surface_pixel(s, src_x + i, src_y + j), in);
      if (rop == WHITENESS) in[0] = in[1] = in[2] = 255;
      if (rop == SRCPAINT || rop == SRCAND || rop == SRCINVERT) {
        unsigned char now[3];
        read_bgr(d, out, now);
        for (int c = 0; c < 3; ++c)
          in[c] = rop == SRCPAINT ? (unsigned char)(now[c] | in[c])
                  : rop == SRCAND ? (unsigned char)(now[c] & in[c])
                                  : (unsigned char)(now[c] ^ in[c]);
      }
      write_bgr(d, out, in);
    }
  }
  std::free(copy);
  gdi_dc_changed(dest);
  return TRUE;
}
