// Menu 127 of the DirectDraw programs and the window's context menu.
#include "ddshell.h"

namespace {

// Menu 127: one popup titled "QPK! intro": a separator, 40001 "Quit", a separator.
HMENU dd_load_menu() {
  HMENU bar = CreateMenu(), popup = CreatePopupMenu();
  if (!bar || !popup) {
    DestroyMenu(bar);
    DestroyMenu(popup);
    return nullptr;
  }
  AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(popup, MF_STRING, DD_ITEM_QUIT, "Quit");
  AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(bar, MF_POPUP, (UINT_PTR)popup, "QPK! intro");
  return bar;
}

}  // namespace

void dd_popup_menu(HWND window, int x, int y) {
  HMENU menu = dd_load_menu();
  if (!menu) return;
  // The choice comes back as WM_COMMAND to the window.
  TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON, x, y, 0, window, NULL);
  DestroyMenu(menu);
}

int dd_context_menu(HWND window, int x, int y) {
  POINT client{x, y};
  ScreenToClient(window, &client);
  RECT r;
  GetClientRect(window, &r);
  if (client.x < r.left || client.y < r.top || client.x >= r.right || client.y >= r.bottom) return 0;
  dd_popup_menu(window, x, y);
  return 1;
}
