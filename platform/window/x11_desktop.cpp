// The X server's own answers for the window layer (x11_desktop.h). Kept
// apart from the rest of the layer: Xlib's names (Window, Bool, None) would
// clash with the Windows ones.
#include "x11_desktop.h"

#include <SDL_syswm.h>

#include <cstring>

#if defined(SDL_VIDEO_DRIVER_X11)

namespace {

bool on_x11(SDL_Window* window, SDL_SysWMinfo* info) {
  if (!window) return false;
  SDL_VERSION(&info->version);
  return SDL_GetWindowWMInfo(window, info) == SDL_TRUE && info->subsystem == SDL_SYSWM_X11;
}

unsigned sdl_buttons(unsigned mask) {
  unsigned b = 0;
  if (mask & Button1Mask) b |= SDL_BUTTON_LMASK;
  if (mask & Button2Mask) b |= SDL_BUTTON_MMASK;
  if (mask & Button3Mask) b |= SDL_BUTTON_RMASK;
  return b;
}

}  // namespace

namespace {

int (*previous_error_handler)(Display*, XErrorEvent*) = nullptr;

// A request about a window that is gone meanwhile is no fault: SDL wakes its
// event wait from other threads with an event sent to one of the program's
// windows, which the main thread may just have destroyed (and Xlib's own
// handler would end the program).
int tolerate_gone_windows(Display* d, XErrorEvent* e) {
  if (e->error_code == BadWindow) return 0;
  return previous_error_handler ? previous_error_handler(d, e) : 0;
}

}  // namespace

void x11_watch_events() {
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  if (!previous_error_handler) previous_error_handler = XSetErrorHandler(tolerate_gone_windows);
}

unsigned long x11_window_of(SDL_Window* window) {
  SDL_SysWMinfo info;
  return on_x11(window, &info) ? (unsigned long)info.info.x11.window : 0;
}

bool x11_pointer(SDL_Window* any, int* x, int* y, unsigned* buttons) {
  SDL_SysWMinfo info;
  if (!on_x11(any, &info)) return false;
  Display* d = info.info.x11.display;
  Window root = 0, child = 0;
  int root_x = 0, root_y = 0, win_x = 0, win_y = 0;
  unsigned mask = 0;
  if (!XQueryPointer(d, DefaultRootWindow(d), &root, &child, &root_x, &root_y, &win_x, &win_y, &mask)) return false;
  *x = root_x;
  *y = root_y;
  if (buttons) *buttons = sdl_buttons(mask);
  return true;
}

bool x11_button_event(const SDL_Event& event, X11ButtonEvent* out) {
  if (event.type != SDL_SYSWMEVENT || !event.syswm.msg || event.syswm.msg->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type != ButtonPress && x.type != ButtonRelease) return false;
  // Buttons 4 to 7 are the wheel's notches (SDL's wheel events).
  switch (x.xbutton.button) {
    case 1: out->button = SDL_BUTTON_LEFT; break;
    case 2: out->button = SDL_BUTTON_MIDDLE; break;
    case 3: out->button = SDL_BUTTON_RIGHT; break;
    case 8: out->button = SDL_BUTTON_X1; break;
    case 9: out->button = SDL_BUTTON_X2; break;
    default: return false;
  }
  out->window = (unsigned long)x.xbutton.window;
  out->press = x.type == ButtonPress;
  out->x = x.xbutton.x;
  out->y = x.xbutton.y;
  out->root_x = x.xbutton.x_root;
  out->root_y = x.xbutton.y_root;
  return true;
}

namespace {
// The connection the catcher was made on (SDL's own, so that SDL reads its
// events with the rest).
Display* catcher_display = nullptr;
}  // namespace

unsigned long x11_press_catcher(SDL_Window* popup) {
  SDL_SysWMinfo info;
  if (!on_x11(popup, &info)) return 0;
  Display* d = info.info.x11.display;
  Window root = DefaultRootWindow(d);
  XWindowAttributes whole;
  if (!XGetWindowAttributes(d, root, &whole)) return 0;
  XSetWindowAttributes a;
  std::memset(&a, 0, sizeof a);
  a.override_redirect = True;
  a.event_mask = ButtonPressMask | ButtonReleaseMask;
  Window w = XCreateWindow(d, root, 0, 0, (unsigned)whole.width, (unsigned)whole.height, 0, 0, InputOnly,
                           CopyFromParent, CWOverrideRedirect | CWEventMask, &a);
  if (!w) return 0;
  XMapWindow(d, w);
  XFlush(d);
  catcher_display = d;
  return (unsigned long)w;
}

void x11_remove_press_catcher(unsigned long catcher) {
  if (!catcher || !catcher_display) return;
  XDestroyWindow(catcher_display, (Window)catcher);
  XFlush(catcher_display);
}

#else

void x11_watch_events() {}
unsigned long x11_window_of(SDL_Window*) { return 0; }
bool x11_pointer(SDL_Window*, int*, int*, unsigned*) { return false; }
bool x11_button_event(const SDL_Event&, X11ButtonEvent*) { return false; }
unsigned long x11_press_catcher(SDL_Window*) { return 0; }
void x11_remove_press_catcher(unsigned long) {}

#endif
