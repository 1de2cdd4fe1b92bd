// Moving a window with the mouse: WM_SYSCOMMAND SC_MOVE sent from the mouse
// (SC_MOVE plus a hit-test code, HTCAPTION) while the left button is held
// drags the window. The window follows the pointer until the button comes up;
// the mouse messages of the drag move it instead of reaching its procedure.
// The drag does not hold up the program: its loop goes on drawing meanwhile.
#include "remake_automation.h"
#include "window_internal.h"

namespace {

struct Drag {
  WinWindow* window = nullptr;
  POINT start_pointer{};  // screen point where the drag began
  int start_x = 0, start_y = 0;  // window position then
  int start_client_x = 0, start_client_y = 0;  // client origin then
};
Drag drag;

// Where the pointer is now, in screen coordinates. Outside automation mode it
// is read from the desktop: the window moves under the pointer, so points of
// mouse events relative to the window lag behind.
POINT pointer_now(const MSG& m) {
  if (automation_enabled() || !SDL_WasInit(SDL_INIT_VIDEO)) return m.pt;
  POINT p;
  GetCursorPos(&p);
  return p;
}

void follow(POINT p) {
  WinWindow* w = drag.window;
  int x = drag.start_x + (p.x - drag.start_pointer.x);
  int y = drag.start_y + (p.y - drag.start_pointer.y);
  if (x == w->x && y == w->y) return;
  win_place(w, x, y);
  int ox, oy;
  win_client_origin(w, &ox, &oy);
  win_send_later(win_handle(w), WM_MOVE, 0, MAKELPARAM((WORD)(short)ox, (WORD)(short)oy));
}

}  // namespace

bool win_drag_begin(HWND window) {
  WinWindow* w = win_from_handle(window);
  if (!w) return false;
  w = win_top_level(w);
  if (w->fullscreen || w->minimised || !w->sdl || !win_left_button_held()) return false;
  drag.window = w;
  drag.start_pointer = win_cursor_screen();
  if (!automation_enabled()) GetCursorPos(&drag.start_pointer);
  drag.start_x = w->x;
  drag.start_y = w->y;
  win_client_origin(w, &drag.start_client_x, &drag.start_client_y);
  return true;
}

bool win_drag_active() {
  if (drag.window && (drag.window->destroyed || drag.window->minimised)) drag.window = nullptr;
  return drag.window != nullptr;
}

bool win_drag_origin(WinWindow* w, int* x, int* y) {
  if (!win_drag_active() || win_top_level(w) != drag.window) return false;
  *x = drag.start_client_x;
  *y = drag.start_client_y;
  return true;
}

bool win_drag_takes(const MSG& m) {
  if (!win_drag_active()) return false;
  WinWindow* w = win_from_handle(m.hwnd);
  if (!w || win_top_level(w) != drag.window) return false;
  if (m.message == WM_MOUSEMOVE) {
    follow(pointer_now(m));
    // A button let go where the layer could not see it (outside every window).
    if (!win_left_button_held()) drag.window = nullptr;
    return true;
  }
  if (m.message == WM_LBUTTONUP) {
    follow(pointer_now(m));
    drag.window = nullptr;
    return true;
  }
  return false;
}
