// Cost of the scaled full screen on the display it runs on (by hand, under an
// X server; the figures asked for are with llvmpipe on a 1024 x 768 screen):
//   xvfb-run -a -s "-screen 0 1024x768x24" build/bin/platform_window_bench
// SwapFullScreen: SwapBuffers of a full-screen window in the given mode, with
// the scaled present. SwapDesktopWindow: the same window's plain buffer swap
// without it. Their difference is what the present adds to a frame; Present
// times the present's own GL work alone, finished (glFinish).
#include "win32.h"
#include "../../platform/window/present.h"
#include "../../platform/window/window_internal.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

struct FullScreen {
  HWND window = nullptr;
  HDC dc = nullptr;
  HGLRC context = nullptr;
  bool ok = false;

  FullScreen(int width, int height) {
    DEVMODEA mode{};
    mode.dmSize = 148;
    mode.dmPelsWidth = (DWORD)width;
    mode.dmPelsHeight = (DWORD)height;
    mode.dmBitsPerPel = 32;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return;
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "PresentBench";
    RegisterClassA(&wc);
    window = CreateWindowExA(WS_EX_APPWINDOW, "PresentBench", "Bench", WS_POPUP | WS_VISIBLE, 0, 0, width, height,
                             nullptr, nullptr, nullptr, nullptr);
    if (!window) return;
    dc = GetDC(window);
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pfd.iPixelType = PFD_TYPE_RGBA;
    int format = ChoosePixelFormat(dc, &pfd);
    SetPixelFormat(dc, format, &pfd);
    context = wglCreateContext(dc);
    ok = context && wglMakeCurrent(dc, context);
    if (auto interval = reinterpret_cast<PFNWGLSWAPINTERVALEXTPROC>(wglGetProcAddress("wglSwapIntervalEXT")))
      interval(0);
    ShowWindow(window, SW_SHOW);
  }
  ~FullScreen() {
    ChangeDisplaySettingsA(nullptr, 0);
    wglMakeCurrent(nullptr, nullptr);
    if (context) wglDeleteContext(context);
    if (window) DestroyWindow(window);
    UnregisterClassA("PresentBench", nullptr);
  }
  void draw() {
    glClearColor(0.2f, 0.4f, 0.6f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
};

void SwapFullScreen(benchmark::State& state) {
  FullScreen f((int)state.range(0), (int)state.range(1));
  if (!f.ok) {
    state.SkipWithError("no full-screen window (no X display?)");
    return;
  }
  for (auto _ : state) {
    f.draw();
    SwapBuffers(f.dc);
    glFinish();
  }
}

void SwapDesktopWindow(benchmark::State& state) {
  FullScreen f((int)state.range(0), (int)state.range(1));
  if (!f.ok) {
    state.SkipWithError("no full-screen window (no X display?)");
    return;
  }
  SDL_Window* sdl = win_from_handle(f.window)->sdl;
  for (auto _ : state) {
    f.draw();
    SDL_GL_SwapWindow(sdl);
    glFinish();
  }
}

void Present(benchmark::State& state) {
  const int width = (int)state.range(0), height = (int)state.range(1);
  FullScreen f(width, height);
  PresentFrame frame;
  if (!f.ok || !present_frame_create(&frame, width, height)) {
    state.SkipWithError("no full-screen window (no X display?)");
    return;
  }
  int tw = 0, th = 0;
  SDL_GL_GetDrawableSize(win_from_handle(f.window)->sdl, &tw, &th);
  PresentPlace where = present_place(width, height, tw, th);
  for (auto _ : state) {
    present_frame_show(frame, tw, th, where);
    glFinish();
  }
  present_frame_delete(&frame);
}

void modes(benchmark::internal::Benchmark* b) {
  b->Args({640, 480})->Args({800, 600})->Args({320, 240})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(SwapFullScreen)->Apply(modes);
BENCHMARK(SwapDesktopWindow)->Apply(modes);
BENCHMARK(Present)->Apply(modes);

}  // namespace
