// The window layer's pure parts: SDL events as window messages, virtual-key
// codes, characters, window frames and the cursor counter. No display needed.
#include "win32.h"
#include "../../platform/window/window_internal.h"
#include "../../platform/window/present.h"
#include "../../platform/window/swap_pacing.h"

#include <gtest/gtest.h>
#include <functional>
#include <thread>

namespace {

SDL_Event key_event(Uint32 type, SDL_Scancode sc) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = sc;
  return e;
}

SDL_Event button_event(Uint32 type, Uint8 button, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.x = x;
  e.button.y = y;
  return e;
}

SDL_Event window_event(SDL_WindowEventID id, int a = 0, int b = 0) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = (Uint8)id;
  e.window.data1 = a;
  e.window.data2 = b;
  return e;
}

struct MessageCase {
  const char* name;
  SDL_Event event;
  WinEventContext context;
  std::vector<WinMessage> expected;
};

WinEventContext plain() {
  WinEventContext c{};
  c.numlock = true;
  c.client_width = 640;
  c.client_height = 480;
  return c;
}

WinEventContext with(bool alt, bool was_down, int buttons = 0, bool minimised = false) {
  WinEventContext c = plain();
  c.alt = alt;
  c.key_was_down = was_down;
  c.buttons = buttons;
  c.minimised = minimised;
  return c;
}

TEST(WindowMessages, SdlEventsBecomeTheSystemsMessages) {
  const LPARAM esc_down = 0x00010001, esc_up = (LPARAM)0xC0010001u;
  const MessageCase cases[] = {
      {"escape down", key_event(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), plain(), {{WM_KEYDOWN, VK_ESCAPE, esc_down, false}}},
      {"escape up", key_event(SDL_KEYUP, SDL_SCANCODE_ESCAPE), plain(), {{WM_KEYUP, VK_ESCAPE, esc_up, false}}},
      {"auto-repeat sets the previous-state bit", key_event(SDL_KEYDOWN, SDL_SCANCODE_A), with(false, true),
       {{WM_KEYDOWN, 'A', 0x401E0001, false}}},
      {"right arrow is extended", key_event(SDL_KEYDOWN, SDL_SCANCODE_RIGHT), plain(),
       {{WM_KEYDOWN, VK_RIGHT, 0x014D0001, false}}},
      {"F10 is a system key", key_event(SDL_KEYDOWN, SDL_SCANCODE_F10), plain(),
       {{WM_SYSKEYDOWN, VK_F10, 0x00440001, false}}},
      {"Alt is a system key", key_event(SDL_KEYDOWN, SDL_SCANCODE_LALT), plain(),
       {{WM_SYSKEYDOWN, VK_MENU, 0x20380001, false}}},
      {"Alt+F4", key_event(SDL_KEYDOWN, SDL_SCANCODE_F4), with(true, false),
       {{WM_SYSKEYDOWN, VK_F4, 0x203E0001, false}}},
      {"keypad 8 with NumLock", key_event(SDL_KEYDOWN, SDL_SCANCODE_KP_8), plain(),
       {{WM_KEYDOWN, VK_NUMPAD8, 0x00480001, false}}},
      {"left click", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), plain(),
       {{WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20), false}}},
      {"left release keeps the right button", button_event(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 3, 4),
       with(false, false, MK_LBUTTON | MK_RBUTTON), {{WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(3, 4), false}}},
      {"right press", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 2), plain(),
       {{WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(1, 2), false}}},
      {"middle press", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 1, 2), plain(),
       {{WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(1, 2), false}}},
      {"X2 press names its button", button_event(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2, 1, 2), plain(),
       {{WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON2, XBUTTON2), MAKELPARAM(1, 2), false}}},
      {"close box", window_event(SDL_WINDOWEVENT_CLOSE), plain(), {{WM_SYSCOMMAND, SC_CLOSE, 0, true}}},
      {"minimise", window_event(SDL_WINDOWEVENT_MINIMIZED), plain(),
       {{WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0, true}, {WM_SIZE, SIZE_MINIMIZED, 0, true}}},
      {"restore", window_event(SDL_WINDOWEVENT_RESTORED), plain(),
       {{WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480), true}, {WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0, true}}},
      {"focus lost without minimising", window_event(SDL_WINDOWEVENT_FOCUS_LOST), plain(),
       {{WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), 0, true}, {WM_KILLFOCUS, 0, 0, true}}},
      {"resize", window_event(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), plain(),
       {{WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600), true}}},
  };
  for (const MessageCase& c : cases) {
    WinMessage out[4];
    int n = win_messages_from_sdl_event(c.event, c.context, out, 4);
    ASSERT_EQ((size_t)n, c.expected.size()) << c.name;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(out[i].message, c.expected[i].message) << c.name;
      EXPECT_EQ(out[i].wparam, c.expected[i].wparam) << c.name;
      EXPECT_EQ(out[i].lparam, c.expected[i].lparam) << c.name;
      EXPECT_EQ(out[i].sent, c.expected[i].sent) << c.name;
    }
  }
}

TEST(WindowMessages, WheelAndMoveCarryButtonsAndScreenPoint) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = -2;
  WinEventContext c = with(false, false, MK_LBUTTON);
  c.screen_x = 300;
  c.screen_y = 200;
  WinMessage out[2];
  ASSERT_EQ(win_messages_from_sdl_event(e, c, out, 2), 1);
  EXPECT_EQ(out[0].message, (UINT)WM_MOUSEWHEEL);
  EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(out[0].wparam), -240);
  EXPECT_EQ(LOWORD(out[0].wparam), MK_LBUTTON);
  EXPECT_EQ(out[0].lparam, MAKELPARAM(300, 200));

  SDL_Event m{};
  m.type = SDL_MOUSEMOTION;
  m.motion.x = -5;  // left of the window while a button is held
  m.motion.y = 7;
  ASSERT_EQ(win_messages_from_sdl_event(m, c, out, 2), 1);
  EXPECT_EQ(out[0].message, (UINT)WM_MOUSEMOVE);
  EXPECT_EQ(GET_X_LPARAM(out[0].lparam), -5);
  EXPECT_EQ(GET_Y_LPARAM(out[0].lparam), 7);
}

TEST(WindowMessages, VirtualKeyCodes) {
  struct { SDL_Scancode sc; bool numlock; int vk; } keys[] = {
      {SDL_SCANCODE_A, true, 'A'},           {SDL_SCANCODE_Z, true, 'Z'},
      {SDL_SCANCODE_0, true, '0'},           {SDL_SCANCODE_9, true, '9'},
      {SDL_SCANCODE_F1, true, VK_F1},        {SDL_SCANCODE_F12, true, VK_F12},
      {SDL_SCANCODE_RETURN, true, VK_RETURN}, {SDL_SCANCODE_SPACE, true, VK_SPACE},
      {SDL_SCANCODE_DELETE, true, VK_DELETE}, {SDL_SCANCODE_PAUSE, true, VK_PAUSE},
      {SDL_SCANCODE_UP, true, VK_UP},        {SDL_SCANCODE_KP_0, true, VK_NUMPAD0},
      {SDL_SCANCODE_KP_0, false, VK_INSERT}, {SDL_SCANCODE_KP_5, false, VK_CLEAR},
      {SDL_SCANCODE_KP_PERIOD, true, VK_DECIMAL}, {SDL_SCANCODE_KP_ENTER, true, VK_RETURN},
      {SDL_SCANCODE_LSHIFT, true, VK_SHIFT}, {SDL_SCANCODE_RCTRL, true, VK_CONTROL},
  };
  for (const auto& k : keys) EXPECT_EQ(win_key_from_sdl(k.sc, k.numlock).vk, k.vk) << SDL_GetScancodeName(k.sc);
}

TEST(WindowMessages, TranslatedCharacters) {
  EXPECT_EQ(win_char_from_vk('A', false, false), 'a');
  EXPECT_EQ(win_char_from_vk('A', true, false), 'A');
  EXPECT_EQ(win_char_from_vk('A', false, true), 'A');
  EXPECT_EQ(win_char_from_vk('1', true, false), '!');
  EXPECT_EQ(win_char_from_vk(VK_RETURN, false, false), '\r');
  EXPECT_EQ(win_char_from_vk(VK_ESCAPE, false, false), 27);
  EXPECT_EQ(win_char_from_vk(VK_OEM_2, true, false), '?');
  EXPECT_EQ(win_char_from_vk(VK_F1, false, false), 0);
  EXPECT_EQ(win_char_from_vk(VK_LEFT, false, false), 0);
}

TEST(WindowFrames, AdjustWindowRectExAddsTheFrame) {
  RECT r{0, 0, 640, 480};
  AdjustWindowRectEx(&r, WS_POPUP, FALSE, WS_EX_APPWINDOW);
  EXPECT_EQ(r.right - r.left, 640);
  r = RECT{0, 0, 640, 480};
  AdjustWindowRectEx(&r, WS_POPUP | WS_BORDER, FALSE, WS_EX_APPWINDOW | WS_EX_WINDOWEDGE);
  EXPECT_EQ(r.left, -1);
  EXPECT_EQ(r.bottom, 481);
  r = RECT{0, 0, 360, 120};
  AdjustWindowRectEx(&r, 0x80CA0880u, FALSE, 0);  // the start-up dialog's style
  EXPECT_EQ(r.right - r.left, 366);
  EXPECT_EQ(r.bottom - r.top, 120 + 6 + 18);
}

// Scaled full screen: the largest whole scale that fits, centred; a mode that
// does not fit is scaled down with its aspect kept.
TEST(WindowPresent, PlacementOfTheModeOnTheTarget) {
  struct Case {
    int mw, mh, tw, th;
    PresentPlace place;
  } cases[] = {
      {640, 480, 1024, 768, {192, 144, 640, 480}},
      {640, 480, 1920, 1080, {320, 60, 1280, 960}},
      {320, 240, 1024, 768, {32, 24, 960, 720}},
      {800, 600, 800, 600, {0, 0, 800, 600}},
      {720, 576, 1024, 768, {152, 96, 720, 576}},
      {1280, 720, 1024, 768, {0, 96, 1024, 576}},  // wider than the target
      {640, 1000, 1024, 768, {266, 0, 492, 768}},  // taller than the target
      {0, 0, 10, 10, {0, 0, 10, 10}},
  };
  for (const Case& c : cases) {
    PresentPlace p = present_place(c.mw, c.mh, c.tw, c.th);
    EXPECT_EQ(p.x, c.place.x) << c.mw << "x" << c.mh << " on " << c.tw << "x" << c.th;
    EXPECT_EQ(p.y, c.place.y) << c.mw << "x" << c.mh;
    EXPECT_EQ(p.width, c.place.width) << c.mw << "x" << c.mh;
    EXPECT_EQ(p.height, c.place.height) << c.mw << "x" << c.mh;
  }
}

// Points both ways: every pixel of the mode lands on its own square of the
// target and comes back to itself; points on the bars are held at the edges.
TEST(WindowPresent, PointsBetweenModeAndTarget) {
  PresentPlace p = present_place(320, 240, 1024, 768);
  for (int y = 0; y < 240; y += 7)
    for (int x = 0; x < 320; x += 5) {
      int tx = x, ty = y;
      present_to_target(p, 320, 240, &tx, &ty);
      EXPECT_EQ(tx, 32 + 3 * x);
      EXPECT_EQ(ty, 24 + 3 * y);
      for (int d = 0; d < 3; ++d) {
        int bx = tx + d, by = ty + 2 - d;
        present_to_mode(p, 320, 240, &bx, &by);
        ASSERT_EQ(bx, x);
        ASSERT_EQ(by, y);
      }
    }
  const int bars[][4] = {{0, 0, 0, 0}, {31, 23, 0, 0}, {1023, 767, 319, 239}, {992, 100, 319, 25}, {-50, 400, 0, 125}};
  for (const auto& b : bars) {
    int x = b[0], y = b[1];
    present_to_mode(p, 320, 240, &x, &y);
    EXPECT_EQ(x, b[2]) << b[0] << "," << b[1];
    EXPECT_EQ(y, b[3]) << b[0] << "," << b[1];
  }
  // A window's part of the mode's screen.
  PresentPlace part = present_part(p, 320, 240, 10, 20, 100, 50);
  EXPECT_EQ(part.x, 62);
  EXPECT_EQ(part.y, 84);
  EXPECT_EQ(part.width, 300);
  EXPECT_EQ(part.height, 150);
}

// A program's loop on a clock of its own: frame k draws for draw(k) ns; the
// driver's swap takes `swap` ns, or (vblank > 0) returns at the next refresh
// of a display of that period, as a driver that waits does; the layer's wait
// wakes `late` ns after its deadline. The times the swaps return.
struct PacedLoop {
  int interval;
  uint64_t period;  // the refresh period the display reports
  std::function<uint64_t(int)> draw;
  uint64_t swap, vblank, late;
  bool driver_took;  // the driver took the interval
};

std::vector<uint64_t> run_paced(const PacedLoop& loop, int frames) {
  SwapPacer pacer;
  std::vector<uint64_t> returns;
  uint64_t now = 1000000000ull;
  for (int k = 0; k < frames; ++k) {
    now += loop.draw(k);
    uint64_t before = now;
    now = loop.vblank ? (now / loop.vblank + 1) * loop.vblank : now + loop.swap;
    uint64_t deadline = swap_pacer_deadline(&pacer, loop.interval, loop.period, before, now, loop.driver_took);
    if (deadline > now) now = deadline + loop.late;
    returns.push_back(now);
  }
  return returns;
}

TEST(WindowSwapPacing, SwapsReturnOnAGridOfRefreshPeriods) {
  const uint64_t P = swap_period_ns(60), MS = 1000000;
  EXPECT_EQ(P, 16666666u);
  EXPECT_EQ(swap_period_ns(0), P) << "no rate reported: 60 Hz";
  EXPECT_EQ(swap_period_ns(1), P) << "the hardware default: 60 Hz";
  EXPECT_EQ(swap_period_ns(75), 13333333u);
  auto steady = [](uint64_t ns) { return [ns](int) { return ns; }; };
  struct Case {
    const char* what;
    PacedLoop loop;
    uint64_t spacing;  // between two returns (beyond `late`)
  } cases[] = {
      {"a display that does not wait", {1, P, steady(3 * MS), MS / 2, 0, MS / 5, false}, P},
      {"a driver that took the interval and does not wait", {1, P, steady(3 * MS), MS / 3, 0, MS / 5, true}, P},
      {"interval 2", {2, P, steady(3 * MS), MS / 2, 0, MS / 5, false}, 2 * P},
      {"a 75 Hz display", {1, swap_period_ns(75), steady(3 * MS), MS / 2, 0, MS / 5, false}, swap_period_ns(75)},
      {"interval 0 runs free", {0, P, steady(3 * MS), MS / 2, 0, MS / 5, false}, 3 * MS + MS / 2},
      // A driver that waits for a display a little faster than it reports is
      // not waited for again: no refresh is missed.
      {"a driver that waits", {1, P, steady(3 * MS), 0, 16500000, MS / 5, true}, 16500000},
  };
  for (const Case& c : cases) {
    std::vector<uint64_t> r = run_paced(c.loop, 600);
    // Late wake-ups do not add up: frame k returns k spacings after the first.
    for (size_t k = 1; k < r.size(); ++k) {
      uint64_t since = r[k] - r[0];
      ASSERT_GE(since + c.loop.late, k * c.spacing) << c.what << " frame " << k;
      ASSERT_LE(since, k * c.spacing + c.loop.late) << c.what << " frame " << k;
    }
  }
}

TEST(WindowSwapPacing, ASlowFrameStartsTheGridAnew) {
  const uint64_t P = swap_period_ns(60), MS = 1000000;
  // Frame 10 takes 40 ms: the frames after it are not hurried to catch up.
  PacedLoop loop{1, P, [&](int k) { return k == 10 ? 40 * MS : 3 * MS; }, MS / 2, 0, MS / 5, false};
  std::vector<uint64_t> r = run_paced(loop, 60);
  for (size_t k = 1; k < r.size(); ++k) EXPECT_GE(r[k] - r[k - 1], P) << "frame " << k;
  EXPECT_GE(r[10] - r[9], 40 * MS);
  // A wake-up a little late keeps the grid: frame 30 returns 20 periods after frame 10.
  EXPECT_LE(r[30] - r[11], 19 * P + MS / 5);
}

// A popup menu opens right of and below the point; where that runs off the
// screen, on the point's other side; and always on the screen.
TEST(WindowMenus, APopupOpensAtThePointKeptOnTheScreen) {
  const RECT screen{0, 0, 1024, 768};
  struct Case {
    int x, y, width, height, left, top;
  } cases[] = {
      {300, 200, 222, 220, 300, 200},    // room to the right and below
      {0, 0, 222, 220, 0, 0},
      {900, 200, 222, 220, 678, 200},    // off the right edge: left of the point
      {300, 700, 222, 220, 300, 480},    // off the bottom: above the point
      {1023, 767, 222, 220, 801, 547},   // the corner: both
      {100, 700, 222, 760, 100, 8},      // too tall for either side: held on the screen
      {-50, -20, 222, 220, 0, 0},        // a point left of and above the screen
      {2000, 300, 222, 220, 802, 300},   // right of the screen
      {100, 100, 1200, 220, 0, 100},     // wider than the screen: its left edge on it
  };
  for (const Case& c : cases) {
    POINT p = win_popup_place(c.x, c.y, c.width, c.height, screen);
    EXPECT_EQ(p.x, c.left) << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.top) << c.x << "," << c.y;
  }
}

TEST(WindowCursor, ShowCursorKeepsACounter) {
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(FALSE), -2);
  EXPECT_EQ(ShowCursor(TRUE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_EQ(ShowCursor(TRUE), 1);
  EXPECT_EQ(ShowCursor(FALSE), 0);
}

TEST(WindowQueue, PostedMessagesTimersAndQuit) {
  MSG m;
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  PostMessageA(nullptr, WM_USER + 7, 1, 2);
  PostQuitMessage(3);
  EXPECT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE));
  EXPECT_EQ(m.message, (UINT)(WM_USER + 7));
  EXPECT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.wParam, 1u);
  // The quit comes after the posted messages.
  EXPECT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)WM_QUIT);
  EXPECT_EQ(m.wParam, 3u);
  EXPECT_FALSE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  // Posts from other threads arrive in order on the main thread's queue.
  std::thread t([] {
    PostMessageA(nullptr, WM_USER + 8, 5, 0);
    PostMessageA(nullptr, WM_USER + 9, 6, 0);
  });
  t.join();
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)(WM_USER + 8));
  ASSERT_TRUE(PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE));
  EXPECT_EQ(m.message, (UINT)(WM_USER + 9));
  // A thread timer gets its own id and is killed by it.
  UINT_PTR id = SetTimer(nullptr, 0, 1000, nullptr);
  EXPECT_NE(id, 0u);
  EXPECT_TRUE(KillTimer(nullptr, id));
  EXPECT_FALSE(KillTimer(nullptr, id));
}

}  // namespace
