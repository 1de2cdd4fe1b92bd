// The program's cursor and icon resources (RT_CURSOR: the hot spot, then a
// 32-bit bitmap with alpha; RT_ICON: the bitmap alone): their pictures, and a
// cursor as a pointer of the desktop, made when first shown.
#include "gdi32.h"
#include "resources.h"
#include "window_internal.h"

#include <cstring>
#include <vector>

namespace {

constexpr uint32_t CURSOR_MAGIC = 0x43555253u;  // "CURS"

struct WinCursor {
  uint32_t magic;
  HRSRC resource;  // the program's resource it was made of
  int hot_x, hot_y, width, height;
  std::vector<uint32_t> argb;  // rows top-down
  SDL_Cursor* sdl;
};

// Loaded once each and kept for the life of the process, as shared cursors and
// icons are.
std::vector<WinCursor*>& cursors = *new std::vector<WinCursor*>();

uint32_t read32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | (uint32_t)p[3] << 24; }

WinCursor* as_cursor(HCURSOR h) {
  for (WinCursor* c : cursors)
    if (reinterpret_cast<HCURSOR>(c) == h) return c;
  return nullptr;
}

// The resource `name` of `type` (RT_CURSOR or RT_ICON), `head` bytes of hot
// spot before its bitmap; null when it is missing or malformed.
WinCursor* load(LPCSTR name, LPCSTR type, size_t head) {
  HRSRC found = FindResourceA(nullptr, name, type);
  if (!found) return nullptr;
  for (WinCursor* c : cursors)
    if (c->resource == found) return c;  // however its name was spelt
  const unsigned char* data = static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
  DWORD size = SizeofResource(nullptr, found);
  if (!data || size < head + sizeof(BITMAPINFOHEADER)) return nullptr;
  BITMAPINFOHEADER h;
  std::memcpy(&h, data + head, sizeof h);
  long rows = h.biHeight < 0 ? -(long)h.biHeight : (long)h.biHeight;
  if (h.biSize < sizeof h || h.biBitCount != 32 || h.biCompression != BI_RGB || h.biWidth <= 0 || h.biWidth > 256 ||
      rows <= 0 || rows > 256)
    return nullptr;
  const size_t pixels_at = head + h.biSize, bytes = (size_t)h.biWidth * 4 * (size_t)rows;
  if (pixels_at + bytes > size) return nullptr;
  int hot_x = head ? data[0] | data[1] << 8 : 0, hot_y = head ? data[2] | data[3] << 8 : 0;
  WinCursor* c = new WinCursor{CURSOR_MAGIC, found, hot_x, hot_y, (int)h.biWidth, (int)rows, {}, nullptr};
  c->argb.resize((size_t)c->width * (size_t)c->height);
  for (int y = 0; y < c->height; ++y) {
    int source_row = h.biHeight < 0 ? y : c->height - 1 - y;  // bottom-up unless the height is negative
    const unsigned char* row = data + pixels_at + (size_t)source_row * (size_t)c->width * 4;
    for (int x = 0; x < c->width; ++x) c->argb[(size_t)y * c->width + x] = read32(row + 4 * x);  // B, G, R, A
  }
  cursors.push_back(c);
  return c;
}

}  // namespace

HCURSOR win_cursor_from_resource(LPCSTR name) { return reinterpret_cast<HCURSOR>(load(name, RT_CURSOR, 4)); }

HICON win_icon_from_resource(LPCSTR name) { return reinterpret_cast<HICON>(load(name, RT_ICON, 0)); }

const uint32_t* win_icon_pixels(HICON icon, int* width, int* height) {
  WinCursor* c = as_cursor(icon);
  if (!c) return nullptr;
  *width = c->width;
  *height = c->height;
  return c->argb.data();
}

SDL_Cursor* win_cursor_sdl(HCURSOR cursor) {
  WinCursor* c = as_cursor(cursor);
  if (!c || !SDL_WasInit(SDL_INIT_VIDEO)) return nullptr;
  if (!c->sdl) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(c->argb.data(), c->width, c->height, 32, c->width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    c->sdl = SDL_CreateColorCursor(s, c->hot_x < c->width ? c->hot_x : 0, c->hot_y < c->height ? c->hot_y : 0);
    SDL_FreeSurface(s);
  }
  return c->sdl;
}

void win_show_window_icon(WinWindow* w) {
  if (!w || !w->sdl) return;
  for (HICON icon : {w->icons[ICON_BIG], w->icons[ICON_SMALL]}) {
    WinCursor* c = as_cursor(icon);
    if (!c) continue;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(c->argb.data(), c->width, c->height, 32, c->width * 4,
                                                        SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(w->sdl, s);
    SDL_FreeSurface(s);
    return;
  }
}
