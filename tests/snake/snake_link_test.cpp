// The about box's web link: a static turned into a link shows blue text,
// underlined while the pointer is over it and the mouse captured, with the
// hand cursor; its parent and it get their own procedures back when they go.
#include "snake.h"
#include "../../platform/window/window_internal.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

const int LINK = 1012;
const int X = 10, Y = 10, W = 200, H = 12;
const uint32_t BLUE = 0xFF0000C0u;

struct Seen {
  bool notify = false, props = false, parent_subclassed = false;
  int blue_plain = 0, underline_plain = 0, blue_hovered = 0, underline_hovered = 0, underline_left = 0;
  bool captured = false, released = false, hand = false, underline_font = false, font_back = false;
  bool underline_deleted = false;
} seen;

WNDPROC dialog_proc_before = nullptr;

// Blue pixels in the text rows and on the underline row of the static.
void count(WinWindow* dialog, int* text, int* underline) {
  win_dialog_draw(dialog);
  int w, h;
  const uint32_t* px = win_dialog_pixels(&w, &h);
  *text = *underline = 0;
  if (!px) return;
  for (int y = Y; y < Y + 7; ++y)
    for (int x = X; x < X + W; ++x) *text += px[y * w + x] == BLUE;
  for (int x = X; x < X + W; ++x) *underline += px[(Y + 8) * w + x] == BLUE;
}

bool underlined(HWND link) {
  LOGFONTA f;
  HGDIOBJ font = reinterpret_cast<HGDIOBJ>(SendMessageA(link, WM_GETFONT, 0, 0));
  return font && GetObjectA(font, sizeof f, &f) == (int)sizeof f && f.lfUnderline;
}

void point_at(HWND window, int x, int y) {
  POINT p{x, y};
  ClientToScreen(window, &p);
  win_set_cursor_screen(p.x, p.y);
  SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}

INT_PTR CALLBACK dialog_proc(HWND dialog, UINT message, WPARAM, LPARAM) {
  if (message == WM_INITDIALOG) {
    CreateWindowExA(0, "STATIC", "HTTPS://LINK", WS_CHILD | WS_VISIBLE | SS_LEFT, X, Y, W, H, dialog,
                    reinterpret_cast<HMENU>((intptr_t)LINK), nullptr, nullptr);
    dialog_proc_before = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(dialog, GWLP_WNDPROC));
    snake_make_link_item(dialog, LINK);
    PostMessageA(dialog, WM_USER, 0, 0);
    return TRUE;
  }
  if (message != WM_USER) return FALSE;
  HWND link = GetDlgItem(dialog, LINK);
  WinWindow* d = win_from_handle(dialog);
  seen.notify = (GetWindowLongPtrA(link, GWL_STYLE) & SS_NOTIFY) != 0;
  seen.props = GetPropA(link, "_Hyperlink_From_Static_") == reinterpret_cast<HANDLE>(1) &&
               GetPropA(link, "_Hyperlink_Original_Proc_") && GetPropA(link, "_Hyperlink_Original_Font_") &&
               GetPropA(link, "_Hyperlink_Underline_Font_");
  seen.parent_subclassed = GetWindowLongPtrA(dialog, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(dialog_proc_before) &&
                           GetPropA(dialog, "_Hyperlink_Original_Proc_") ==
                               reinterpret_cast<HANDLE>(dialog_proc_before);
  count(d, &seen.blue_plain, &seen.underline_plain);
  // The pointer comes over the link.
  point_at(link, 5, 5);
  seen.captured = GetCapture() == link;
  seen.underline_font = underlined(link);
  seen.hand = SendMessageA(link, WM_SETCURSOR, (WPARAM)link, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) == TRUE &&
              GetCursor() == LoadCursorA(nullptr, IDC_HAND);
  count(d, &seen.blue_hovered, &seen.underline_hovered);
  // It moves on inside, then leaves.
  point_at(link, 50, 6);
  bool still = GetCapture() == link && underlined(link);
  point_at(link, 50, 40);
  seen.released = still && GetCapture() == nullptr;
  seen.font_back = !underlined(link);
  int text;
  count(d, &text, &seen.underline_left);
  // Destroyed, the link deletes its underlined font and gives its parts back.
  HGDIOBJ underline = GetPropA(link, "_Hyperlink_Underline_Font_");
  DestroyWindow(link);
  LOGFONTA f;
  seen.underline_deleted = GetObjectA(underline, sizeof f, &f) == 0;
  EndDialog(dialog, 0);
  return TRUE;
}

TEST(SnakeLink, BlueUnderlinedUnderThePointerWithTheHandAndUndoneOnDestroy) {
  unsigned char block[64];
  std::memset(block, 0, sizeof block);
  DLGTEMPLATE head = {WS_POPUP | WS_CAPTION, 0, 0, 0, 0, 120, 40};
  std::memcpy(block, &head, sizeof head);
  DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(block), nullptr, dialog_proc, 0);
  EXPECT_TRUE(seen.notify);
  EXPECT_TRUE(seen.props);
  EXPECT_TRUE(seen.parent_subclassed);
  EXPECT_GT(seen.blue_plain, 30) << "the link's text in (0, 0, 192)";
  EXPECT_EQ(seen.underline_plain, 0);
  EXPECT_TRUE(seen.captured);
  EXPECT_TRUE(seen.underline_font);
  EXPECT_TRUE(seen.hand);
  EXPECT_EQ(seen.blue_hovered, seen.blue_plain);
  EXPECT_EQ(seen.underline_hovered, 12 * 7 - 1) << "an underline under the twelve characters";
  EXPECT_TRUE(seen.released);
  EXPECT_TRUE(seen.font_back);
  EXPECT_EQ(seen.underline_left, 0);
  EXPECT_TRUE(seen.underline_deleted);
}

}  // namespace
