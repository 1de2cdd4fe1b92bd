// Test helper: saves what the X server shows (the whole root window of
// $DISPLAY) as an RGB PNG, so that tests can see the picture a program put on
// the screen, bars and scaling included.
//   x_screen_png OUT.png
#include "../../platform/window/window_internal.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x_screen_png OUT.png\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "x_screen_png: no X display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, (unsigned)attributes.width, (unsigned)attributes.height, AllPlanes,
                            ZPixmap);
  if (!image) {
    std::fprintf(stderr, "x_screen_png: cannot read the screen\n");
    return 1;
  }
  // The masks say where each colour lies in a pixel (24-bit visuals: 0xRRGGBB).
  auto channel = [](unsigned long pixel, unsigned long mask) {
    if (!mask) return 0;
    int shift = 0;
    while (!(mask & 1)) {
      mask >>= 1;
      ++shift;
    }
    return (int)(((pixel >> shift) & mask) * 255 / mask);
  };
  std::vector<unsigned char> rgb((size_t)image->width * image->height * 3);
  for (int y = 0; y < image->height; ++y)
    for (int x = 0; x < image->width; ++x) {
      unsigned long p = XGetPixel(image, x, y);
      unsigned char* out = &rgb[((size_t)y * image->width + x) * 3];
      out[0] = (unsigned char)channel(p, image->red_mask);
      out[1] = (unsigned char)channel(p, image->green_mask);
      out[2] = (unsigned char)channel(p, image->blue_mask);
    }
  bool ok = automation_write_png(argv[1], rgb.data(), image->width, image->height);
  XDestroyImage(image);
  XCloseDisplay(display);
  if (!ok) std::fprintf(stderr, "x_screen_png: cannot write %s\n", argv[1]);
  return ok ? 0 : 1;
}
