// Menu 127: built as the program's menu resource describes it, its item
// states set each time it opens, and its two ways in (the window's context
// menu and the tray icon).
#include "snake.h"

namespace {

enum {
  ITEM_START_PAUSE = 40003, ITEM_STOP = 40005, ITEM_HISCORES = 40007, ITEM_RULES = 40008, ITEM_START_SERVER = 40010,
  ITEM_CONNECT = 40011, ITEM_DISCONNECT = 40016, ITEM_IP = 40013, ITEM_MUSIC = 40004, ITEM_SOUND = 40015,
  ITEM_ABOUT = 40006, ITEM_QUIT = 40001
};

void resume_after_menu() {
  if (snake_game_state == 2) {
    snake_game_state = 1;
    snake_redraw = 1;
  }
}

}  // namespace

// Menu 127: one popup titled "Zirkon Falls".
HMENU snake_load_menu() {
  HMENU bar = CreateMenu(), popup = CreatePopupMenu(), network = CreatePopupMenu();
  if (!bar || !popup || !network) {
    DestroyMenu(bar);
    DestroyMenu(popup);
    DestroyMenu(network);
    return nullptr;
  }
  AppendMenuA(network, MF_STRING, ITEM_START_SERVER, "Start Server");
  AppendMenuA(network, MF_STRING, ITEM_CONNECT, "Connect to Server");
  AppendMenuA(network, MF_STRING, ITEM_DISCONNECT, "Deconnect");
  AppendMenuA(network, MF_STRING, ITEM_IP, "IP infos");
  AppendMenuA(popup, MF_STRING, ITEM_START_PAUSE, "Start/Pause Game");
  AppendMenuA(popup, MF_STRING | MF_GRAYED, ITEM_STOP, "Stop Game");
  AppendMenuA(popup, MF_STRING, ITEM_HISCORES, "HiScores");
  AppendMenuA(popup, MF_STRING, ITEM_RULES, "Rules");
  AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(popup, MF_POPUP | MF_GRAYED, (UINT_PTR)network, "NetWork");
  AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(popup, MF_STRING | MF_CHECKED, ITEM_MUSIC, "Stop/Start Music");
  AppendMenuA(popup, MF_STRING, ITEM_SOUND, "Sound On/Off");
  AppendMenuA(popup, MF_STRING, ITEM_ABOUT, "About");
  AppendMenuA(popup, MF_STRING, ITEM_QUIT, "Quit");
  AppendMenuA(bar, MF_POPUP, (UINT_PTR)popup, "Zirkon Falls");
  return bar;
}

void snake_menu_states(HMENU menu) {
  const UINT idle_items[] = {ITEM_HISCORES, ITEM_RULES, ITEM_START_SERVER, ITEM_CONNECT};
  if (snake_game_state == 1 || snake_game_state == 2) {
    EnableMenuItem(menu, ITEM_STOP, MF_ENABLED);
    for (UINT id : idle_items) EnableMenuItem(menu, id, MF_GRAYED);
  } else if (snake_game_state == 0) {
    EnableMenuItem(menu, ITEM_STOP, MF_GRAYED);
    for (UINT id : idle_items) EnableMenuItem(menu, id, MF_ENABLED);
  }
  if (snake_game_state == 1) snake_game_state = 2;
  CheckMenuItem(menu, ITEM_SOUND, snake_sound_on ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(menu, ITEM_MUSIC, snake_music_on ? MF_CHECKED : MF_UNCHECKED);
  CheckMenuItem(menu, ITEM_START_PAUSE, snake_game_state == 2 ? MF_CHECKED : MF_UNCHECKED);
}

void snake_popup_menu(HWND window, int x, int y) {
  HMENU bar = snake_load_menu();
  if (!bar) return;
  HMENU popup = GetSubMenu(bar, 0);
  snake_menu_states(popup);
  TrackPopupMenu(popup, TPM_RIGHTBUTTON, x, y, 0, window, nullptr);
  DestroyMenu(bar);  // with its popups
  resume_after_menu();
}

void snake_tray_callback(HWND window, LPARAM event) {
  if (snake_tray_menu_open || (event != WM_RBUTTONUP && event != WM_LBUTTONDBLCLK)) return;
  HMENU bar = snake_load_menu();
  if (!bar) return;
  if (event == WM_LBUTTONDBLCLK) {
    DestroyMenu(bar);
    return;
  }
  HMENU popup = GetSubMenu(bar, 0);
  if (snake_game_state == 1) snake_game_state = 2;
  snake_tray_menu_open = 1;
  POINT p;
  GetCursorPos(&p);
  SetMenuDefaultItem(popup, ITEM_START_PAUSE, FALSE);
  SetForegroundWindow(window);
  snake_menu_states(popup);
  TrackPopupMenu(popup, TPM_RECURSE, p.x, p.y, 0, window, nullptr);
  snake_tray_menu_open = 0;
  DestroyMenu(bar);
  resume_after_menu();
}
