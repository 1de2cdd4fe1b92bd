// The title's own entry: the screen-mode question, the window, the scene and a
// loop without frame timing that ends on a right click, on a left click once
// the trainer page shows, on Escape or on closing; its window procedure turns
// the first left click into the page switch and F1 to F5 into option toggles.
#include "redpage.h"

#include "sc68host.h"
#include "win32.h"

namespace redpage {

namespace {

const ShellTitle TITLE = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .window_flags = SHELL_WINDOW_ADJUST_RECT | SHELL_WINDOW_NO_ORTHO,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {page_buffer},
    .music_exit = sc68host_stop_at_exit,
    .window_proc = redpage_window_proc,
};

WPARAM run_loop() {
  MSG msg;
  WPARAM last = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last = msg.wParam;
      if (msg.message == WM_QUIT || msg.message == WM_RBUTTONDOWN) return last;
      if (msg.message == WM_LBUTTONDOWN && menu_active) return last;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    } else if (window_active) {
      if (key_down[VK_ESCAPE]) return last;
      scene_redpage_draw();
      SwapBuffers(device_context);
    }
  }
}

}  // namespace

LRESULT CALLBACK redpage_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
      if (wparam < 256) key_down[wparam] = 1;
      if (menu_active && wparam >= VK_F1 && wparam <= VK_F5) scene_redpage_toggle_option((int)(wparam - 111));
      return 0;
    case WM_LBUTTONDOWN:
      if (!menu_active) scene_redpage_page_switch();
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

int redpage_win_main(const RedpageData* data) {
  redpage_data = data;
  shell_title = &TITLE;
  fullscreen = 1;
  window_width = TITLE.windowed_width;
  window_height = TITLE.windowed_height;
  if (MessageBoxA(NULL, "Start FullScreen ?", "Screen Mode", MB_ICONQUESTION | MB_YESNO) == IDNO) {
    fullscreen = 0;
  } else {
    window_width = TITLE.fullscreen_width;
    window_height = TITLE.fullscreen_height;
  }
  if (!shell_create_window("Darid Iverorad Edered", window_width, window_height, 32, fullscreen)) return 1;
  scene_redpage_init();
  shell_set_vsync(1);
  WPARAM exit_code = run_loop();
  shell_set_vsync(0);
  sc68host_stop_at_exit();
  shell_free_scene();
  shell_kill_window();
  return (int)exit_code;
}

}  // namespace redpage
