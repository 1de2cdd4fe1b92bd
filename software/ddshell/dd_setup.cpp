// DirectDraw set-up and shutdown: the window, the cooperative level, the flip
// chain (full screen) or the offscreen surface with a clipper (windowed), and
// the converter for the screen's pixel format.
#include "dd_internal.h"

#include <cstdio>

#include "ddraw.h"
#include "resources.h"

// Creates and tears down what the frame loop draws with, all held in dd_device. dd_init loads
// ddraw.dll, one of two branches makes the window and fills primary and drawing, and the shared
// tail picks the converter from the primary's pixel format. A step that fails prints its reason,
// and the 0 is passed up through dd_init. dd_shutdown tests the fields for null, releases surfaces
// before the DirectDraw object that made them, and ends the process.
DdDevice dd_device;

static int dd_fail(const char* why) {
  std::fprintf(stderr, "%s: DirectDraw set-up failed: %s\n", dd_device.title ? dd_device.title : "dd", why);
  return 0;
}

// The class name is the window title, the same string CreateWindowExA is given later;
// dd_window_proc gets messages from window creation onwards.
static void dd_register_class(const char* title, UINT style, HCURSOR cursor) {
  WNDCLASSA wc{};
  wc.style = style;
  wc.lpfnWndProc = dd_window_proc;
  wc.hInstance = GetModuleHandleA(NULL);
  wc.hIcon = LoadIconA(wc.hInstance, "IDI_MAIN");
  wc.hCursor = cursor;
  wc.lpszClassName = title;
  RegisterClassA(&wc);
}

static int dd_init_fullscreen(const char* title, int width, int height) {
  DdDevice& d = dd_device;
  dd_register_class(title, 0, NULL);
  d.window = CreateWindowExA(0, title, title, WS_POPUP | WS_SYSMENU, 0, 0, 0, 0, NULL, NULL,
                             GetModuleHandleA(NULL), NULL);
  if (!d.window) return dd_fail("no window");
  // A flipping primary surface needs the exclusive level, so this comes before CreateSurface.
  if (FAILED(d.draw->SetCooperativeLevel(d.window, DDSCL_EXCLUSIVE | DDSCL_FULLSCREEN)))
    return dd_fail("no exclusive full screen");
  // The chain stops at the first depth that works, so 24 bits is tried only after 32 has failed,
  // and 16 only after both.
  if (FAILED(d.draw->SetDisplayMode(width, height, 32)) && FAILED(d.draw->SetDisplayMode(width, height, 24)) &&
      FAILED(d.draw->SetDisplayMode(width, height, 16)))
    return dd_fail("no display mode of the frame size at 32, 24 or 16 bits");
  DDSURFACEDESC desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS | DDSD_BACKBUFFERCOUNT;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_FLIP | DDSCAPS_COMPLEX | DDSCAPS_VIDEOMEMORY;
  desc.dwBackBufferCount = 2;
  if (FAILED(d.draw->CreateSurface(&desc, &d.primary, NULL))) {
    // One back buffer fewer needs less video memory, and flipping still works with a single one.
    desc.dwBackBufferCount = 1;
    if (FAILED(d.draw->CreateSurface(&desc, &d.primary, NULL))) {
      desc.dwFlags = DDSD_CAPS;
      desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY;
      if (FAILED(d.draw->CreateSurface(&desc, &d.primary, NULL))) return dd_fail("no primary surface");
    }
  }
  DDSCAPS caps{DDSCAPS_BACKBUFFER};
  // The back buffer belongs to the flip chain, which is why dd_shutdown releases drawing only in
  // windowed mode.
  if (FAILED(d.primary->GetAttachedSurface(&caps, &d.drawing))) return dd_fail("no back buffer");
  ShowCursor(FALSE);
  return 1;
}

static int dd_init_windowed(const char* title, int width, int height) {
  DdDevice& d = dd_device;
  HINSTANCE instance = GetModuleHandleA(NULL);
  const int cursor = dd_program ? dd_program->windowed_cursor : 136;
  dd_register_class(title, CS_HREDRAW | CS_VREDRAW, cursor ? LoadCursorA(instance, MAKEINTRESOURCEA(cursor)) : NULL);
  // Sized for a client area of the frame size in the window's own style, so
  // the frame is shown one to one.
  const DWORD style = WS_POPUP | WS_BORDER | WS_SYSMENU | WS_VISIBLE | WS_MINIMIZEBOX;
  RECT r{0, 0, width, height};
  // Grows the client rectangle by the borders: with a border of one pixel, 0, 0, 640, 480 becomes
  // -1, -1, 641, 481, so the outer size is 642 x 482.
  AdjustWindowRectEx(&r, style, FALSE, 0);
  int outer_w = r.right - r.left, outer_h = r.bottom - r.top;
  d.window = CreateWindowExA(0, title, title, style, (GetSystemMetrics(SM_CXSCREEN) - outer_w) / 2,
                             (GetSystemMetrics(SM_CYSCREEN) - outer_h) / 2, outer_w, outer_h, NULL, NULL, instance,
                             NULL);
  if (!d.window) return dd_fail("no window");
  ShowWindow(d.window, SW_SHOW);
  if (FAILED(d.draw->SetCooperativeLevel(d.window, DDSCL_NORMAL))) return dd_fail("no cooperative level");
  DDSURFACEDESC desc{};
  desc.dwSize = sizeof desc;
  desc.dwFlags = DDSD_CAPS;
  desc.ddsCaps.dwCaps = DDSCAPS_PRIMARYSURFACE | DDSCAPS_VIDEOMEMORY;
  if (FAILED(d.draw->CreateSurface(&desc, &d.primary, NULL))) return dd_fail("no primary surface");
  // No pixel format is given, so the offscreen surface takes that of the primary, and the
  // converter dd_init chooses from the primary fits this surface too.
  desc.dwFlags = DDSD_CAPS | DDSD_WIDTH | DDSD_HEIGHT;
  desc.ddsCaps.dwCaps = DDSCAPS_OFFSCREENPLAIN;
  desc.dwWidth = (DWORD)width;
  desc.dwHeight = (DWORD)height;
  if (FAILED(d.draw->CreateSurface(&desc, &d.drawing, NULL))) return dd_fail("no offscreen surface");
  // The clipper follows the window's visible region, so a blit to the desktop-wide primary does
  // not paint over windows lying in front.
  if (FAILED(d.draw->CreateClipper(0, &d.clipper, NULL)) || FAILED(d.clipper->SetHWnd(0, d.window)) ||
      FAILED(d.primary->SetClipper(d.clipper)))
    return dd_fail("no clipper");
  return 1;
}

int dd_init(const char* title, int width, int height) {
  DdDevice& d = dd_device;
  d.title = title;
  d.width = width;
  d.height = height;
  d.library = LoadLibraryA("ddraw.dll");
  if (!d.library) return dd_fail("ddraw.dll cannot be loaded");
  DirectDrawCreateProc create =
      reinterpret_cast<DirectDrawCreateProc>(reinterpret_cast<void*>(GetProcAddress(d.library, "DirectDrawCreate")));
  if (!create) return dd_fail("ddraw.dll has no DirectDrawCreate");
  if (FAILED(create(NULL, &d.draw, NULL))) return dd_fail("no DirectDraw object");
  if (!(dd_fullscreen ? dd_init_fullscreen(title, width, height) : dd_init_windowed(title, width, height)))
    return 0;
  DDPIXELFORMAT format{};
  format.dwSize = sizeof format;
  if (FAILED(d.primary->GetPixelFormat(&format)) || !(format.dwFlags & DDPF_RGB))
    return dd_fail("the screen's pixel format is not RGB");
  d.convert = dd_select_converter(format.dwRGBBitCount, format.dwRBitMask, format.dwGBitMask, format.dwBBitMask);
  if (!d.convert) return dd_fail("no converter for the screen's pixel format");
  // The screen saver stays off while the window runs: the window procedure
  // refuses it (SC_SCREENSAVE), and the user's own setting is not touched.
  if (dd_program && dd_program->music_start) dd_program->music_start(d.window);
  return 1;
}

void dd_shutdown() {
  DdDevice& d = dd_device;
  if (d.draw) {
    if (!dd_fullscreen && d.drawing) d.drawing->Release();
    if (d.clipper) d.clipper->Release();
    if (d.primary) d.primary->Release();
    // The mode and the cooperative level are put back while the DirectDraw object and the window
    // still exist, as these calls need them.
    d.draw->RestoreDisplayMode();
    d.draw->SetCooperativeLevel(d.window, DDSCL_NORMAL);
    d.draw->Release();
  }
  if (d.window) DestroyWindow(d.window);
  // Comes after the DirectDraw objects are released, since their code lives in this library.
  if (d.library) FreeLibrary(d.library);
  dd_music_stop();
  ExitProcess(0);
  for (;;) {
  }
}
