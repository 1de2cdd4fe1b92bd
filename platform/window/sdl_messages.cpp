// SDL events as window messages: virtual-key codes, key lParam bits, mouse
// buttons and wheel, and the window notifications.
#include "window_internal.h"

namespace {

struct KeyRow {
  SDL_Scancode scancode;
  int vk;
  int scan;
  bool extended;
};

// Keys other than letters and digits (those follow from their order).
const KeyRow KEY_TABLE[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN, 0x1C, false},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE, 0x01, false},
    {SDL_SCANCODE_BACKSPACE, VK_BACK, 0x0E, false},
    {SDL_SCANCODE_TAB, VK_TAB, 0x0F, false},
    {SDL_SCANCODE_SPACE, VK_SPACE, 0x39, false},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS, 0x0C, false},
    {SDL_SCANCODE_EQUALS, VK_OEM_PLUS, 0x0D, false},
    {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4, 0x1A, false},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6, 0x1B, false},
    {SDL_SCANCODE_BACKSLASH, VK_OEM_5, 0x2B, false},
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1, 0x27, false},
    {SDL_SCANCODE_APOSTROPHE, VK_OEM_7, 0x28, false},
    {SDL_SCANCODE_GRAVE, VK_OEM_3, 0x29, false},
    {SDL_SCANCODE_COMMA, VK_OEM_COMMA, 0x33, false},
    {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD, 0x34, false},
    {SDL_SCANCODE_SLASH, VK_OEM_2, 0x35, false},
    {SDL_SCANCODE_CAPSLOCK, VK_CAPITAL, 0x3A, false},
    {SDL_SCANCODE_F11, VK_F11, 0x57, false},
    {SDL_SCANCODE_F12, VK_F12, 0x58, false},
    {SDL_SCANCODE_PRINTSCREEN, VK_SNAPSHOT, 0x37, true},
    {SDL_SCANCODE_SCROLLLOCK, VK_SCROLL, 0x46, false},
    {SDL_SCANCODE_PAUSE, VK_PAUSE, 0x45, false},
    {SDL_SCANCODE_INSERT, VK_INSERT, 0x52, true},
    {SDL_SCANCODE_HOME, VK_HOME, 0x47, true},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR, 0x49, true},
    {SDL_SCANCODE_DELETE, VK_DELETE, 0x53, true},
    {SDL_SCANCODE_END, VK_END, 0x4F, true},
    {SDL_SCANCODE_PAGEDOWN, VK_NEXT, 0x51, true},
    {SDL_SCANCODE_RIGHT, VK_RIGHT, 0x4D, true},
    {SDL_SCANCODE_LEFT, VK_LEFT, 0x4B, true},
    {SDL_SCANCODE_DOWN, VK_DOWN, 0x50, true},
    {SDL_SCANCODE_UP, VK_UP, 0x48, true},
    {SDL_SCANCODE_NUMLOCKCLEAR, VK_NUMLOCK, 0x45, true},
    {SDL_SCANCODE_KP_DIVIDE, VK_DIVIDE, 0x35, true},
    {SDL_SCANCODE_KP_MULTIPLY, VK_MULTIPLY, 0x37, false},
    {SDL_SCANCODE_KP_MINUS, VK_SUBTRACT, 0x4A, false},
    {SDL_SCANCODE_KP_PLUS, VK_ADD, 0x4E, false},
    {SDL_SCANCODE_KP_ENTER, VK_RETURN, 0x1C, true},
    {SDL_SCANCODE_LCTRL, VK_CONTROL, 0x1D, false},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT, 0x2A, false},
    {SDL_SCANCODE_LALT, VK_MENU, 0x38, false},
    {SDL_SCANCODE_LGUI, VK_LWIN, 0x5B, true},
    {SDL_SCANCODE_RCTRL, VK_CONTROL, 0x1D, true},
    {SDL_SCANCODE_RSHIFT, VK_SHIFT, 0x36, false},
    {SDL_SCANCODE_RALT, VK_MENU, 0x38, true},
    {SDL_SCANCODE_RGUI, VK_RWIN, 0x5C, true},
    {SDL_SCANCODE_APPLICATION, VK_APPS, 0x5D, true},
};

// Letter scan codes in alphabetical order.
const unsigned char LETTER_SCAN[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                       0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                       0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

// Keypad 1..9, 0, '.': the code with NumLock on, the code with it off, the scan code.
const int KEYPAD[11][3] = {
    {VK_NUMPAD1, VK_END, 0x4F},  {VK_NUMPAD2, VK_DOWN, 0x50},  {VK_NUMPAD3, VK_NEXT, 0x51},
    {VK_NUMPAD4, VK_LEFT, 0x4B}, {VK_NUMPAD5, VK_CLEAR, 0x4C}, {VK_NUMPAD6, VK_RIGHT, 0x4D},
    {VK_NUMPAD7, VK_HOME, 0x47}, {VK_NUMPAD8, VK_UP, 0x48},    {VK_NUMPAD9, VK_PRIOR, 0x49},
    {VK_NUMPAD0, VK_INSERT, 0x52}, {VK_DECIMAL, VK_DELETE, 0x53},
};

// Shifted characters of the digit row and of the punctuation keys (US layout).
const char DIGIT_SHIFTED[] = ")!@#$%^&*(";
struct OemChar {
  int vk;
  char plain, shifted;
};
const OemChar OEM_CHARS[] = {
    {VK_OEM_1, ';', ':'},     {VK_OEM_PLUS, '=', '+'},   {VK_OEM_COMMA, ',', '<'},
    {VK_OEM_MINUS, '-', '_'}, {VK_OEM_PERIOD, '.', '>'}, {VK_OEM_2, '/', '?'},
    {VK_OEM_3, '`', '~'},     {VK_OEM_4, '[', '{'},      {VK_OEM_5, '\\', '|'},
    {VK_OEM_6, ']', '}'},     {VK_OEM_7, '\'', '"'},
};

LPARAM client_point(int x, int y) { return MAKELPARAM((WORD)(short)x, (WORD)(short)y); }

}  // namespace

WinKey win_key_from_sdl(SDL_Scancode sc, bool numlock) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z)
    return WinKey{'A' + (sc - SDL_SCANCODE_A), LETTER_SCAN[sc - SDL_SCANCODE_A], false};
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9)
    return WinKey{'1' + (sc - SDL_SCANCODE_1), 0x02 + (sc - SDL_SCANCODE_1), false};
  if (sc == SDL_SCANCODE_0) return WinKey{'0', 0x0B, false};
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F10)
    return WinKey{VK_F1 + (sc - SDL_SCANCODE_F1), 0x3B + (sc - SDL_SCANCODE_F1), false};
  if (sc >= SDL_SCANCODE_KP_1 && sc <= SDL_SCANCODE_KP_PERIOD) {
    const int* k = KEYPAD[sc - SDL_SCANCODE_KP_1];
    return WinKey{numlock ? k[0] : k[1], k[2], false};
  }
  for (const KeyRow& r : KEY_TABLE)
    if (r.scancode == sc) return WinKey{r.vk, r.scan, r.extended};
  return WinKey{0, 0, false};
}

LPARAM win_key_lparam(int scan, bool extended, bool alt, bool was_down, bool up) {
  DWORD l = 1u | ((DWORD)(scan & 0xFF) << 16);
  if (extended) l |= 1u << 24;
  if (alt) l |= 1u << 29;
  if (was_down || up) l |= 1u << 30;
  if (up) l |= 1u << 31;
  return (LPARAM)l;
}

int win_char_from_vk(int vk, bool shift, bool caps) {
  if (vk >= 'A' && vk <= 'Z') return (shift != caps) ? vk : vk - 'A' + 'a';
  if (vk >= '0' && vk <= '9') return shift ? DIGIT_SHIFTED[vk - '0'] : vk;
  if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9) return '0' + (vk - VK_NUMPAD0);
  switch (vk) {
    case VK_SPACE: return ' ';
    case VK_RETURN: return '\r';
    case VK_ESCAPE: return 27;
    case VK_BACK: return 8;
    case VK_TAB: return '\t';
    case VK_MULTIPLY: return '*';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_DECIMAL: return '.';
    case VK_DIVIDE: return '/';
    default: break;
  }
  for (const OemChar& o : OEM_CHARS)
    if (o.vk == vk) return shift ? o.shifted : o.plain;
  return 0;
}

int win_messages_from_sdl_event(const SDL_Event& e, const WinEventContext& c, WinMessage* out, int max) {
  int n = 0;
  auto put = [&](UINT m, WPARAM w, LPARAM l, bool sent) {
    if (n < max) out[n++] = WinMessage{m, w, l, sent};
  };
  int mk_mods = (c.shift ? MK_SHIFT : 0) | (c.control ? MK_CONTROL : 0);
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      bool up = e.type == SDL_KEYUP;
      WinKey k = win_key_from_sdl(e.key.keysym.scancode, c.numlock);
      if (!k.vk) break;
      // Alt itself, F10, and keys while Alt is held (without Ctrl) are system keys.
      bool alt = c.alt || k.vk == VK_MENU;
      bool sys = (alt && !c.control) || k.vk == VK_F10;
      UINT m = up ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN);
      bool context = c.alt || (k.vk == VK_MENU && !up);
      put(m, (WPARAM)k.vk, win_key_lparam(k.scan, k.extended, context, up || c.key_was_down, up), false);
      break;
    }
    case SDL_MOUSEMOTION:
      put(WM_MOUSEMOVE, (WPARAM)(c.buttons | mk_mods), client_point(e.motion.x, e.motion.y), false);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      int bit = 0;
      UINT m = 0;
      WPARAM hi = 0;
      switch (e.button.button) {
        case SDL_BUTTON_LEFT: bit = MK_LBUTTON; m = down ? WM_LBUTTONDOWN : WM_LBUTTONUP; break;
        case SDL_BUTTON_RIGHT: bit = MK_RBUTTON; m = down ? WM_RBUTTONDOWN : WM_RBUTTONUP; break;
        case SDL_BUTTON_MIDDLE: bit = MK_MBUTTON; m = down ? WM_MBUTTONDOWN : WM_MBUTTONUP; break;
        case SDL_BUTTON_X1: bit = MK_XBUTTON1; hi = XBUTTON1; m = down ? WM_XBUTTONDOWN : WM_XBUTTONUP; break;
        case SDL_BUTTON_X2: bit = MK_XBUTTON2; hi = XBUTTON2; m = down ? WM_XBUTTONDOWN : WM_XBUTTONUP; break;
        default: return 0;
      }
      int held = down ? (c.buttons | bit) : (c.buttons & ~bit);
      put(m, MAKEWPARAM(held | mk_mods, hi), client_point(e.button.x, e.button.y), false);
      break;
    }
    case SDL_MOUSEWHEEL: {
      int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
      if (notches == 0) break;
      put(WM_MOUSEWHEEL, MAKEWPARAM(c.buttons | mk_mods, (WORD)(short)(notches * WHEEL_DELTA)),
          client_point(c.screen_x, c.screen_y), false);
      break;
    }
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: put(WM_SYSCOMMAND, SC_CLOSE, 0, true); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          put(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0, true);
          put(WM_SIZE, SIZE_MINIMIZED, 0, true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          put(WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.client_width, c.client_height), true);
          put(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0, true);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          put(WM_SIZE, SIZE_RESTORED, MAKELPARAM(e.window.data1, e.window.data2), true);
          break;
        case SDL_WINDOWEVENT_MOVED: put(WM_MOVE, 0, client_point(e.window.data1, e.window.data2), true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          put(WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, c.minimised ? 1 : 0), 0, true);
          put(WM_SETFOCUS, 0, 0, true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          put(WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, c.minimised ? 1 : 0), 0, true);
          put(WM_KILLFOCUS, 0, 0, true);
          break;
        default: break;
      }
      break;
    default: break;
  }
  return n;
}
