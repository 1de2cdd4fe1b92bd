// The "BUTTON" and "STATIC" controls of dialogs: push buttons, auto check
// boxes and auto radio buttons in WS_GROUP groups; text, bitmap and icon statics.
#include "window_internal.h"

namespace {

UINT button_type(WinWindow* w) { return w->style & BS_TYPEMASK; }

bool inside(WinWindow* w, LPARAM l) {
  int x = GET_X_LPARAM(l), y = GET_Y_LPARAM(l);
  return x >= 0 && y >= 0 && x < w->width && y < w->height;
}

std::vector<WinWindow*> siblings(WinWindow* w) {
  std::vector<WinWindow*> list;
  for (WinWindow* s : win_all_windows())
    if (s->parent == w->parent && !s->destroyed) list.push_back(s);
  return list;
}

void set_pressed(WinWindow* w, bool pressed) {
  if (w->pressed == pressed) return;
  w->pressed = pressed;
  win_dialog_invalidate(w);
}

}  // namespace

// The controls of w's group: from the nearest WS_GROUP control at or before it
// up to the next one.
std::vector<WinWindow*> win_control_group(WinWindow* w) {
  std::vector<WinWindow*> all = siblings(w);
  size_t at = 0;
  while (at < all.size() && all[at] != w) ++at;
  size_t first = at;
  while (first > 0 && !(all[first]->style & WS_GROUP)) --first;
  size_t last = at + 1;
  while (last < all.size() && !(all[last]->style & WS_GROUP)) ++last;
  return std::vector<WinWindow*>(all.begin() + (long)first, all.begin() + (long)last);
}

void win_click_control(WinWindow* c) {
  if (!c || c->destroyed) return;
  if (c->control == CONTROL_BUTTON) {
    UINT type = button_type(c);
    if (type == BS_AUTOCHECKBOX) {
      c->check = c->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
      win_dialog_invalidate(c);
    } else if (type == BS_AUTORADIOBUTTON) {
      for (WinWindow* g : win_control_group(c))
        if (g->control == CONTROL_BUTTON && button_type(g) == BS_AUTORADIOBUTTON && g != c && g->check) {
          g->check = BST_UNCHECKED;
          win_dialog_invalidate(g);
        }
      c->check = BST_CHECKED;
      win_dialog_invalidate(c);
    }
  }
  if (c->parent) SendMessageA(win_handle(c->parent), WM_COMMAND, MAKEWPARAM(c->id, BN_CLICKED), (LPARAM)win_handle(c));
}

LRESULT CALLBACK win_button_proc(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  WinWindow* w = win_from_handle(h);
  if (!w) return 0;
  switch (message) {
    case BM_GETCHECK: return w->check;
    case BM_SETCHECK:
      w->check = wparam == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
      win_dialog_invalidate(w);
      return 0;
    case BM_GETSTATE: return w->check | (w->pressed ? BST_PUSHED : 0) | (GetFocus() == h ? BST_FOCUS : 0);
    case BM_SETSTATE: set_pressed(w, wparam != 0); return 0;
    case BM_CLICK: win_click_control(w); return 0;
    case WM_LBUTTONDOWN:
      if (w->style & WS_DISABLED) return 0;
      SetFocus(h);
      win_set_capture(w);
      set_pressed(w, true);
      return 0;
    case WM_MOUSEMOVE:
      if (wparam & MK_LBUTTON) set_pressed(w, inside(w, lparam));
      return 0;
    case WM_LBUTTONUP: {
      win_set_capture(nullptr);
      bool click = w->pressed && inside(w, lparam);
      set_pressed(w, false);
      if (click) win_click_control(w);
      return 0;
    }
    case WM_KEYDOWN:
      if (wparam == VK_SPACE) set_pressed(w, true);
      return 0;
    case WM_KEYUP:
      if (wparam == VK_SPACE && w->pressed) {
        set_pressed(w, false);
        win_click_control(w);
      }
      return 0;
    case WM_KILLFOCUS:
      set_pressed(w, false);
      win_dialog_invalidate(w);
      return 0;
    case WM_SETFOCUS: win_dialog_invalidate(w); return 0;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

LRESULT CALLBACK win_static_proc(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  WinWindow* w = win_from_handle(h);
  if (!w) return 0;
  switch (message) {
    case WM_CREATE:
      // An icon static shows the icon its text names.
      if ((w->style & SS_TYPEMASK) == SS_ICON && !w->text.empty())
        w->icon = LoadIconA(reinterpret_cast<const CREATESTRUCTA*>(lparam)->hInstance, w->text.c_str());
      return 0;
    case STM_SETIMAGE: {
      if (wparam == IMAGE_ICON) return SendMessageA(h, STM_SETICON, (WPARAM)lparam, 0);
      if (wparam != IMAGE_BITMAP) return 0;
      HBITMAP old = w->image;
      w->image = reinterpret_cast<HBITMAP>(lparam);
      w->painted.clear();  // the control shows its new picture
      win_dialog_invalidate(w);
      return (LRESULT)old;
    }
    case STM_GETIMAGE: return wparam == IMAGE_BITMAP ? (LRESULT)w->image : wparam == IMAGE_ICON ? (LRESULT)w->icon : 0;
    case STM_SETICON: {
      HICON old = w->icon;
      w->icon = reinterpret_cast<HICON>(wparam);
      win_dialog_invalidate(w);
      return (LRESULT)old;
    }
    case STM_GETICON: return (LRESULT)w->icon;
    case WM_LBUTTONUP:
      // A static that asked for the mouse tells its parent it was clicked.
      if ((w->style & SS_NOTIFY) && w->parent && inside(w, lparam))
        SendMessageA(win_handle(w->parent), WM_COMMAND, MAKEWPARAM(w->id, STN_CLICKED), (LPARAM)h);
      return 0;
    default: return DefWindowProcA(h, message, wparam, lparam);
  }
}

LRESULT WINAPI SendDlgItemMessageA(HWND dialog, int id, UINT message, WPARAM wparam, LPARAM lparam) {
  return SendMessageA(GetDlgItem(dialog, id), message, wparam, lparam);
}

BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND c = GetDlgItem(dialog, id);
  if (!c) return FALSE;
  SendMessageA(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT WINAPI IsDlgButtonChecked(HWND dialog, int id) {
  return (UINT)SendMessageA(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0);
}
