// StretchBlt and SetDIBitsToDevice between memory device contexts, and the
// picture LoadImageA finds (or does not).
#include <gtest/gtest.h>

#include <cstring>

#include "win32.h"

namespace {

struct Dib {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  DWORD* bits = nullptr;
  Dib(int w, int h) {
    BITMAPINFO info;
    memset(&info, 0, sizeof info);
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* p = nullptr;
    bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &p, nullptr, 0);
    bits = (DWORD*)p;
    dc = CreateCompatibleDC(nullptr);
    SelectObject(dc, bitmap);
  }
  ~Dib() {
    DeleteDC(dc);
    DeleteObject(bitmap);
  }
};

TEST(GdiBlit, StretchBltScalesByNearestPixel) {
  Dib src(2, 2), dst(4, 6);
  SetPixel(src.dc, 0, 0, RGB(255, 0, 0));
  SetPixel(src.dc, 1, 0, RGB(0, 255, 0));
  SetPixel(src.dc, 0, 1, RGB(0, 0, 255));
  SetPixel(src.dc, 1, 1, RGB(255, 255, 255));
  EXPECT_TRUE(StretchBlt(dst.dc, 0, 0, 4, 6, src.dc, 0, 0, 2, 2, SRCCOPY));
  for (int y = 0; y < 6; y++)
    for (int x = 0; x < 4; x++)
      EXPECT_EQ(GetPixel(dst.dc, x, y), GetPixel(src.dc, x / 2, y / 3)) << x << "," << y;
  // Shrinking, an offset, and a destination partly outside.
  Dib small(1, 1);
  EXPECT_TRUE(StretchBlt(small.dc, 0, 0, 1, 1, dst.dc, 2, 3, 2, 3, SRCCOPY));
  EXPECT_EQ(GetPixel(small.dc, 0, 0), RGB(255, 255, 255));
  EXPECT_TRUE(StretchBlt(dst.dc, 3, 5, 4, 4, src.dc, 0, 0, 2, 2, SRCCOPY));
  EXPECT_EQ(GetPixel(dst.dc, 3, 5), RGB(255, 0, 0));
  EXPECT_FALSE(StretchBlt(dst.dc, 0, 0, 1, 1, src.dc, 0, 0, 1, 1, 0x00EE0086u));  // only SRCCOPY
  EXPECT_FALSE(StretchBlt(nullptr, 0, 0, 1, 1, src.dc, 0, 0, 1, 1, SRCCOPY));
}

TEST(GdiBlit, SetDIBitsToDeviceBottomUpAndTopDown) {
  Dib dst(3, 3);
  // A 3 x 2 bottom-up DIB: the first row in memory is the bottom one.
  DWORD rows[6] = {0x000001u, 0x000002u, 0x000003u, 0x000010u, 0x000020u, 0x000030u};
  BITMAPINFO info;
  memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 3;
  info.bmiHeader.biHeight = 2;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  EXPECT_EQ(SetDIBitsToDevice(dst.dc, 0, 0, 3, 2, 0, 0, 0, 2, rows, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(GetPixel(dst.dc, 0, 0), RGB(0, 0, 0x10));  // top row on the device: the DIB's top
  EXPECT_EQ(GetPixel(dst.dc, 2, 1), RGB(0, 0, 0x03));
  EXPECT_EQ(GetPixel(dst.dc, 0, 2), RGB(0, 0, 0));     // nothing below
  // Top-down: the first row in memory is the top one.
  info.bmiHeader.biHeight = -2;
  EXPECT_EQ(SetDIBitsToDevice(dst.dc, 0, 1, 3, 2, 0, 0, 0, 2, rows, &info, DIB_RGB_COLORS), 2);
  EXPECT_EQ(GetPixel(dst.dc, 1, 1), RGB(0, 0, 0x02));
  EXPECT_EQ(GetPixel(dst.dc, 1, 2), RGB(0, 0, 0x20));
  // Only the rows given are drawn.
  Dib part(3, 2);
  info.bmiHeader.biHeight = 2;
  EXPECT_EQ(SetDIBitsToDevice(part.dc, 0, 0, 3, 2, 0, 0, 1, 1, rows, &info, DIB_RGB_COLORS), 1);
  EXPECT_EQ(GetPixel(part.dc, 0, 0), RGB(0, 0, 0x01));  // DIB row 1 (the top) from the first given row
  EXPECT_EQ(GetPixel(part.dc, 0, 1), RGB(0, 0, 0));
  EXPECT_EQ(SetDIBitsToDevice(nullptr, 0, 0, 3, 2, 0, 0, 0, 2, rows, &info, DIB_RGB_COLORS), 0);
}

TEST(GdiBlit, LoadImageOfAMissingBitmapIsNull) {
  EXPECT_EQ(LoadImageA(nullptr, MAKEINTRESOURCEA(0x7777), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION), nullptr);
}

}  // namespace
