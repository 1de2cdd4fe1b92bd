// The message queue of the main thread: posted messages, sent notifications,
// timers, and the SDL events that become messages.
#include "gdi32.h"
#include "platform_clock.h"
#include "remake_automation.h"
#include "window_internal.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <thread>

namespace {

struct Queued {
  MSG msg;
  bool sent;
};

struct Timer {
  WinWindow* window;
  UINT_PTR id;
  uint64_t period_ns;
  uint64_t due_ns;
  TIMERPROC proc;
};

std::deque<Queued> queue;
std::vector<Timer> timers;
bool quit_posted = false;
int quit_code = 0;
UINT_PTR next_thread_timer_id = 0x7F00;
bool key_state[256];

// Other threads (joystick capture, for one) post into the inbox; the main
// thread moves it into the queue whenever it looks at the queue.
const std::thread::id main_thread = std::this_thread::get_id();
std::mutex inbox_lock;
std::vector<MSG> inbox;
bool inbox_quit = false;
int inbox_quit_code = 0;

void take_inbox() {
  std::lock_guard<std::mutex> g(inbox_lock);
  for (const MSG& m : inbox) queue.push_back(Queued{m, false});
  inbox.clear();
  if (inbox_quit) {
    quit_posted = true;
    quit_code = inbox_quit_code;
    inbox_quit = false;
  }
}

DWORD now_ms() { return (DWORD)(platform_clock_ns() / 1000000u); }

void fill(MSG* m, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  m->hwnd = window;
  m->message = message;
  m->wParam = wparam;
  m->lParam = lparam;
  m->time = now_ms();
  m->pt = win_cursor_screen();
}

bool matches(const MSG& m, HWND window, UINT lo, UINT hi) {
  if (window && m.hwnd != window) {
    // A window filter also takes the messages of its children.
    WinWindow* w = win_from_handle(m.hwnd);
    WinWindow* f = win_from_handle(window);
    if (!w || !f || win_top_level(w) != f) return false;
  }
  if (lo == 0 && hi == 0) return true;
  return m.message >= lo && m.message <= hi;
}

// Delivers the pending sent notifications; they are not returned.
void deliver_sent() {
  for (size_t i = 0; i < queue.size();) {
    if (!queue[i].sent) {
      ++i;
      continue;
    }
    MSG m = queue[i].msg;
    queue.erase(queue.begin() + (long)i);
    if (WinWindow* w = win_from_handle(m.hwnd)) w->proc(m.hwnd, m.message, m.wParam, m.lParam);
    i = 0;  // the procedure may have changed the queue
  }
}

// A due timer becomes one WM_TIMER when nothing else waits, as the system
// makes them.
bool take_timer(MSG* out, HWND window, UINT lo, UINT hi, bool remove) {
  if (timers.empty()) return false;
  uint64_t now = platform_clock_ns();
  for (Timer& t : timers) {
    if (t.due_ns > now) continue;
    MSG m;
    fill(&m, win_handle(t.window), WM_TIMER, t.id, (LPARAM)t.proc);
    if (!matches(m, window, lo, hi)) continue;
    if (remove) t.due_ns = now + t.period_ns;
    *out = m;
    return true;
  }
  return false;
}

// While a window is dragged, the pointer's messages move it instead.
void feed_drag() {
  for (size_t i = 0; i < queue.size() && win_drag_active();) {
    if (!queue[i].sent && win_drag_takes(queue[i].msg))
      queue.erase(queue.begin() + (long)i);
    else
      ++i;
  }
}

bool take(MSG* out, HWND window, UINT lo, UINT hi, bool remove) {
  take_inbox();
  feed_drag();  // before the notifications: the drag sends WM_MOVE
  deliver_sent();
  for (size_t i = 0; i < queue.size(); ++i) {
    if (!matches(queue[i].msg, window, lo, hi)) continue;
    *out = queue[i].msg;
    if (remove) queue.erase(queue.begin() + (long)i);
    return true;
  }
  if (quit_posted && (lo == 0 || (WM_QUIT >= lo && WM_QUIT <= hi))) {
    fill(out, nullptr, WM_QUIT, (WPARAM)quit_code, 0);
    if (remove) quit_posted = false;
    return true;
  }
  return take_timer(out, window, lo, hi, remove);
}

}  // namespace

void win_post(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Queued q{};
  fill(&q.msg, window, message, wparam, lparam);
  q.sent = false;
  queue.push_back(q);
}

void win_send_later(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  Queued q{};
  fill(&q.msg, window, message, wparam, lparam);
  q.sent = true;
  queue.push_back(q);
}

void win_drop_messages_of(WinWindow* w) {
  HWND h = win_handle(w);
  for (size_t i = 0; i < queue.size();)
    if (queue[i].msg.hwnd == h)
      queue.erase(queue.begin() + (long)i);
    else
      ++i;
}

void win_kill_timers_of(WinWindow* w) {
  for (size_t i = 0; i < timers.size();)
    if (timers[i].window == w)
      timers.erase(timers.begin() + (long)i);
    else
      ++i;
}

uint64_t win_next_timer_due() {
  uint64_t due = UINT64_MAX;
  for (const Timer& t : timers) due = std::min(due, t.due_ns);
  return due;
}

void win_key_state_set(int vk, bool down) {
  if (vk >= 0 && vk < 256) key_state[vk] = down;
}

bool win_key_state_down(int vk) { return vk >= 0 && vk < 256 && key_state[vk]; }

SHORT WINAPI GetKeyState(int vk) { return win_key_state_down(vk) ? (SHORT)0x8000 : 0; }
SHORT WINAPI GetAsyncKeyState(int vk) { return GetKeyState(vk); }

// ---- the calls ----

namespace {

// idle_release: with nothing queued and the program presenting no frames (a
// minimised window), the next scripted batch is released at once; a loop that
// polls would otherwise never see time pass.
BOOL peek(LPMSG msg, HWND window, UINT filter_min, UINT filter_max, UINT remove, bool idle_release) {
  win_pump_events();
  if (msg && take(msg, window, filter_min, filter_max, (remove & PM_REMOVE) != 0)) return TRUE;
  if (idle_release && automation_enabled()) {
    WinWindow* m = win_main_window();
    if (m && m->minimised) {
      automation_pump(true);
      if (msg && take(msg, window, filter_min, filter_max, (remove & PM_REMOVE) != 0)) return TRUE;
    }
  }
  return FALSE;
}

}  // namespace

BOOL WINAPI PeekMessageA(LPMSG msg, HWND window, UINT filter_min, UINT filter_max, UINT remove) {
  if (peek(msg, window, filter_min, filter_max, remove, true)) return TRUE;
  platform_clock_note_empty_poll();
  return FALSE;
}

BOOL WINAPI GetMessageA(LPMSG msg, HWND window, UINT filter_min, UINT filter_max) {
  if (!msg) return -1;
  for (;;) {
    if (peek(msg, window, filter_min, filter_max, PM_REMOVE, false))
      return msg->message != WM_QUIT;
    uint64_t due = win_next_timer_due();
    if (platform_clock_is_virtual()) {
      // Nothing will arrive from outside: wait on the virtual clock for the next timer.
      // A minimised window presents no frames, but a program that waits here
      // lets time pass: the scripted input comes when its frame would have.
      WinWindow* m = win_main_window();
      if (m && m->minimised) {
        uint64_t input_due = automation_idle_due_ns();
        if (input_due <= platform_clock_ns()) {
          automation_pump(true);
          continue;
        }
        due = std::min(due, input_due);
      }
      // With no timer either, the wait lets the layer's threads and the clock go on.
      if (due == UINT64_MAX && !automation_pump(true)) due = platform_clock_ns() + 10000000u;
      if (due != UINT64_MAX) platform_wait_until(due);
      continue;
    }
    uint64_t now = platform_clock_ns();
    int wait_ms = due == UINT64_MAX ? 50 : (int)std::min<uint64_t>(50, (due > now ? due - now : 0) / 1000000u);
    if (win_sdl_init()) SDL_WaitEventTimeout(nullptr, wait_ms);
  }
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
  if (!msg) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  bool shift = win_key_state_down(VK_SHIFT);
  bool caps = false;
  if (!automation_enabled() && SDL_WasInit(SDL_INIT_VIDEO)) caps = (SDL_GetModState() & KMOD_CAPS) != 0;
  int c = win_char_from_vk((int)msg->wParam, shift, caps);
  if (win_key_state_down(VK_CONTROL) && c >= 'a' && c <= 'z') c = c - 'a' + 1;
  if (win_key_state_down(VK_CONTROL) && c >= 'A' && c <= 'Z') c = c - 'A' + 1;
  if (c <= 0) return FALSE;
  // The character goes in front of what is queued, as the system places it.
  Queued q{};
  fill(&q.msg, msg->hwnd, msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR, (WPARAM)c, msg->lParam);
  queue.push_front(q);
  return TRUE;
}

LRESULT WINAPI DispatchMessageA(const MSG* msg) {
  if (!msg) return 0;
  if (msg->message == WM_TIMER && msg->lParam) {
    TIMERPROC proc = reinterpret_cast<TIMERPROC>(msg->lParam);
    proc(msg->hwnd, WM_TIMER, msg->wParam, now_ms());
    return 0;
  }
  WinWindow* w = win_from_handle(msg->hwnd);
  if (!w) return 0;
  // The pointer's shape is asked for before each mouse message, as the
  // system does when the mouse moves or a button changes over a window.
  if (msg->message >= WM_MOUSEMOVE && msg->message <= WM_XBUTTONUP && msg->message != WM_MOUSEWHEEL) {
    w->proc(msg->hwnd, WM_SETCURSOR, (WPARAM)msg->hwnd, MAKELPARAM(HTCLIENT, msg->message));
    if (!win_from_handle(msg->hwnd)) return 0;
  }
  return w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

bool win_is_main_thread() { return std::this_thread::get_id() == main_thread; }

BOOL WINAPI PostMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (std::this_thread::get_id() != main_thread) {
    MSG m{};
    m.hwnd = window;
    m.message = message;
    m.wParam = wparam;
    m.lParam = lparam;
    m.time = now_ms();
    std::lock_guard<std::mutex> g(inbox_lock);
    inbox.push_back(m);
    return TRUE;
  }
  if (window && !win_from_handle(window)) return FALSE;
  win_post(window, message, wparam, lparam);
  return TRUE;
}

void WINAPI PostQuitMessage(int exit_code) {
  if (std::this_thread::get_id() != main_thread) {
    std::lock_guard<std::mutex> g(inbox_lock);
    inbox_quit = true;
    inbox_quit_code = exit_code;
    return;
  }
  quit_posted = true;
  quit_code = exit_code;
}

LRESULT WINAPI SendMessageA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  WinWindow* w = win_from_handle(window);
  if (!w) return 0;
  return w->proc(window, message, wparam, lparam);
}

LRESULT WINAPI DefWindowProcA(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(window);
      return 0;
    case WM_RBUTTONUP: {
      // A right click asks for the window's context menu at the screen point.
      POINT p = {(short)LOWORD(lparam), (short)HIWORD(lparam)};
      ClientToScreen(window, &p);
      return SendMessageA(window, WM_CONTEXTMENU, (WPARAM)window, MAKELPARAM((WORD)(short)p.x, (WORD)(short)p.y));
    }
    case WM_SYSKEYDOWN:
      // Alt+F4 asks the window to close.
      if (wparam == VK_F4 && (lparam & (1 << 29))) SendMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_SYSCOMMAND:
      if ((wparam & 0xFFF0) == SC_CLOSE) SendMessageA(window, WM_CLOSE, 0, 0);
      if ((wparam & 0xFFF0) == SC_MINIMIZE) ShowWindow(window, SW_MINIMIZE);
      if ((wparam & 0xFFF0) == SC_RESTORE) ShowWindow(window, SW_RESTORE);
      // SC_MOVE with a hit-test code comes from the mouse: drag the window.
      if ((wparam & 0xFFF0) == SC_MOVE && (wparam & 0x000F) != 0) win_drag_begin(window);
      return 0;
    case WM_SETCURSOR:
      // In the client area the class's cursor, where the class has one.
      if (LOWORD(lparam) == HTCLIENT)
        if (HCURSOR c = win_class_cursor(win_from_handle(window))) {
          SetCursor(c);
          return TRUE;
        }
      return FALSE;
    case WM_SETFONT:
      if (WinWindow* w = win_from_handle(window)) {
        w->font = reinterpret_cast<HFONT>(wparam);
        if (LOWORD(lparam)) win_dialog_invalidate(w);
      }
      return 0;
    case WM_GETFONT: {
      // Controls without a font of their own show the controls' stock font.
      WinWindow* w = win_from_handle(window);
      if (!w) return 0;
      if (w->font) return (LRESULT)w->font;
      return w->control != CONTROL_NONE ? (LRESULT)GetStockObject(DEFAULT_GUI_FONT) : 0;
    }
    case WM_SETICON: {
      // The window's small or big icon (the old one is returned).
      WinWindow* w = win_from_handle(window);
      if (!w) return 0;
      HICON& kept = w->icons[wparam == ICON_BIG ? ICON_BIG : ICON_SMALL];
      HICON old = kept;
      kept = reinterpret_cast<HICON>(lparam);
      win_show_window_icon(w);
      return (LRESULT)old;
    }
    case WM_GETICON: {
      WinWindow* w = win_from_handle(window);
      return w ? (LRESULT)w->icons[wparam == ICON_BIG ? ICON_BIG : ICON_SMALL] : 0;
    }
    case WM_NCCREATE:
      return TRUE;
    case WM_SETTEXT:
      return SetWindowTextA(window, reinterpret_cast<LPCSTR>(lparam));
    case WM_ERASEBKGND:
      return 1;
    default:
      return 0;
  }
}

// ---- timers ----

UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT elapse_ms, TIMERPROC proc) {
  WinWindow* w = win_from_handle(window);
  if (window && !w) return 0;
  if (elapse_ms < 10) elapse_ms = 10;  // the system's shortest period
  uint64_t period = (uint64_t)elapse_ms * 1000000u;
  if (!w) {
    // A thread timer: a new id unless an existing thread timer is named.
    bool found = false;
    for (const Timer& t : timers) found = found || (!t.window && t.id == id);
    if (!found) id = ++next_thread_timer_id;
  }
  for (Timer& t : timers)
    if (t.window == w && t.id == id) {
      t.period_ns = period;
      t.due_ns = platform_clock_ns() + period;
      t.proc = proc;
      return w ? 1 : id;
    }
  timers.push_back(Timer{w, id, period, platform_clock_ns() + period, proc});
  return w ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND window, UINT_PTR id) {
  WinWindow* w = win_from_handle(window);
  for (size_t i = 0; i < timers.size(); ++i)
    if (timers[i].window == w && timers[i].id == id) {
      timers.erase(timers.begin() + (long)i);
      // A WM_TIMER already taken stays valid; none is queued, they are made on demand.
      return TRUE;
    }
  return FALSE;
}
