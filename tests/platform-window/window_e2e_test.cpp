// The window layer end to end under an X server: a GL window driven by the
// automation mode (screenshots, close after N frames, injected input on the
// right frame), the scripted start-up style dialog with its keyboard, message
// boxes, and display-mode refusal.
#include "win32.h"
#include "resources.h"
#include "../../platform/window/window_internal.h"
#include "../common/screen_grab.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

struct ProbeRun {
  int code;
  std::string out;
  std::string err;
};

std::string temp_path(const std::string& name) { return ::testing::TempDir() + "window_e2e_" + name; }

ProbeRun probe(const std::string& automation, const std::string& args, const std::string& env = "") {
  std::string err_file = temp_path("stderr.txt");
  std::string command = env + " REMAKE_AUTOMATION='" + automation + "' " WINDOW_PROBE " " + args + " 2>" + err_file;
  ProbeRun r{-1, "", ""};
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, p)) r.out += buffer;
  int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream e(err_file);
  std::stringstream ss;
  ss << e.rdbuf();
  r.err = ss.str();
  return r;
}

bool has_line(const ProbeRun& r, const std::string& line) { return r.out.find(line + "\n") != std::string::npos; }

struct Picture {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  const unsigned char* at(int x, int y) const { return &rgb[((size_t)y * width + x) * 3]; }
};

bool read_png(const std::string& path, Picture* pic) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  image.format = PNG_FORMAT_RGB;
  pic->width = (int)image.width;
  pic->height = (int)image.height;
  pic->rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, pic->rgb.data(), 0, nullptr) != 0;
}

std::string file_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

TEST(WindowAutomation, ScreenshotShowsTheClearedWindowAndFramesCloseIt) {
  std::string a = temp_path("a.png"), b = temp_path("b.png");
  ProbeRun r = probe("frames=3;shot=2:" + a, "gl");
  ASSERT_EQ(r.code, 0) << r.out << r.err;
  EXPECT_TRUE(has_line(r, "close frame 3")) << r.out;
  EXPECT_TRUE(has_line(r, "frames 3")) << r.out;
  // Virtual time: exactly three 60 Hz frames passed, and the display says 60 Hz.
  EXPECT_TRUE(has_line(r, "elapsed_ms 50")) << r.out;
  EXPECT_TRUE(has_line(r, "refresh 60")) << r.out;
  EXPECT_TRUE(has_line(r, "swap control 1")) << r.out;
  // A bordered popup of 320 x 240: the client area is the border narrower.
  EXPECT_TRUE(has_line(r, "client 318x238")) << r.out;

  Picture pic;
  ASSERT_TRUE(read_png(a, &pic));
  EXPECT_EQ(pic.width, 318);
  EXPECT_EQ(pic.height, 238);
  const unsigned char* corner = pic.at(2, 2);  // the white square at the top left
  EXPECT_EQ(corner[0], 255);
  EXPECT_EQ(corner[1], 255);
  EXPECT_EQ(corner[2], 255);
  const unsigned char* clear = pic.at(200, 150);
  EXPECT_EQ(clear[0], 0);
  EXPECT_NEAR(clear[1], 128, 1);
  EXPECT_EQ(clear[2], 255);

  // The same run gives the same file, byte for byte.
  ProbeRun again = probe("frames=3;shot=2:" + b, "gl");
  ASSERT_EQ(again.code, 0);
  EXPECT_EQ(file_bytes(a), file_bytes(b));
}

TEST(WindowAutomation, InjectedInputArrivesBeforeItsFrame) {
  ProbeRun r = probe("frames=30;input=3:key:0x41:down,3:key:65:up,4:move:5:6,5:rdown:7:8,5:rup:7:8,6:char:66,"
                "7:minimise,9:restore,10:lclick:11:12",
                "gl");
  // The left click ends the loop with its wParam (MK_LBUTTON).
  EXPECT_EQ(r.code, 1) << r.out;
  const char* lines[] = {"keydown 65 frame 2", "char 97 frame 2", "keyup 65 frame 2",
                         "move 5 6 cursor 5 6 frame 3", "rdown 7 8 frame 4", "rup 7 8 frame 4",
                         "char 66 frame 5", "activate 0 1 frame 6", "size 1 0x0",
                         // Minimised, the program presents nothing: the restore comes at once.
                         "activate 1 0 frame 6", "lclick 11 12 frame 9"};
  size_t at = 0;
  for (const char* line : lines) {
    size_t found = r.out.find(std::string(line) + "\n", at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
    at = found;
  }
}

TEST(WindowAutomation, EscapeAndAltF4EndTheLoop) {
  ProbeRun esc = probe("input=2:key:27:down", "gl");
  EXPECT_TRUE(has_line(esc, "keydown 27 frame 1")) << esc.out;
  EXPECT_TRUE(has_line(esc, "frames 1")) << esc.out;
  // Alt+F4 is a system key; the default procedure turns it into WM_CLOSE.
  ProbeRun alt = probe("input=2:key:18:down,2:key:115:down", "gl");
  EXPECT_EQ(alt.code, 0);
  EXPECT_TRUE(has_line(alt, "syskeydown 115 frame 1")) << alt.out;
  EXPECT_TRUE(has_line(alt, "close frame 1")) << alt.out;
  EXPECT_EQ(alt.out.find("\nkeydown 115"), std::string::npos) << alt.out;
}

TEST(WindowAutomation, TimersRunOnTheVirtualClock) {
  // A 100 ms window timer and a 50 ms thread timer with a TIMERPROC, at 60 frames a second.
  ProbeRun r = probe("frames=20", "gl", "PROBE_TIMERS=1");
  EXPECT_TRUE(has_line(r, "thread timer frame 3")) << r.out;
  EXPECT_TRUE(has_line(r, "timer 1 frame 6")) << r.out;
  EXPECT_TRUE(has_line(r, "timer 1 frame 12")) << r.out;
  EXPECT_EQ(r.out.find("thread timer frame 6"), std::string::npos) << "killed after its first tick\n" << r.out;
  // At 30 frames a second the same timers come after half as many frames.
  ProbeRun slow = probe("fps=30;frames=20", "gl", "PROBE_TIMERS=1");
  EXPECT_TRUE(has_line(slow, "timer 1 frame 3")) << slow.out;
}

TEST(WindowDialog, ScriptedClicks) {
  ProbeRun start = probe("", "dialog");
  EXPECT_TRUE(has_line(start, "dialog client 360x120")) << start.out;  // 180 x 60 dialog units
  EXPECT_TRUE(has_line(start, "command 500"));
  EXPECT_TRUE(has_line(start, "dialog result 0 vsync 1 fullscreen 0 cancelled 0")) << start.out;

  // FullScreen, then the script runs out: the close box cancels.
  ProbeRun closed = probe("dialog=505", "dialog");
  EXPECT_TRUE(has_line(closed, "command 505"));
  EXPECT_TRUE(has_line(closed, "dialog close"));
  EXPECT_TRUE(has_line(closed, "dialog result 0 vsync 1 fullscreen 1 cancelled 1")) << closed.out;

  // IDCANCEL (what Escape sends) is ignored by the procedure: the dialog stays open for Start.
  ProbeRun ignored = probe("dialog=2,503,500", "dialog");
  EXPECT_TRUE(has_line(ignored, "command 2"));
  EXPECT_TRUE(has_line(ignored, "dialog result 0 vsync 0 fullscreen 0 cancelled 0")) << ignored.out;

  // The chosen options reach the window: full screen at the display's own mode.
  ProbeRun full = probe("dialog=505,500;frames=1", "dialog-then-gl");
  EXPECT_EQ(full.code, 0);
  EXPECT_TRUE(has_line(full, "fullscreen 0")) << full.out;
  std::string screen = "client " + std::to_string(GetSystemMetrics(SM_CXSCREEN)) + "x" +
                       std::to_string(GetSystemMetrics(SM_CYSCREEN));
  EXPECT_TRUE(has_line(full, screen)) << full.out;
}

TEST(WindowDialog, KeyboardEscapeTabArrowsAndSpace) {
  // Escape, Tab (to the checked "VSync On"), Down (chooses "VSyncOff"), Tab (to
  // "Windowed"), Space (clicks it), Tab (to Start); then the script's Start.
  ProbeRun r = probe("", "dialog-keys");
  const char* lines[] = {"command 2", "command 503", "command 504", "command 500",
                         "dialog result 0 vsync 0 fullscreen 0 cancelled 0"};
  size_t at = 0;
  for (const char* line : lines) {
    size_t found = r.out.find(std::string(line) + "\n", at);
    ASSERT_NE(found, std::string::npos) << line << "\n" << r.out;
    at = found;
  }
}

// The desktop path: SDL mouse events reach the control under the pointer.
std::vector<int> commands;
int checks_at_start[3];

void push_button_event(Uint32 sdl_id, Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.windowID = sdl_id;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

void push_motion(Uint32 sdl_id, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.windowID = sdl_id;
  e.motion.state = SDL_BUTTON_LMASK;
  e.motion.x = x;
  e.motion.y = y;
  SDL_PushEvent(&e);
}

void click_at(Uint32 id, int x, int y) {
  push_button_event(id, SDL_MOUSEBUTTONDOWN, x, y);
  push_button_event(id, SDL_MOUSEBUTTONUP, x, y);
}

HWND child(HWND d, const char* text, DWORD style, int x, int y, int w, int h, int id) {
  return CreateWindowExA(0, "BUTTON", text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, d,
                         reinterpret_cast<HMENU>((intptr_t)id), nullptr, nullptr);
}

INT_PTR CALLBACK mouse_dialog_proc(HWND d, UINT m, WPARAM wp, LPARAM) {
  switch (m) {
    case WM_INITDIALOG:
      child(d, "Windowed", BS_AUTORADIOBUTTON | WS_GROUP, 234, 20, 150, 15, 504);
      child(d, "FullScreen", BS_AUTORADIOBUTTON, 234, 50, 150, 15, 505);
      child(d, "VSync", BS_AUTOCHECKBOX | WS_GROUP, 20, 50, 60, 15, 503);
      child(d, "Start", BS_PUSHBUTTON | WS_GROUP, 54, 80, 80, 30, 500);
      SendMessageA(GetDlgItem(d, 504), BM_SETCHECK, BST_CHECKED, 0);
      {
        // A 10 x 10 picture, top-down: the first row red, the rest blue.
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bi.bmiHeader.biWidth = 10;
        bi.bmiHeader.biHeight = -10;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HBITMAP picture = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
        uint32_t* px = static_cast<uint32_t*>(bits);
        for (int i = 0; i < 100; ++i) px[i] = i < 10 ? 0x00FF0000u : 0x000000FFu;
        HWND s = CreateWindowExA(0, "STATIC", "picture", WS_CHILD | WS_VISIBLE | SS_BITMAP | SS_SUNKEN | SS_CENTERIMAGE,
                                 10, 5, 30, 30, d, reinterpret_cast<HMENU>((intptr_t)506), nullptr, nullptr);
        SendMessageA(s, STM_SETIMAGE, IMAGE_BITMAP, (LPARAM)picture);
      }
      SetTimer(d, 1, 10, nullptr);
      return 0;
    case WM_TIMER: {
      // The clicks wait for the dialog's first picture: on a busy machine the
      // timer can fire before the dialog has drawn itself once.
      if (win_from_handle(d)->dirty) return 0;
      KillTimer(d, 1);
      Uint32 id = win_from_handle(d)->sdl_id;
      click_at(id, 240, 57);  // FullScreen
      click_at(id, 24, 57);   // VSync
      // Pressed on Start, dragged off and released there: no click.
      push_button_event(id, SDL_MOUSEBUTTONDOWN, 90, 95);
      push_motion(id, 5, 5);
      push_button_event(id, SDL_MOUSEBUTTONUP, 5, 5);
      click_at(id, 200, 5);   // nothing there
      click_at(id, 90, 95);   // Start
      return 0;
    }
    case WM_COMMAND:
      commands.push_back(LOWORD(wp));
      if (LOWORD(wp) == 500) {
        checks_at_start[0] = (int)IsDlgButtonChecked(d, 504);
        checks_at_start[1] = (int)IsDlgButtonChecked(d, 505);
        checks_at_start[2] = (int)IsDlgButtonChecked(d, 503);
        EndDialog(d, 7);
      }
      return 0;
    default: return 0;
  }
}

TEST(WindowDialog, MouseClicksReachTheControlUnderThePointer) {
  std::vector<WORD> block(256);
  DWORD style = 0x80CA0880u;
  memcpy(&block[0], &style, 4);
  block[7] = 180;
  block[8] = 60;
  MultiByteToWideChar(CP_ACP, 0, "Mouse", -1, reinterpret_cast<LPWSTR>(&block[11]), 128);
  INT_PTR r = DialogBoxIndirectParamA(nullptr, reinterpret_cast<LPCDLGTEMPLATEA>(block.data()), nullptr,
                                      mouse_dialog_proc, 0);
  EXPECT_EQ(r, 7);
  EXPECT_EQ(commands, (std::vector<int>{505, 503, 500}));
  EXPECT_EQ(checks_at_start[0], BST_UNCHECKED);  // the group's other radio button was cleared
  EXPECT_EQ(checks_at_start[1], BST_CHECKED);
  EXPECT_EQ(checks_at_start[2], BST_CHECKED);
  // The picture as drawn: sunken edge, centred image.
  int w = 0, h = 0;
  const uint32_t* px = win_dialog_pixels(&w, &h);
  ASSERT_NE(px, nullptr);
  ASSERT_EQ(w, 360);
  EXPECT_EQ(px[5 * w + 10] & 0xFFFFFF, 0x808080u);
  EXPECT_EQ(px[15 * w + 20] & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(px[24 * w + 29] & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(px[25 * w + 20] & 0xFFFFFF, 0xC0C0C0u);
}

TEST(WindowMessageBox, AutomationAnswersAndReports) {
  ProbeRun first = probe("", "msgbox");
  EXPECT_TRUE(has_line(first, "answer 6")) << first.out;  // Yes: the first button
  EXPECT_TRUE(has_line(first, "answer 1")) << first.out;
  EXPECT_NE(first.err.find("messagebox: Screen Mode: Start FullScreen ?\n"), std::string::npos) << first.err;
  EXPECT_NE(first.err.find("messagebox: ERROR: Program Will Now Close.\n"), std::string::npos) << first.err;
  ProbeRun no = probe("msgbox=no", "msgbox");
  EXPECT_TRUE(has_line(no, "answer 7")) << no.out;
  EXPECT_TRUE(has_line(no, "answer 1")) << no.out;  // an OK box has no "No"
}

// Every mode that fits on the desktop is taken, none larger in either
// direction; a test asks for nothing.
TEST(WindowDisplay, ModesUpToTheDesktopSizeAreTaken) {
  const int dw = GetSystemMetrics(SM_CXSCREEN), dh = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_GT(dw, 320);
  struct Case {
    int width, height;
    LONG result;
  } cases[] = {{640, 480, DISP_CHANGE_SUCCESSFUL}, {320, 200, DISP_CHANGE_SUCCESSFUL},
               {dw, dh, DISP_CHANGE_SUCCESSFUL},   {dw + 1, dh, DISP_CHANGE_BADMODE},
               {dw, dh + 1, DISP_CHANGE_BADMODE},  {dw + 1, dh + 1, DISP_CHANGE_BADMODE},
               {0, 480, DISP_CHANGE_BADMODE}};
  for (const Case& c : cases) {
    DEVMODEA mode{};
    mode.dmSize = 148;
    mode.dmPelsWidth = (DWORD)c.width;
    mode.dmPelsHeight = (DWORD)c.height;
    mode.dmBitsPerPel = 32;
    mode.dmDisplayFrequency = 60;
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFREQUENCY;
    EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_TEST), c.result) << c.width << "x" << c.height;
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), dw);  // a test changes nothing
  }
}

// In full screen the program's screen is its mode: the screen size, the
// current mode, its window's client area, and the mouse. The window covers the
// desktop and shows the mode at the largest whole scale, centred; a click is
// in client coordinates, one on the black bars at the nearest edge.
std::vector<LPARAM> clicks;
LRESULT CALLBACK full_screen_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m == WM_LBUTTONDOWN) clicks.push_back(lp);
  return DefWindowProcA(w, m, wp, lp);
}

TEST(WindowFullScreen, TheProgramSeesItsModeAndTheMouseInIt) {
  const int dw = GetSystemMetrics(SM_CXSCREEN), dh = GetSystemMetrics(SM_CYSCREEN);
  ASSERT_EQ(dw, 1024) << "the tests' X screen is 1024 x 768";
  ASSERT_EQ(dh, 768);
  DEVMODEA mode{};
  mode.dmSize = 148;
  mode.dmPelsWidth = 320;
  mode.dmPelsHeight = 240;
  mode.dmBitsPerPel = 32;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  ASSERT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 320);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 240);
  DEVMODEA current{};
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
  EXPECT_EQ(current.dmPelsWidth, 320u);
  EXPECT_EQ(current.dmPelsHeight, 240u);
  EXPECT_EQ(current.dmBitsPerPel, 32u);
  DEVMODEA stored{};
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_REGISTRY_SETTINGS, &stored));
  EXPECT_EQ(stored.dmPelsWidth, 1024u);

  WNDCLASSA wc{};
  wc.lpfnWndProc = full_screen_proc;
  wc.lpszClassName = "FullScreenTest";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND h = CreateWindowExA(WS_EX_APPWINDOW, "FullScreenTest", "Full", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240,
                           nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(h, nullptr);
  WinWindow* w = win_from_handle(h);
  RECT client;
  GetClientRect(h, &client);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 240);
  int sw = 0, sh = 0;
  SDL_GetWindowSize(w->sdl, &sw, &sh);
  EXPECT_EQ(sw, 1024);
  EXPECT_EQ(sh, 768);

  // Three times 320 x 240 is 960 x 720, at (32, 24) on the desktop.
  const int points[][4] = {{32, 24, 0, 0}, {32 + 3 * 100 + 2, 24 + 3 * 50 + 1, 100, 50},
                           {991, 743, 319, 239}, {5, 5, 0, 0}, {1020, 400, 319, 125}};
  for (const auto& p : points) click_at(w->sdl_id, p[0], p[1]);
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
  ASSERT_EQ(clicks.size(), sizeof points / sizeof points[0]);
  for (size_t i = 0; i < clicks.size(); ++i) {
    EXPECT_EQ(GET_X_LPARAM(clicks[i]), points[i][2]) << i;
    EXPECT_EQ(GET_Y_LPARAM(clicks[i]), points[i][3]) << i;
  }
  // The cursor in the mode's screen: set and read back there, on the desktop scaled.
  ASSERT_TRUE(SetCursorPos(100, 50));
  int gx = 0, gy = 0;
  SDL_PumpEvents();
  SDL_GetGlobalMouseState(&gx, &gy);
  EXPECT_EQ(gx, 32 + 300);
  EXPECT_EQ(gy, 24 + 150);
  POINT cursor{};
  ASSERT_TRUE(GetCursorPos(&cursor));
  EXPECT_EQ(cursor.x, 100);
  EXPECT_EQ(cursor.y, 50);

  // Back to the desktop's mode: nothing was changed, the window is its own size again.
  EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
  EXPECT_FALSE(w->fullscreen);
  SDL_GetWindowSize(w->sdl, &sw, &sh);
  EXPECT_EQ(sw, 320);
  EXPECT_EQ(sh, 240);
  DestroyWindow(h);
  UnregisterClassA("FullScreenTest", nullptr);
}

// What the X server shows of a full-screen program: its frame at the largest
// whole scale that fits the 1024 x 768 screen, centred, black around; the
// program's screenshot is its own frame at its mode.
TEST(WindowFullScreen, TheScreenShowsTheFrameScaledAndCentred) {
  struct Case {
    const char* mode;
    int width, height, scale, x, y;
  } cases[] = {{"640x480", 640, 480, 1, 192, 144}, {"320x240", 320, 240, 3, 32, 24}, {"400x300", 400, 300, 2, 112, 84}};
  for (const Case& c : cases) {
    std::string shot = temp_path(std::string("full-") + c.mode + ".png");
    std::string screen = temp_path(std::string("screen-") + c.mode + ".png");
    std::string out = temp_path(std::string("full-") + c.mode + ".out");
    ASSERT_TRUE(grab_screen_after_shot("REMAKE_AUTOMATION='shot=5:" + shot + ";input=6:minimise' " WINDOW_PROBE
                                       " gl-fullscreen " + c.mode + " >'" + out + "'",
                                       shot, X_SCREEN_PNG, screen))
        << c.mode;
    ProbeRun r{0, file_bytes(out), ""};
    EXPECT_TRUE(has_line(r, "fullscreen 0")) << r.out;
    EXPECT_TRUE(has_line(r, std::string("screen ") + c.mode)) << r.out;
    EXPECT_TRUE(has_line(r, std::string("client ") + c.mode)) << r.out;
    EXPECT_TRUE(has_line(r, std::string("mode ") + c.mode)) << r.out;
    Picture frame, shown;
    ASSERT_TRUE(read_png(shot, &frame));
    ASSERT_TRUE(read_png(screen, &shown));
    ASSERT_EQ(frame.width, c.width);
    ASSERT_EQ(frame.height, c.height);
    EXPECT_EQ(frame.at(2, 2)[0], 255);  // the white square
    EXPECT_EQ(frame.at(c.width / 2, c.height / 2)[2], 255);  // the clear colour
    ASSERT_EQ(shown.width, 1024);
    ASSERT_EQ(shown.height, 768);
    int wrong = 0;
    for (int y = 0; y < 768; ++y)
      for (int x = 0; x < 1024; ++x) {
        bool inside = x >= c.x && y >= c.y && x < c.x + c.width * c.scale && y < c.y + c.height * c.scale;
        static const unsigned char black[3] = {0, 0, 0};
        const unsigned char* want = inside ? frame.at((x - c.x) / c.scale, (y - c.y) / c.scale) : black;
        wrong += std::memcmp(shown.at(x, y), want, 3) != 0;
      }
    EXPECT_EQ(wrong, 0) << c.mode;
  }
}

// SC_MOVE from a left press drags the window: it follows the pointer while the
// button is held and stops where the button comes up; the drag's moves and
// release do not reach the program, later moves do. A click whose button is
// already up when the program asks moves nothing. The X server shows the
// window at its new place.
TEST(WindowDrag, ALeftPressDraggedMovesTheWindowUntilTheButtonComesUp) {
  // Centred on the 1024 x 768 screen; the bordered client area one pixel in.
  const int x0 = (1024 - 320) / 2, y0 = (768 - 240) / 2;
  std::string shot = temp_path("drag.png"), screen = temp_path("drag-screen.png"), out = temp_path("drag.out");
  ASSERT_TRUE(grab_screen_after_shot("PROBE_DRAG=1 REMAKE_AUTOMATION='shot=10:" + shot +
                                         ";input=3:ldown:10:10,4:move:40:30,5:move:60:50,6:lup:60:50,"
                                         "8:move:5:6,9:lclick:20:20,11:minimise' " WINDOW_PROBE " gl >'" +
                                         out + "'",
                                     shot, X_SCREEN_PNG, screen));
  ProbeRun r{0, file_bytes(out), ""};
  const std::string lines[] = {
      "window at " + std::to_string(x0) + " " + std::to_string(y0),
      "ldown 10 10 frame 2",
      "moved " + std::to_string(x0 + 31) + " " + std::to_string(y0 + 21) + " window " + std::to_string(x0 + 30) +
          " " + std::to_string(y0 + 20) + " frame 3",
      "moved " + std::to_string(x0 + 51) + " " + std::to_string(y0 + 41) + " window " + std::to_string(x0 + 50) +
          " " + std::to_string(y0 + 40) + " frame 4",
      // After the release, points are the moved window's own again.
      "move 5 6 cursor 5 6 frame 7",
      "ldown 20 20 frame 8",
  };
  size_t at = 0;
  for (const std::string& line : lines) {
    size_t found = r.out.find(line + "\n", at);
    ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\n" << r.out;
    at = found;
  }
  EXPECT_EQ(r.out.find("lup frame 5"), std::string::npos) << "the drag's release reached the program\n" << r.out;
  EXPECT_EQ(r.out.find("move 40 30"), std::string::npos) << "the drag's move reached the program\n" << r.out;
  // The click moved nothing: three WM_MOVE in all would mean it did.
  size_t moves = 0;
  for (size_t p = r.out.find("moved "); p != std::string::npos; p = r.out.find("moved ", p + 1)) ++moves;
  EXPECT_EQ(moves, 2u) << r.out;

  Picture shown;
  ASSERT_TRUE(read_png(screen, &shown));
  const int cx = x0 + 50 + 1, cy = y0 + 40 + 1;  // the client area's new corner
  EXPECT_EQ(shown.at(cx + 2, cy + 2)[0], 255) << "the white square at the new place";
  EXPECT_EQ(shown.at(cx + 2, cy + 2)[2], 255);
  EXPECT_EQ(shown.at(cx + 200, cy + 150)[2], 255) << "the clear colour";
  EXPECT_NEAR(shown.at(cx + 200, cy + 150)[1], 128, 1);
  EXPECT_NE(shown.at(x0 + 3, y0 + 3)[1], 255) << "nothing of the window at the old place";
}

// A cursor resource: the hot spot, a 32-bit bitmap of 16 x 16 rows bottom-up.
std::vector<unsigned char> cursor_resource(int bits) {
  std::vector<unsigned char> r(4 + sizeof(BITMAPINFOHEADER) + 16 * 16 * 4, 0);
  r[0] = 3;
  r[2] = 5;
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = 16;
  h.biHeight = 16;
  h.biPlanes = 1;
  h.biBitCount = (WORD)bits;
  std::memcpy(&r[4], &h, sizeof h);
  for (size_t i = 4 + sizeof h; i + 3 < r.size(); i += 4) r[i] = 0xFF, r[i + 3] = 0xFF;  // opaque blue
  return r;
}

LRESULT CALLBACK cursor_test_proc(HWND w, UINT m, WPARAM wp, LPARAM lp) { return DefWindowProcA(w, m, wp, lp); }

// The program's cursor resource becomes the desktop's pointer over a window
// of its class; SetCursor(NULL) hides the pointer, the system hand and arrow
// are the desktop's own; a resource that is not a 32-bit picture stands for
// the arrow.
TEST(WindowCursor, TheClassCursorResourceIsShownOverItsWindow) {
  static const std::vector<unsigned char> good = cursor_resource(32), bad = cursor_resource(24);
  static const ResourceEntry entries[] = {{RT_CURSOR, MAKEINTRESOURCEA(136), good.data(), (DWORD)good.size()},
                                          {RT_CURSOR, MAKEINTRESOURCEA(137), bad.data(), (DWORD)bad.size()}};
  resources_register(entries, 2);
  HINSTANCE self = GetModuleHandleA(nullptr);
  HCURSOR own = LoadCursorA(self, MAKEINTRESOURCEA(136));
  EXPECT_EQ(LoadCursorA(self, MAKEINTRESOURCEA(136)), own) << "loaded once";
  EXPECT_NE(own, LoadCursorA(nullptr, MAKEINTRESOURCEA(136))) << "not the stand-in";
  EXPECT_EQ(LoadCursorA(self, MAKEINTRESOURCEA(137)), LoadCursorA(nullptr, MAKEINTRESOURCEA(137)));
  WNDCLASSA wc{};
  wc.lpfnWndProc = cursor_test_proc;
  wc.hCursor = own;
  wc.lpszClassName = "CursorTest";
  ASSERT_TRUE(RegisterClassA(&wc));
  HWND w = CreateWindowExA(0, "CursorTest", "cursor", WS_POPUP | WS_VISIBLE, 10, 10, 64, 64, nullptr, nullptr,
                           nullptr, nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(SendMessageA(w, WM_SETCURSOR, (WPARAM)w, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), TRUE);
  EXPECT_EQ(GetCursor(), own);
  EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_EQ(SetCursor(nullptr), own);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE) << "no cursor: none shown";
  SetCursor(LoadCursorA(nullptr, IDC_HAND));
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor()) << "the desktop's hand";
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
  EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
  DestroyWindow(w);
  UnregisterClassA("CursorTest", nullptr);
}

// An icon resource: a 32-bit bitmap with alpha, 8 x 8, rows bottom-up; its
// upper half opaque red, its lower half transparent.
std::vector<unsigned char> icon_resource() {
  std::vector<unsigned char> r(sizeof(BITMAPINFOHEADER) + 8 * 8 * 4, 0);
  BITMAPINFOHEADER h{};
  h.biSize = sizeof h;
  h.biWidth = 8;
  h.biHeight = 8;
  h.biPlanes = 1;
  h.biBitCount = 32;
  std::memcpy(&r[0], &h, sizeof h);
  for (int row = 4; row < 8; ++row)
    for (int x = 0; x < 8; ++x) r[sizeof h + (size_t)(row * 8 + x) * 4 + 2] = r[sizeof h + (size_t)(row * 8 + x) * 4 + 3] = 0xFF;
  return r;
}

struct IconSeen {
  HICON in_static = nullptr, swapped_out = nullptr, big_before = nullptr, big = nullptr, small = nullptr;
} icon_seen;

INT_PTR CALLBACK icon_dialog_proc(HWND d, UINT m, WPARAM, LPARAM) {
  HINSTANCE self = GetModuleHandleA(nullptr);
  if (m == WM_INITDIALOG) {
    CreateWindowExA(0, "BUTTON", "Group", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 10, 10, 200, 80, d,
                    reinterpret_cast<HMENU>((intptr_t)-1), self, nullptr);
    CreateWindowExA(0, "STATIC", "TESTICON", WS_CHILD | WS_VISIBLE | SS_ICON, 20, 30, 8, 8, d,
                    reinterpret_cast<HMENU>((intptr_t)601), self, nullptr);
    icon_seen.big_before = reinterpret_cast<HICON>(SendMessageA(d, WM_SETICON, ICON_BIG, (LPARAM)LoadIconA(self, "TESTICON")));
    PostMessageA(d, WM_USER, 0, 0);
    return TRUE;
  }
  if (m != WM_USER) return FALSE;
  HWND s = GetDlgItem(d, 601);
  icon_seen.in_static = reinterpret_cast<HICON>(SendMessageA(s, STM_GETICON, 0, 0));
  icon_seen.big = reinterpret_cast<HICON>(SendMessageA(d, WM_GETICON, ICON_BIG, 0));
  icon_seen.small = reinterpret_cast<HICON>(SendMessageA(d, WM_GETICON, ICON_SMALL, 0));
  win_dialog_draw(win_from_handle(d));
  // Another icon in the static, then its own back.
  icon_seen.swapped_out = reinterpret_cast<HICON>(SendMessageA(s, STM_SETICON, (WPARAM)LoadIconA(nullptr, IDI_APPLICATION), 0));
  SendMessageA(s, STM_SETIMAGE, IMAGE_ICON, (LPARAM)icon_seen.swapped_out);
  EndDialog(d, 1);
  return TRUE;
}

// A group box is an etched frame with its caption over the top line; an
// SS_ICON static shows the program's icon its text names, over the face by
// the icon's alpha; WM_SETICON gives a dialog its icons. A program's icon
// resource is loaded once and has its picture; the system's stand-in has none.
TEST(WindowDialog, GroupBoxesIconStaticsAndTheDialogsIcons) {
  static const std::vector<unsigned char> icon = icon_resource();
  static const ResourceEntry entries[] = {{RT_ICON, "TESTICON", icon.data(), (DWORD)icon.size()}};
  resources_register(entries, 1);
  HINSTANCE self = GetModuleHandleA(nullptr);
  HICON own = LoadIconA(self, "TESTICON");
  EXPECT_EQ(LoadIconA(self, "testicon"), own) << "loaded once";
  int iw = 0, ih = 0;
  ASSERT_NE(win_icon_pixels(own, &iw, &ih), nullptr);
  EXPECT_EQ(iw, 8);
  EXPECT_EQ(ih, 8);
  EXPECT_EQ(win_icon_pixels(LoadIconA(nullptr, "TESTICON"), &iw, &ih), nullptr) << "a stand-in";

  std::vector<WORD> block(256);
  DWORD style = WS_POPUP | WS_CAPTION;
  memcpy(&block[0], &style, 4);
  block[7] = 120;
  block[8] = 60;
  ASSERT_EQ(DialogBoxIndirectParamA(self, reinterpret_cast<LPCDLGTEMPLATEA>(block.data()), nullptr, icon_dialog_proc, 0), 1);
  EXPECT_EQ(icon_seen.in_static, own);
  EXPECT_EQ(icon_seen.swapped_out, own);
  EXPECT_EQ(icon_seen.big_before, nullptr);
  EXPECT_EQ(icon_seen.big, own);
  EXPECT_EQ(icon_seen.small, nullptr);
  int w = 0, h = 0;
  const uint32_t* px = win_dialog_pixels(&w, &h);
  ASSERT_NE(px, nullptr);
  auto at = [&](int x, int y) { return px[y * w + x] & 0xFFFFFF; };
  // The icon: red above, the face where it is transparent.
  EXPECT_EQ(at(20, 30), 0xFF0000u);
  EXPECT_EQ(at(27, 33), 0xFF0000u);
  EXPECT_EQ(at(20, 34), 0xC0C0C0u);
  // The frame: shadow then white, its top line at the caption's middle row.
  EXPECT_EQ(at(100, 13), 0x808080u);
  EXPECT_EQ(at(100, 14), 0xFFFFFFu);
  EXPECT_EQ(at(10, 50), 0x808080u);
  EXPECT_EQ(at(11, 50), 0xFFFFFFu);
  EXPECT_EQ(at(208, 50), 0x808080u);
  EXPECT_EQ(at(209, 50), 0xFFFFFFu);
  EXPECT_EQ(at(100, 88), 0x808080u);
  EXPECT_EQ(at(100, 89), 0xFFFFFFu);
  // The caption "Group" in black over the line, which is cut for it.
  int black = 0, line = 0;
  for (int y = 10; y < 17; ++y)
    for (int x = 16; x < 16 + 5 * 7 + 2; ++x) black += at(x, y) == 0;
  for (int x = 16; x < 16 + 5 * 7 + 2; ++x) line += at(x, 13) == 0x808080u;
  EXPECT_GT(black, 30);
  EXPECT_EQ(line, 0);
}

TEST(WindowDisplay, ModesTheDisplayCannotGiveAreRefused) {
  DEVMODEA mode{};
  mode.dmSize = 148;
  mode.dmPelsWidth = 12345;
  mode.dmPelsHeight = 677;
  mode.dmBitsPerPel = 32;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  int screen_width = GetSystemMetrics(SM_CXSCREEN);
  ASSERT_GT(screen_width, 0);
  EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_BADMODE);
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen_width);  // unchanged
  mode.dmPelsWidth = (DWORD)GetSystemMetrics(SM_CXSCREEN);
  mode.dmPelsHeight = (DWORD)GetSystemMetrics(SM_CYSCREEN);
  mode.dmBitsPerPel = 8;
  EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN), DISP_CHANGE_BADMODE);
  mode.dmBitsPerPel = 32;
  EXPECT_EQ(ChangeDisplaySettingsA(&mode, CDS_TEST), DISP_CHANGE_SUCCESSFUL);
  EXPECT_EQ(ChangeDisplaySettingsA(nullptr, 0), DISP_CHANGE_SUCCESSFUL);
  DEVMODEA current{};
  current.dmSize = 148;
  ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &current));
  EXPECT_EQ((int)current.dmPelsWidth, screen_width);
  EXPECT_EQ(current.dmBitsPerPel, 32u);
}

}  // namespace
