// DirectDraw stand-in: the calls a software-rendered program makes to show a
// framebuffer in a window or full screen. Bound at run time like the real
// library: LoadLibraryA("ddraw.dll") and GetProcAddress(.., "DirectDrawCreate").
//
// Surfaces hold their pixels in system memory in the format the primary
// surface reports; showing a surface (Flip of a full-screen chain, Blt onto a
// windowed primary) decodes it and presents it on the window through the
// layer's OpenGL presenter, so screenshots, frames= and the scaled full screen
// work as for every other program. The display mode a program sets is taken
// like ChangeDisplaySettingsA does (the desktop's own mode never changes).
#pragma once
#include "win32_types.h"

// ---- run-time binding of the built-in libraries ----------------------------------
typedef void (*FARPROC)(void);
// Known names (case-insensitive, with or without ".dll"): "ddraw.dll". Others: null.
HMODULE WINAPI LoadLibraryA(LPCSTR name);
FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
BOOL WINAPI FreeLibrary(HMODULE module);

// ---- results ---------------------------------------------------------------------
#define DD_OK ((HRESULT)0)
#define DDERR_GENERIC ((HRESULT)0x80004005)
#define DDERR_INVALIDPARAMS ((HRESULT)0x80070057)
#define DDERR_OUTOFMEMORY ((HRESULT)0x8007000E)
#define DDERR_INVALIDMODE ((HRESULT)0x88760078)
#define DDERR_NOTFOUND ((HRESULT)0x887600FF)
#define DDERR_SURFACELOST ((HRESULT)0x887601C2)
#define DDERR_SURFACEBUSY ((HRESULT)0x887601AE)
#define DDERR_WASSTILLDRAWING ((HRESULT)0x8876021C)
#define DDERR_NOEXCLUSIVEMODE ((HRESULT)0x887600E1)
#define DDERR_NOFLIPHW ((HRESULT)0x887600B4)

// ---- flags -----------------------------------------------------------------------
#define DDSCL_FULLSCREEN 0x00000001u
#define DDSCL_NORMAL 0x00000008u
#define DDSCL_EXCLUSIVE 0x00000010u

#define DDSD_CAPS 0x00000001u
#define DDSD_HEIGHT 0x00000002u
#define DDSD_WIDTH 0x00000004u
#define DDSD_PITCH 0x00000008u
#define DDSD_BACKBUFFERCOUNT 0x00000020u
#define DDSD_PIXELFORMAT 0x00001000u

#define DDSCAPS_BACKBUFFER 0x00000004u
#define DDSCAPS_COMPLEX 0x00000008u
#define DDSCAPS_FLIP 0x00000010u
#define DDSCAPS_FRONTBUFFER 0x00000020u
#define DDSCAPS_OFFSCREENPLAIN 0x00000040u
#define DDSCAPS_PRIMARYSURFACE 0x00000200u
#define DDSCAPS_SYSTEMMEMORY 0x00000800u
#define DDSCAPS_VIDEOMEMORY 0x00004000u

#define DDPF_RGB 0x00000040u

#define DDLOCK_WAIT 0x00000001u
#define DDLOCK_SURFACEMEMORYPTR 0x00000000u
#define DDFLIP_WAIT 0x00000001u
#define DDBLT_WAIT 0x01000000u

// ---- records ---------------------------------------------------------------------
struct DDPIXELFORMAT {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwFourCC;
  DWORD dwRGBBitCount;
  DWORD dwRBitMask;
  DWORD dwGBitMask;
  DWORD dwBBitMask;
  DWORD dwRGBAlphaBitMask;
};

struct DDSCAPS {
  DWORD dwCaps;
};

struct DDSURFACEDESC {
  DWORD dwSize;
  DWORD dwFlags;
  DWORD dwHeight;
  DWORD dwWidth;
  LONG lPitch;
  DWORD dwBackBufferCount;
  LPVOID lpSurface;
  DDPIXELFORMAT ddpfPixelFormat;
  DDSCAPS ddsCaps;
};

struct DDBLTFX;

// ---- interfaces ------------------------------------------------------------------
struct IDirectDrawClipper {
  virtual ULONG Release() = 0;
  virtual HRESULT SetHWnd(DWORD flags, HWND window) = 0;
  virtual HRESULT GetHWnd(HWND* window) = 0;

 protected:
  ~IDirectDrawClipper() = default;
};

struct IDirectDrawSurface {
  virtual ULONG Release() = 0;
  // Attached surface of the caps (the back buffer of a flip chain).
  virtual HRESULT GetAttachedSurface(DDSCAPS* caps, IDirectDrawSurface** surface) = 0;
  virtual HRESULT GetPixelFormat(DDPIXELFORMAT* format) = 0;
  virtual HRESULT GetSurfaceDesc(DDSURFACEDESC* desc) = 0;
  // The whole surface only (rect must be null): lpSurface and lPitch.
  virtual HRESULT Lock(RECT* rect, DDSURFACEDESC* desc, DWORD flags, HANDLE event) = 0;
  virtual HRESULT Unlock(LPVOID pointer) = 0;
  virtual HRESULT IsLost() = 0;
  virtual HRESULT Restore() = 0;
  // On a full-screen primary: the back buffer becomes what is shown.
  virtual HRESULT Flip(IDirectDrawSurface* target, DWORD flags) = 0;
  // Copies (stretched) source into this surface; onto a windowed primary the
  // destination rectangle is in screen coordinates and is clipped to the
  // clipper's window, whose client area then shows the result.
  virtual HRESULT Blt(RECT* destination, IDirectDrawSurface* source, RECT* source_rect, DWORD flags,
                      DDBLTFX* fx) = 0;
  virtual HRESULT SetClipper(IDirectDrawClipper* clipper) = 0;

 protected:
  ~IDirectDrawSurface() = default;
};

struct IDirectDraw {
  virtual ULONG Release() = 0;
  virtual HRESULT SetCooperativeLevel(HWND window, DWORD flags) = 0;
  // Exclusive full screen only; bits 16, 24 or 32.
  virtual HRESULT SetDisplayMode(DWORD width, DWORD height, DWORD bits) = 0;
  virtual HRESULT RestoreDisplayMode() = 0;
  virtual HRESULT CreateSurface(DDSURFACEDESC* desc, IDirectDrawSurface** surface, void* outer) = 0;
  virtual HRESULT CreateClipper(DWORD flags, IDirectDrawClipper** clipper, void* outer) = 0;

 protected:
  ~IDirectDraw() = default;
};

typedef IDirectDraw* LPDIRECTDRAW;
typedef IDirectDrawSurface* LPDIRECTDRAWSURFACE;
typedef IDirectDrawClipper* LPDIRECTDRAWCLIPPER;

// What "DirectDrawCreate" points at (guid null: the default device).
typedef HRESULT(WINAPI* DirectDrawCreateProc)(void* guid, IDirectDraw** direct_draw, void* outer);

// ---- the stand-in's own settings, for tests --------------------------------------
// The pixel format primary surfaces report from now on, whatever the display
// mode (null: back to the mode's own: 32-bit 0xFF0000/0xFF00/0xFF, 24-bit
// the same, 16-bit 565). Only RGB formats of 16, 24 and 32 bits can be shown.
void ddraw_force_pixel_format(const DDPIXELFORMAT* format);
// Display depths SetDisplayMode refuses from now on (a bit mask: 1 << 0 for
// 16, 1 << 1 for 24, 1 << 2 for 32; 0 refuses none).
void ddraw_refuse_depths(unsigned mask);
// Decodes one pixel of the format into 0x00RRGGBB (each channel's top bits
// spread to 8 bits, low bits zero).
uint32_t ddraw_decode_pixel(const DDPIXELFORMAT& format, const unsigned char* pixel);
