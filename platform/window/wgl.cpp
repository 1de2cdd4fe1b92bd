// WGL over SDL's OpenGL contexts. Every window made by CreateWindowExA (other
// than dialogs) can take the one pixel format: 8-bit RGB, 24-bit depth,
// 8-bit stencil, double-buffered.
#include "wgl.h"
#undef glGetString

#include "platform_clock.h"
#include "remake_automation.h"
#include "window_internal.h"

#include <string>

namespace {

struct WglContext {
  uint32_t magic;
  SDL_GLContext gl;
  bool swap_control;
  int interval;
  std::string extensions;
};
constexpr uint32_t WGL_MAGIC = 0x57474C43u;  // "WGLC"

WglContext* current = nullptr;
WinWindow* current_window = nullptr;
int frames_presented = 0;

WinWindow* window_of(HDC dc) {
  WinWindow* w = win_from_handle(WindowFromDC(dc));
  return (w && w->sdl) ? w : nullptr;
}

WglContext* context_of(HGLRC h) {
  WglContext* c = reinterpret_cast<WglContext*>(h);
  return (c && c->magic == WGL_MAGIC) ? c : nullptr;
}

BOOL WINAPI swap_interval_ext(int interval) {
  if (!current || !current->swap_control) return FALSE;
  current->interval = interval;
  // Automation never waits for the display.
  if (automation_enabled()) return TRUE;
  return SDL_GL_SetSwapInterval(interval) == 0 ? TRUE : FALSE;
}

int WINAPI get_swap_interval_ext() { return current ? current->interval : 0; }

// The one format every window gets: the 32-bit colour, 16-bit depth, no
// stencil double-buffered format the programs ask for.
const PIXELFORMATDESCRIPTOR THE_FORMAT = {
    sizeof(PIXELFORMATDESCRIPTOR), 1, PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
    PFD_TYPE_RGBA, 32, 8, 16, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, PFD_MAIN_PLANE, 0, 0, 0, 0};

}  // namespace

int wgl_frames_presented() { return frames_presented; }

int WINAPI ChoosePixelFormat(HDC dc, const PIXELFORMATDESCRIPTOR* d) {
  WinWindow* w = window_of(dc);
  if (!w || !d || win_is_dialog(w)) return 0;
  if (!(d->dwFlags & PFD_SUPPORT_OPENGL) || !(d->dwFlags & PFD_DRAW_TO_WINDOW)) return 0;
  if (d->iPixelType != PFD_TYPE_RGBA) return 0;
  return 1;
}

BOOL WINAPI SetPixelFormat(HDC dc, int format, const PIXELFORMATDESCRIPTOR*) {
  WinWindow* w = window_of(dc);
  return (w && !win_is_dialog(w) && format == 1) ? TRUE : FALSE;
}

int WINAPI DescribePixelFormat(HDC dc, int format, UINT bytes, LPPIXELFORMATDESCRIPTOR d) {
  if (!window_of(dc)) return 0;
  if (d && format == 1 && bytes >= sizeof(PIXELFORMATDESCRIPTOR)) *d = THE_FORMAT;
  return 1;
}

HGLRC WINAPI wglCreateContext(HDC dc) {
  WinWindow* w = window_of(dc);
  if (!w || win_is_dialog(w)) return nullptr;
  SDL_GLContext gl = SDL_GL_CreateContext(w->sdl);
  if (!gl) return nullptr;
  WglContext* c = new WglContext{WGL_MAGIC, gl, false, 0, std::string()};
  if (automation_enabled()) {
    SDL_GL_SetSwapInterval(0);
    c->swap_control = true;
  } else {
    c->interval = SDL_GL_GetSwapInterval();
    if (c->interval < 0) c->interval = 0;
    c->swap_control = SDL_GL_SetSwapInterval(c->interval) == 0;
  }
  const GLubyte* ext = glGetString(GL_EXTENSIONS);
  c->extensions = ext ? reinterpret_cast<const char*>(ext) : "";
  if (c->swap_control) c->extensions += c->extensions.empty() ? "WGL_EXT_swap_control" : " WGL_EXT_swap_control";
  // Creating does not make the context current.
  if (current && current_window && current_window->sdl)
    SDL_GL_MakeCurrent(current_window->sdl, current->gl);
  else
    SDL_GL_MakeCurrent(w->sdl, nullptr);
  return reinterpret_cast<HGLRC>(c);
}

BOOL WINAPI wglMakeCurrent(HDC dc, HGLRC context) {
  if (!context) {
    if (current && current_window && current_window->sdl) SDL_GL_MakeCurrent(current_window->sdl, nullptr);
    current = nullptr;
    current_window = nullptr;
    return TRUE;
  }
  WglContext* c = context_of(context);
  WinWindow* w = window_of(dc);
  if (!c || !w) return FALSE;
  if (SDL_GL_MakeCurrent(w->sdl, c->gl) != 0) return FALSE;
  current = c;
  current_window = w;
  return TRUE;
}

BOOL WINAPI wglDeleteContext(HGLRC context) {
  WglContext* c = context_of(context);
  if (!c) return FALSE;
  if (c == current) wglMakeCurrent(nullptr, nullptr);
  SDL_GL_DeleteContext(c->gl);
  c->magic = 0;
  delete c;
  return TRUE;
}

HGLRC WINAPI wglGetCurrentContext(void) { return reinterpret_cast<HGLRC>(current); }

PROC WINAPI wglGetProcAddress(LPCSTR name) {
  if (!name) return nullptr;
  std::string n = name;
  if (n == "wglSwapIntervalEXT") return reinterpret_cast<PROC>(reinterpret_cast<void*>(&swap_interval_ext));
  if (n == "wglGetSwapIntervalEXT") return reinterpret_cast<PROC>(reinterpret_cast<void*>(&get_swap_interval_ext));
  if (n.compare(0, 3, "wgl") == 0) return nullptr;
  return reinterpret_cast<PROC>(SDL_GL_GetProcAddress(name));
}

const GLubyte* WINAPI wgl_get_string(GLenum name) {
  if (name == GL_EXTENSIONS && current) return reinterpret_cast<const GLubyte*>(current->extensions.c_str());
  return glGetString(name);
}

BOOL WINAPI SwapBuffers(HDC dc) {
  WinWindow* w = window_of(dc);
  if (!w) return FALSE;
  win_set_main_window(w);
  bool automation = automation_enabled();
  if (automation) automation_before_present(w, frames_presented + 1);
  SDL_GL_SwapWindow(w->sdl);
  ++frames_presented;
  platform_clock_frame();
  if (automation) automation_after_present(w, frames_presented);
  return TRUE;
}
