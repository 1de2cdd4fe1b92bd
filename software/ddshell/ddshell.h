// The DirectDraw program shell: start-up dialog ("640x480 (doubled)" or
// "320x240 (original)", windowed or full screen), DirectDraw set-up, the
// frame-paced loop that presents the scene's 32-bit framebuffer and the
// window procedure. A program is a const DdProgram plus its scene:
//
//     int main() { return dd_win_main(&my_program); }
#pragma once

#include <cstdint>

#include "dd_convert.h"
#include "win32.h"

struct DdProgram {
  const char* title;                // window title and class name
  int default_scale;                // 1 (320x240) or 2 (640x480)
  const unsigned char* module;      // XM tune played from memory, or null
  int module_size;
  int scene_before_init;            // the scene is set up before DirectDraw
  int present_sleeps;               // presenting ends with Sleep(0)
  int clear_each_frame;             // the whole framebuffer is cleared before the scene
  void (*scale_scene)();            // multiplies the scene's sizes by screen_scale
  void (*scene_init)();
  void (*scene_frame)();            // draws one frame into dd_framebuffer
  // A music of the program's own in place of the XM tune: started at the end
  // of dd_init with the window, stopped by dd_music_stop.
  void (*music_start)(HWND window) = nullptr;
  void (*music_stop)() = nullptr;
  int windowed_cursor = 136;        // cursor resource of the windowed class, 0 none
};

constexpr int DD_MAX_WIDTH = 640, DD_MAX_HEIGHT = 480;

extern int screen_scale;
extern int dd_fullscreen, dd_cancelled, dd_app_active;
// 0x00RRGGBB words, dd_width x dd_height, rows dd_width apart.
extern uint32_t dd_framebuffer[DD_MAX_WIDTH * DD_MAX_HEIGHT];
extern int dd_width, dd_height;

int dd_win_main(const DdProgram* program);
INT_PTR CALLBACK dd_startup_dialog_proc(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam);
LRESULT CALLBACK dd_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// 1 on success; 0 with the reason on standard error.
int dd_init(const char* title, int width, int height);
int dd_present_frame(const uint32_t* framebuffer);
void dd_blit_windowed();
// Menu 127's one item.
constexpr int DD_ITEM_QUIT = 40001;
// Menu 127's popup at the screen point; its choice comes as WM_COMMAND.
void dd_popup_menu(HWND window, int x, int y);
// WM_CONTEXTMENU at the screen point: the popup when the point lies in the
// client area (1), else nothing (0).
int dd_context_menu(HWND window, int x, int y);
// Releases everything and ends the process with exit code 0.
[[noreturn]] void dd_shutdown();
void dd_music_stop();
void dd_clear(uint32_t value);
void dd_put_pixel(int x, int y, uint32_t colour);
// An s x s dot (s = screen_scale) at (x, y), clipped to the frame.
void dd_put_dot(int x, int y, uint32_t colour);
