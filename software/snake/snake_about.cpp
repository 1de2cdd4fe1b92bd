// The about box: dialog 100 with the credits under the program's icon, the
// web address, and the animated panel (a text line on a sine wave over 47
// swinging rings); the dialog carries the program's icon too.
#include "snake.h"

#include "kernel32.h"
#include "shell32.h"

#include <cmath>
#include <cstring>
#include <string>

namespace {

const char WEB_ADDRESS[] = "https://zirkonfall.example.org/";  // as static 1012 of dialog 100 shows it
const int PANEL_ID = 1004, LINK_ID = 1012, OK_ID = 2;
const double PI = 3.14159265358979323846;

// The animated panel; one at a time.
struct AboutPanel {
  int running;
  HWND host;
  std::string text;
  unsigned position;
  int countdown, phase, phase_step;
  int char_height, char_width;
  RECT client;
  HBITMAP strip_bitmap, back_bitmap;
  HDC strip_dc, back_dc;
  uint32_t* strip;
  int strip_width;
  int x_angle, y_angle, previous_x, previous_y, toggle, speed;
  COLORREF ramp[255];
  UINT_PTR timer;
};
AboutPanel panel;

HBITMAP make_dib(int width, int height, void** bits) {
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  return CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, bits, nullptr, 0);
}

void fill_black(HDC dc, int x, int width, int height) { BitBlt(dc, x, 0, width, height, nullptr, 0, 0, BLACKNESS); }

void ring(int k, int x_angle, int y_angle, COLORREF colour) {
  int r = 15 + 4 * k;
  int w = panel.client.right, h = panel.client.bottom;
  double a = 2 * PI * (x_angle - r + 200) / 256, b = 2 * PI * (y_angle - r + 200) / 256;
  int cx = w / 2 + (int)(80 * std::cos(a)), cy = h / 2 + (int)(80 * std::sin(b));
  for (int j = 0; j < 60; ++j) {
    double t = 6 * j * 2 * PI / 256;
    int x = cx + (int)(r * std::cos(t)), y = cy + (int)(r * std::sin(t));
    if (x > 0 && y > 0 && x < w - 1 && y < h - 1) SetPixel(panel.back_dc, x, y, colour);
  }
}

}  // namespace

void snake_about_release() {
  if (panel.timer) KillTimer(nullptr, panel.timer);
  if (panel.strip_dc) DeleteDC(panel.strip_dc);
  if (panel.back_dc) DeleteDC(panel.back_dc);
  if (panel.strip_bitmap) DeleteObject(panel.strip_bitmap);
  if (panel.back_bitmap) DeleteObject(panel.back_bitmap);
  panel = AboutPanel{};
}

void snake_about_frame() {
  int w = panel.client.right, h = panel.client.bottom;
  if (panel.countdown <= 0) {
    if (panel.position >= panel.text.size()) panel.position = 0;
    char c = panel.text[panel.position++];
    fill_black(panel.strip_dc, w, panel.strip_width - w, panel.char_height);
    TextOutA(panel.strip_dc, w, 0, &c, 1);
    SIZE size;
    GetTextExtentPoint32A(panel.strip_dc, &c, 1, &size);
    panel.countdown = size.cx;
  }
  BitBlt(panel.strip_dc, 0, 0, panel.strip_width - 2, panel.char_height, panel.strip_dc, 2, 0, SRCCOPY);
  fill_black(panel.back_dc, 0, w, h);
  panel.phase += panel.phase_step;
  if (panel.phase_step > 0 && panel.phase >= 720) panel.phase = 0;
  if (panel.phase_step < 0 && panel.phase < 0) panel.phase = 719;
  int running = panel.phase;
  int base = (h - 2 * panel.char_height) / 2 + panel.char_height / 2;
  for (int i = 0; i < w; ++i) {
    if (++running >= 720) running = 0;
    int d = running / 2;
    int y = base + (int)(std::sin(d * PI / 180) * base);
    BitBlt(panel.back_dc, i, y, 1, panel.char_height, panel.strip_dc, i, 0, SRCCOPY);
  }
  panel.countdown -= 2;
  for (int k = 0; k < 47; ++k) {
    ring(k, panel.previous_x, panel.previous_y, 0);
    ring(k, panel.x_angle, panel.y_angle, panel.ramp[5 + 3 * k]);
  }
  panel.previous_x = panel.x_angle;
  panel.previous_y = panel.y_angle;
  panel.toggle ^= 1;
  if (panel.toggle) {
    panel.x_angle += 4 * panel.speed;
    panel.y_angle += 3;
  }
  HDC host_dc = GetDC(panel.host);
  BitBlt(host_dc, 0, 0, w, h, panel.back_dc, 0, 0, SRCCOPY);
  ReleaseDC(panel.host, host_dc);
}

void CALLBACK snake_about_timer(HWND, UINT, UINT_PTR, DWORD) {
  if (panel.running && IsWindow(panel.host))
    snake_about_frame();
  else
    snake_about_release();
}

void snake_about_start(HWND host, const char* text, size_t length) {
  if (panel.running || !IsWindow(host)) return;
  panel = AboutPanel{};
  panel.host = host;
  panel.phase_step = -14;
  panel.speed = 1;
  panel.text.assign(text, length > 295 ? 295 : length);
  panel.text += " -- ";
  HDC host_dc = GetDC(host);
  TEXTMETRICA metrics;
  bool ok = GetTextMetricsA(host_dc, &metrics) != 0;
  ReleaseDC(host, host_dc);
  GetClientRect(host, &panel.client);
  if (!ok || panel.client.right <= 0 || panel.client.bottom <= 0) return;
  panel.char_height = metrics.tmHeight;
  panel.char_width = metrics.tmMaxCharWidth;
  panel.strip_width = panel.client.right + panel.char_width;
  void* bits = nullptr;
  panel.strip_bitmap = make_dib(panel.strip_width, panel.char_height, &bits);
  panel.back_bitmap = make_dib(panel.client.right, panel.client.bottom, &bits);
  panel.strip_dc = CreateCompatibleDC(nullptr);
  panel.back_dc = CreateCompatibleDC(nullptr);
  if (!panel.strip_bitmap || !panel.back_bitmap || !panel.strip_dc || !panel.back_dc) {
    snake_about_release();
    return;
  }
  SelectObject(panel.strip_dc, panel.strip_bitmap);
  SelectObject(panel.back_dc, panel.back_bitmap);
  SetTextColor(panel.strip_dc, RGB(255, 255, 255));
  SetBkColor(panel.strip_dc, RGB(0, 0, 0));
  int r = 51, g = 34, b = 85;
  for (COLORREF& c : panel.ramp) {
    c = RGB(r, g, b);
    if (r <= 170) ++r;
    if (g < 154) ++g;
    if (b < 205) ++b;
  }
  panel.timer = SetTimer(nullptr, 0, 40, snake_about_timer);
  if (!panel.timer) {
    snake_about_release();
    return;
  }
  panel.running = 1;
}

INT_PTR CALLBACK snake_about_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      if (snake_game_state == 1) snake_game_state = 2;
      HICON icon = LoadIconA(GetModuleHandleA(nullptr), "OURICON");
      SendMessageA(dialog, WM_SETICON, ICON_BIG, (LPARAM)icon);
      SendMessageA(dialog, WM_SETICON, ICON_SMALL, (LPARAM)icon);
      snake_make_link_item(dialog, LINK_ID);
      snake_about_start(GetDlgItem(dialog, PANEL_ID), reinterpret_cast<const char*>(snake_data.about_text.data),
                        snake_data.about_text.size);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wparam) == OK_ID || LOWORD(wparam) == IDCANCEL) {
        EndDialog(dialog, OK_ID);
        if (snake_game_state == 2) {
          snake_game_state = 1;
          snake_redraw = 1;
        }
        return TRUE;
      }
      if (LOWORD(wparam) == LINK_ID) {
        ShellExecuteA(dialog, "open", WEB_ADDRESS, nullptr, nullptr, SW_SHOWNORMAL);
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      SendMessageA(dialog, WM_COMMAND, OK_ID, 0);
      return TRUE;
    default: return FALSE;
  }
}

void snake_about_open(HWND owner) {
  // Dialog 100 of the program's resources, with its controls.
  DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(100), owner, snake_about_dialog_proc, 0);
  // The host static is gone with the dialog: the panel goes at its next
  // tick, or here when no tick came.
  if (panel.running && !IsWindow(panel.host)) snake_about_release();
}
