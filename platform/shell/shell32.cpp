// Notification-area icons (kept in the process) and web addresses opened with
// xdg-open.
#include "shell32.h"
#include "remake_automation.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

extern char** environ;

namespace {

struct TrayIcon {
  HWND window;
  UINT id;
};
std::vector<TrayIcon> icons;

int find_icon(HWND window, UINT id) {
  for (size_t i = 0; i < icons.size(); ++i)
    if (icons[i].window == window && icons[i].id == id) return (int)i;
  return -1;
}

bool web_address(const char* file) {
  if (std::strncmp(file, "https://", 8) != 0 && std::strncmp(file, "http://", 7) != 0) return false;
  for (const char* c = file; *c; ++c)
    if ((unsigned char)*c <= ' ' || *c == 0x7F) return false;
  return true;
}

}  // namespace

BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data) {
  if (!data) return FALSE;
  int at = find_icon(data->hWnd, data->uID);
  switch (message) {
    case NIM_ADD:
      if (at >= 0) return FALSE;
      icons.push_back(TrayIcon{data->hWnd, data->uID});
      return TRUE;
    case NIM_MODIFY: return at >= 0;
    case NIM_DELETE:
      if (at < 0) return FALSE;
      icons.erase(icons.begin() + at);
      return TRUE;
    default: return FALSE;
  }
}

HINSTANCE ShellExecuteA(HWND, LPCSTR verb, LPCSTR file, LPCSTR, LPCSTR, int) {
  HINSTANCE not_found = reinterpret_cast<HINSTANCE>((intptr_t)2);
  if (!file || (verb && std::strcmp(verb, "open") != 0) || !web_address(file)) return not_found;
  if (automation_enabled()) {
    std::fprintf(stderr, "shellexecute: open %s\n", file);
    return reinterpret_cast<HINSTANCE>((intptr_t)33);
  }
  char program[] = "xdg-open";
  std::vector<char> address(file, file + std::strlen(file) + 1);
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) return not_found;
  // xdg-open hands the address on and ends; a watcher reaps it.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return reinterpret_cast<HINSTANCE>((intptr_t)33);
}
