// The cube, the panel typer, the fades, the frame, the window procedure and
// the shell table of the entering-cube title.
#include "cubetyper.h"

#include <cstdlib>
#include <cstring>

#include "scene_turn.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace cubetyper {

const unsigned char LOGO_PALETTE[8][3] = {{0, 0, 0},     {119, 170, 153}, {102, 153, 136}, {85, 136, 119},
                                          {68, 119, 102}, {51, 102, 85},   {34, 85, 68},    {17, 68, 51}};
static const float CUBE[8][3] = {{-50, -50, -50}, {50, -50, -50}, {50, 50, -50}, {-50, 50, -50},
                                 {-50, -50, 50},  {50, -50, 50},  {50, 50, 50},  {-50, 50, 50}};
static const int EDGES[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                 {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
static const float RATES[3] = {-1.5f, -1.0f, 1.0f};

const CubeTyperTitle* title = nullptr;
unsigned char buffer_pixels[512 * 512 * 4];
const RgbaBuffer scene_buffer = {buffer_pixels, 512, 512};
float angles[3], slide_x, panel_alpha, music_volume, type_accumulator;
int slide_state, arrived, exit_ready, fade_in, exit_fade;
int page, line, column, char_index, hold, loop_end;
FrameTimer hold_timer;

void scene_cubetyper_reset(const CubeTyperTitle* t) {
  title = t;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  angles[0] = angles[1] = angles[2] = 0.0f;
  slide_x = -300.0f;
  slide_state = 1;
  arrived = exit_ready = exit_fade = 0;
  fade_in = 1;
  panel_alpha = 0.0f;
  music_volume = 64.0f;
  type_accumulator = 0.0f;
  page = line = column = char_index = hold = loop_end = 0;
}

void scene_put_pixel(int x, int y, int r, int g, int b) {
  if (x < 0 || x >= 320 || y < 0 || y >= 256) return;
  rgba_put(scene_buffer, x, y, r, g, b, 255);
}

void scene_cubetyper_draw_line(int x0, int y0, int x1, int y1) {
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
  int x = x0, y = y0;
  scene_put_pixel(x, y, 68, 119, 102);
  if (dx >= dy) {
    int e = 2 * dy - dx;
    for (int i = 0; i < dx; i++) {
      if (e >= 0) y += sy, e -= 2 * dx;
      e += 2 * dy;
      x += sx;
      scene_put_pixel(x, y, 68, 119, 102);
    }
  } else {
    int e = 2 * dx - dy;
    for (int i = 0; i < dy; i++) {
      if (e >= 0) x += sx, e -= 2 * dy;
      e += 2 * dx;
      y += sy;
      scene_put_pixel(x, y, 68, 119, 102);
    }
  }
}

void scene_cubetyper_update_object() {
  const float step = frame_speed;
  rgba_clear_rect(scene_buffer, 0, 0, 320, 170);
  if (fade_in) {
    panel_alpha += 0.02f * step;
    if (panel_alpha >= 1.0f) panel_alpha = 1.0f, fade_in = 0;
  } else if (exit_fade) {
    panel_alpha -= 0.02f * step;
    if (panel_alpha <= 0.0f) exit_fade = 0, panel_alpha = 0.0f, slide_state = -1;
  }
  if (slide_state == 1) {
    if (scene_round(slide_x) > 67) arrived = 1;
    else slide_x += 0.5f * step;
  } else if (slide_state == -1) {
    arrived = 0;
    if (scene_round(slide_x) < -249) exit_ready = 1;
    else slide_x -= 0.5f * step;
  }
  int px[8], py[8];
  for (int i = 0; i < 8; i++) {
    float x, y, z;
    scene_rotate_xyz(CUBE[i][0], CUBE[i][1], CUBE[i][2], angles[0], angles[1], angles[2], &x, &y, &z);
    px[i] = (int)(300.0f * x / (370.0f + z)) + (int)slide_x + 160;
    py[i] = 78 + (int)(300.0f * y / (370.0f + z));
  }
  for (const int* e : EDGES) scene_cubetyper_draw_line(px[e[0]], py[e[0]], px[e[1]], py[e[1]]);
  for (int k = 0; k < 3; k++) {
    angles[k] += RATES[k] * step;
    if (angles[k] > 360.0f) angles[k] = 0.0f;
  }
}

void scene_cubetyper_put_glyph(int x, int y, int glyph) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int px = x + c, py = y + r;
      if (px < 320 || px > 472 || py < 0) continue;
      if (title->font[r * FONT_PITCH + 8 * glyph + c])
        rgba_put(scene_buffer, px, py, 119, 170, 153, 255);
      else
        rgba_put(scene_buffer, px, py, 0, 0, 0, 255);
    }
}

void scene_cubetyper_type_char() {
  if (hold) return;
  if (line == PAGE_LINES) {
    hold = 1;
    shell_timer_start(hold_timer);
    line = column = char_index = 0;
    page = (page + 1) % PAGES;
  } else if (column == PAGE_COLUMNS) {
    column = 0;
    line++;
  } else {
    scene_cubetyper_put_glyph(PANEL_LEFT + 8 * column, 9 * line,
                              (unsigned char)title->pages[page * PAGE_CHARS + char_index] - 32);
    column++;
    char_index++;
  }
}

void scene_cubetyper_pace_typer() {
  if (!arrived) return;
  type_accumulator += frame_speed * 1.5f;
  if (scene_round(type_accumulator) > 1) {
    type_accumulator = 0.0f;
    scene_cubetyper_type_char();
  }
}

void scene_cubetyper_click() {
  if (!fade_in && arrived) exit_fade = 1;
}

void scene_cubetyper_before_draw() {
  if (hold && shell_timer_elapsed(hold_timer, HOLD_UNITS * 0.02f)) hold = 0;
  if (!exit_ready) return;
  if (scene_round(music_volume) > 0) {
    music_volume -= frame_speed;
    // A step past 0 is silence, not the player's full volume for a value below 0.
    xm_set_volume(music_volume > 0.0f ? (int)music_volume : 0);
  } else {
    loop_end = 1;
  }
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  for (int y = 0; y < LOGO_ROWS; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) {
      unsigned v = title->logo[y * LOGO_WIDTH + x] & 7;
      if (v) rgba_put(scene_buffer, x, LOGO_TOP + y, LOGO_PALETTE[v][0], LOGO_PALETTE[v][1], LOGO_PALETTE[v][2], 255);
    }
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0, 0, 0);
  scene_cubetyper_update_object();
  scene_cubetyper_pace_typer();
  scene_blended_textures_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices(0, 0, 0.625f, 170.0f / 512, cx, cy, cx + 640, cy + 340);
  glColor4f(1, 1, 1, panel_alpha);
  scene_rect_vertices(0, 171.0f / 512, 0.625f, 0.5f, cx, cy + 342, cx + 640, cy + 476);
  scene_rect_vertices(0.625f, 0, 472.0f / 512, 108.0f / 512, cx, cy + 60, cx + 304, cy + 276);
  glEnd();
  scene_blended_textures_off();
  glFlush();
  return 1;
}

// The shell's procedure, with the left press given to the scene and
// WM_CREATE, WM_TIMER and the other button messages answered with 0.
static LRESULT CALLBACK cubetyper_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      scene_cubetyper_click();
      return 0;
    case WM_CREATE:
    case WM_TIMER:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      return 0;
    default:
      return shell_window_proc(window, message, wparam, lparam);
  }
}

static int end_test() { return loop_end; }

// The picture start-up dialog; "Darid Iverorad Edered", 720 x 576 windowed,
// 640 x 480 in full screen; a left press reaches the window procedure; the
// hold and the music's fade before each frame; the loop left after the frame
// on which the volume has reached 0.
static ShellTitle cubetyper_shell = {
    .window_caption = "Darid Iverorad Edered",
    .windowed_width = 720, .windowed_height = 576,
    .fullscreen_width = 640, .fullscreen_height = 480,
    .loop_form = SHELL_LOOP_B,
    .dialog_proc = shell_retro_dialog_proc,
    .textures = &SHELL_TEXTURES_1X512,
    .texture_buffers = {buffer_pixels},
    .scene_init = scene_init,
    .scene_draw = scene_draw,
    .music_exit = xm_stop_at_exit,
    .before_draw = scene_cubetyper_before_draw,
    .end_test = end_test,
    .window_proc = cubetyper_window_proc,
};

int cubetyper_title_main(const CubeTyperTitle* t) {
  scene_cubetyper_reset(t);
  cubetyper_shell.dialog_jingle = t->jingle;
  cubetyper_shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&cubetyper_shell);
}

}  // namespace cubetyper
