// remake-188: twenty-five colour scroll lines over a one-colour picture, with
// a shadow two pixels below; Escape flips to a second picture shown alone,
// and back. The loop: a left press or closing ends it, Escape only flips.
#include <cstring>

#include "multiscroll.h"
#include "scene_frame.h"
#include "sc68host.h"
#include "wgl.h"
#include "win32.h"

namespace multiscroll {

int picture_flag = 0, redraw_flag = 0, scroller_off = 0, flip_requested = 0;

void scene_multiscroll_draw_picture() {
  std::memset(scene_work_buffer, 0, (size_t)256 * 512 * 4);
  scroller_off = picture_flag;
  const unsigned char* picture = picture_flag ? title->picture_b : title->picture_a;
  const int r = picture_flag ? 255 : 17, g = picture_flag ? 255 : 85, b = picture_flag ? 255 : 85;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 320; x++)
      if (picture[y * 320 + x]) rgba_put(BUFFER, x, y, r, g, b, 255);
}

void scene_lines_init() {
  sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  scene_lines_setup();
}

void scene_lines_setup() {
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  spacing = 10;
  if (fullscreen) {
    centre_y = 0;
    spacing = 9;
  }
  scene_clear_work_buffer();
  picture_flag = redraw_flag = flip_requested = 0;
  scene_multiscroll_draw_picture();
}

int scene_lines_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  if (!scroller_off) scene_multiscroll_advance();
  if (redraw_flag) {
    scene_multiscroll_draw_picture();
    redraw_flag = 0;
  }
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices(0, 0, 0.625f, 0.5f, centre_x, centre_y, centre_x + 640, centre_y + 512);
  if (!scroller_off) {
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    scene_rect_vertices(0, 0.5f, 0.625f, 1, centre_x, centre_y + 2, centre_x + 640, centre_y + 514);
    glColor4f(1, 1, 1, 1);
    scene_rect_vertices(0, 0.5f, 0.625f, 1, centre_x, centre_y, centre_x + 640, centre_y + 512);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

// One pass a message, as the reference loop, but Escape does not end it: an
// Escape press flips the picture once (the pass that sees it draws nothing).
// WM_QUIT and a left press end the loop.
WPARAM scene_lines_loop() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last_wparam = msg.wParam;
      if (msg.message == WM_QUIT || msg.message == WM_LBUTTONDOWN) return last_wparam;
      // A fresh Escape press (not the keyboard's auto-repeat) asks for one flip.
      if (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE && !(msg.lParam & (1 << 30))) flip_requested = 1;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      continue;
    }
    if (!window_active) continue;
    if (flip_requested) {
      flip_requested = 0;
      picture_flag ^= 1;
      redraw_flag = 1;
      continue;
    }
    shell_frame_step();
    scene_lines_draw();
    SwapBuffers(device_context);
  }
}

}  // namespace multiscroll
