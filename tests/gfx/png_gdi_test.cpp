#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <vector>

#include "gdi32.h"
#include "gfx_png.h"

namespace {

BITMAPINFO info_of(int width, int height, int bits) {
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = (WORD)bits;
  return info;
}

TEST(Gdi, DibSectionPixelsThroughAMemoryDC) {
  for (int height : {3, -3}) {
    BITMAPINFO info = info_of(5, height, 32);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(bitmap, nullptr);
    ASSERT_NE(bits, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ old = SelectObject(dc, bitmap);
    EXPECT_NE(old, nullptr);
    EXPECT_EQ(SetPixel(dc, 4, 0, RGB(10, 20, 30)), RGB(10, 20, 30));
    EXPECT_EQ(GetPixel(dc, 4, 0), RGB(10, 20, 30));
    // row 0 is the top row: the first row in memory only when top-down
    const unsigned char* p = static_cast<unsigned char*>(bits) + (height < 0 ? 0 : 2 * 20) + 16;
    EXPECT_EQ(p[0], 30);  // B, G, R
    EXPECT_EQ(p[2], 10);
    EXPECT_EQ(GetPixel(dc, 5, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(dc, 0, -1), CLR_INVALID);
    BITMAP b;
    ASSERT_EQ(GetObjectA(bitmap, sizeof b, &b), (int)sizeof b);
    EXPECT_EQ(b.bmWidth, 5);
    EXPECT_EQ(b.bmHeight, 3);
    EXPECT_EQ(b.bmWidthBytes, 20);
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(DeleteDC(dc));
  }
}

TEST(Gdi, PaletteAndRowPaddingAndBadHeaders) {
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD colours[2];
  } info;
  BITMAPINFO base = info_of(3, 1, 8);
  info.h = base.bmiHeader;
  info.h.biClrUsed = 2;
  info.colours[0] = {0, 0, 0, 0};
  info.colours[1] = {255, 128, 0, 0};  // B, G, R
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  static_cast<unsigned char*>(bits)[2] = 1;
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  EXPECT_EQ(GetPixel(dc, 2, 0), RGB(0, 128, 255));
  EXPECT_EQ(GetPixel(dc, 0, 0), RGB(0, 0, 0));
  BITMAP b;
  GetObjectA(bitmap, sizeof b, &b);
  EXPECT_EQ(b.bmWidthBytes, 4);
  // deleted while selected: it goes with the DC
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(dc));

  for (BITMAPINFO bad : {info_of(0, 4, 32), info_of(4, 0, 32), info_of(4, 4, 16), info_of(100000, 1, 32)}) {
    EXPECT_EQ(CreateDIBSection(nullptr, &bad, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
    EXPECT_EQ(bits, nullptr);
  }
  EXPECT_FALSE(DeleteObject(nullptr));
  EXPECT_FALSE(DeleteDC(nullptr));
}

std::vector<unsigned char> make_png(int width, int height) {
  std::vector<unsigned char> rgba((size_t)width * height * 4);
  for (int i = 0; i < width * height; ++i) {
    rgba[4 * i] = (unsigned char)(i * 7);
    rgba[4 * i + 1] = (unsigned char)(i * 13);
    rgba[4 * i + 2] = (unsigned char)(i * 29);
    rgba[4 * i + 3] = 255;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = (png_uint_32)width;
  image.height = (png_uint_32)height;
  image.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr);
  std::vector<unsigned char> out(size);
  EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr));
  out.resize(size);
  return out;
}

// Boxes are printed as "messagebox: CAPTION: TEXT" in automation mode (set for this test).
std::string load_boxes(const void* data, int size, HBITMAP* result) {
  testing::internal::CaptureStderr();
  *result = gfx_load_png(nullptr, data, size);
  return testing::internal::GetCapturedStderr();
}

TEST(PngLoad, DecodesIntoABitmapTheCallerReadsWithGetPixel) {
  std::vector<unsigned char> png = make_png(7, 5);
  HBITMAP bitmap = nullptr;
  EXPECT_EQ(load_boxes(png.data(), (int)png.size(), &bitmap), "");
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(png_width, 7);
  EXPECT_EQ(png_height, 5);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, bitmap);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) {
      int i = y * 7 + x;
      COLORREF c = GetPixel(dc, x, y);
      ASSERT_EQ(GetRValue(c), (i * 7) & 255);
      ASSERT_EQ(GetGValue(c), (i * 13) & 255);
      ASSERT_EQ(GetBValue(c), (i * 29) & 255);
    }
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(PngLoad, DataThatIsNotAPngShowsTheLoadBox) {
  std::vector<unsigned char> png = make_png(3, 3);
  HBITMAP ok = gfx_load_png(nullptr, png.data(), (int)png.size());
  DeleteObject(ok);
  const char junk[] = "this is not a PNG image at all, just text";
  HBITMAP bitmap = reinterpret_cast<HBITMAP>(1);
  EXPECT_EQ(load_boxes(junk, sizeof junk, &bitmap),
            "messagebox: Darid Iverorad Edered: Error: couldn't load PNG file\n");
  EXPECT_EQ(bitmap, nullptr);
  EXPECT_EQ(png_width, 3);  // unchanged
  EXPECT_EQ(png_height, 3);
  EXPECT_EQ(load_boxes(nullptr, 0, &bitmap), "messagebox: Darid Iverorad Edered: Error: couldn't load PNG file\n");
}

TEST(PngLoad, ATruncatedImageShowsTheDecodeBox) {
  std::vector<unsigned char> png = make_png(64, 64);
  png.resize(png.size() / 2);
  HBITMAP bitmap = nullptr;
  EXPECT_EQ(load_boxes(png.data(), (int)png.size(), &bitmap),
            "messagebox: Darid Iverorad Edered: Error: couldn't decode PNG file\n");
  EXPECT_EQ(bitmap, nullptr);
  const char* caption = gfx_png_caption;
  gfx_png_caption = "Zirkon Falls";
  EXPECT_EQ(load_boxes(png.data(), (int)png.size(), &bitmap),
            "messagebox: Zirkon Falls: Error: couldn't decode PNG file\n");
  gfx_png_caption = caption;
}

}  // namespace
