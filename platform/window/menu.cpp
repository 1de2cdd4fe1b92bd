// Menus kept in memory and popups shown as a small modal box of push buttons,
// placed at the point the program names as the desktop's popup menus are.
#include "remake_automation.h"
#include "window_internal.h"
#include "x11_desktop.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr uint32_t MENU_MAGIC = 0x4D454E55u;  // "MENU"

struct WinMenu;
struct WinMenuItem {
  UINT id;
  UINT flags;
  std::string text;
  WinMenu* sub;
};
struct WinMenu {
  uint32_t magic;
  std::vector<WinMenuItem> items;
  int default_id;
};

WinMenu* as_menu(HMENU h) {
  WinMenu* m = reinterpret_cast<WinMenu*>(h);
  return (m && m->magic == MENU_MAGIC) ? m : nullptr;
}

WinMenuItem* find_item(WinMenu* m, UINT id, UINT flags) {
  if (!m) return nullptr;
  if (flags & MF_BYPOSITION) return id < m->items.size() ? &m->items[id] : nullptr;
  for (WinMenuItem& i : m->items) {
    if (!(i.flags & (MF_POPUP | MF_SEPARATOR)) && i.id == id) return &i;
    if (i.sub)
      if (WinMenuItem* found = find_item(i.sub, id, flags)) return found;
  }
  return nullptr;
}

HMENU make_menu() { return reinterpret_cast<HMENU>(new WinMenu{MENU_MAGIC, {}, -1}); }

// The popup on show: its menu, where its window goes, the window, and the
// desktop's invisible window under it that takes the presses elsewhere.
WinMenu* tracked = nullptr;
POINT tracked_at;
WinWindow* tracked_box = nullptr;
unsigned long catcher = 0;

const int ROW_H = 22, BOX_W = 220;

// The popup ends: the presses beside it go where they fall again at once,
// before its window is gone.
void end_popup(HWND box, INT_PTR result) {
  x11_remove_press_catcher(catcher);
  catcher = 0;
  EndDialog(box, result);
}

bool choosable(const WinMenuItem& i) { return !(i.flags & (MF_GRAYED | MF_DISABLED | MF_POPUP | MF_SEPARATOR)); }

INT_PTR CALLBACK popup_proc(HWND box, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      int y = 4;
      for (const WinMenuItem& i : tracked->items) {
        if (i.flags & MF_SEPARATOR) {
          y += 6;
          continue;
        }
        std::string label = i.text;
        if (i.flags & MF_CHECKED) label = "* " + label;
        if ((int)i.id == tracked->default_id && !(i.flags & MF_POPUP)) label = "> " + label;
        if (!choosable(i)) label = "(" + label + ")";
        CreateWindowExA(0, "BUTTON", label.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 4, y, BOX_W - 8,
                        ROW_H - 2, box, reinterpret_cast<HMENU>((intptr_t)(i.flags & MF_POPUP ? 0 : i.id)), nullptr,
                        nullptr);
        y += ROW_H;
      }
      tracked_box = win_from_handle(box);
      win_place(tracked_box, tracked_at.x, tracked_at.y);
      // Made before the box is shown, so that the box goes over it.
      if (!automation_enabled()) catcher = x11_press_catcher(tracked_box->sdl);
      return TRUE;
    }
    case WM_COMMAND: {
      UINT id = LOWORD(wparam);
      if (id == IDCANCEL) {
        end_popup(box, 0);
        return TRUE;
      }
      WinMenuItem* i = find_item(tracked, id, MF_BYCOMMAND);
      if (i && choosable(*i)) end_popup(box, id);
      return TRUE;
    }
    case WM_CLOSE: end_popup(box, 0); return TRUE;
    default: return FALSE;
  }
}

void put16(unsigned char* at, unsigned v) {
  at[0] = (unsigned char)v;
  at[1] = (unsigned char)(v >> 8);
}

bool is_button_press(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
         message == WM_XBUTTONDOWN;
}

}  // namespace

POINT win_popup_place(int x, int y, int width, int height, const RECT& screen) {
  // Right of and below the point; on the other side of it where that runs off
  // the screen; and always on the screen as far as it fits.
  int left = x, top = y;
  if (left + width > screen.right && x - width >= screen.left) left = x - width;
  if (top + height > screen.bottom && y - height >= screen.top) top = y - height;
  left = std::max((int)screen.left, std::min(left, (int)screen.right - width));
  top = std::max((int)screen.top, std::min(top, (int)screen.bottom - height));
  return POINT{left, top};
}

WinWindow* win_popup_menu_catching(unsigned long x_window) {
  return (catcher && x_window == catcher && tracked_box && !tracked_box->destroyed) ? tracked_box : nullptr;
}

bool win_popup_menu_press_outside(WinWindow* popup, const MSG& m) {
  if (!is_button_press(m.message)) return false;
  WinWindow* w = win_from_handle(m.hwnd);
  if (w && win_top_level(w) == popup && w != popup) return false;  // on one of its items
  if (w == popup) {
    // A press elsewhere on the desktop comes to the popup, outside its area
    // (win_popup_menu_catching).
    int x = GET_X_LPARAM(m.lParam), y = GET_Y_LPARAM(m.lParam);
    RECT r;
    GetClientRect(win_handle(popup), &r);
    if (x >= 0 && y >= 0 && x < r.right && y < r.bottom) return false;
  }
  end_popup(win_handle(popup), 0);
  return true;
}

HMENU WINAPI CreateMenu(void) { return make_menu(); }
HMENU WINAPI CreatePopupMenu(void) { return make_menu(); }

BOOL WINAPI AppendMenuA(HMENU menu, UINT flags, UINT_PTR id, LPCSTR text) {
  WinMenu* m = as_menu(menu);
  if (!m) return FALSE;
  WinMenu* sub = nullptr;
  if (flags & MF_POPUP) {
    sub = as_menu(reinterpret_cast<HMENU>(id));
    if (!sub) return FALSE;
  }
  m->items.push_back(WinMenuItem{(flags & MF_POPUP) ? 0u : (UINT)id, flags, text && !(flags & MF_SEPARATOR) ? text : "", sub});
  return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU menu) {
  WinMenu* m = as_menu(menu);
  if (!m) return FALSE;
  for (WinMenuItem& i : m->items)
    if (i.sub) DestroyMenu(reinterpret_cast<HMENU>(i.sub));
  m->magic = 0;
  delete m;
  return TRUE;
}

HMENU WINAPI GetSubMenu(HMENU menu, int position) {
  WinMenu* m = as_menu(menu);
  if (!m || position < 0 || position >= (int)m->items.size()) return nullptr;
  return reinterpret_cast<HMENU>(m->items[(size_t)position].sub);
}

UINT WINAPI GetMenuState(HMENU menu, UINT id, UINT flags) {
  WinMenuItem* i = find_item(as_menu(menu), id, flags);
  return i ? (i->flags & (MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_POPUP | MF_SEPARATOR)) : (UINT)-1;
}

BOOL WINAPI EnableMenuItem(HMENU menu, UINT id, UINT enable) {
  WinMenuItem* i = find_item(as_menu(menu), id, enable & MF_BYPOSITION);
  if (!i) return (BOOL)-1;
  BOOL previous = (BOOL)(i->flags & (MF_GRAYED | MF_DISABLED));
  i->flags = (i->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
  return previous;
}

DWORD WINAPI CheckMenuItem(HMENU menu, UINT id, UINT check) {
  WinMenuItem* i = find_item(as_menu(menu), id, check & MF_BYPOSITION);
  if (!i) return (DWORD)-1;
  DWORD previous = i->flags & MF_CHECKED;
  i->flags = (i->flags & ~MF_CHECKED) | (check & MF_CHECKED);
  return previous;
}

BOOL WINAPI SetMenuDefaultItem(HMENU menu, UINT id, UINT by_position) {
  WinMenu* m = as_menu(menu);
  if (!m) return FALSE;
  if (by_position) {
    if (id >= m->items.size()) return FALSE;
    id = m->items[id].id;
  }
  m->default_id = (int)id;
  return TRUE;
}

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
  WinMenu* m = as_menu(menu);
  if (!m || tracked) return FALSE;
  int rows = 0, separators = 0;
  for (const WinMenuItem& i : m->items) (i.flags & MF_SEPARATOR) ? ++separators : ++rows;
  int height = 8 + rows * ROW_H + separators * 6;
  // A box without caption, sized in dialog units of 2 x 2 pixels, in the
  // form of the system's own menu windows; its top-left corner at the point.
  unsigned char block[64];
  std::memset(block, 0, sizeof block);
  short units_w = (short)(BOX_W / 2), units_h = (short)((height + 1) / 2);
  DLGTEMPLATE head = {WS_POPUP | WS_BORDER, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, 0, 0, 0, units_w, units_h};
  std::memcpy(block, &head, sizeof head);
  put16(block + sizeof head, 0);
  int frame_l, frame_t, frame_r, frame_b;
  win_frame_size(head.style, head.dwExtendedStyle, &frame_l, &frame_t, &frame_r, &frame_b);
  RECT screen = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  tracked_at = win_popup_place(x, y, units_w * 2 + frame_l + frame_r, units_h * 2 + frame_t + frame_b, screen);
  tracked = m;
  INT_PTR chosen = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(block), owner, popup_proc, 0);
  tracked = nullptr;
  tracked_box = nullptr;
  x11_remove_press_catcher(catcher);
  catcher = 0;
  if (chosen <= 0) return FALSE;
  if (flags & TPM_RETURNCMD) return (BOOL)chosen;
  PostMessageA(owner, WM_COMMAND, (WPARAM)chosen, 0);
  return TRUE;
}
