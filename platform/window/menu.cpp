// Menus kept in memory and popups shown as a small modal box of push buttons.
#include "window_internal.h"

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

// The popup on show: its menu and what was chosen.
WinMenu* tracked = nullptr;

const int ROW_H = 22, BOX_W = 220;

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
      return TRUE;
    }
    case WM_COMMAND: {
      UINT id = LOWORD(wparam);
      if (id == IDCANCEL) {
        EndDialog(box, 0);
        return TRUE;
      }
      WinMenuItem* i = find_item(tracked, id, MF_BYCOMMAND);
      if (i && choosable(*i)) EndDialog(box, id);
      return TRUE;
    }
    case WM_CLOSE: EndDialog(box, 0); return TRUE;
    default: return FALSE;
  }
}

void put16(unsigned char* at, unsigned v) {
  at[0] = (unsigned char)v;
  at[1] = (unsigned char)(v >> 8);
}

}  // namespace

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

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int, int, int, HWND owner, const RECT*) {
  WinMenu* m = as_menu(menu);
  if (!m || tracked) return FALSE;
  int rows = 0, separators = 0;
  for (const WinMenuItem& i : m->items) (i.flags & MF_SEPARATOR) ? ++separators : ++rows;
  int height = 8 + rows * ROW_H + separators * 6;
  // A centred box without caption, sized in dialog units of 2 x 2 pixels.
  unsigned char block[64];
  std::memset(block, 0, sizeof block);
  DLGTEMPLATE head = {WS_POPUP | WS_BORDER | DS_CENTER, 0, 0, 0, 0, (short)(BOX_W / 2), (short)((height + 1) / 2)};
  std::memcpy(block, &head, sizeof head);
  put16(block + sizeof head, 0);
  tracked = m;
  INT_PTR chosen = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(block), owner, popup_proc, 0);
  tracked = nullptr;
  if (chosen <= 0) return FALSE;
  if (flags & TPM_RETURNCMD) return (BOOL)chosen;
  PostMessageA(owner, WM_COMMAND, (WPARAM)chosen, 0);
  return TRUE;
}
