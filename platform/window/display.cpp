// Display modes. A full-screen mode the display has is taken for the program's
// window (SDL full screen at that mode); the desktop mode comes back with
// ChangeDisplaySettingsA(NULL, 0). In automation mode every mode reports 60 Hz.
#include "remake_automation.h"
#include "window_internal.h"

#include <cstring>

namespace {

bool mode_active = false;
SDL_DisplayMode active_mode;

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

bool current_mode(SDL_DisplayMode* m) {
  if (mode_active) {
    *m = active_mode;
    return true;
  }
  return win_sdl_init() && SDL_GetDesktopDisplayMode(0, m) == 0;
}

}  // namespace

void display_apply_to_window(WinWindow* w) {
  if (!mode_active || !w->sdl || w->parent || win_is_dialog(w) || !(w->style & WS_POPUP)) return;
  SDL_SetWindowDisplayMode(w->sdl, &active_mode);
  if (SDL_SetWindowFullscreen(w->sdl, SDL_WINDOW_FULLSCREEN) == 0) w->fullscreen = true;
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
  if (mode_number == ENUM_CURRENT_SETTINGS || mode_number == ENUM_REGISTRY_SETTINGS) {
    if (mode_number == ENUM_REGISTRY_SETTINGS ? !(win_sdl_init() && SDL_GetDesktopDisplayMode(0, &m) == 0)
                                              : !current_mode(&m))
      return FALSE;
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
      if (!w->destroyed && w->fullscreen && w->sdl) {
        SDL_SetWindowFullscreen(w->sdl, 0);
        w->fullscreen = false;
      }
    return DISP_CHANGE_SUCCESSFUL;
  }
  if (!win_sdl_init()) return DISP_CHANGE_FAILED;
  SDL_DisplayMode desk;
  if (SDL_GetDesktopDisplayMode(0, &desk) != 0) return DISP_CHANGE_FAILED;
  int want_w = (mode->dmFields & DM_PELSWIDTH) ? (int)mode->dmPelsWidth : desk.w;
  int want_h = (mode->dmFields & DM_PELSHEIGHT) ? (int)mode->dmPelsHeight : desk.h;
  int want_bits = (mode->dmFields & DM_BITSPERPEL) ? (int)mode->dmBitsPerPel : 0;
  int want_hz = (mode->dmFields & DM_DISPLAYFREQUENCY) ? (int)mode->dmDisplayFrequency : 0;
  if (want_bits != 0 && want_bits != 16 && want_bits != 24 && want_bits != 32) return DISP_CHANGE_BADMODE;
  int count = SDL_GetNumDisplayModes(0);
  for (int i = 0; i < count; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(0, i, &m) != 0 || m.w != want_w || m.h != want_h) continue;
    int hz = report_refresh(m);
    // A driver that does not know its rate (0) is taken at its word; 59 and
    // 61 Hz (59.94 and the like, rounded) count as the 60 asked for.
    if (want_hz > 1 && hz != 0 && (hz < want_hz - 1 || hz > want_hz + 1)) continue;
    if (flags & CDS_TEST) return DISP_CHANGE_SUCCESSFUL;
    active_mode = m;
    mode_active = true;
    for (WinWindow* w : win_all_windows())
      if (!w->destroyed) display_apply_to_window(w);
    return DISP_CHANGE_SUCCESSFUL;
  }
  return DISP_CHANGE_BADMODE;
}
