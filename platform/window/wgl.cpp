// WGL over SDL's OpenGL contexts. Every window made by CreateWindowExA (other
// than dialogs) can take the one pixel format: 8-bit RGB, 24-bit depth,
// 8-bit stencil, double-buffered. On a full-screen window a context draws into
// a frame of the window's client size (the display mode), which stands in for
// the window's own framebuffer and which SwapBuffers shows scaled.
// WGL_EXT_swap_control is always there: where the driver does not keep the
// interval, SwapBuffers does (swap_pacing.h).
#include "wgl.h"
#undef glGetString

#include "platform_clock.h"
#include "present.h"
#include "remake_automation.h"
#include "swap_pacing.h"
#include "window_internal.h"

#include <cstdio>
#include <string>

namespace {

struct WglContext {
  uint32_t magic;
  SDL_GLContext gl;
  int interval;
  bool driver_interval;  // the driver took the interval (it may wait itself)
  SwapPacer pacer;
  std::string extensions;
  bool used;           // has been current before
  PresentFrame frame;  // while current on a full-screen window
  bool frame_bound;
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

// The layer keeps the interval itself where the driver does not (SwapBuffers).
BOOL WINAPI swap_interval_ext(int interval) {
  if (!current || interval < 0) return FALSE;
  current->interval = interval;
  // Automation never waits for the display.
  if (automation_enabled()) return TRUE;
  current->driver_interval = SDL_GL_SetSwapInterval(interval) == 0;
  return TRUE;
}

// The refresh period of the display w shows on.
uint64_t refresh_period_ns(WinWindow* w) {
  SDL_DisplayMode m{};
  int display = SDL_GetWindowDisplayIndex(w->sdl);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &m) != 0) m.refresh_rate = 0;
  return swap_period_ns(m.refresh_rate);
}

int WINAPI get_swap_interval_ext() { return current ? current->interval : 0; }

// Framebuffer 0 is the frame while there is one.
void WINAPI bind_framebuffer(GLenum target, GLuint framebuffer) {
  present_bind_framebuffer(target, framebuffer, current && current->frame_bound ? current->frame.fbo : 0);
}

int client_width(WinWindow* w) { return w->width - w->frame_left - w->frame_right; }
int client_height(WinWindow* w) { return w->height - w->frame_top - w->frame_bottom; }

// After the context became current on w (or w went in or out of full
// screen): the frame of w's client size is bound in full screen, the window's
// own framebuffer otherwise. A context that is current for the first time
// starts with its viewport and scissor box on the frame, as it would on a
// window of that size.
void bind_drawing_target(WglContext* c, WinWindow* w) {
  bool first = !c->used;
  c->used = true;
  w->gl_context = true;
  if (!w->fullscreen) {
    if (c->frame_bound) {
      present_bind_framebuffer(GL_FRAMEBUFFER, 0, 0);
      present_frame_delete(&c->frame);
      c->frame_bound = false;
    }
    return;
  }
  int width = client_width(w), height = client_height(w);
  if (c->frame_bound && (c->frame.width != width || c->frame.height != height)) {
    present_bind_framebuffer(GL_FRAMEBUFFER, 0, 0);
    present_frame_delete(&c->frame);
    c->frame_bound = false;
  }
  if (!c->frame_bound) {
    if (!present_frame_create(&c->frame, width, height)) {
      std::fprintf(stderr, "platform: no off-screen frame for full screen; drawing to the window\n");
      return;
    }
    c->frame_bound = true;
  }
  present_frame_bind(c->frame);
  if (first) {
    glViewport(0, 0, width, height);
    glScissor(0, 0, width, height);
  }
}

// The one format every window gets: the 32-bit colour, 16-bit depth, no
// stencil double-buffered format the programs ask for.
const PIXELFORMATDESCRIPTOR THE_FORMAT = {
    sizeof(PIXELFORMATDESCRIPTOR), 1, PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER,
    PFD_TYPE_RGBA, 32, 8, 16, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, PFD_MAIN_PLANE, 0, 0, 0, 0};

}  // namespace

int wgl_frames_presented() { return frames_presented; }

int wgl_count_frame() { return ++frames_presented; }

void wgl_window_mode_changed(WinWindow* w) {
  if (current && current_window == w) bind_drawing_target(current, w);
}

bool wgl_read_client(WinWindow* w, std::vector<unsigned char>* rgb, int* width, int* height) {
  if (current && current_window == w && current->frame_bound) {
    *width = current->frame.width;
    *height = current->frame.height;
    rgb->assign((size_t)*width * *height * 3, 0);
    present_frame_read(current->frame, rgb->data());
    return true;
  }
  if (!(current && current_window == w) && !w->painted.empty()) {
    // A window drawn with GDI: its picture, bottom row first.
    *width = w->painted_width;
    *height = w->painted_height;
    rgb->assign((size_t)*width * *height * 3, 0);
    for (int y = 0; y < *height; ++y)
      for (int x = 0; x < *width; ++x) {
        uint32_t p = w->painted[(size_t)(*height - 1 - y) * *width + x];
        unsigned char* o = &(*rgb)[((size_t)y * *width + x) * 3];
        o[0] = (unsigned char)(p >> 16);
        o[1] = (unsigned char)(p >> 8);
        o[2] = (unsigned char)p;
      }
    return true;
  }
  *width = *height = 0;
  SDL_GL_GetDrawableSize(w->sdl, width, height);
  if (*width <= 0 || *height <= 0) return false;
  rgb->assign((size_t)*width * *height * 3, 0);
  GLint align = 4, read_buffer = GL_BACK;
  glGetIntegerv(GL_PACK_ALIGNMENT, &align);
  glGetIntegerv(GL_READ_BUFFER, &read_buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, *width, *height, GL_RGB, GL_UNSIGNED_BYTE, rgb->data());
  glReadBuffer((GLenum)read_buffer);
  glPixelStorei(GL_PACK_ALIGNMENT, align);
  return true;
}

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
  WglContext* c = new WglContext{WGL_MAGIC, gl, 0, false, SwapPacer{}, std::string(), false, PresentFrame{}, false};
  if (automation_enabled()) {
    SDL_GL_SetSwapInterval(0);
  } else {
    // The driver's own interval to start with.
    c->interval = SDL_GL_GetSwapInterval();
    if (c->interval < 0) c->interval = 0;
    c->driver_interval = SDL_GL_SetSwapInterval(c->interval) == 0;
  }
  const GLubyte* ext = glGetString(GL_EXTENSIONS);
  c->extensions = ext ? reinterpret_cast<const char*>(ext) : "";
  c->extensions += c->extensions.empty() ? "WGL_EXT_swap_control" : " WGL_EXT_swap_control";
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
  bind_drawing_target(c, w);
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
  if (n == "glBindFramebuffer" || n == "glBindFramebufferEXT")
    return reinterpret_cast<PROC>(reinterpret_cast<void*>(&bind_framebuffer));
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
  if (current && current_window == w && current->frame_bound) {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(w->sdl, &width, &height);
    PresentPlace where;
    display_frame_place(w, width, height, &where);
    present_frame_show(current->frame, width, height, where);
  }
  uint64_t before = platform_clock_ns();
  SDL_GL_SwapWindow(w->sdl);
  if (!automation && current && current_window == w) {
    uint64_t deadline = swap_pacer_deadline(&current->pacer, current->interval, refresh_period_ns(w), before,
                                            platform_clock_ns(), current->driver_interval);
    swap_pacer_wait(deadline);
  }
  ++frames_presented;
  platform_clock_frame();
  if (automation) automation_after_present(w, frames_presented);
  return TRUE;
}
