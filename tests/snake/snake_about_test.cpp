// The about box as the program's resources hold it (dialog 100): the
// "Credits" group box holds the program's icon OURICON, drawn with its
// picture, and the dialog carries that icon as its own.
#include "kernel32.h"
#include "snake.h"
#include "zirkonfall.h"
#include "../../platform/window/window_internal.h"

#include <gtest/gtest.h>

namespace {

struct Seen {
  bool dialog = false;
  HICON big = nullptr, small = nullptr, in_static = nullptr;
  WinWindow* group = nullptr;
  WinWindow* icon = nullptr;
  int drawn = 0;  // the icon's pixels found in the dialog's picture at the static's place
} seen;

void CALLBACK look(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  WinWindow* d = nullptr;
  for (WinWindow* w : win_all_windows())
    if (!w->destroyed && win_is_dialog(w)) d = w;
  if (!d) return;
  seen.dialog = true;
  HWND dialog = win_handle(d);
  seen.big = reinterpret_cast<HICON>(SendMessageA(dialog, WM_GETICON, ICON_BIG, 0));
  seen.small = reinterpret_cast<HICON>(SendMessageA(dialog, WM_GETICON, ICON_SMALL, 0));
  for (WinWindow* c : win_all_windows()) {
    if (c->parent != d || c->destroyed) continue;
    if (c->control == CONTROL_BUTTON && (c->style & BS_TYPEMASK) == BS_GROUPBOX && c->text == "Credits") seen.group = c;
    if (c->control == CONTROL_STATIC && (c->style & SS_TYPEMASK) == SS_ICON) seen.icon = c;
  }
  if (seen.icon) {
    seen.in_static = reinterpret_cast<HICON>(SendMessageA(win_handle(seen.icon), STM_GETICON, 0, 0));
    int iw = 0, ih = 0, w = 0, h = 0;
    const uint32_t* icon = win_icon_pixels(seen.in_static, &iw, &ih);
    win_dialog_draw(d);
    const uint32_t* px = win_dialog_pixels(&w, &h);
    if (icon && px)
      for (int y = 0; y < ih && seen.icon->y + y < h; ++y)
        for (int x = 0; x < iw && seen.icon->x + x < w; ++x)
          seen.drawn += (icon[y * iw + x] >> 24) == 0xFF &&
                        (px[(seen.icon->y + y) * w + seen.icon->x + x] & 0xFFFFFF) == (icon[y * iw + x] & 0xFFFFFF);
  }
  EndDialog(dialog, 2);
}

TEST(SnakeAbout, TheCreditsHoldTheProgramIconAndTheDialogCarriesIt) {
  zirkonfall_set_data();
  SetTimer(nullptr, 0, 100, look);
  snake_about_open(nullptr);
  ASSERT_TRUE(seen.dialog);
  HICON ours = LoadIconA(GetModuleHandleA(nullptr), "OURICON");
  int w = 0, h = 0;
  ASSERT_NE(win_icon_pixels(ours, &w, &h), nullptr) << "the program's own icon with its picture";
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 32);
  EXPECT_EQ(seen.big, ours);
  EXPECT_EQ(seen.small, ours);
  ASSERT_TRUE(seen.group);
  ASSERT_TRUE(seen.icon);
  EXPECT_EQ(seen.in_static, ours);
  EXPECT_GE(seen.icon->x, seen.group->x);
  EXPECT_GE(seen.icon->y, seen.group->y);
  EXPECT_LE(seen.icon->x + 32, seen.group->x + seen.group->width);
  EXPECT_LE(seen.icon->y + 32, seen.group->y + seen.group->height);
  EXPECT_EQ(seen.drawn, 32 * 32) << "the icon drawn in the dialog";
}

}  // namespace
