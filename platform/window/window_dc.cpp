// Window device contexts as GDI targets: each window keeps a picture of its
// client area that StretchBlt and SetDIBitsToDevice draw into and its dialog
// shows on screen.
#include "window_internal.h"

#include <algorithm>

namespace {

constexpr uint32_t FACE = 0x00C0C0C0u;

WinWindow* window_of_dc(HDC dc) {
  WinDC* d = reinterpret_cast<WinDC*>(dc);
  if (!d) return nullptr;
  for (WinWindow* w : win_all_windows())
    if (!w->destroyed && &w->dc == d) return w;
  return nullptr;
}

}  // namespace

bool win_dc_pixels(HDC dc, uint32_t** pixels, int* width, int* height) {
  WinWindow* w = window_of_dc(dc);
  if (!w) return false;
  int cw = std::max(0, w->width - w->frame_left - w->frame_right);
  int ch = std::max(0, w->height - w->frame_top - w->frame_bottom);
  if (cw == 0 || ch == 0) return false;
  if (w->painted_width != cw || w->painted_height != ch || w->painted.empty()) {
    w->painted.assign((size_t)cw * ch, FACE);
    w->painted_width = cw;
    w->painted_height = ch;
  }
  *pixels = w->painted.data();
  *width = cw;
  *height = ch;
  return true;
}

void win_dc_pixels_changed(HDC dc) {
  if (WinWindow* w = window_of_dc(dc)) win_dialog_invalidate(w);
}
