// remake-188: twenty-five colour scroll lines over a one-colour picture, with
// a shadow two pixels below; Escape flips to a second picture shown alone,
// and back. The loop: a left press or closing ends it, Escape only flips.
#include <cstring>

#include "multiscroll.h"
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

static void quad(float u0, float v0, float u1, float v1, int x0, int y0, int x1, int y1) {
  glTexCoord2f(u0, v0);
  glVertex2i(x0, y0);
  glTexCoord2f(u1, v0);
  glVertex2i(x1, y0);
  glTexCoord2f(u1, v1);
  glVertex2i(x1, y1);
  glTexCoord2f(u0, v1);
  glVertex2i(x0, y1);
}

int scene_lines_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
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
  quad(0, 0, 0.625f, 0.5f, centre_x, centre_y, centre_x + 640, centre_y + 512);
  if (!scroller_off) {
    glColor4f(0.3f, 0.3f, 0.3f, 1);
    quad(0, 0.5f, 0.625f, 1, centre_x, centre_y + 2, centre_x + 640, centre_y + 514);
    glColor4f(1, 1, 1, 1);
    quad(0, 0.5f, 0.625f, 1, centre_x, centre_y, centre_x + 640, centre_y + 512);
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
