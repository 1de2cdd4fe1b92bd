// The shell table of the XOR ray moiré: the picture start-up dialog
// captioned "Darid Iverorad Edered", 704 x 544 windowed and 640 x 480 in
// full screen, the rays' 1024 x 1024 and the window's 256 x 256 texture,
// the tune resumed after the swap interval; its own window procedure (the
// 1.1 s start timer and the page-turning left press) and loop (a left press
// does not end it; the page holds; the end once the window has closed).
#include "sc68host.h"
#include "win32.h"
#include "xorrays.h"

namespace xorrays {

namespace {
const ShellTextureSet TEXTURES = {2, {{RAY_W, 1024, 1}, {TEXT_W, 256, 1}}};
}  // namespace

LRESULT CALLBACK scene_xorrays_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      SetTimer(window, 1, 1100, NULL);
      return 0;
    case WM_TIMER:
      KillTimer(window, 1);
      window_started = 1;
      window_h = 1.0f;
      return 0;
    case WM_LBUTTONDOWN:
      scene_xorrays_click();
      return 0;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

// One message a pass (a pass that takes one draws nothing); WM_QUIT and
// Escape end the loop, and so does the pass that finds the window closed,
// after its frame.
WPARAM scene_xorrays_loop() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last_wparam = msg.wParam;
      if (msg.message == WM_QUIT) return last_wparam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    if (!window_active) continue;
    if (key_down[VK_ESCAPE]) return last_wparam;
    shell_frame_step();
    scene_xorrays_hold_step();
    const int closed = window_closed;
    scene_draw();
    SwapBuffers(device_context);
    if (closed) return last_wparam;
  }
}

int xorrays_title_main(const XorRaysTitle* t) {
  title = t;
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 704, .windowed_height = 544,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &TEXTURES,
      .texture_buffers = {ray_pixels, text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
      .window_proc = scene_xorrays_window_proc,
      .run_loop = scene_xorrays_loop,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace xorrays
