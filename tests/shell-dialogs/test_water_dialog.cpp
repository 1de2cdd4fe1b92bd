// The water dialog on a real dialog window: the picture control gets the
// stretched picture through its device context, drops follow the mouse rules,
// the right button flattens the water and freezes the frame, and the timer
// frees everything on its first tick after the dialog is gone.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "shell.h"
#include "shell_water.h"
#include "water_dialog_data.h"
#include "win32.h"
#include "window_internal.h"

namespace {

ShellTitle water_title;
int step = 0;
std::vector<int> before;
std::vector<DWORD> frozen;
std::vector<std::string> failures;

#define CHECK(cond)                                                    \
  do {                                                                 \
    if (!(cond)) failures.push_back(std::to_string(step) + ": " #cond); \
  } while (0)

int height_at(int x, int y) { return shell_water.maps[shell_water.current][y * shell_water.width + x]; }

std::vector<int> current_map() {
  const int* m = shell_water.maps[shell_water.current];
  return std::vector<int>(m, m + shell_water.width * shell_water.height);
}

// The dialog canvas pixel at the picture's point (x, y from the top).
DWORD shown(int x, int y) {
  int w = 0, h = 0;
  const uint32_t* px = win_dialog_pixels(&w, &h);
  if (!px || 10 + x >= w || 5 + y >= h) return 0xFFFFFFFFu;
  return px[(5 + y) * w + 10 + x] & 0xFFFFFFu;
}

void run_step(HWND d) {
  ShellWater& w = shell_water;
  switch (step++) {
    case 0: {
      CHECK(w.running == 1);
      CHECK(w.width == 80 && w.height == 110);
      int lit = 0;
      for (int i = 0; i < w.width * w.height; i++) lit += w.source[i] != 0;
      CHECK(lit > w.width * w.height / 2);
      // A move over the picture: client (50, 60) is picture (40, 110 - 55 = 55) from the bottom.
      w.water_on = 1;
      before = current_map();
      CHECK(SendMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(50, 60)) == TRUE);
      CHECK(height_at(40, 55) == before[55 * 80 + 40] + 50);
      CHECK(height_at(44, 55) == before[55 * 80 + 44] + 50);
      CHECK(height_at(45, 55) == before[55 * 80 + 45]);
      CHECK(height_at(40, 50) == before[50 * 80 + 40]);
      // Outside the picture: nothing, but the message is still taken.
      before = current_map();
      CHECK(SendMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(200, 60)) == TRUE);
      CHECK(current_map() == before);
      CHECK(SendMessageA(d, WM_MOUSEMOVE, 0, MAKELPARAM(90, 60)) == TRUE);  // just right of it
      CHECK(current_map() == before);
      // A click near the top-left corner: a big drop, clipped to the interior.
      CHECK(SendMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(12, 8)) == TRUE);
      std::vector<int> after = current_map();
      CHECK(after[107 * 80 + 2] == before[107 * 80 + 2] + 500);
      CHECK(after[60 * 80 + 2] == before[60 * 80 + 2] + 500);   // 47 rows down: inside the radius
      CHECK(after[56 * 80 + 2] == before[56 * 80 + 2]);         // 51 rows down: outside
      for (int x = 0; x < 80; x++) CHECK(after[109 * 80 + x] == before[109 * 80 + x]);
      for (int y = 0; y < 110; y++) CHECK(after[y * 80] == before[y * 80]);
      CHECK(SendMessageA(d, WM_LBUTTONUP, 0, MAKELPARAM(12, 8)) == TRUE);
      break;
    }
    case 1:
    case 2:
      break;  // the ripple runs
    case 3: {
      // The right button: the water flattens and the frame stays as it is.
      CHECK(SendMessageA(d, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(50, 60)) == FALSE);
      CHECK(w.water_on == 0);
      frozen.assign(w.frame, w.frame + w.width * w.height);
      break;
    }
    case 4:
    case 5:
      break;
    case 6: {
      bool flat = true;
      for (int m = 0; m < 2; m++)
        for (int i = 0; i < w.width * w.height; i++) flat = flat && w.maps[m][i] == 0;
      CHECK(flat);
      CHECK(std::vector<DWORD>(w.frame, w.frame + w.width * w.height) == frozen);
      // The dialog shows the frame (bottom-up rows) in the picture control.
      for (int y = 10; y < 100; y += 9)
        for (int x = 5; x < 75; x += 7) CHECK(shown(x, y) == w.frame[(109 - y) * 80 + x]);
      CHECK(SendMessageA(d, WM_RBUTTONUP, 0, MAKELPARAM(50, 60)) == FALSE);
      CHECK(w.water_on == 1);
      SendMessageA(d, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 60));
      break;
    }
    case 7:
    case 8:
      break;
    case 9: {
      // The new drop ripples the frame again.
      CHECK(std::vector<DWORD>(w.frame, w.frame + w.width * w.height) != frozen);
      SendMessageA(d, WM_COMMAND, MAKEWPARAM(500, BN_CLICKED), 0);
      break;
    }
    default:
      break;
  }
}

INT_PTR CALLBACK test_dialog_proc(HWND d, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER && wparam == 99) {
    run_step(d);
    return TRUE;
  }
  INT_PTR r = shell_water_dialog_proc(d, message, wparam, lparam);
  if (message == WM_INITDIALOG) SetTimer(d, 99, 40, nullptr);
  return r;
}

TEST(WaterDialog, MouseRulesOnARealDialog) {
  if (!getenv("DISPLAY")) GTEST_SKIP() << "no X display";
  water_title = ShellTitle{};
  shell_title = &water_title;
  std::vector<WORD> block(256);
  DWORD style = 0x80CA0880u;
  memcpy(&block[0], &style, 4);
  block[7] = 180;
  block[8] = 60;
  MultiByteToWideChar(CP_ACP, 0, "Water", -1, reinterpret_cast<LPWSTR>(&block[11]), 128);
  start_cancelled = 1;
  DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(block.data()), nullptr, test_dialog_proc, 0);
  EXPECT_EQ(step, 10);
  EXPECT_EQ(start_cancelled, 0);
  for (const std::string& f : failures) ADD_FAILURE() << f;
  // The dialog is gone; the water goes on its timer's next tick.
  EXPECT_EQ(shell_water.running, 1);
  MSG m;
  for (int i = 0; i < 200 && shell_water.running; i++) {
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
    SDL_Delay(5);
  }
  EXPECT_EQ(shell_water.running, 0);
  EXPECT_EQ(shell_water.maps[0], nullptr);
  shell_title = nullptr;
}

}  // namespace
