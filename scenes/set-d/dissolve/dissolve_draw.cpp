// The dissolving pages' start, frame, window procedure, main loop and shell table.
#include <cstdio>
#include <cstring>

#include "dissolve.h"
#include "fmodstream.h"
#include "kernel32.h"
#include "mmsystem.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace dissolve {

// Runs the scene from start-up to exit: the title is handed to the reset, the shell table supplies
// the hooks, and the loop here polls messages and draws. A frame comes only when the message queue
// is empty and the window is active, and the timers are stepped just before it. Each frame is
// painted from back to front: band, stars, page, half-transparent scroller, logo, sprite. The page
// and scroller steps rewrite pixel buffers in memory, so they must run before the texture uploads
// that follow them.
static HWND program_window = nullptr;

static void set_up() {
  scene_make_colour_rows();
  shell_create_textures();
  scene_build_pictures();
  scene_scatter_stars();
  scene_set_start_values();
  // Centres the 640-wide picture: a 720-wide window gives 40, a 640-wide screen gives 0.
  centre_x = (window_width - 640) / 2;
}

void scene_init() {
  if (dissolve_title->music == DISSOLVE_MP3) {
    // The stream first, from the file beside the program; it ends the
    // program when it cannot play.
    static char path[4096];
    // A result of 0 means the path is unknown; slash is then null and the bare file name is used.
    const DWORD n = GetModuleFileNameA(nullptr, path, sizeof path);
    const char* slash = n ? strrchr(path, '/') : nullptr;
    // Length of the directory with its slash: for "/a/b" the last slash is at 2, so dir is 3 and
    // the name overwrites "b".
    size_t dir = slash ? (size_t)(slash - path + 1) : 0;
    const size_t name = strlen(dissolve_title->mp3_name);
    // If directory, name and terminator exceed the 4096 bytes, the directory is dropped and the
    // name alone is written from the start.
    if (dir + name + 1 > sizeof path) dir = 0;
    memcpy(path + dir, dissolve_title->mp3_name, name + 1);
    // The buffer is static, so the pointer stays valid after this function returns.
    fmodstream_file_name = path;
    fmodstream_start();
  } else {
    xm_play(dissolve_title->module, dissolve_title->module_size, 1);
  }
  set_up();
}

static void draw_band() {
  glBegin(GL_QUADS);
  scene_band_vertices(174, 414, 17, 17, 51);
  glEnd();
  glLineWidth(2.0f);
  static const struct {
    int y;
    unsigned char r, g, b;
  } LINES[] = {{170, 0, 0, 51}, {172, 17, 17, 85}, {174, 34, 34, 119}, {414, 34, 34, 119}, {416, 17, 17, 85}, {418, 0, 0, 51}};
  glBegin(GL_LINES);
  for (const auto& l : LINES) {
    glColor3ub(l.r, l.g, l.b);
    glVertex2f(0, (float)l.y);
    glVertex2f((float)window_width, (float)l.y);
  }
  glEnd();
}

static void draw_stars(float p) {
  static const unsigned char COLOURS[4][3] = {{17, 17, 51}, {85, 85, 119}, {136, 136, 187}, {187, 187, 204}};
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < STAR_COUNT; i++) {
    StarRecord& s = stars[i];
    // The index picks one of four layers of nine stars: per frame at p = 1 they move 0, 2, 4 and 6
    // pixels, and the faster ones are brighter.
    const int v = i % 4;
    s.x += 2.0f * (float)v * p;
    // Tests the rounded position, so a star at 639.5 or beyond may already restart at the left
    // edge; its height is kept.
    if (scene_round(s.x) >= 640) s.x = 0.0f;
    glColor3ub(COLOURS[v][0], COLOURS[v][1], COLOURS[v][2]);
    glVertex2f((float)centre_x + s.x, 174.0f + s.y);
  }
  glEnd();
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  draw_band();
  scene_dissolve_page_step();
  draw_stars(fast_frame ? frame_speed : 1.0f);
  scene_dissolve_update_scroller();

  scene_blend_on();
  const float cx = (float)centre_x, u = 1.0f / 512;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Only 320 of the 512 columns are shown, drawn at double size: 320 x 200 becomes 640 x 400.
  if (page.display_dirty) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 200, GL_RGBA, GL_UNSIGNED_BYTE, display_buffer);
  glColor4f(1, 1, 1, 1);
  scene_textured_rect(0, 0, 320 * u, 200 * u, cx, 184, cx + 640, 584);
  glBindTexture(GL_TEXTURE_2D, scene_textures[3]);
  // Uploaded on each frame without a flag, because the scroller is rebuilt just before.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 122, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1, 1, 1, 0.5f);
  scene_textured_rect(0, 0, 320 * u, 122 * u, cx, 192, cx + 640, 436);
  // The colour persists between draws; without this the logo and sprite would also be drawn at
  // half alpha.
  glColor4f(1, 1, 1, 1);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (page.logo_dirty) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, LOGO_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
  scene_textured_rect(0, 0, 320 * u, LOGO_HEIGHT * u, cx, 0, cx + 640, 156);
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (page.logo_dirty) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, SPRITE_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, sprite_buffer);
  // One flag serves both logo and sprite, so it may be cleared only after the second upload.
  page.logo_dirty = 0;
  scene_textured_rect(0, 0, SPRITE_WIDTH / 64.0f, SPRITE_HEIGHT / 64.0f, cx + 516, 418, cx + 636, 428);
  scene_blend_off();
  return 1;
}

LRESULT CALLBACK scene_dissolve_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      // The handle is kept for the joystick capture; the message still goes on to the shell.
      program_window = window;
      break;
    case WM_LBUTTONDOWN:
      scene_dissolve_click();
      return 0;
    case WM_KEYDOWN:
      if (wparam == VK_NUMPAD5) scene_dissolve_special_key();
      break;
    case MM_JOY1BUTTONDOWN:
    case MM_JOY2BUTTONDOWN:
      scene_dissolve_joystick_button(wparam);
      return DefWindowProcA(window, message, wparam, lparam);
  }
  return shell_window_proc(window, message, wparam, lparam);
}

WPARAM scene_dissolve_win_main() {
  MSG msg;
  WPARAM last_wparam = 0;
  for (;;) {
    if (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
      last_wparam = msg.wParam;
      if (msg.message == WM_QUIT || msg.message == WM_RBUTTONDOWN) return last_wparam;
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
      // Takes the next message at once, so waiting input is used up before another frame is drawn.
      continue;
    }
    // An inactive window keeps polling messages but advances neither timers nor picture.
    if (!window_active) continue;
    if (key_down[VK_ESCAPE]) return last_wparam;
    shell_frame_step();
    scene_dissolve_timers();
    scene_draw();
    SwapBuffers(device_context);
  }
}

// The joystick is captured once the window is up and released first at exit.
static void capture_joystick() { joySetCapture(program_window, JOYSTICKID1, 10, TRUE); }
static void stop_xm() {
  joyReleaseCapture(JOYSTICKID1);
  xm_stop_at_exit();
}
static void stop_stream() {
  joyReleaseCapture(JOYSTICKID1);
  fmodstream_stop();
}

static constexpr ShellTitle dissolve_shell(DissolveMusic music) {
  // Value initialisation leaves each hook not set below null or zero.
  ShellTitle t = {};
  t.window_caption = "Darid Iverorad Edered";
  t.windowed_width = 720;
  t.windowed_height = 576;
  t.fullscreen_width = 640;
  t.fullscreen_height = 480;
  t.dialog_variant = SHELL_DIALOG_OPTION_COPIES;
  t.textures = &SHELL_TEXTURES_512_512_64_512;
  // The order must match the texture numbers 0 to 3 that scene_draw binds.
  t.texture_buffers[0] = display_buffer;
  t.texture_buffers[1] = logo_buffer;
  t.texture_buffers[2] = sprite_buffer;
  t.texture_buffers[3] = scene_work_buffer;
  t.scene_init = scene_init;
  t.scene_draw = scene_draw;
  t.music_exit = music == DISSOLVE_MP3 ? stop_stream : stop_xm;
  t.after_scene_init = capture_joystick;
  t.window_proc = scene_dissolve_window_proc;
  t.run_loop = scene_dissolve_win_main;
  return t;
}
static constexpr ShellTitle DISSOLVE_SHELL_XM = dissolve_shell(DISSOLVE_XM);
static constexpr ShellTitle DISSOLVE_SHELL_MP3 = dissolve_shell(DISSOLVE_MP3);

int dissolve_title_main(const DissolveTitle* title) {
  scene_dissolve_reset(title);
  return shell_run_title(title->music == DISSOLVE_MP3 ? &DISSOLVE_SHELL_MP3 : &DISSOLVE_SHELL_XM);
}

}  // namespace dissolve
