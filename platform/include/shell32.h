// SHELL32 stand-in: the notification-area icon and opening a web address.
#pragma once
#include "win32_types.h"

#define NIM_ADD 0x00000000u
#define NIM_MODIFY 0x00000001u
#define NIM_DELETE 0x00000002u
#define NIF_MESSAGE 0x00000001u
#define NIF_ICON 0x00000002u
#define NIF_TIP 0x00000004u

typedef struct _NOTIFYICONDATAA {
  DWORD cbSize;
  HWND hWnd;
  UINT uID;
  UINT uFlags;
  UINT uCallbackMessage;
  HICON hIcon;
  CHAR szTip[64];
} NOTIFYICONDATAA, *PNOTIFYICONDATAA;

// The icons are kept per window and id. No status-notifier service is spoken
// to: adding, changing and removing succeed and the program's menu stays
// reachable from its window. Adding an icon that is there, or changing or
// removing one that is not, fails.
BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data);

// "open" of an http:// or https:// address: xdg-open is started with the
// address as its one argument (no shell); in automation mode the address is
// printed on standard error as "shellexecute: open ADDRESS" instead. Returns a
// value above 32 on success, 2 (file not found) for other verbs or addresses
// and when xdg-open cannot be started.
HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory, int show);
