// Showing a DirectDraw surface: the pixels become 0x00RRGGBB rows, go into a
// texture of the window's own GL context and are drawn over its client area;
// SwapBuffers then presents them as any frame of the layer (a full-screen
// window's frame shown scaled, automation shots and frame counts).
#include "ddraw_internal.h"
#include "user32.h"
#include "wgl.h"
#include "../window/window_internal.h"

#include <map>
#include <vector>

#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif

namespace {

struct Presenter {
  HGLRC context = nullptr;
  GLuint texture = 0;
  int texture_width = 0, texture_height = 0;
  std::vector<uint32_t> rgb;
};

std::map<HWND, Presenter>& presenters = *new std::map<HWND, Presenter>();

bool native_format(const DDPIXELFORMAT& f) {
  return f.dwRGBBitCount == 32 && f.dwRBitMask == 0xFF0000 && f.dwGBitMask == 0xFF00 && f.dwBBitMask == 0xFF;
}

bool make_context(HWND window, Presenter* p) {
  HDC dc = GetDC(window);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 32;
  int format = ChoosePixelFormat(dc, &pfd);
  if (!format || !SetPixelFormat(dc, format, &pfd)) return false;
  p->context = wglCreateContext(dc);
  return p->context != nullptr;
}

}  // namespace

bool ddraw_take_mode(HWND window, int width, int height, int bits) {
  WinWindow* w = win_from_handle(window);
  if (!w || width < 1 || height < 1) return false;
  DEVMODEA mode{};
  mode.dmBitsPerPel = (DWORD)bits;
  mode.dmPelsWidth = (DWORD)width;
  mode.dmPelsHeight = (DWORD)height;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  if (ChangeDisplaySettingsA(&mode, CDS_TEST) != DISP_CHANGE_SUCCESSFUL) return false;
  // The exclusive window covers the mode's screen.
  w->x = -w->frame_left;
  w->y = -w->frame_top;
  w->width = width + w->frame_left + w->frame_right;
  w->height = height + w->frame_top + w->frame_bottom;
  if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return false;
  ShowWindow(window, SW_SHOW);
  return true;
}

bool ddraw_present(HWND window, const unsigned char* pixels, int pitch, const DDPIXELFORMAT& format, int width,
                   int height) {
  WinWindow* w = win_from_handle(window);
  if (!w || !w->sdl) return false;
  // A minimised window shows nothing: the blit is clipped away.
  if (w->minimised) return true;
  Presenter& p = presenters[window];
  if (!p.context && !make_context(window, &p)) return false;
  HDC dc = GetDC(window);
  if (wglGetCurrentContext() != p.context && !wglMakeCurrent(dc, p.context)) return false;

  const void* rows = pixels;
  int row_pixels = pitch / 4;
  if (!native_format(format) || pitch % 4) {
    p.rgb.resize((size_t)width * (size_t)height);
    int bytes = (int)format.dwRGBBitCount / 8;
    for (int y = 0; y < height; ++y) {
      const unsigned char* s = pixels + (size_t)y * (size_t)pitch;
      uint32_t* d = &p.rgb[(size_t)y * (size_t)width];
      for (int x = 0; x < width; ++x) d[x] = ddraw_decode_pixel(format, s + x * bytes);
    }
    rows = p.rgb.data();
    row_pixels = width;
  }

  if (!p.texture || p.texture_width != width || p.texture_height != height) {
    if (!p.texture) glGenTextures(1, &p.texture);
    glBindTexture(GL_TEXTURE_2D, p.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    p.texture_width = width;
    p.texture_height = height;
  }
  glBindTexture(GL_TEXTURE_2D, p.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, row_pixels);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);

  RECT client{};
  GetClientRect(window, &client);
  glViewport(0, 0, client.right, client.bottom);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_TEXTURE_2D);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, 1, 1, 0, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(0, 0);
  glTexCoord2f(1, 0);
  glVertex2f(1, 0);
  glTexCoord2f(1, 1);
  glVertex2f(1, 1);
  glTexCoord2f(0, 1);
  glVertex2f(0, 1);
  glEnd();
  SwapBuffers(dc);
  return true;
}

void ddraw_presenter_release(HWND window) {
  auto it = presenters.find(window);
  if (it == presenters.end()) return;
  if (it->second.context) {
    if (wglGetCurrentContext() != it->second.context) wglMakeCurrent(GetDC(window), it->second.context);
    if (it->second.texture) glDeleteTextures(1, &it->second.texture);
    wglMakeCurrent(nullptr, nullptr);
    wglDeleteContext(it->second.context);
  }
  presenters.erase(it);
}
