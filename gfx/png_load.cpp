// PNG load wrapper over libpng's memory reader.
#include "gfx_png.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "gdi32.h"
#include "user32.h"

// Both keep their old values when a load fails; they are set only after the pixels have been
// copied.
int png_width = 0, png_height = 0;
const char* gfx_png_caption = "Darid Iverorad Edered";

namespace {

const png_uint_32 MAX_SIDE = 16384;
const unsigned long long MAX_PIXELS = 16u << 20;  // 64 MiB of decoded pixels

HBITMAP fail(HWND owner, const char* text) {
  MessageBoxA(owner, text, gfx_png_caption, MB_ICONERROR);
  return nullptr;
}

}  // namespace

HBITMAP gfx_load_png(HWND owner, const void* image, int image_size) {
  png_image png;
  // Zeroing leaves png.opaque null, so png_image_free does nothing on the path where no read was
  // begun.
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;

  if (image == nullptr || image_size <= 0 ||
      !png_image_begin_read_from_memory(&png, image, (size_t)image_size)) {
    png_image_free(&png);
    return fail(owner, "Error: couldn't load PNG file");
  }

  png.format = PNG_FORMAT_BGRA;
  unsigned char* pixels = nullptr;
  // The limits are tested before PNG_IMAGE_SIZE is evaluated. 16384 x 1024 is exactly MAX_PIXELS
  // and passes, 16384 x 1025 does not; a refused size leaves pixels null and shares the exit of a
  // failed malloc.
  if (png.width > 0 && png.width <= MAX_SIDE && png.height > 0 && png.height <= MAX_SIDE &&
      (unsigned long long)png.width * png.height <= MAX_PIXELS)
    pixels = static_cast<unsigned char*>(std::malloc(PNG_IMAGE_SIZE(png)));
  if (pixels == nullptr) {
    png_image_free(&png);
    return fail(owner, "Error: couldn't decode PNG file");
  }
  // A row stride of 0 means tightly packed rows, which the single memcpy below depends on.
  if (!png_image_finish_read(&png, nullptr, pixels, 0, nullptr)) {
    std::free(pixels);
    png_image_free(&png);
    return fail(owner, "Error: couldn't decode PNG file");
  }

  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = (LONG)png.width;
  // A negative height makes the DIB top-down, the row order libpng writes; a positive one would
  // show the image upside down.
  info.bmiHeader.biHeight = -(LONG)png.height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) {
    std::free(pixels);
    png_image_free(&png);
    return fail(owner, "Error: couldn't create bitmap");
  }
  std::memcpy(bits, pixels, PNG_IMAGE_SIZE(png));  // rows of 4 x width bytes on both sides
  std::free(pixels);

  png_width = (int)png.width;
  png_height = (int)png.height;
  png_image_free(&png);
  // The caller owns the bitmap and releases it with DeleteObject.
  return bitmap;
}
