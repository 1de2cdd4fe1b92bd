// Bitmap resources turned into DIB sections.
#include <cstring>

#include "gdi32.h"
#include "resources.h"

namespace {

DWORD read32(const unsigned char* p) {
  return (DWORD)p[0] | (DWORD)p[1] << 8 | (DWORD)p[2] << 16 | (DWORD)p[3] << 24;
}

}  // namespace

HBITMAP resources_load_bitmap(LPCSTR name) {
  HRSRC found = FindResourceA(nullptr, name, RT_BITMAP);
  if (!found) return nullptr;
  const unsigned char* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
  DWORD size = SizeofResource(nullptr, found);
  if (size >= 2 && data[0] == 'B' && data[1] == 'M') {
    if (size < sizeof(BITMAPFILEHEADER)) return nullptr;
    data += sizeof(BITMAPFILEHEADER);
    size -= sizeof(BITMAPFILEHEADER);
  }
  if (size < sizeof(BITMAPINFOHEADER) || read32(data) < sizeof(BITMAPINFOHEADER)) return nullptr;
  BITMAPINFOHEADER h;
  std::memcpy(&h, data, sizeof h);
  if (h.biCompression != BI_RGB || h.biWidth <= 0 || h.biWidth > 32768 || h.biHeight == 0 ||
      h.biHeight > 32768 || h.biHeight < -32768)
    return nullptr;
  DWORD colours = 0;
  if (h.biBitCount == 8) colours = (h.biClrUsed == 0 || h.biClrUsed > 256) ? 256 : h.biClrUsed;
  else if (h.biBitCount != 24 && h.biBitCount != 32) return nullptr;
  unsigned long long stride = (((unsigned long long)h.biWidth * h.biBitCount + 31) / 32) * 4;
  unsigned long long rows = h.biHeight < 0 ? -(long long)h.biHeight : h.biHeight;
  unsigned long long pixels_at = h.biSize + colours * sizeof(RGBQUAD);
  if (pixels_at + stride * rows > size) return nullptr;

  struct {
    BITMAPINFOHEADER header;
    RGBQUAD colours[256];
  } info;
  std::memset(&info, 0, sizeof info);
  info.header = h;
  info.header.biSize = sizeof(BITMAPINFOHEADER);
  std::memcpy(info.colours, data + h.biSize, colours * sizeof(RGBQUAD));
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS,
                                    &bits, nullptr, 0);
  if (!bitmap) return nullptr;
  std::memcpy(bits, data + pixels_at, (size_t)(stride * rows));
  return bitmap;
}
