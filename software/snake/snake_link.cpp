// A static control turned into a web link: blue text that is underlined while
// the pointer is over it, with the hand cursor. The static and its parent are
// subclassed; what they had is kept in window properties and put back when
// they are destroyed.
#include "snake.h"

#include <initializer_list>

namespace {

const char ORIGINAL_PROC[] = "_Hyperlink_Original_Proc_";
const char ORIGINAL_FONT[] = "_Hyperlink_Original_Font_";
const char UNDERLINE_FONT[] = "_Hyperlink_Underline_Font_";
const char FROM_STATIC[] = "_Hyperlink_From_Static_";

WNDPROC kept_proc(HWND window) { return reinterpret_cast<WNDPROC>(GetPropA(window, ORIGINAL_PROC)); }

LRESULT CALLBACK link_parent_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  WNDPROC original = kept_proc(window);
  switch (message) {
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lparam);
      if (!GetPropA(control, FROM_STATIC)) break;
      LRESULT brush = CallWindowProcA(original, window, message, wparam, lparam);
      SetTextColor(reinterpret_cast<HDC>(wparam), RGB(0, 0, 192));
      return brush;
    }
    case WM_DESTROY:
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      RemovePropA(window, ORIGINAL_PROC);
      break;
    default: break;
  }
  return CallWindowProcA(original, window, message, wparam, lparam);
}

void show_font(HWND link, const char* which) {
  SendMessageA(link, WM_SETFONT, reinterpret_cast<WPARAM>(GetPropA(link, which)), 0);
  InvalidateRect(link, nullptr, FALSE);
}

LRESULT CALLBACK link_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  WNDPROC original = kept_proc(window);
  switch (message) {
    case WM_SETCURSOR: {
      HCURSOR hand = LoadCursorA(nullptr, IDC_HAND);
      SetCursor(hand ? hand : LoadCursorA(nullptr, IDC_ARROW));
      return TRUE;
    }
    case WM_MOUSEMOVE:
      if (GetCapture() != window) {
        show_font(window, UNDERLINE_FONT);
        SetCapture(window);
      } else {
        RECT r;
        GetWindowRect(window, &r);
        POINT p;
        GetCursorPos(&p);
        if (p.x < r.left || p.y < r.top || p.x >= r.right || p.y >= r.bottom) {
          show_font(window, ORIGINAL_FONT);
          ReleaseCapture();
        }
      }
      break;
    case WM_DESTROY: {
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
      SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetPropA(window, ORIGINAL_FONT)), 0);
      if (HANDLE underline = GetPropA(window, UNDERLINE_FONT)) DeleteObject(underline);
      for (const char* name : {ORIGINAL_PROC, ORIGINAL_FONT, UNDERLINE_FONT, FROM_STATIC}) RemovePropA(window, name);
      if (GetCapture() == window) ReleaseCapture();
      break;
    }
    default: break;
  }
  return CallWindowProcA(original, window, message, wparam, lparam);
}

}  // namespace

void snake_make_link(HWND link) {
  if (!IsWindow(link)) return;
  HWND parent = GetParent(link);
  if (parent && GetWindowLongPtrA(parent, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(link_parent_proc)) {
    SetPropA(parent, ORIGINAL_PROC, reinterpret_cast<HANDLE>(GetWindowLongPtrA(parent, GWLP_WNDPROC)));
    SetWindowLongPtrA(parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link_parent_proc));
  }
  SetWindowLongPtrA(link, GWL_STYLE, GetWindowLongPtrA(link, GWL_STYLE) | SS_NOTIFY);
  SetPropA(link, ORIGINAL_PROC, reinterpret_cast<HANDLE>(GetWindowLongPtrA(link, GWLP_WNDPROC)));
  SetWindowLongPtrA(link, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(link_proc));
  HFONT font = reinterpret_cast<HFONT>(SendMessageA(link, WM_GETFONT, 0, 0));
  SetPropA(link, ORIGINAL_FONT, font);
  LOGFONTA description;
  if (font && GetObjectA(font, sizeof description, &description) == (int)sizeof description) {
    description.lfUnderline = TRUE;
    SetPropA(link, UNDERLINE_FONT, CreateFontIndirectA(&description));
  }
  SetPropA(link, FROM_STATIC, reinterpret_cast<HANDLE>(1));
}

void snake_make_link_item(HWND dialog, int id) { snake_make_link(GetDlgItem(dialog, id)); }
