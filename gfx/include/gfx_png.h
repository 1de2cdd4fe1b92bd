// PNG images held in the program's data, turned into device-independent bitmaps.
#pragma once
#include "win32_types.h"

extern int png_width, png_height;  // size of the image last loaded
extern const char* gfx_png_caption;  // caption of the failure boxes

// The image as a 32-bit top-down DIB section (bytes B, G, R, X), or null after
// a failure that has been shown in a box owned by `owner`. The caller deletes
// the bitmap with DeleteObject.
HBITMAP gfx_load_png(HWND owner, const void* image, int image_size);
