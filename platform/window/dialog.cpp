// Modal dialogs from in-memory templates: the dialog window, its keyboard
// (Tab, arrows, Space, Return, Escape) and its modal loop. In automation mode
// the loop clicks the scripted controls instead of waiting for the user.
#include "platform_clock.h"
#include "remake_automation.h"
#include "window_internal.h"
#include "resources.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

const char* const DIALOG_CLASS = "#32770";
// Dialog base units of the system font: 8 x 16 pixels per 4 x 8 dialog units.
constexpr int BASE_X = 8, BASE_Y = 16;
// Virtual time between two scripted dialog steps in automation mode.
constexpr uint64_t DIALOG_STEP_NS = 250000000u;

// Reads a NUL-terminated UTF-16 string (or an 0xFFFF ordinal) and returns it
// as UTF-8; *p moves past it.
std::string read_sz(const WORD** p) {
  std::string out;
  if (**p == 0xFFFF) {
    *p += 2;
    return out;
  }
  while (**p) {
    unsigned c = *(*p)++;
    if (c >= 0xD800 && c < 0xDC00 && **p >= 0xDC00 && **p < 0xE000) c = 0x10000 + ((c - 0xD800) << 10) + (*(*p)++ - 0xDC00);
    if (c < 0x80) {
      out += (char)c;
    } else if (c < 0x800) {
      out += (char)(0xC0 | (c >> 6));
      out += (char)(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += (char)(0xE0 | (c >> 12));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    } else {
      out += (char)(0xF0 | (c >> 18));
      out += (char)(0x80 | ((c >> 12) & 0x3F));
      out += (char)(0x80 | ((c >> 6) & 0x3F));
      out += (char)(0x80 | (c & 0x3F));
    }
  }
  ++*p;
  return out;
}

std::vector<WinWindow*> controls_of(WinWindow* dialog) {
  std::vector<WinWindow*> list;
  for (WinWindow* c : win_all_windows())
    if (c->parent == dialog && !c->destroyed) list.push_back(c);
  return list;
}

bool can_focus(WinWindow* c) {
  return c->visible && !(c->style & WS_DISABLED) && c->control == CONTROL_BUTTON &&
         (c->style & BS_TYPEMASK) != BS_GROUPBOX;
}

// Tab stops: the WS_TABSTOP controls; a dialog that marks none stops at every
// push button and check box and at one radio button per group (the checked one).
std::vector<WinWindow*> tab_stops(WinWindow* dialog) {
  std::vector<WinWindow*> all = controls_of(dialog), stops;
  bool marked = std::any_of(all.begin(), all.end(), [](WinWindow* c) { return (c->style & WS_TABSTOP) != 0; });
  for (WinWindow* c : all) {
    if (!can_focus(c)) continue;
    if (marked) {
      if (c->style & WS_TABSTOP) stops.push_back(c);
      continue;
    }
    if ((c->style & BS_TYPEMASK) != BS_AUTORADIOBUTTON && (c->style & BS_TYPEMASK) != BS_RADIOBUTTON) {
      stops.push_back(c);
      continue;
    }
    std::vector<WinWindow*> group = win_control_group(c);
    WinWindow* pick = nullptr;
    for (WinWindow* g : group)
      if (can_focus(g) && g->check) pick = pick ? pick : g;
    for (WinWindow* g : group)
      if (!pick && can_focus(g)) pick = g;
    if (pick == c) stops.push_back(c);
  }
  return stops;
}

void send_command(WinWindow* dialog, int id) {
  SendMessageA(win_handle(dialog), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), (LPARAM)GetDlgItem(win_handle(dialog), id));
}

void move_tab(WinWindow* dialog, bool back) {
  std::vector<WinWindow*> stops = tab_stops(dialog);
  if (stops.empty()) return;
  WinWindow* f = dialog->focus;
  // From inside a radio group, Tab leaves the group as a whole.
  auto at = std::find(stops.begin(), stops.end(), f);
  if (f && at == stops.end()) {
    for (WinWindow* g : win_control_group(f)) {
      auto i = std::find(stops.begin(), stops.end(), g);
      if (i != stops.end()) at = i;
    }
  }
  long n = (long)stops.size();
  long i = at == stops.end() ? (back ? n - 1 : 0) : ((at - stops.begin()) + (back ? n - 1 : 1)) % n;
  SetFocus(win_handle(stops[(size_t)i]));
}

void move_in_group(WinWindow* dialog, bool back) {
  WinWindow* f = dialog->focus;
  if (!f) return;
  std::vector<WinWindow*> group = win_control_group(f);
  std::vector<WinWindow*> usable;
  for (WinWindow* g : group)
    if (can_focus(g)) usable.push_back(g);
  auto at = std::find(usable.begin(), usable.end(), f);
  if (usable.size() < 2 || at == usable.end()) return;
  long n = (long)usable.size();
  WinWindow* next = usable[(size_t)(((at - usable.begin()) + (back ? n - 1 : 1)) % n)];
  SetFocus(win_handle(next));
  // Moving onto an auto radio button chooses it.
  if ((next->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON) win_click_control(next);
}

// The dialog manager's share of the keyboard; true when the message was used.
bool dialog_message(WinWindow* dialog, const MSG& m) {
  WinWindow* target = win_from_handle(m.hwnd);
  if (!target || win_top_level(target) != dialog) return false;
  if (m.message == WM_CHAR && (m.wParam == 27 || m.wParam == '\r' || m.wParam == '\t')) return true;
  if (m.message != WM_KEYDOWN) return false;
  bool shift = win_key_state_down(VK_SHIFT);
  switch (m.wParam) {
    case VK_ESCAPE: send_command(dialog, IDCANCEL); return true;
    case VK_RETURN: {
      WinWindow* f = dialog->focus;
      if (f && f->control == CONTROL_BUTTON && ((f->style & BS_TYPEMASK) == BS_PUSHBUTTON || (f->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)) {
        win_click_control(f);
        return true;
      }
      int id = IDOK;
      for (WinWindow* c : controls_of(dialog))
        if (c->control == CONTROL_BUTTON && (c->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) id = c->id;
      send_command(dialog, id);
      return true;
    }
    case VK_TAB: move_tab(dialog, shift); return true;
    case VK_LEFT: case VK_UP: move_in_group(dialog, true); return true;
    case VK_RIGHT: case VK_DOWN: move_in_group(dialog, false); return true;
    default: return false;
  }
}

// While a dialog is up its owner takes no input, as a disabled window takes
// none: keys and the pointer aimed at it go nowhere.
bool input_for_owner(WinWindow* dialog, const MSG& m) {
  if (!dialog->owner) return false;
  bool input = (m.message >= WM_KEYDOWN && m.message <= WM_SYSCHAR) ||
               (m.message >= WM_MOUSEMOVE && m.message <= WM_XBUTTONUP);
  WinWindow* target = win_from_handle(m.hwnd);
  return input && target && win_top_level(target) == dialog->owner;
}

LRESULT CALLBACK dialog_window_proc(HWND h, UINT message, WPARAM wparam, LPARAM lparam) {
  WinWindow* w = win_from_handle(h);
  if (!w) return 0;
  if (w->dialog_proc && !w->dialog_ended && w->dialog_proc(h, message, wparam, lparam)) return TRUE;
  switch (message) {
    case WM_CLOSE:
      // Closing a dialog is its Cancel.
      if (!w->dialog_ended) PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), (LPARAM)GetDlgItem(h, IDCANCEL));
      return 0;
    case WM_SYSCOMMAND:
    case WM_SYSKEYDOWN:
    case WM_SETICON:
    case WM_GETICON: return DefWindowProcA(h, message, wparam, lparam);
    default: return 0;
  }
}

void register_dialog_class() {
  static bool done = false;
  if (done) return;
  done = true;
  WNDCLASSA wc{};
  wc.lpfnWndProc = dialog_window_proc;
  wc.lpszClassName = DIALOG_CLASS;
  RegisterClassA(&wc);
}

void run_automation_step(WinWindow* dialog, bool* closing) {
  int id;
  if (automation_next_dialog_click(&id)) {
    HWND c = GetDlgItem(win_handle(dialog), id);
    WinWindow* control = win_from_handle(c);
    if (control && control->control == CONTROL_BUTTON)
      win_click_control(control);
    else
      send_command(dialog, id);
    return;
  }
  if (!*closing) {
    // The script has run out with the dialog still open: its close box.
    *closing = true;
    SendMessageA(win_handle(dialog), WM_SYSCOMMAND, SC_CLOSE, 0);
    return;
  }
  std::fprintf(stderr, "automation: the dialog stays open after closing; it is ended\n");
  EndDialog(win_handle(dialog), 0);
}

}  // namespace

bool win_is_dialog(WinWindow* w) { return w && !w->parent && w->class_name == DIALOG_CLASS; }

void win_dialog_invalidate(WinWindow* w) {
  WinWindow* top = win_top_level(w);
  if (top && win_is_dialog(top)) top->dirty = true;
}

BOOL WINAPI EndDialog(HWND dialog, INT_PTR result) {
  WinWindow* w = win_from_handle(dialog);
  if (!win_is_dialog(w)) return FALSE;
  w->dialog_ended = true;
  w->dialog_result = result;
  return TRUE;
}

namespace {

// Reads a dialog template: from a resource within its size, from a program's
// memory as far as its own counts say.
struct TemplateReader {
  const BYTE* base;
  const BYTE* at;
  const BYTE* end;  // null: no bound known
  bool ok = true;

  bool room(size_t n) {
    if (end && (at > end || (size_t)(end - at) < n)) ok = false;
    return ok;
  }
  WORD word() {
    WORD w = 0;
    if (room(2)) std::memcpy(&w, at, 2), at += 2;
    return w;
  }
  void skip(size_t n) {
    if (room(n)) at += n;
  }
  void align4() { skip((4 - (size_t)(at - base) % 4) % 4); }
  // A string, or an ordinal (0xFFFF then its value; *ordinal gets it).
  std::string sz(WORD* ordinal = nullptr) {
    std::vector<WORD> units;
    WORD first = word();
    if (first == 0xFFFF) {
      WORD v = word();
      if (ordinal) *ordinal = v;
      return std::string();
    }
    for (WORD c = first; ok && c; c = word()) units.push_back(c);
    units.push_back(0);
    const WORD* p = units.data();
    return read_sz(&p);
  }
};

// The class of a control in a template: its name, or the ordinal of a
// built-in class.
const char* item_class(const std::string& name, WORD ordinal) {
  if (!name.empty()) return nullptr;
  switch (ordinal) {
    case 0x0080: return "BUTTON";
    case 0x0082: return "STATIC";
    default: return "";
  }
}

INT_PTR run_dialog(HINSTANCE instance, const BYTE* tmpl, const BYTE* end, HWND owner, DLGPROC proc,
                   LPARAM init_param);

}  // namespace

INT_PTR WINAPI DialogBoxIndirectParamA(HINSTANCE instance, LPCDLGTEMPLATEA tmpl, HWND owner, DLGPROC proc,
                                       LPARAM init_param) {
  return run_dialog(instance, reinterpret_cast<const BYTE*>(tmpl), nullptr, owner, proc, init_param);
}

INT_PTR WINAPI DialogBoxParamA(HINSTANCE instance, LPCSTR name, HWND owner, DLGPROC proc, LPARAM init_param) {
  HRSRC found = FindResourceA(nullptr, name, RT_DIALOG);
  if (!found) return -1;
  const BYTE* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, found)));
  DWORD size = SizeofResource(nullptr, found);
  if (!data || size < sizeof(DLGTEMPLATE)) return -1;
  return run_dialog(instance, data, data + size, owner, proc, init_param);
}

namespace {

INT_PTR run_dialog(HINSTANCE instance, const BYTE* tmpl, const BYTE* end, HWND owner, DLGPROC proc,
                   LPARAM init_param) {
  if (!tmpl || !proc || !win_sdl_init()) return -1;
  register_dialog_class();
  DLGTEMPLATE head;
  std::memcpy(&head, tmpl, sizeof head);
  TemplateReader reader{tmpl, tmpl + sizeof head, end};
  reader.sz();  // menu
  reader.sz();  // class
  std::string caption = reader.sz();
  if (head.style & DS_SETFONT) {
    // The point size and face: the layer draws in its own font.
    reader.word();
    reader.sz();
  }
  // The controls the template describes, in dialog units.
  struct Item {
    DWORD style, ex_style;
    short x, y, cx, cy;
    WORD id;
    std::string class_name, text;
  };
  std::vector<Item> items;
  for (int i = 0; i < head.cdit && reader.ok; ++i) {
    reader.align4();
    Item it{};
    if (!reader.room(18)) break;
    std::memcpy(&it.style, reader.at, 4);
    std::memcpy(&it.ex_style, reader.at + 4, 4);
    std::memcpy(&it.x, reader.at + 8, 2);
    std::memcpy(&it.y, reader.at + 10, 2);
    std::memcpy(&it.cx, reader.at + 12, 2);
    std::memcpy(&it.cy, reader.at + 14, 2);
    std::memcpy(&it.id, reader.at + 16, 2);
    reader.at += 18;
    WORD ordinal = 0;
    std::string name = reader.sz(&ordinal);
    const char* builtin = item_class(name, ordinal);
    it.class_name = builtin ? builtin : name;
    it.text = reader.sz();
    reader.skip(reader.word());  // creation data
    if (reader.ok) items.push_back(it);
  }
  if (!reader.ok) {
    std::fprintf(stderr, "platform: a dialog template ends inside its controls; they are left out\n");
    items.clear();
  }

  int client_w = head.cx * BASE_X / 4, client_h = head.cy * BASE_Y / 8;
  DWORD style = (head.style & ~WS_VISIBLE) & ~(DWORD)WS_CHILD;
  DWORD ex_style = head.dwExtendedStyle | ((head.style & DS_MODALFRAME) ? WS_EX_DLGMODALFRAME : 0);
  RECT r{0, 0, client_w, client_h};
  AdjustWindowRectEx(&r, style, FALSE, ex_style);
  int width = r.right - r.left, height = r.bottom - r.top;
  int x = head.x * BASE_X / 4, y = head.y * BASE_Y / 8;
  if ((head.style & DS_CENTER) || !owner) {
    x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  HWND h = CreateWindowExA(ex_style, DIALOG_CLASS, caption.c_str(), style, x, y, width, height, owner, nullptr,
                           instance, nullptr);
  WinWindow* d = win_from_handle(h);
  if (!d) return -1;
  d->dialog_proc = proc;
  for (const Item& it : items)
    if (!it.class_name.empty())
      CreateWindowExA(it.ex_style, it.class_name.c_str(), it.text.c_str(), (it.style | WS_CHILD) & ~(DWORD)WS_POPUP,
                      it.x * BASE_X / 4, it.y * BASE_Y / 8, it.cx * BASE_X / 4, it.cy * BASE_Y / 8, h,
                      reinterpret_cast<HMENU>((intptr_t)(it.id == 0xFFFF ? -1 : it.id)), instance, nullptr);
  HWND previous_focus = GetFocus();
  if (proc(h, WM_INITDIALOG, 0, init_param)) {
    std::vector<WinWindow*> stops = tab_stops(d);
    if (!stops.empty()) SetFocus(win_handle(stops.front()));
  }
  if (!d->dialog_ended) ShowWindow(h, SW_SHOW);

  bool automation = automation_enabled();
  bool closing = false;
  // In automation mode each scripted step comes a pause of virtual time after
  // the previous one, as a user's clicks would: the dialog's timers run and
  // whatever it plays is heard (and captured) meanwhile.
  uint64_t step_at = platform_clock_ns() + DIALOG_STEP_NS;
  MSG m;
  while (!d->dialog_ended && win_from_handle(h)) {
    bool any = false;
    // A window behind the dialog that presents a frame on every timer tick
    // keeps the queue busy; the scripted step still comes on time.
    while (!d->dialog_ended && !(automation && platform_clock_ns() >= step_at) &&
           PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
      any = true;
      if (m.message == WM_QUIT) {
        // A quit request ends the dialog and stays queued for the caller.
        PostQuitMessage((int)m.wParam);
        d->dialog_ended = true;
        break;
      }
      if (d->popup_menu && win_popup_menu_press_outside(d, m)) continue;
      if (input_for_owner(d, m)) continue;
      if (dialog_message(d, m)) continue;
      TranslateMessage(&m);
      DispatchMessageA(&m);
    }
    if (d->dialog_ended) break;
    if (d->dirty) win_dialog_draw(d);
    if (automation) {
      uint64_t now = platform_clock_ns();
      if (now < step_at) {
        platform_wait_until(std::min(step_at, std::max(now + 1, win_next_timer_due())));
        continue;
      }
      run_automation_step(d, &closing);
      step_at = platform_clock_ns() + DIALOG_STEP_NS;
      continue;
    }
    if (!any) {
      uint64_t due = win_next_timer_due(), now = platform_clock_ns();
      int wait = due == UINT64_MAX ? 100 : (int)std::min<uint64_t>(100, due > now ? (due - now) / 1000000u : 0);
      SDL_WaitEventTimeout(nullptr, wait);
    }
  }
  INT_PTR result = d->dialog_result;
  if (win_from_handle(h)) DestroyWindow(h);
  SetFocus(previous_focus);
  return result;
}

}  // namespace
