// Display modes. The desktop's own mode is never changed: ChangeDisplaySettingsA
// takes any mode that fits on the desktop, and from then on the program's
// full-screen window covers the desktop and shows the screen of that mode
// scaled (present.h), while the screen size, the current mode and the cursor
// position the program is told are those of its mode. ChangeDisplaySettingsA
// (NULL, 0) makes the desktop the program's screen again. In automation mode
// every mode reports 60 Hz.
#include "present.h"
#include "remake_automation.h"
#include "window_internal.h"

#include <cstring>

namespace {

bool mode_active = false;
int mode_width = 0, mode_height = 0, mode_bits = 32;

int report_refresh(const SDL_DisplayMode& m) { return automation_enabled() ? 60 : m.refresh_rate; }

int report_bits(const SDL_DisplayMode& m) {
  int bits = (int)SDL_BITSPERPIXEL(m.format);
  return bits == 24 ? 32 : bits;
}

void fill(DEVMODEA* d, const SDL_DisplayMode& m) {
  d->dmBitsPerPel = (DWORD)report_bits(m);
  d->dmPelsWidth = (DWORD)m.w;
  d->dmPelsHeight = (DWORD)m.h;
  d->dmDisplayFrequency = (DWORD)report_refresh(m);
  d->dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
}

bool desktop_mode(SDL_DisplayMode* m) { return win_sdl_init() && SDL_GetDesktopDisplayMode(0, m) == 0; }

// The desktop's rectangle in desktop coordinates.
bool desktop_bounds(SDL_Rect* r) { return win_sdl_init() && SDL_GetDisplayBounds(0, r) == 0; }

// The program's screen: the desktop at the size of the mode it set.
bool current_mode(SDL_DisplayMode* m) {
  if (!desktop_mode(m)) return false;
  if (mode_active) {
    m->w = mode_width;
    m->h = mode_height;
  }
  return true;
}

bool takes_full_screen(WinWindow* w) {
  return mode_active && w->sdl && !w->parent && !win_is_dialog(w) && (w->style & WS_POPUP);
}

void leave_full_screen(WinWindow* w) {
  SDL_SetWindowFullscreen(w->sdl, 0);
  int ox, oy;
  win_client_origin(w, &ox, &oy);
  SDL_SetWindowSize(w->sdl, w->width - w->frame_left - w->frame_right, w->height - w->frame_top - w->frame_bottom);
  SDL_SetWindowPosition(w->sdl, ox, oy);
  w->fullscreen = false;
  wgl_window_mode_changed(w);
}

}  // namespace

void display_apply_to_window(WinWindow* w) {
  if (!takes_full_screen(w)) return;
  // Placed and sized over the desktop first: without a window manager the
  // full-screen request alone leaves the window as it is.
  SDL_Rect desk;
  if (desktop_bounds(&desk)) {
    SDL_SetWindowPosition(w->sdl, desk.x, desk.y);
    SDL_SetWindowSize(w->sdl, desk.w, desk.h);
  }
  SDL_SetWindowFullscreen(w->sdl, SDL_WINDOW_FULLSCREEN_DESKTOP);
  w->fullscreen = true;
  wgl_window_mode_changed(w);
}

void display_frame_place(WinWindow* w, int target_width, int target_height, PresentPlace* where) {
  PresentPlace screen = present_place(mode_width, mode_height, target_width, target_height);
  int ox, oy;
  win_client_origin(w, &ox, &oy);
  *where = present_part(screen, mode_width, mode_height, ox, oy, w->width - w->frame_left - w->frame_right,
                        w->height - w->frame_top - w->frame_bottom);
}

void display_window_to_client(WinWindow* w, int* x, int* y) {
  if (!w->fullscreen || !w->sdl) return;
  int width = 0, height = 0;
  SDL_GetWindowSize(w->sdl, &width, &height);
  present_to_mode(present_place(mode_width, mode_height, width, height), mode_width, mode_height, x, y);
  int ox, oy;
  win_client_origin(w, &ox, &oy);
  *x -= ox;
  *y -= oy;
}

void display_desktop_to_screen(int* x, int* y) {
  SDL_Rect desk;
  if (!mode_active || !desktop_bounds(&desk)) return;
  *x -= desk.x;
  *y -= desk.y;
  present_to_mode(present_place(mode_width, mode_height, desk.w, desk.h), mode_width, mode_height, x, y);
}

void display_screen_to_desktop(int* x, int* y) {
  SDL_Rect desk;
  if (!mode_active || !desktop_bounds(&desk)) return;
  present_to_target(present_place(mode_width, mode_height, desk.w, desk.h), mode_width, mode_height, x, y);
  *x += desk.x;
  *y += desk.y;
}

int WINAPI GetSystemMetrics(int index) {
  SDL_DisplayMode m;
  if (!current_mode(&m)) return 0;
  if (index == SM_CXSCREEN) return m.w;
  if (index == SM_CYSCREEN) return m.h;
  return 0;
}

BOOL WINAPI EnumDisplaySettingsA(LPCSTR, DWORD mode_number, DEVMODEA* mode) {
  if (!mode) return FALSE;
  SDL_DisplayMode m;
  if (mode_number == ENUM_CURRENT_SETTINGS) {
    if (!current_mode(&m)) return FALSE;
    fill(mode, m);
    if (mode_active) mode->dmBitsPerPel = (DWORD)mode_bits;
    return TRUE;
  }
  if (mode_number == ENUM_REGISTRY_SETTINGS) {
    if (!desktop_mode(&m)) return FALSE;
  } else {
    if (!win_sdl_init() || (int)mode_number >= SDL_GetNumDisplayModes(0) ||
        SDL_GetDisplayMode(0, (int)mode_number, &m) != 0)
      return FALSE;
  }
  fill(mode, m);
  return TRUE;
}

LONG WINAPI ChangeDisplaySettingsA(DEVMODEA* mode, DWORD flags) {
  if (!mode) {
    mode_active = false;
    for (WinWindow* w : win_all_windows())
      if (!w->destroyed && w->fullscreen && w->sdl) leave_full_screen(w);
    return DISP_CHANGE_SUCCESSFUL;
  }
  SDL_DisplayMode desk;
  if (!desktop_mode(&desk)) return DISP_CHANGE_FAILED;
  int want_w = (mode->dmFields & DM_PELSWIDTH) ? (int)mode->dmPelsWidth : desk.w;
  int want_h = (mode->dmFields & DM_PELSHEIGHT) ? (int)mode->dmPelsHeight : desk.h;
  int want_bits = (mode->dmFields & DM_BITSPERPEL) ? (int)mode->dmBitsPerPel : 0;
  if (want_bits != 0 && want_bits != 16 && want_bits != 24 && want_bits != 32) return DISP_CHANGE_BADMODE;
  // Every mode the desktop can show whole is there; the refresh rate stays the
  // desktop's, whatever was asked (the current mode reports it).
  if (want_w < 1 || want_h < 1 || want_w > desk.w || want_h > desk.h) return DISP_CHANGE_BADMODE;
  if (flags & CDS_TEST) return DISP_CHANGE_SUCCESSFUL;
  mode_active = true;
  mode_width = want_w;
  mode_height = want_h;
  mode_bits = want_bits ? want_bits : report_bits(desk);
  for (WinWindow* w : win_all_windows())
    if (!w->destroyed) display_apply_to_window(w);
  return DISP_CHANGE_SUCCESSFUL;
}
