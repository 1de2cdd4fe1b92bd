// What automation mode does around the program: the scripted input before
// each frame, the screenshots, the close after the last frame, the message-box
// answers and the dialog clicks.
#include "platform_clock.h"
#include "remake_automation.h"
#include "wgl.h"
#include "../window/window_internal.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <vector>

namespace {

size_t next_input = 0;
size_t next_click = 0;
bool close_sent = false;
bool started = false;  // the inputs before the first frame were posted
int last_frame = 0;            // the last frame presented
uint64_t last_frame_ns = 0;    // and the virtual time just after it

int scan_of(int vk) {
  for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc) {
    WinKey k = win_key_from_sdl((SDL_Scancode)sc, true);
    if (k.vk == vk) return k.scan | (k.extended ? 0x100 : 0);
  }
  return 0;
}

void inject(WinWindow* w, const AutomationInput& in) {
  HWND h = win_handle(w);
  int held = (win_key_state_down(VK_LBUTTON) ? MK_LBUTTON : 0) | (win_key_state_down(VK_RBUTTON) ? MK_RBUTTON : 0);
  auto at = [&](int x, int y) {
    // While the window is dragged, points stay where the client area was when
    // the drag began, as a pointer on the desktop does.
    int ox, oy;
    if (!win_drag_origin(w, &ox, &oy)) win_client_origin(w, &ox, &oy);
    win_set_cursor_screen(ox + x, oy + y);
    return MAKELPARAM((WORD)(short)x, (WORD)(short)y);
  };
  switch (in.kind) {
    case AutomationInput::KEY_DOWN:
    case AutomationInput::KEY_UP: {
      bool up = in.kind == AutomationInput::KEY_UP;
      int vk = in.a & 0xFF;
      bool alt = win_key_state_down(VK_MENU);
      bool was_down = win_key_state_down(vk);
      bool sys = ((alt || vk == VK_MENU) && !win_key_state_down(VK_CONTROL)) || vk == VK_F10;
      int scan = scan_of(vk);
      LPARAM l = win_key_lparam(scan & 0xFF, (scan & 0x100) != 0, alt || (vk == VK_MENU && !up), was_down, up);
      win_key_state_set(vk, !up);
      win_post(h, up ? (sys ? WM_SYSKEYUP : WM_KEYUP) : (sys ? WM_SYSKEYDOWN : WM_KEYDOWN), (WPARAM)vk, l);
      break;
    }
    case AutomationInput::CHAR: win_post(h, WM_CHAR, (WPARAM)in.a, 1); break;
    case AutomationInput::LCLICK: {
      LPARAM p = at(in.a, in.b);
      win_post(h, WM_LBUTTONDOWN, (WPARAM)(held | MK_LBUTTON), p);
      win_post(h, WM_LBUTTONUP, (WPARAM)held, p);
      break;
    }
    case AutomationInput::LDOWN:
      win_key_state_set(VK_LBUTTON, true);
      win_post(h, WM_LBUTTONDOWN, (WPARAM)(held | MK_LBUTTON), at(in.a, in.b));
      break;
    case AutomationInput::LUP:
      win_key_state_set(VK_LBUTTON, false);
      win_post(h, WM_LBUTTONUP, (WPARAM)(held & ~MK_LBUTTON), at(in.a, in.b));
      break;
    case AutomationInput::RDOWN:
      win_key_state_set(VK_RBUTTON, true);
      win_post(h, WM_RBUTTONDOWN, (WPARAM)(held | MK_RBUTTON), at(in.a, in.b));
      break;
    case AutomationInput::RUP:
      win_key_state_set(VK_RBUTTON, false);
      win_post(h, WM_RBUTTONUP, (WPARAM)(held & ~MK_RBUTTON), at(in.a, in.b));
      break;
    case AutomationInput::MOVE: win_post(h, WM_MOUSEMOVE, (WPARAM)held, at(in.a, in.b)); break;
    case AutomationInput::MINIMISE:
      w->minimised = true;
      win_send_later(h, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 1), 0);
      win_send_later(h, WM_SIZE, SIZE_MINIMIZED, 0);
      break;
    case AutomationInput::RESTORE: {
      w->minimised = false;
      RECT r;
      GetClientRect(h, &r);
      win_send_later(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(r.right, r.bottom));
      win_send_later(h, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, 0), 0);
      break;
    }
  }
}

// Posts every input due before frame `frame`.
bool release_until(WinWindow* w, int frame) {
  const std::vector<AutomationInput>& inputs = automation_config().inputs;
  bool any = false;
  while (next_input < inputs.size() && inputs[next_input].frame <= frame) {
    inject(w, inputs[next_input++]);
    any = true;
  }
  return any;
}

void send_close(WinWindow* w) {
  if (close_sent) return;
  close_sent = true;
  win_send_later(win_handle(w), WM_CLOSE, 0, 0);
}

void save_shot(WinWindow* w, const std::string& path) {
  int width = 0, height = 0;
  std::vector<unsigned char> pixels;
  if (!wgl_read_client(w, &pixels, &width, &height)) return;
  // GL rows run bottom-up; the picture's top-down.
  std::vector<unsigned char> rows(pixels.size());
  size_t stride = (size_t)width * 3;
  for (int y = 0; y < height; ++y)
    std::copy(pixels.begin() + (long)(stride * (height - 1 - y)), pixels.begin() + (long)(stride * (height - y)),
              rows.begin() + (long)(stride * y));
  errno = 0;
  if (!automation_write_png(path.c_str(), rows.data(), width, height)) automation_report_write_failure(path, errno);
}

}  // namespace

void automation_before_present(WinWindow* w, int frame) {
  for (const AutomationShot& s : automation_config().shots)
    if (s.frame == frame) save_shot(w, s.path);
}

void automation_after_present(WinWindow* w, int frame) {
  const AutomationConfig& config = automation_config();
  if (config.frames > 0 && frame >= config.frames) send_close(w);
  last_frame = frame;
  last_frame_ns = platform_clock_ns();
  started = true;
  release_until(w, frame + 1);
}

bool automation_pump(bool idle) {
  WinWindow* w = win_main_window();
  if (!w) return false;
  if (!started) {
    started = true;
    if (release_until(w, 1)) return true;
  }
  if (!idle) return false;
  // No frames come: the next batch of input, or the close, goes out now.
  const std::vector<AutomationInput>& inputs = automation_config().inputs;
  if (next_input < inputs.size()) return release_until(w, inputs[next_input].frame);
  if (automation_config().frames > 0 && !close_sent) {
    send_close(w);
    return true;
  }
  return false;
}

uint64_t automation_idle_due_ns() {
  const AutomationConfig& config = automation_config();
  // The frame after which the next batch (or the close) would come.
  int after;
  if (next_input < config.inputs.size())
    after = config.inputs[next_input].frame - 1;
  else if (config.frames > 0 && !close_sent)
    after = config.frames;
  else
    return UINT64_MAX;
  if (after <= last_frame) return platform_clock_ns();
  return last_frame_ns + (uint64_t)(after - last_frame) * 1000000000ull / (uint64_t)config.fps;
}

int automation_msgbox_answer(UINT type) {
  static const int BUTTONS[6][3] = {{IDOK}, {IDOK, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
                                    {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO}, {IDRETRY, IDCANCEL}};
  UINT kind = type & MB_TYPEMASK;
  const int* buttons = BUTTONS[kind < 6 ? kind : 0];
  const std::string& answer = automation_config().msgbox;
  int wanted = answer == "yes" ? IDYES : answer == "no" ? IDNO : answer == "ok" ? IDOK : answer == "cancel" ? IDCANCEL : 0;
  for (int i = 0; i < 3; ++i)
    if (buttons[i] && buttons[i] == wanted) return wanted;
  return buttons[0];
}

bool automation_next_dialog_click(int* id) {
  const std::vector<int>& clicks = automation_config().dialog;
  if (next_click >= clicks.size()) return false;
  *id = clicks[next_click++];
  return true;
}
