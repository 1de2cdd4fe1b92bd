// A small program on the window layer for the end-to-end tests: a start-up
// style dialog, a GL window with a polling loop, and display-mode calls. It
// prints what it sees on stdout, one fact a line.
#include "win32.h"
#include "../../platform/window/window_internal.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// Frames swapped so far. run_gl raises it after each SwapBuffers and the window procedure prints
// it, so a message can be placed against the drawing.
int frames = 0;
int key_down[256];
// Starts at 1 so that the loop draws even before a WM_ACTIVATE has come.
int window_active = 1;
// The dialog's answers, kept here because EndDialog gives 0 for both Start and Cancel. With
// dialog-then-gl, cancelled and fullscreen decide what runs next.
int vsync = 1, fullscreen = 0, cancelled = 0;
int key_step = 0;

// The attribute has the compiler check the arguments from the second on against the format.
void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vprintf(format, args);
  va_end(args);
  std::printf("\n");
  // Stdout into a pipe is buffered in blocks; the flush lets a reader see the line while the
  // program still waits in a box or loop.
  std::fflush(stdout);
}

// Fires once: it kills its own timer by the id it is handed, since SetTimer without a window makes
// up the id.
void CALLBACK probe_thread_timer(HWND, UINT, UINT_PTR id, DWORD) {
  say("thread timer frame %d", frames);
  KillTimer(nullptr, id);
}

LRESULT CALLBACK probe_window_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  switch (m) {
    case WM_CREATE:
      say("create frame %d", frames);
      if (std::getenv("PROBE_TIMERS")) {
        // Set while the window is still being created; the ticks come later, when run_gl's loop
        // fetches them.
        SetTimer(w, 1, 100, nullptr);
        SetTimer(nullptr, 0, 50, probe_thread_timer);
      }
      return 0;
    // Repeats until a tick finds 15 or more frames drawn. Ticks at frames 6 and 12 leave it
    // running; one at 18 prints and stops it.
    case WM_TIMER: say("timer %d frame %d", (int)wp, frames); if (frames >= 15) KillTimer(w, 1); return 0;
    // The high word is nonzero for a minimised window, and that alone stops the drawing. A plain
    // loss of activation (wp 0) leaves window_active at 1.
    case WM_ACTIVATE: window_active = HIWORD(wp) == 0; say("activate %d %d frame %d", LOWORD(wp), HIWORD(wp), frames); return 0;
    // Asks the loop to end and leaves the window alone, as run_gl still needs it and its context
    // for the last report and the teardown.
    case WM_CLOSE: say("close frame %d", frames); PostQuitMessage(0); return 0;
    case WM_KEYDOWN: key_down[wp & 255] = 1; say("keydown %d frame %d", (int)wp, frames); return 0;
    case WM_KEYUP: key_down[wp & 255] = 0; say("keyup %d frame %d", (int)wp, frames); return 0;
    case WM_CHAR: say("char %d frame %d", (int)wp, frames); return 0;
    // Breaks out to DefWindowProcA, so that system keys such as Alt+F4 keep their default action.
    case WM_SYSKEYDOWN: say("syskeydown %d frame %d", (int)wp, frames); break;
    // Prints two positions: the one carried by the message and the cursor's present one, turned
    // from screen to client coordinates. They can differ if the pointer has moved on since.
    case WM_MOUSEMOVE: {
      POINT p;
      GetCursorPos(&p);
      ScreenToClient(w, &p);
      say("move %d %d cursor %d %d frame %d", GET_X_LPARAM(lp), GET_Y_LPARAM(lp), (int)p.x, (int)p.y, frames);
      return 0;
    }
    case WM_RBUTTONDOWN: say("rdown %d %d frame %d", GET_X_LPARAM(lp), GET_Y_LPARAM(lp), frames); return 0;
    case WM_RBUTTONUP: say("rup %d %d frame %d", GET_X_LPARAM(lp), GET_Y_LPARAM(lp), frames); return 0;
    case WM_LBUTTONUP: say("lup frame %d", frames); return 0;
    case WM_LBUTTONDOWN:
      // PROBE_DRAG: a left press drags the window, as from its caption.
      say("ldown %d %d frame %d", GET_X_LPARAM(lp), GET_Y_LPARAM(lp), frames);
      // The capture is let go first so that the move can take the mouse. WM_SYSCOMMAND has no case
      // here and goes to DefWindowProcA; run_gl draws no frame until SendMessageA returns.
      ReleaseCapture();
      SendMessageA(w, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
      return 0;
    // The message gives the client area's corner, GetWindowRect the outer one, so a border shows
    // as a difference between the pairs.
    case WM_MOVE: {
      RECT r;
      GetWindowRect(w, &r);
      say("moved %d %d window %d %d frame %d", GET_X_LPARAM(lp), GET_Y_LPARAM(lp), (int)r.left, (int)r.top, frames);
      return 0;
    }
    case WM_SIZE: say("size %d %dx%d", (int)wp, LOWORD(lp), HIWORD(lp)); return 0;
    default: break;
  }
  return DefWindowProcA(w, m, wp, lp);
}

// The window, context and polling loop of a title, clearing to a fixed colour
// and drawing a white square at the top left. In full screen it asks for the
// mode (the desktop's own size when mode_width is 0).
int run_gl(int fullscreen_request, int mode_width = 0, int mode_height = 0) {
  WNDCLASSA wc{};
  // CS_OWNDC gives the window one device context for its whole life, which the pixel format and GL
  // context below stay tied to.
  wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = probe_window_proc;
  wc.lpszClassName = "ProbeClass";
  // Each setup step has its own exit status: 10 for the class, 11 the window, 12 the pixel format,
  // 13 the context.
  if (!RegisterClassA(&wc)) return 10;
  int width = 320, height = 240;
  DWORD style = WS_POPUP | WS_BORDER;
  // Centres the window: on a 1920x1080 screen x is (1920 - 320) / 2 = 800 and y is 420.
  int x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2, y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  if (fullscreen_request) {
    DEVMODEA mode{};
    mode.dmSize = 148;
    mode.dmPelsWidth = (DWORD)(mode_width ? mode_width : GetSystemMetrics(SM_CXSCREEN));
    mode.dmPelsHeight = (DWORD)(mode_height ? mode_height : GetSystemMetrics(SM_CYSCREEN));
    mode.dmBitsPerPel = 32;
    // Names the members that count in the request; the others are ignored.
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    LONG r = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
    say("fullscreen %ld", (long)r);
    say("screen %dx%d", GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    width = (int)mode.dmPelsWidth;
    height = (int)mode.dmPelsHeight;
    style = WS_POPUP;
    x = y = 0;
  }
  // WM_CREATE reaches probe_window_proc inside this call, so its line comes before "window at".
  HWND w = CreateWindowExA(WS_EX_APPWINDOW, "ProbeClass", "Probe", style | WS_VISIBLE, x, y, width, height, nullptr,
                           nullptr, nullptr, nullptr);
  if (!w) return 11;
  {
    RECT r;
    GetWindowRect(w, &r);
    say("window at %d %d", (int)r.left, (int)r.top);
  }
  HDC dc = GetDC(w);
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof pfd;
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 32;
  pfd.cDepthBits = 16;
  // The pixel format has to be set before wglCreateContext, which makes a context to match it.
  int format = ChoosePixelFormat(dc, &pfd);
  if (!format || !SetPixelFormat(dc, format, &pfd)) return 12;
  HGLRC rc = wglCreateContext(dc);
  // The context must be current before glGetString and wglGetProcAddress are asked below.
  if (!rc || !wglMakeCurrent(dc, rc)) return 13;
  ShowWindow(w, SW_SHOW);
  SetForegroundWindow(w);
  SetFocus(w);
  RECT client;
  GetClientRect(w, &client);
  say("client %dx%d", (int)client.right, (int)client.bottom);
  const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  say("swap control %d", ext && std::strstr(ext, "WGL_EXT_swap_control") ? 1 : 0);
  // The pointer is null where the extension is missing. An interval of 1 ties each swap to a
  // vertical blank, which paces the loop.
  if (auto fn = reinterpret_cast<PFNWGLSWAPINTERVALEXTPROC>(wglGetProcAddress("wglSwapIntervalEXT"))) fn(1);
  DEVMODEA current{};
  current.dmSize = 148;
  EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current);
  say("refresh %u", (unsigned)current.dmDisplayFrequency);
  say("mode %ux%u", (unsigned)current.dmPelsWidth, (unsigned)current.dmPelsHeight);
  auto bind_framebuffer = reinterpret_cast<void(WINAPI*)(GLenum, GLuint)>(wglGetProcAddress("glBindFramebuffer"));
  LARGE_INTEGER f, start, now;
  QueryPerformanceFrequency(&f);
  // Taken after all setup, so that elapsed_ms covers the loop alone.
  QueryPerformanceCounter(&start);

  MSG msg{};
  int code = 0;
  for (;;) {
    // One message a turn, then back for the next: a frame is drawn only once the queue is empty.
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) { code = (int)msg.wParam; break; }
      // Without PROBE_DRAG a left press ends the loop before it is dispatched. The exit code is
      // its button flags: 1 for the left button alone, 5 with Shift held.
      if (msg.message == WM_LBUTTONDOWN && !std::getenv("PROBE_DRAG")) {
        say("lclick %d %d frame %d", GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam), frames);
        code = (int)msg.wParam;
        break;
      }
      // Turns key presses into the WM_CHAR messages that the window procedure prints.
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    if (!window_active) continue;
    // msg still holds the last message fetched. After Escape that is normally its WM_CHAR, so the
    // code is 27 unless another message followed.
    if (key_down[VK_ESCAPE]) { code = (int)msg.wParam; break; }
    // Framebuffer 0 is where the window's picture is drawn, in full screen too;
    // there the context's first viewport already covers the client area.
    if (bind_framebuffer) bind_framebuffer(GL_FRAMEBUFFER, 0);
    if (!fullscreen_request) glViewport(0, 0, client.right, client.bottom);
    glClearColor(0.0f, 0.5f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // Bottom and top are given so that y grows downwards and one unit is one pixel; the square
    // from 0 to 16 thus lands at the top left.
    glOrtho(0, client.right, client.bottom, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1, 1, 1);
    glBegin(GL_QUADS);
    glVertex2i(0, 0);
    glVertex2i(16, 0);
    glVertex2i(16, 16);
    glVertex2i(0, 16);
    glEnd();
    SwapBuffers(dc);
    ++frames;
  }
  QueryPerformanceCounter(&now);
  RECT placed;
  // Read again before the window is destroyed, to show where a drag has left it.
  GetWindowRect(w, &placed);
  say("window at %d %d", (int)placed.left, (int)placed.top);
  say("frames %d", frames);
  // Multiplies before dividing to keep the milliseconds: 15000000 ticks at 10000000 a second give
  // 1500.
  say("elapsed_ms %lld", (long long)((now.QuadPart - start.QuadPart) * 1000 / f.QuadPart));
  // A null mode returns the display to the desktop's stored settings.
  if (fullscreen_request) ChangeDisplaySettingsA(nullptr, 0);
  // Undone in reverse: the context is released before it is deleted, and the window goes before
  // its class, which cannot be unregistered while a window uses it.
  wglMakeCurrent(nullptr, nullptr);
  wglDeleteContext(rc);
  ReleaseDC(w, dc);
  DestroyWindow(w);
  UnregisterClassA("ProbeClass", nullptr);
  say("exit %d", code);
  return code;
}

// For a child window the menu argument carries the control id, which GetDlgItem and WM_COMMAND use
// later.
HWND make_button(HWND dialog, const char* text, DWORD style, int x, int y, int w, int h, int id) {
  return CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, dialog,
                         reinterpret_cast<HMENU>((intptr_t)id), nullptr, nullptr);
}

// Keys the "keys" dialog presses, one per step, to the focused control.
const int KEY_SCRIPT[] = {VK_ESCAPE, VK_TAB, VK_DOWN, VK_TAB, VK_SPACE, VK_TAB};
bool scripted_keys = false;

// Plays one step of KEY_SCRIPT. The WM_USER + 1 posted behind the key brings the dialog back here
// for the next one, after the key has been handled; past the last entry nothing is posted and the
// chain ends.
void press_next_key(HWND dialog) {
  if (key_step >= (int)(sizeof KEY_SCRIPT / sizeof KEY_SCRIPT[0])) return;
  int vk = KEY_SCRIPT[key_step++];
  // Asked anew at each step because Tab moves the focus; the dialog itself gets the key when
  // nothing has it.
  HWND target = GetFocus() ? GetFocus() : dialog;
  // Posted, not sent, so that the keys pass through the dialog's message loop, where Tab and the
  // arrows are acted on.
  PostMessageA(target, WM_KEYDOWN, (WPARAM)vk, 1);
  PostMessageA(target, WM_KEYUP, (WPARAM)vk, (LPARAM)0xC0000001u);
  PostMessageA(dialog, WM_USER + 1, 0, 0);
}

INT_PTR CALLBACK probe_dialog_proc(HWND d, UINT m, WPARAM wp, LPARAM) {
  switch (m) {
    case WM_INITDIALOG:
      // WS_GROUP opens a new group, so checking one VSync button clears its partner and leaves the
      // screen pair alone.
      make_button(d, "VSync On", BS_AUTORADIOBUTTON | WS_GROUP, 54, 20, 150, 15, 502);
      make_button(d, "VSyncOff", BS_AUTORADIOBUTTON, 54, 50, 150, 15, 503);
      make_button(d, "Windowed", BS_AUTORADIOBUTTON | WS_GROUP, 234, 20, 150, 15, 504);
      make_button(d, "FullScreen", BS_AUTORADIOBUTTON, 234, 50, 150, 15, 505);
      make_button(d, "Start", BS_PUSHBUTTON, 54, 80, 80, 30, 500);
      make_button(d, "Cancel", BS_PUSHBUTTON, 234, 80, 80, 30, 501);
      // BM_SETCHECK does not clear the other buttons of a group, so both of each pair are set from
      // the globals.
      SendMessageA(GetDlgItem(d, 502), BM_SETCHECK, vsync ? BST_CHECKED : BST_UNCHECKED, 0);
      SendMessageA(GetDlgItem(d, 503), BM_SETCHECK, vsync ? BST_UNCHECKED : BST_CHECKED, 0);
      SendMessageA(GetDlgItem(d, 504), BM_SETCHECK, fullscreen ? BST_UNCHECKED : BST_CHECKED, 0);
      SendMessageA(GetDlgItem(d, 505), BM_SETCHECK, fullscreen ? BST_CHECKED : BST_UNCHECKED, 0);
      {
        RECT r;
        GetClientRect(d, &r);
        say("dialog client %dx%d", (int)r.right, (int)r.bottom);
      }
      // Posted so that the first key waits until the dialog's own loop is running.
      if (scripted_keys) PostMessageA(d, WM_USER + 1, 0, 0);
      return 0;
    case WM_USER + 1: press_next_key(d); return 0;
    case WM_CLOSE: say("dialog close"); cancelled = 1; EndDialog(d, 0); return 0;
    case WM_COMMAND:
      say("command %d", LOWORD(wp));
      switch (LOWORD(wp)) {
        case 500: cancelled = 0; EndDialog(d, 0); break;
        case 501: cancelled = 1; EndDialog(d, 0); break;
        case 502: vsync = 1; break;
        case 503: vsync = 0; break;
        case 504: fullscreen = 0; break;
        case 505: fullscreen = 1; break;
        // Other ids, such as the 2 that Escape gives in a dialog, are printed and leave the box
        // open.
        default: break;
      }
      return 0;
    default: return 0;
  }
}

// Builds a dialog template in zeroed words. Its control count stays 0, as WM_INITDIALOG makes the
// buttons, and the zero menu and class words mean no menu and the standard class.
int run_dialog(const char* png) {
  std::vector<WORD> block(256);
  DWORD style = 0x80CA0880u;
  std::memcpy(&block[0], &style, 4);
  block[5] = 0;
  // Width and height are in dialog units, not pixels; the "dialog client" line shows what they
  // came to.
  block[7] = 180;
  block[8] = 60;
  // The title starts right after the menu and class words. The limit of 128 fits in the 245 words
  // left, and -1 copies the terminator too.
  MultiByteToWideChar(CP_ACP, 0, "Probe Dialog", -1, reinterpret_cast<LPWSTR>(&block[11]), 128);
  // Returns once EndDialog has been called, so the globals printed next are final.
  INT_PTR r = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(block.data()), nullptr,
                                      probe_dialog_proc, 0);
  say("dialog result %d vsync %d fullscreen %d cancelled %d", (int)r, vsync, fullscreen, cancelled);
  if (png) {
    int w, h;
    const uint32_t* px = win_dialog_pixels(&w, &h);
    if (px) {
      std::vector<unsigned char> rgb((size_t)w * h * 3);
      for (size_t i = 0; i < (size_t)w * h; ++i) {
        // Takes red, green and blue from the low 24 bits and drops the top byte: 0x00336699
        // becomes 51, 102, 153.
        rgb[i * 3] = (unsigned char)(px[i] >> 16);
        rgb[i * 3 + 1] = (unsigned char)(px[i] >> 8);
        rgb[i * 3 + 2] = (unsigned char)px[i];
      }
      automation_write_png(png, rgb.data(), w, h);
    }
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string what = argc > 1 ? argv[1] : "";
  if (what == "gl") return run_gl(0);
  if (what == "gl-fullscreen") {
    int width = 0, height = 0;
    // Both numbers are needed: "800x600" passes, "800" exits with 2. With no argument the zeros
    // select the desktop's size.
    if (argc > 2 && std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return 2;
    return run_gl(1, width, height);
  }
  if (what == "dialog") return run_dialog(argc > 2 ? argv[2] : nullptr);
  if (what == "dialog-keys") {
    scripted_keys = true;
    return run_dialog(argc > 2 ? argv[2] : nullptr);
  }
  if (what == "msgbox") {
    say("answer %d", MessageBoxA(nullptr, "Start FullScreen ?", "Screen Mode", MB_YESNO | MB_ICONQUESTION));
    say("answer %d", MessageBoxA(nullptr, "Program Will Now Close.", "ERROR", MB_OK | MB_ICONSTOP));
    return 0;
  }
  if (what == "msgbox-busy") {
    // Boxes asked while other threads of the program allocate all the time,
    // as a title's music and driver threads do.
    std::atomic<bool> stop{false};
    std::vector<std::thread> busy;
    for (int t = 0; t < 4; ++t)
      busy.emplace_back([&stop] {
        while (!stop) {
          std::vector<char*> blocks;
          // Sizes run from 24 to 64 * 24 = 1536 bytes, all freed before the next round.
          for (int i = 1; i <= 64; ++i) blocks.push_back(new char[(size_t)i * 24]);
          for (char* b : blocks) delete[] b;
        }
      });
    for (int i = 1; i <= 5; ++i)
      say("answer %d", MessageBoxA(nullptr, "Start FullScreen ?", ("Busy " + std::to_string(i)).c_str(),
                                   MB_YESNO | MB_ICONQUESTION));
    // Must come before the joins, or the threads would never finish. The joins also keep stop
    // alive for as long as they read it.
    stop = true;
    for (std::thread& t : busy) t.join();
    return 0;
  }
  if (what == "msgbox-long") {
    // A sentence of many words, then a path with no blank in it.
    std::string text;
    // Gives 40 * 42 = 1680 characters that can wrap at blanks; the path after them is one run of
    // 271.
    for (int i = 0; i < 40; ++i) text += "The tune could not be read from the file. ";
    text += "/home/user/";
    for (int i = 0; i < 30; ++i) text += "folder" + std::to_string(i) + "/";
    say("answer %d", MessageBoxA(nullptr, text.c_str(), "Long", MB_OK));
    return 0;
  }
  if (what == "msgbox-thread") {
    // A box asked by a thread that owns no windows, as a sound callback asks one.
    int answer = 0;
    // Joined at once, so answer is written before it is printed and outlives the thread's
    // reference to it.
    std::thread([&answer] {
      answer = MessageBoxA(nullptr, "Start FullScreen ?", "From a thread", MB_YESNO | MB_ICONQUESTION);
    }).join();
    say("answer %d", answer);
    return 0;
  }
  if (what == "dialog-then-gl") {
    run_dialog(nullptr);
    // Cancel or closing the box ends with 0 and no GL window; otherwise the chosen mode is used,
    // at the desktop's size if full screen.
    return cancelled ? 0 : run_gl(fullscreen);
  }
  // Goes to stderr, which keeps stdout to the facts the tests read.
  std::fprintf(stderr, "usage: window_probe gl|gl-fullscreen [WxH]|dialog|dialog-keys|dialog-then-gl|msgbox|msgbox-busy|msgbox-long|msgbox-thread\n");
  return 2;
}
