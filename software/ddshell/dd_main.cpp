// Entry, the frame-paced loop, presenting the framebuffer, the window
// procedure and the framebuffer helpers of the DirectDraw programs.
#include <cstring>

#include "dd_internal.h"
#include "mmsystem.h"
#include "shell_dialog_controls.h"
#include "xm.h"

#ifndef WM_ACTIVATEAPP
#define WM_ACTIVATEAPP 0x001C
#endif

// Runs a DdProgram from the start-up dialog to exit. dd_win_main takes the dialog's choices, sizes
// the scene, sets up DirectDraw and then loops: waiting messages first, then a frame if enough
// time has passed, in which the scene draws into dd_framebuffer and dd_present_frame converts it
// to the surface. These globals are the state shared by dialog, scenes, set-up and window
// procedure. dd_width and dd_height must be settled before a scene draws, since they are both the
// clipping limits and the row spacing.
int screen_scale = 2;
int dd_fullscreen = 0, dd_cancelled = 0, dd_app_active = 1;
uint32_t dd_framebuffer[DD_MAX_WIDTH * DD_MAX_HEIGHT];
int dd_width = 320, dd_height = 240;
const DdProgram* dd_program = nullptr;

void dd_clear(uint32_t value) {
  for (int i = 0; i < dd_width * dd_height; ++i) dd_framebuffer[i] = value;
}

void dd_put_pixel(int x, int y, uint32_t colour) {
  if (x >= 0 && x < dd_width && y >= 0 && y < dd_height) dd_framebuffer[y * dd_width + x] = colour;
}

void dd_put_dot(int x, int y, uint32_t colour) {
  for (int j = 0; j < screen_scale; ++j)
    for (int i = 0; i < screen_scale; ++i) dd_put_pixel(x + i, y + j, colour);
}

void dd_music_stop() {
  if (dd_program && dd_program->module) xm_stop_at_exit();
  if (dd_program && dd_program->music_stop) dd_program->music_stop();
  timeEndPeriod(1);
}

void dd_blit_windowed() {
  DdDevice& d = dd_device;
  // WM_PAINT can arrive while dd_init has shown the window but not yet created the surfaces.
  if (!d.primary || !d.drawing) return;
  RECT client{};
  GetClientRect(d.window, &client);
  POINT origin{0, 0};
  ClientToScreen(d.window, &origin);
  // The primary surface is the whole desktop, so the target rectangle has to be in screen
  // coordinates.
  RECT screen{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
  d.primary->Blt(&screen, d.drawing, NULL, DDBLT_WAIT, NULL);
}

int dd_present_frame(const uint32_t* framebuffer) {
  DdDevice& d = dd_device;
  MSG msg;
  while (PeekMessageA(&msg, d.window, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  // Surface memory can be lost, for example on a mode switch, and Lock then fails until Restore;
  // in full screen the back buffer is restored with its primary.
  d.primary->Restore();
  if (!dd_fullscreen) d.drawing->Restore();
  DDSURFACEDESC desc{};
  desc.dwSize = sizeof desc;
  if (FAILED(d.drawing->Lock(NULL, &desc, DDLOCK_WAIT | DDLOCK_SURFACEMEMORYPTR, NULL))) return 0;
  unsigned char* row = (unsigned char*)desc.lpSurface;
  // Rows advance by lPitch, which may exceed the visible bytes: 640 pixels at 16 bits take 1280
  // bytes, but the pitch can be larger.
  for (int y = 0; y < d.height; ++y, row += desc.lPitch) d.convert(framebuffer + y * d.width, row, d.width);
  d.drawing->Unlock(NULL);
  if (dd_fullscreen)
    d.primary->Flip(NULL, DDFLIP_WAIT);
  else
    dd_blit_windowed();
  if (dd_program->present_sleeps) {
    Sleep(0);
    if (dd_fullscreen && !dd_app_active) Sleep(1);
  }
  return 1;
}

static void dd_frame() {
  if (dd_program->clear_each_frame) dd_clear(0);
  dd_program->scene_frame();
  dd_present_frame(dd_framebuffer);
}

LRESULT CALLBACK dd_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      if (!dd_fullscreen) dd_blit_windowed();
      break;
    case WM_ACTIVATEAPP:
      if (dd_fullscreen) dd_app_active = (int)wparam;
      return 0;
    case WM_SETCURSOR:
      if (!dd_fullscreen) break;
      SetCursor(NULL);
      return TRUE;
    case WM_CONTEXTMENU:
      if (dd_fullscreen) return 0;
      if (dd_context_menu(window, GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam))) return 0;
      break;
    case WM_KEYDOWN:
      if (wparam == VK_ESCAPE) dd_shutdown();
      return 0;
    case WM_CLOSE:
      // dd_shutdown does not return, so the next case is not entered from here.
      dd_shutdown();
    case WM_COMMAND:
      if (LOWORD(wparam) == 2 || LOWORD(wparam) == DD_ITEM_QUIT) dd_shutdown();
      return 0;
    case WM_LBUTTONDOWN:
      if (dd_fullscreen) dd_shutdown();
      // In a window a press drags it, as its caption would.
      ReleaseCapture();
      SendMessageA(window, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
      return 0;
    case WM_SYSCOMMAND:
      // Neither the screen saver nor monitor power-down while the program runs.
      if ((wparam & 0xFFF0) == SC_SCREENSAVE || (wparam & 0xFFF0) == SC_MONITORPOWER) return 0;
      break;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

int dd_win_main(const DdProgram* program) {
  dd_program = program;
  screen_scale = program->default_scale;
  timeBeginPeriod(1);
  unsigned char* block = (unsigned char*)GlobalAlloc(GMEM_FIXED | GMEM_ZEROINIT, SHELL_TEMPLATE_BYTES);
  if (!block) return 1;
  shell_fill_dialog_template(block, "Zored Izorezezu Vavarad");
  DialogBoxIndirectParamA(GetModuleHandleA(NULL), (LPCDLGTEMPLATEA)block, NULL, dd_startup_dialog_proc, 0);
  GlobalFree(block);
  if (dd_cancelled) {
    timeEndPeriod(1);
    return 0;
  }
  dd_width = 320 * screen_scale;
  dd_height = 240 * screen_scale;
  program->scale_scene();
  if (program->scene_before_init) program->scene_init();
  if (!dd_init(program->title, dd_width, dd_height)) {
    timeEndPeriod(1);
    return 1;
  }
  if (program->module) xm_play(program->module, program->module_size, 1);
  if (!program->scene_before_init) program->scene_init();

  DWORD last = 0;
  MSG msg;
  for (;;) {
    // The peek leaves the message in the queue so that GetMessageA removes it and reports WM_QUIT
    // as 0.
    while (PeekMessageA(&msg, NULL, 0, 0, PM_NOREMOVE)) {
      if (GetMessageA(&msg, NULL, 0, 0) <= 0) {
        dd_music_stop();
        return 0;
      }
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    DWORD now = timeGetTime();
    // Unsigned subtraction stays right when timeGetTime wraps to 0; more than 15 means at least 16
    // ms between frames, about 62 a second at most.
    if (now - last > 15) {
      last = now;
      dd_frame();
    }
  }
}
