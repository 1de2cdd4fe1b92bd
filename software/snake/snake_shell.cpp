// The program shell: single-instance check, window class and window, the
// blocking message loop, the window procedure with its 20 ms tick, the keys,
// the menu commands and the quit prompt.
#include "snake.h"

#include "kernel32.h"
#include "shell32.h"
#include "xm.h"

#include <cstdlib>
#include <cstring>

SnakeData snake_data;

uint8_t snake_screen = 0;
uint8_t snake_game_state = 0;
uint8_t snake_name_entry = 0;
int snake_redraw = 1;
uint8_t snake_players = 1;
uint8_t p2_joystick = 0, keyboard_join_block = 0;
int16_t snake_screen_countdown = 666;
int snake_music_on = 1, snake_sound_on = 0, snake_minimised = 0, snake_tray_menu_open = 0;
const int16_t SNAKE_SCREEN_TICKS[4] = {666, 666, 2000, 666};
HWND snake_window = nullptr;

namespace {

const LONG_PTR WINDOW_MARKER = 0x5A4B4E46;  // "ZKNF"
const UINT TRAY_MESSAGE = 0x402;
const UINT TRAY_ICON_ID = 2;

// Commands of menu 127.
enum {
  CMD_QUIT = 40001, CMD_START_PAUSE = 40003, CMD_MUSIC = 40004, CMD_STOP = 40005, CMD_ABOUT = 40006,
  CMD_HISCORES = 40007, CMD_RULES = 40008, CMD_SOUND = 40015
};

void snake_tray_add(HWND window, UINT id, const char* tip) {
  NOTIFYICONDATAA data;
  std::memset(&data, 0, sizeof data);
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = id;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = TRAY_MESSAGE;
  data.hIcon = LoadIconA(GetModuleHandleA(nullptr), "OURICON");
  std::strncpy(data.szTip, tip, sizeof data.szTip - 1);
  Shell_NotifyIconA(NIM_ADD, &data);
}

void snake_tray_remove(HWND window, UINT id) {
  NOTIFYICONDATAA data;
  std::memset(&data, 0, sizeof data);
  data.cbSize = sizeof data;
  data.hWnd = window;
  data.uID = id;
  Shell_NotifyIconA(NIM_DELETE, &data);
}

void to_title() {
  snake_game_state = 0;
  snake_screen = 0;
  snake_screen_countdown = 666;
  snake_redraw = 1;
}

void key_down(HWND window, int vk) {
  switch (vk) {
    case VK_ESCAPE:
      if (snake_screen != 3 && !snake_name_entry) {
        snake_quit_prompt(window);
      } else if (snake_game_state == 1 || snake_game_state == 2) {
        snake_game_state = 3;
        snake_screen = 0;
        snake_redraw = 1;
        snake_free_snakes();  // the game screen that would free them is not drawn again
      } else if (snake_game_state == 0) {
        snake_screen = snake_name_entry ? 1 : 0;
        snake_redraw = 1;
      }
      return;
    case VK_SPACE:
      switch (snake_screen) {
        case 1:
          if (!snake_name_entry) to_title();
          return;
        case 2: to_title(); return;
        case 0: {
          snake_start_game();
          POINT p = {352, 5};
          ClientToScreen(window, &p);
          SetCursorPos(p.x, p.y);
          return;
        }
        default:
          if (snake_name_entry) {
            snake_screen = 1;
            snake_redraw = 1;
          } else if (snake_game_state == 0) {
            to_title();
          } else if (snake_game_state != 2) {
            snake_use_join_in(true);
          }
          return;
      }
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: {
      if (snake_screen != 3 || snake_game_state != 1) return;
      int direction = vk == VK_LEFT ? 3 : vk == VK_UP ? 0 : vk == VK_RIGHT ? 1 : 2;
      snake_set_direction(snake_two.alive && !p2_joystick ? &snake_two : &snake_one, direction);
      return;
    }
    case 'P':
      if (snake_screen == 3 && snake_game_state != 3) {
        snake_game_state = snake_game_state == 2 ? 1 : 2;
        snake_redraw = 1;
      }
      return;
    case VK_F1:
    case VK_F2:
      if (snake_screen == 0) {
        snake_players = vk == VK_F1 ? 1 : 2;
        snake_redraw = 1;
      }
      return;
    case VK_F3:
    case VK_F4:
      if (snake_screen == 0) {
        keyboard_join_block = vk == VK_F3;
        p2_joystick = vk == VK_F4;
        snake_redraw = 1;
      }
      return;
    case VK_F5:
      if (snake_screen == 0) {
        snake_screen = 1;
        snake_name_entry = 0;
        snake_redraw = 1;
      }
      return;
    case VK_F6:
      if (!snake_save_high_scores()) MessageBoxA(window, "Save failed", "ZirkonMessenger", MB_ICONINFORMATION);
      return;
    case VK_F9: return;
    default:
      if (snake_game_state == 2) {
        snake_game_state = 1;
        snake_redraw = 1;
      }
  }
}

void command(HWND window, int id) {
  switch (id) {
    case CMD_START_PAUSE:
      if (snake_screen != 3) {
        snake_start_game();
      } else if (snake_game_state == 2) {
        snake_game_state = 1;
        snake_redraw = 1;
      } else if (snake_game_state != 3) {
        snake_game_state = 2;
      }
      return;
    case CMD_MUSIC:
      snake_music_on = !snake_music_on;
      if (snake_music_on)
        xm_resume();
      else
        xm_pause();
      return;
    case CMD_STOP:
      if (snake_screen != 3) return;
      if (snake_game_state == 3) {
        snake_game_state = 0;
        snake_screen = 0;
        snake_redraw = 1;
      } else {
        snake_game_state = 3;
      }
      return;
    case CMD_ABOUT: snake_about_open(window); return;
    case CMD_HISCORES:
      if (snake_screen != 1 && snake_screen != 3) {
        snake_screen = 1;
        snake_redraw = 1;
      }
      return;
    case CMD_RULES:
      if (snake_screen != 2 && snake_screen != 3) {
        snake_screen = 2;
        snake_redraw = 1;
      }
      return;
    case CMD_SOUND: snake_sound_on = !snake_sound_on; return;
    default: return;
  }
}

void tick(HWND window) {
  if (!snake_minimised) snake_draw_screen();
  if (!(snake_screen == 3 && snake_game_state != 0)) {
    if (snake_screen_countdown < 0) {
      if (snake_name_entry) {
        snake_screen = 1;
        snake_name_entry_cursor_home();
      } else {
        snake_screen = (uint8_t)((snake_screen + 1) % 3);
      }
      snake_redraw = 1;
      snake_screen_countdown = SNAKE_SCREEN_TICKS[snake_screen & 3];
    } else {
      --snake_screen_countdown;
    }
  }
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

bool graphics_released = false;

void shut_down(HWND window) {
  if (graphics_released) return;
  graphics_released = true;
  snake_tray_remove(window, TRAY_ICON_ID);
  snake_release_graphics();
  KillTimer(window, 1);
}

}  // namespace

void snake_quit_prompt(HWND window) {
  if (MessageBoxA(window, "Would You Like Really Want To Quit Zirkonfall?", "Quit Zirkonfall Now?",
                  MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  shut_down(window);
  PostQuitMessage(0);
}

LRESULT CALLBACK snake_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      snake_window = window;
      snake_tray_add(window, TRAY_ICON_ID, "Zirkon Falls");
      SetTimer(window, 1, 20, nullptr);
      snake_init_graphics(window);
      return 0;
    case WM_DESTROY:
      shut_down(window);
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      if (wparam == SIZE_MINIMIZED) {
        snake_minimised = 1;
        xm_pause();
      } else {
        snake_minimised = 0;
        xm_resume();
      }
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      if (!snake_minimised && snake_frame && !graphics_released) {
        BITMAPINFO info;
        std::memset(&info, 0, sizeof info);
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = SNAKE_FRAME_W;
        info.bmiHeader.biHeight = -SNAKE_FRAME_H;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        SetDIBitsToDevice(dc, 0, 0, SNAKE_FRAME_W, SNAKE_FRAME_H, 0, 0, 0, SNAKE_FRAME_H, snake_frame, &info,
                          DIB_RGB_COLORS);
      }
      EndPaint(window, &paint);
      return 0;
    }
    case WM_TIMER:
      if (wparam == 1 && !graphics_released) tick(window);
      return 0;
    case WM_LBUTTONDOWN:
      ReleaseCapture();
      SendMessageA(window, WM_SYSCOMMAND, 61458, 0);  // drag the window by its client area
      return 0;
    case WM_MOUSEWHEEL:
      if (snake_game_state == 1) return 0;
      if ((short)HIWORD(wparam) / 120 >= 1)
        snake_screen = (uint8_t)((snake_screen + 1) % 3);
      else
        snake_screen = (uint8_t)((uint8_t)(snake_screen - 1) % 3);
      snake_redraw = 1;
      return 0;
    case WM_CHAR:
      if (snake_screen == 1 && snake_name_entry) snake_name_entry_char((unsigned)wparam);
      return 0;
    case WM_KEYDOWN: key_down(window, (int)wparam); return 0;
    case WM_CONTEXTMENU: {
      POINT p = {(short)LOWORD(lparam), (short)HIWORD(lparam)};
      POINT client = p;
      ScreenToClient(window, &client);
      RECT r;
      GetClientRect(window, &r);
      if (client.x < r.left || client.y < r.top || client.x >= r.right || client.y >= r.bottom)
        return DefWindowProcA(window, message, wparam, lparam);
      snake_popup_menu(window, p.x, p.y);
      return 0;
    }
    case TRAY_MESSAGE: snake_tray_callback(window, lparam); return 0;
    case WM_COMMAND: command(window, LOWORD(wparam)); return LOWORD(wparam) == CMD_QUIT ? 1 : 0;
    default: return DefWindowProcA(window, message, wparam, lparam);
  }
}

int snake_win_main() {
  HANDLE mutex = CreateMutexA(nullptr, TRUE, "MutexQPKWin32");
  if (!mutex) {
    MessageBoxA(nullptr, "Mutex Failed", "ZirkonChecker", MB_ICONINFORMATION);
    return 1;
  }
  if (!ReleaseMutex(mutex)) {
    // Another instance runs: it keeps the window.
    CloseHandle(mutex);
    return 0;
  }
  FILETIME now;
  GetSystemTimeAsFileTime(&now);
  unsigned long long ticks = (unsigned long long)now.dwHighDateTime << 32 | now.dwLowDateTime;
  snake_srand((unsigned)(ticks / 10000000u));  // the current time in seconds
  WNDCLASSA wc;
  std::memset(&wc, 0, sizeof wc);
  wc.style = CS_OWNDC | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = snake_window_proc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.hIcon = LoadIconA(wc.hInstance, "OURICON");
  wc.hCursor = LoadCursorA(wc.hInstance, MAKEINTRESOURCEA(127));
  wc.lpszClassName = "ZirkonClass";
  if (!RegisterClassA(&wc)) {
    CloseHandle(mutex);
    return 0;
  }
  int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  int x = sw ? (sw - SNAKE_FRAME_W) / 2 : 0, y = sh ? (sh - SNAKE_FRAME_H) / 2 : 0;
  HWND window = CreateWindowExA(0, "ZirkonClass", "Zirkon Falls", WS_POPUP | WS_VISIBLE | WS_BORDER | WS_SYSMENU |
                                    WS_MINIMIZEBOX, x, y, SNAKE_FRAME_W + 2, SNAKE_FRAME_H + 2, nullptr, nullptr,
                                wc.hInstance, nullptr);
  if (!window) {
    CloseHandle(mutex);
    return 0;
  }
  SetWindowLongPtrA(window, GWL_USERDATA, WINDOW_MARKER);
  xm_play(snake_data.tune.data, (intptr_t)snake_data.tune.size, 1);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  xm_play(nullptr, 0, 0);
  CloseHandle(mutex);
  return (int)msg.wParam;
}
