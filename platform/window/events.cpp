// The pump: SDL events become messages of the window they belong to. Mouse
// messages go to the child control under the pointer, keys to the focused
// window. In automation mode the desktop's own input is ignored and the
// scripted input takes its place.
#include "remake_automation.h"
#include "window_internal.h"
#include "x11_desktop.h"

namespace {

int mouse_buttons = 0;  // MK_ flags held
WinWindow* capture = nullptr;  // gets the mouse while a control is pressed

WinWindow* child_at(WinWindow* top, int* x, int* y) {
  for (WinWindow* c : win_all_windows()) {
    // Static controls let the mouse through to their dialog, unless they ask
    // for it (SS_NOTIFY).
    if (c->parent != top || c->destroyed || !c->visible) continue;
    if (c->control == CONTROL_STATIC && !(c->style & SS_NOTIFY)) continue;
    if (*x >= c->x && *x < c->x + c->width && *y >= c->y && *y < c->y + c->height) {
      *x -= c->x;
      *y -= c->y;
      return c;
    }
  }
  return top;
}

void track_window_state(WinWindow* w, const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED: w->minimised = true; break;
    case SDL_WINDOWEVENT_RESTORED: w->minimised = false; break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      // A full-screen window keeps the size of the mode it shows.
      if (w->fullscreen) break;
      w->width = e.data1 + w->frame_left + w->frame_right;
      w->height = e.data2 + w->frame_top + w->frame_bottom;
      break;
    case SDL_WINDOWEVENT_MOVED:
      if (!w->fullscreen) {
        w->x = e.data1 - w->frame_left;
        w->y = e.data2 - w->frame_top;
      }
      break;
    case SDL_WINDOWEVENT_EXPOSED: win_dialog_invalidate(w); break;
    default: break;
  }
}

// On X the buttons come from the server's own events: SDL gives its button
// events the point of the last motion it saw, which is stale when the window
// appeared or moved under a resting pointer, or the pointer moved absolutely.
bool buttons_from_x = false;

// The SDL button event an X button event stands for, at the point the server
// reported; false for other events and for windows that are not the layer's.
bool button_from_x(const SDL_Event& e, SDL_Event* out) {
  X11ButtonEvent b;
  if (!x11_button_event(e, &b)) return false;
  buttons_from_x = true;
  WinWindow* w = nullptr;
  // Looked up each time: SDL makes a window anew when it first gives it a
  // surface to draw on.
  for (WinWindow* c : win_all_windows())
    if (c->sdl && !c->destroyed && x11_window_of(c->sdl) == b.window) w = c;
  if (!w) {
    // A press beside an open popup menu: the popup's, outside its area.
    w = win_popup_menu_catching(b.window);
    if (!w) return false;
    int ox, oy;
    win_client_origin(w, &ox, &oy);
    b.x = b.root_x - ox;
    b.y = b.root_y - oy;
  }
  *out = SDL_Event{};
  out->type = b.press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  out->button.windowID = w->sdl_id;
  out->button.button = (Uint8)b.button;
  out->button.state = b.press ? SDL_PRESSED : SDL_RELEASED;
  out->button.clicks = 1;
  out->button.x = b.x;
  out->button.y = b.y;
  return true;
}

void route(const SDL_Event& e) {
  if (e.type == SDL_QUIT) {
    if (WinWindow* m = win_main_window()) win_send_later(win_handle(m), WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  uint32_t id = 0;
  switch (e.type) {
    case SDL_KEYDOWN: case SDL_KEYUP: id = e.key.windowID; break;
    case SDL_MOUSEMOTION: id = e.motion.windowID; break;
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: id = e.button.windowID; break;
    case SDL_MOUSEWHEEL: id = e.wheel.windowID; break;
    case SDL_WINDOWEVENT: id = e.window.windowID; break;
    default: return;
  }
  WinWindow* top = win_from_sdl_id(id);
  if (!top) return;
  if (e.type == SDL_WINDOWEVENT) track_window_state(top, e.window);

  WinEventContext c{};
  c.alt = win_key_state_down(VK_MENU);
  c.shift = win_key_state_down(VK_SHIFT);
  c.control = win_key_state_down(VK_CONTROL);
  c.numlock = (SDL_GetModState() & KMOD_NUM) != 0;
  c.minimised = top->minimised;
  c.buttons = mouse_buttons;
  c.client_width = top->width - top->frame_left - top->frame_right;
  c.client_height = top->height - top->frame_top - top->frame_bottom;
  WinWindow* target = top;
  SDL_Event local = e;
  if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
    WinKey k = win_key_from_sdl(e.key.keysym.scancode, c.numlock);
    c.key_was_down = win_key_state_down(k.vk);
    if (k.vk) win_key_state_set(k.vk, e.type == SDL_KEYDOWN);
    HWND f = GetFocus();
    WinWindow* fw = win_from_handle(f);
    // The desktop gives the keys to the window it focused; an owned popup it
    // does not focus (a menu) has them while it holds the layer's focus.
    if (fw && (win_top_level(fw) == top || win_top_level(fw)->owner == top)) target = fw;
  } else if (e.type == SDL_MOUSEMOTION || e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP) {
    int* px = e.type == SDL_MOUSEMOTION ? &local.motion.x : &local.button.x;
    int* py = e.type == SDL_MOUSEMOTION ? &local.motion.y : &local.button.y;
    display_window_to_client(top, px, py);
    int ox, oy;
    win_client_origin(top, &ox, &oy);
    win_set_cursor_screen(ox + *px, oy + *py);
    if (capture && !capture->destroyed && win_top_level(capture) == top) {
      int cx, cy;
      win_client_origin(capture, &cx, &cy);
      *px += ox - cx;
      *py += oy - cy;
      target = capture;
    } else {
      target = child_at(top, px, py);
    }
  } else if (e.type == SDL_MOUSEWHEEL) {
    POINT p;
    GetCursorPos(&p);
    c.screen_x = p.x;
    c.screen_y = p.y;
  }

  WinMessage out[4];
  int n = win_messages_from_sdl_event(local, c, out, 4);
  for (int i = 0; i < n; ++i) {
    if (out[i].message == WM_LBUTTONDOWN || out[i].message == WM_RBUTTONDOWN ||
        out[i].message == WM_MBUTTONDOWN || out[i].message == WM_XBUTTONDOWN ||
        out[i].message == WM_LBUTTONUP || out[i].message == WM_RBUTTONUP ||
        out[i].message == WM_MBUTTONUP || out[i].message == WM_XBUTTONUP)
      mouse_buttons = (int)(LOWORD(out[i].wparam) & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON | MK_XBUTTON1 | MK_XBUTTON2));
    if (out[i].sent)
      win_send_later(win_handle(top), out[i].message, out[i].wparam, out[i].lparam);
    else
      win_post(win_handle(target), out[i].message, out[i].wparam, out[i].lparam);
  }
}

}  // namespace

void win_set_capture(WinWindow* w) { capture = w; }

HWND WINAPI SetCapture(HWND window) {
  HWND previous = GetCapture();
  WinWindow* w = win_from_handle(window);
  if (w) capture = w;
  return previous;
}

HWND WINAPI GetCapture(void) { return (capture && !capture->destroyed) ? win_handle(capture) : nullptr; }

bool win_left_button_held() {
  if (automation_enabled()) return win_key_state_down(VK_LBUTTON);
  int x, y;
  unsigned buttons = 0;
  if (win_desktop_pointer(&x, &y, &buttons)) return (buttons & SDL_BUTTON_LMASK) != 0;
  return (mouse_buttons & MK_LBUTTON) != 0;
}

void win_pump_events() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    SDL_Event e;
    bool automation = automation_enabled();
    SDL_Event from_x;
    while (SDL_PollEvent(&e)) {
      if (automation) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
          if (WinWindow* w = win_from_sdl_id(e.window.windowID)) win_dialog_invalidate(w);
        continue;
      }
      if (button_from_x(e, &from_x)) {
        route(from_x);
        continue;
      }
      if (buttons_from_x && (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)) continue;
      route(e);
    }
  }
  if (automation_enabled()) automation_pump(false);
}
