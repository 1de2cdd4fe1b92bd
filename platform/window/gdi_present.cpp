// Windows drawn with GDI: painting, and the presenting of what GDI drew on a
// top-level window's DC as one frame, with the same automation steps around
// it as SwapBuffers.
#include "platform_clock.h"
#include "remake_automation.h"
#include "window_internal.h"

namespace {

bool is_gdi_frame_window(WinWindow* w) {
  return w && !w->destroyed && !w->parent && w->sdl && !win_is_dialog(w) && !w->gl_context;
}

void show_picture(WinWindow* w) {
  if (w->painted.empty() || w->minimised) return;
  // The picture goes to the display's own framebuffer (win_sdl_init): the
  // window never has a GL context.
  SDL_Surface* surface = SDL_GetWindowSurface(w->sdl);
  if (!surface) return;
  SDL_Surface* src = SDL_CreateRGBSurfaceWithFormatFrom(w->painted.data(), w->painted_width, w->painted_height, 32,
                                                        w->painted_width * 4, SDL_PIXELFORMAT_RGB888);
  if (!src) return;
  if (surface->w == w->painted_width && surface->h == w->painted_height)
    SDL_BlitSurface(src, nullptr, surface, nullptr);
  else
    SDL_BlitScaled(src, nullptr, surface, nullptr);
  SDL_FreeSurface(src);
  SDL_UpdateWindowSurface(w->sdl);
}

}  // namespace

void win_gdi_present(WinWindow* w) {
  win_set_main_window(w);
  bool automation = automation_enabled();
  if (automation) automation_before_present(w, wgl_frames_presented() + 1);
  show_picture(w);
  int frame = wgl_count_frame();
  platform_clock_frame();
  if (automation) automation_after_present(w, frame);
}

HDC WINAPI BeginPaint(HWND window, LPPAINTSTRUCT paint) {
  WinWindow* w = win_from_handle(window);
  if (!w || !paint) return nullptr;
  w->paint_pending = false;
  *paint = PAINTSTRUCT{};
  paint->hdc = GetDC(window);
  GetClientRect(window, &paint->rcPaint);
  return paint->hdc;
}

BOOL WINAPI EndPaint(HWND window, const PAINTSTRUCT* paint) {
  WinWindow* w = win_from_handle(window);
  if (!w || !paint) return FALSE;
  if (is_gdi_frame_window(w)) win_gdi_present(w);
  return TRUE;
}

LONG_PTR WINAPI SetWindowLongPtrA(HWND window, int index, LONG_PTR value) {
  WinWindow* w = win_from_handle(window);
  if (!w) return 0;
  LONG_PTR previous = 0;
  switch (index) {
    case GWL_USERDATA:
      previous = w->user_data;
      w->user_data = value;
      break;
    case GWL_STYLE:
      previous = (LONG_PTR)w->style;
      w->style = (DWORD)value;
      win_dialog_invalidate(w);
      break;
    case GWLP_WNDPROC:
      if (!value) return 0;
      previous = reinterpret_cast<LONG_PTR>(w->proc);
      w->proc = reinterpret_cast<WNDPROC>(value);
      break;
    default: break;
  }
  return previous;
}

LONG_PTR WINAPI GetWindowLongPtrA(HWND window, int index) {
  WinWindow* w = win_from_handle(window);
  if (!w) return 0;
  switch (index) {
    case GWL_USERDATA: return w->user_data;
    case GWL_STYLE: return (LONG_PTR)w->style;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    default: return 0;
  }
}

LRESULT WINAPI CallWindowProcA(WNDPROC proc, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return proc ? proc(window, message, wparam, lparam) : 0;
}

BOOL WINAPI SetPropA(HWND window, LPCSTR name, HANDLE value) {
  WinWindow* w = win_from_handle(window);
  if (!w || !name) return FALSE;
  for (auto& p : w->props)
    if (p.first == name) {
      p.second = value;
      return TRUE;
    }
  w->props.emplace_back(name, value);
  return TRUE;
}

HANDLE WINAPI GetPropA(HWND window, LPCSTR name) {
  WinWindow* w = win_from_handle(window);
  if (!w || !name) return nullptr;
  for (const auto& p : w->props)
    if (p.first == name) return p.second;
  return nullptr;
}

HANDLE WINAPI RemovePropA(HWND window, LPCSTR name) {
  WinWindow* w = win_from_handle(window);
  if (!w || !name) return nullptr;
  for (size_t i = 0; i < w->props.size(); ++i)
    if (w->props[i].first == name) {
      HANDLE value = w->props[i].second;
      w->props.erase(w->props.begin() + (long)i);
      return value;
    }
  return nullptr;
}

BOOL WINAPI ReleaseCapture(void) {
  win_set_capture(nullptr);
  return TRUE;
}
