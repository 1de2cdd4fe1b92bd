// Window classes and windows. A top-level window is an SDL window whose size is
// the client area (the frame is reckoned as the system would draw it); child
// windows are records drawn by their dialog.
#include "window_internal.h"
#include "remake_automation.h"
#include "x11_desktop.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

namespace {

// Interrupt and termination signals end the program as usual, whichever part
// of the layer starts SDL first (SDL would turn them into a quit event).
const bool default_signals = SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1") == SDL_TRUE;

// The records stay for the life of the process (a destroyed window's too, to
// recognise its stale handle); their containers are never destroyed, so that
// work done at exit, and the leak checker after it, still reach every record.
std::vector<WinClass*>& classes = *new std::vector<WinClass*>();
std::vector<WinWindow*>& windows = *new std::vector<WinWindow*>();
WinWindow* main_window = nullptr;
WinWindow* focus_window = nullptr;
int cursor_counter = 0;
int cursor_x = 0, cursor_y = 0;
// The shape SetCursor chose: the arrow until a program sets one; null hides it.
HCURSOR cursor_shape = LoadCursorA(nullptr, IDC_ARROW);
SDL_Cursor* hand_cursor = nullptr;

WinClass* find_class(const char* name) {
  if (!name || IS_INTRESOURCE(name)) return nullptr;
  for (WinClass* c : classes)
    if (strcasecmp(c->name.c_str(), name) == 0) return c;
  return nullptr;
}

// SDL's stand-ins for a display, which show nothing to a user.
bool invisible_driver(const char* name) {
  return name && (!strcasecmp(name, "offscreen") || !strcasecmp(name, "dummy") || !strcasecmp(name, "evdev"));
}

// Outside automation mode, unless the user named a driver, SDL tries only the
// drivers that can show a window; Wayland only when its socket can be found
// (without it the attempt fails anyway, after a warning of its own).
void choose_visible_drivers() {
  if (automation_enabled() || std::getenv("SDL_VIDEODRIVER")) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool wayland_possible = (wayland && wayland[0] == '/') || std::getenv("XDG_RUNTIME_DIR");
  std::string list;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); i++) {
    const char* d = SDL_GetVideoDriver(i);
    if (invisible_driver(d) || (!strcasecmp(d, "wayland") && !wayland_possible)) continue;
    list += (list.empty() ? "" : ",") + std::string(d);
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, list.empty() ? "none" : list.c_str());
}

// A program that cannot open a display ends at once; outside automation mode
// so does one that would only get an invisible stand-in.
[[noreturn]] void no_display(const char* reason) {
  const char* display = std::getenv("DISPLAY");
  std::fprintf(stderr, "%s: cannot open a display (%s%s): %s\n", program_invocation_short_name,
               display ? "DISPLAY=" : "DISPLAY is not set", display ? display : "", reason);
  std::exit(1);
}

void apply_cursor_visibility() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (cursor_shape == LoadCursorA(nullptr, IDC_HAND)) {
    if (!hand_cursor) hand_cursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (hand_cursor) SDL_SetCursor(hand_cursor);
  } else if (SDL_Cursor* own = win_cursor_sdl(cursor_shape)) {
    SDL_SetCursor(own);
  } else if (cursor_shape) {
    SDL_SetCursor(SDL_GetDefaultCursor());
  }
  SDL_ShowCursor(cursor_counter >= 0 && cursor_shape ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace

bool win_sdl_init() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The pictures the layer draws itself (dialogs, GDI windows) go to the
  // display's own framebuffer (shared memory on X11), not through a renderer
  // for which SDL would make the window anew once it is on the desktop.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  choose_visible_drivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) no_display(SDL_GetError());
  if (!automation_enabled() && invisible_driver(SDL_GetCurrentVideoDriver()))
    no_display((std::string("only SDL's ") + SDL_GetCurrentVideoDriver() + " driver, which shows nothing").c_str());
  SDL_StopTextInput();
  if (!automation_enabled()) {
    x11_watch_events();
    // A click that activates a window is a click in it, as on the desktop the
    // programs were written for.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  }
  apply_cursor_visibility();
  return true;
}

WinWindow* win_from_handle(HWND window) {
  WinWindow* w = reinterpret_cast<WinWindow*>(window);
  if (!w) return nullptr;
  if (std::find(windows.begin(), windows.end(), w) == windows.end()) return nullptr;
  return w->destroyed ? nullptr : w;
}

WinWindow* win_from_sdl_id(uint32_t id) {
  for (WinWindow* w : windows)
    if (w->sdl && w->sdl_id == id && !w->destroyed) return w;
  return nullptr;
}

WinWindow* win_top_level(WinWindow* w) {
  while (w && w->parent) w = w->parent;
  return w;
}

const std::vector<WinWindow*>& win_all_windows() { return windows; }

WinWindow* win_main_window() {
  if (main_window && !main_window->destroyed) return main_window;
  for (WinWindow* w : windows)
    if (!w->parent && !w->destroyed && !win_is_dialog(w)) return w;
  return nullptr;
}

void win_set_main_window(WinWindow* w) { main_window = w; }

void win_client_origin(WinWindow* w, int* x, int* y) {
  int ox = 0, oy = 0;
  for (WinWindow* p = w; p; p = p->parent) {
    ox += p->x + p->frame_left;
    oy += p->y + p->frame_top;
  }
  *x = ox;
  *y = oy;
}

void win_place(WinWindow* w, int x, int y) {
  w->x = x;
  w->y = y;
  if (w->sdl && !w->fullscreen) SDL_SetWindowPosition(w->sdl, x + w->frame_left, y + w->frame_top);
}

void win_frame_size(DWORD style, DWORD ex_style, int* left, int* top, int* right, int* bottom) {
  int frame = 0;
  if (style & WS_THICKFRAME)
    frame = 4;
  else if ((style & WS_DLGFRAME) || (ex_style & WS_EX_DLGMODALFRAME))
    frame = 3;
  else if (style & WS_BORDER)
    frame = 1;
  if (ex_style & WS_EX_CLIENTEDGE) frame += 2;
  int caption = ((style & WS_CAPTION) == WS_CAPTION) ? 18 : 0;
  *left = *right = *bottom = frame;
  *top = frame + caption;
}

void win_set_cursor_screen(int x, int y) {
  cursor_x = x;
  cursor_y = y;
}

POINT win_cursor_screen() { return POINT{cursor_x, cursor_y}; }

// ---- classes ----

ATOM WINAPI RegisterClassA(const WNDCLASSA* wc) {
  if (!wc || !wc->lpszClassName || !wc->lpfnWndProc) return 0;
  win_register_builtin_classes();
  if (find_class(wc->lpszClassName)) return 0;
  WinClass* c = new WinClass{wc->lpszClassName, *wc, false};
  classes.push_back(c);
  return (ATOM)(0xC000 + classes.size());
}

BOOL WINAPI UnregisterClassA(LPCSTR class_name, HINSTANCE) {
  WinClass* c = find_class(class_name);
  if (!c || c->builtin) return FALSE;
  for (WinWindow* w : windows)
    if (!w->destroyed && strcasecmp(w->class_name.c_str(), class_name) == 0) return FALSE;
  classes.erase(std::find(classes.begin(), classes.end(), c));
  delete c;
  return TRUE;
}

void win_register_builtin_classes() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSA button{};
  button.lpfnWndProc = win_button_proc;
  button.lpszClassName = "BUTTON";
  classes.push_back(new WinClass{"BUTTON", button, true});
  WNDCLASSA stat{};
  stat.lpfnWndProc = win_static_proc;
  stat.lpszClassName = "STATIC";
  classes.push_back(new WinClass{"STATIC", stat, true});
}

// An icon or a cursor is the program's RT_ICON or RT_CURSOR resource when it
// has one; otherwise (and for the system's own, with no instance) the handle
// stands for it: such an icon has no picture, and for such a cursor the
// system arrow is shown.
HICON WINAPI LoadIconA(HINSTANCE instance, LPCSTR name) {
  if (instance && name)
    if (HICON own = win_icon_from_resource(name)) return own;
  return reinterpret_cast<HICON>((uintptr_t)0x10000 + (IS_INTRESOURCE(name) ? (uintptr_t)name : 1));
}

HCURSOR WINAPI LoadCursorA(HINSTANCE instance, LPCSTR name) {
  if (instance && name)
    if (HCURSOR own = win_cursor_from_resource(name)) return own;
  return reinterpret_cast<HCURSOR>((uintptr_t)0x20000 + (IS_INTRESOURCE(name) ? (uintptr_t)name : 1));
}

DWORD WINAPI SetClassLongA(HWND window, int index, LONG value) {
  WinWindow* w = win_from_handle(window);
  if (!w || index != GCL_STYLE) return 0;
  DWORD old = w->class_style;
  for (WinWindow* other : windows)
    if (other->class_name == w->class_name) other->class_style = (UINT)value;
  if (WinClass* c = find_class(w->class_name.c_str())) c->wc.style = (UINT)value;
  return old;
}

// ---- windows ----

namespace {

void create_sdl_window(WinWindow* w) {
  if (!win_sdl_init()) return;
  bool dialog = win_is_dialog(w);
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (!dialog) {
    flags |= SDL_WINDOW_OPENGL;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);  // the format the programs ask for: no stencil
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  }
  if ((w->style & WS_CAPTION) != WS_CAPTION) flags |= SDL_WINDOW_BORDERLESS;
  if (w->popup_menu) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_SKIP_TASKBAR;
  int cw = std::max(1, w->width - w->frame_left - w->frame_right);
  int ch = std::max(1, w->height - w->frame_top - w->frame_bottom);
  int ox, oy;
  win_client_origin(w, &ox, &oy);
  w->sdl = SDL_CreateWindow(w->text.c_str(), ox, oy, cw, ch, flags);
  if (!w->sdl) {
    std::fprintf(stderr, "platform: SDL window: %s\n", SDL_GetError());
    automation_report_failure();
    return;
  }
  w->sdl_id = SDL_GetWindowID(w->sdl);
  // The desktop keeps a popup or a dialog over its owner, and tells a popup
  // apart from a window of its own.
  if ((w->popup_menu || dialog) && w->owner && w->owner->sdl) SDL_SetWindowModalFor(w->sdl, w->owner->sdl);
}

int client_width(WinWindow* w) { return std::max(0, w->width - w->frame_left - w->frame_right); }
int client_height(WinWindow* w) { return std::max(0, w->height - w->frame_top - w->frame_bottom); }

}  // namespace

HWND WINAPI CreateWindowExA(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param) {
  win_register_builtin_classes();
  WinClass* c = find_class(class_name);
  if (!c) return nullptr;
  WinWindow* p = win_from_handle(parent);
  if ((style & WS_CHILD) && !p) return nullptr;

  WinWindow* w = new WinWindow{};
  w->magic = WIN_WINDOW_MAGIC;
  w->proc = c->wc.lpfnWndProc;
  w->class_name = c->name;
  w->class_style = c->wc.style;
  w->control = strcasecmp(c->name.c_str(), "BUTTON") == 0   ? CONTROL_BUTTON
               : strcasecmp(c->name.c_str(), "STATIC") == 0 ? CONTROL_STATIC
                                                            : CONTROL_NONE;
  w->parent = (style & WS_CHILD) ? p : nullptr;
  w->owner = (style & WS_CHILD) ? nullptr : win_top_level(p);
  w->popup_menu = w->owner && (style & WS_POPUP) && (ex_style & WS_EX_TOOLWINDOW) && (ex_style & WS_EX_TOPMOST);
  w->id = (style & WS_CHILD) ? (int)(intptr_t)menu : 0;
  w->style = style;
  w->ex_style = ex_style;
  w->text = window_name ? window_name : "";
  if (!w->parent) {
    if (style & DS_MODALFRAME) w->ex_style |= WS_EX_DLGMODALFRAME;
    win_frame_size(w->style, w->ex_style, &w->frame_left, &w->frame_top, &w->frame_right,
                   &w->frame_bottom);
  }
  if (x == CW_USEDEFAULT) x = y = 32;
  if (width == CW_USEDEFAULT) width = 640, height = 480;
  w->x = x;
  w->y = y;
  w->width = std::max(0, width);
  w->height = std::max(0, height);
  w->dc.magic = WIN_DC_MAGIC;
  w->dc.window = w;
  windows.push_back(w);
  HWND h = win_handle(w);

  if (!w->parent) {
    create_sdl_window(w);
    if (!w->sdl) {
      w->destroyed = true;
      return nullptr;
    }
    display_apply_to_window(w);
  }

  CREATESTRUCTA cs{param, instance, menu, parent, height, width, y, x, (LONG)style,
                   window_name, class_name, ex_style};
  if (w->proc(h, WM_CREATE, 0, (LPARAM)&cs) == -1) {
    DestroyWindow(h);
    return nullptr;
  }
  if (!win_from_handle(h)) return nullptr;
  w->proc(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client_width(w), client_height(w)));
  if (style & WS_VISIBLE) ShowWindow(h, SW_SHOW);
  if (w->parent) win_dialog_invalidate(w);
  return h;
}

BOOL WINAPI DestroyWindow(HWND window) {
  WinWindow* w = win_from_handle(window);
  if (!w) return FALSE;
  // Children first, as the system does.
  for (WinWindow* c : std::vector<WinWindow*>(windows))
    if (c->parent == w && !c->destroyed) DestroyWindow(win_handle(c));
  w->proc(window, WM_DESTROY, 0, 0);
  w->destroyed = true;
  win_drop_messages_of(w);
  win_kill_timers_of(w);
  if (focus_window == w) focus_window = nullptr;
  if (main_window == w) main_window = nullptr;
  if (w->parent && w->parent->focus == w) w->parent->focus = nullptr;
  if (w->sdl) {
    if (w->fullscreen) SDL_SetWindowFullscreen(w->sdl, 0);
    SDL_DestroyWindow(w->sdl);
    w->sdl = nullptr;
  }
  if (w->parent) win_dialog_invalidate(w->parent);
  // The record stays (marked destroyed) so that a stale handle is recognised;
  // it is small and windows are few.
  return TRUE;
}

BOOL WINAPI IsWindow(HWND window) { return win_from_handle(window) != nullptr; }

BOOL WINAPI IsIconic(HWND window) {
  WinWindow* w = win_from_handle(window);
  return w && w->minimised;
}

BOOL WINAPI ShowWindow(HWND window, int command) {
  WinWindow* w = win_from_handle(window);
  if (!w) return FALSE;
  BOOL was_visible = w->visible;
  switch (command) {
    case SW_HIDE:
      w->visible = false;
      w->style &= ~WS_VISIBLE;
      if (w->sdl) SDL_HideWindow(w->sdl);
      break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
      if (w->sdl) SDL_MinimizeWindow(w->sdl);
      break;
    case SW_RESTORE:
      if (w->sdl) SDL_RestoreWindow(w->sdl);
      [[fallthrough]];
    default:
      if (!w->visible) {
        w->visible = true;
        w->style |= WS_VISIBLE;
        if (w->sdl) {
          SDL_ShowWindow(w->sdl);
          if (!w->parent) {
            w->proc(window, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
            if (!win_is_dialog(w)) SetFocus(window);
          }
        }
      }
      break;
  }
  win_dialog_invalidate(w);
  return was_visible;
}

BOOL WINAPI UpdateWindow(HWND window) {
  WinWindow* w = win_from_handle(window);
  if (!w) return FALSE;
  if (w->paint_pending && !w->destroyed && !w->minimised) SendMessageA(window, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL WINAPI SetForegroundWindow(HWND window) {
  WinWindow* w = win_from_handle(window);
  if (!w) return FALSE;
  if (w->sdl && !automation_enabled()) SDL_RaiseWindow(w->sdl);
  return TRUE;
}

HWND WINAPI SetFocus(HWND window) {
  HWND old = win_handle(focus_window);
  WinWindow* w = win_from_handle(window);
  if (window && !w) return nullptr;
  if (w == focus_window) return old;
  if (focus_window && !focus_window->destroyed)
    focus_window->proc(win_handle(focus_window), WM_KILLFOCUS, (WPARAM)window, 0);
  focus_window = w;
  if (w) {
    if (w->parent) {
      WinWindow* dlg = win_top_level(w);
      if (dlg->focus && dlg->focus != w) win_dialog_invalidate(dlg->focus);
      dlg->focus = w;
    }
    w->proc(window, WM_SETFOCUS, (WPARAM)old, 0);
    win_dialog_invalidate(w);
  }
  return old;
}

HWND WINAPI GetFocus(void) { return win_handle(focus_window); }

HWND WINAPI GetForegroundWindow(void) {
  if (!focus_window || focus_window->destroyed) return nullptr;
  return win_handle(win_top_level(focus_window));
}

HWND WINAPI GetDlgItem(HWND dialog, int id) {
  WinWindow* d = win_from_handle(dialog);
  if (!d) return nullptr;
  for (WinWindow* w : windows)
    if (w->parent == d && !w->destroyed && w->id == id) return win_handle(w);
  return nullptr;
}

HWND WINAPI GetParent(HWND window) {
  WinWindow* w = win_from_handle(window);
  return w ? win_handle(w->parent) : nullptr;
}

BOOL WINAPI SetWindowTextA(HWND window, LPCSTR text) {
  WinWindow* w = win_from_handle(window);
  if (!w) return FALSE;
  w->text = text ? text : "";
  if (w->sdl) SDL_SetWindowTitle(w->sdl, w->text.c_str());
  win_dialog_invalidate(w);
  return TRUE;
}

BOOL WINAPI GetClientRect(HWND window, LPRECT rect) {
  WinWindow* w = win_from_handle(window);
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, client_width(w), client_height(w)};
  return TRUE;
}

BOOL WINAPI GetWindowRect(HWND window, LPRECT rect) {
  WinWindow* w = win_from_handle(window);
  if (!w || !rect) return FALSE;
  int x = w->x, y = w->y;
  if (w->parent) {
    int px, py;
    win_client_origin(w->parent, &px, &py);
    x += px;
    y += py;
  }
  *rect = RECT{x, y, x + w->width, y + w->height};
  return TRUE;
}

BOOL WINAPI InvalidateRect(HWND window, const RECT*, BOOL) {
  WinWindow* w = win_from_handle(window);
  if (!w) return FALSE;
  w->paint_pending = true;
  win_dialog_invalidate(w);
  return TRUE;
}

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD ex_style) {
  if (!rect) return FALSE;
  if (style & DS_MODALFRAME) ex_style |= WS_EX_DLGMODALFRAME;
  int l, t, r, b;
  win_frame_size(style, ex_style, &l, &t, &r, &b);
  rect->left -= l;
  rect->top -= t;
  rect->right += r;
  rect->bottom += b;
  return TRUE;
}

// ---- device contexts ----

HDC WINAPI GetDC(HWND window) {
  WinWindow* w = win_from_handle(window);
  if (!w) return nullptr;
  return reinterpret_cast<HDC>(&w->dc);
}

int WINAPI ReleaseDC(HWND window, HDC dc) {
  WinWindow* w = win_from_handle(window);
  return (w && reinterpret_cast<HDC>(&w->dc) == dc) ? 1 : 0;
}

HWND WINAPI WindowFromDC(HDC dc) {
  for (WinWindow* w : windows)
    if (!w->destroyed && reinterpret_cast<HDC>(&w->dc) == dc) return win_handle(w);
  return nullptr;
}

// ---- cursor ----

int WINAPI ShowCursor(BOOL show) {
  cursor_counter += show ? 1 : -1;
  apply_cursor_visibility();
  return cursor_counter;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
  HCURSOR previous = cursor_shape;
  cursor_shape = cursor;
  if (cursor != previous) apply_cursor_visibility();
  return previous;
}

HCURSOR WINAPI GetCursor(void) { return cursor_shape; }

HCURSOR win_class_cursor(WinWindow* w) {
  WinClass* c = w ? find_class(w->class_name.c_str()) : nullptr;
  return c ? c->wc.hCursor : nullptr;
}

bool win_desktop_pointer(int* x, int* y, unsigned* buttons) {
  if (automation_enabled() || !SDL_WasInit(SDL_INIT_VIDEO)) return false;
  for (WinWindow* w : windows)
    if (w->sdl && !w->destroyed && x11_pointer(w->sdl, x, y, buttons)) return true;
  unsigned b = SDL_GetGlobalMouseState(x, y);
  if (buttons) *buttons = b;
  return true;
}

BOOL WINAPI GetCursorPos(LPPOINT point) {
  if (!point) return FALSE;
  if (win_desktop_pointer(&cursor_x, &cursor_y, nullptr)) display_desktop_to_screen(&cursor_x, &cursor_y);
  point->x = cursor_x;
  point->y = cursor_y;
  return TRUE;
}

BOOL WINAPI SetCursorPos(int x, int y) {
  cursor_x = x;
  cursor_y = y;
  if (!automation_enabled() && SDL_WasInit(SDL_INIT_VIDEO)) {
    display_screen_to_desktop(&x, &y);
    SDL_WarpMouseGlobal(x, y);
  }
  return TRUE;
}

BOOL WINAPI ScreenToClient(HWND window, LPPOINT point) {
  WinWindow* w = win_from_handle(window);
  if (!w || !point) return FALSE;
  int ox, oy;
  win_client_origin(w, &ox, &oy);
  point->x -= ox;
  point->y -= oy;
  return TRUE;
}

BOOL WINAPI ClientToScreen(HWND window, LPPOINT point) {
  WinWindow* w = win_from_handle(window);
  if (!w || !point) return FALSE;
  int ox, oy;
  win_client_origin(w, &ox, &oy);
  point->x += ox;
  point->y += oy;
  return TRUE;
}
