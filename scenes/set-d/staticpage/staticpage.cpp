// The two page forms: their glyph writers, the page, the line web and the frame.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "sc68host.h"
#include "staticpage.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace staticpage {

// Prints a page of text once into a 512 x 512 pixel buffer and shows its left 320 columns at
// double size. The form in `title` decides the font, the layout, the music player and how often
// the buffer is uploaded. In the line web form the buffer is split: rows 0..255 are redrawn with
// lines every frame, while the text below them stays as printed. The reset stores `title` and
// builds the sine table, so it has to run before scene_init and scene_draw.
const StaticPageTitle* title = nullptr;
// The index found in a charset is used as the glyph number, so the order of the characters must
// follow the order of the glyphs in the font.
const char WEB_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'!q*()-=+//#@:;.,<>?bms  ";
const char SHADED_CHARSET[] = "abcdefghijklmnopqrstuvwxyz0123456789,-./:! (')";
unsigned char buffer_pixels[512 * 512 * 4];
const RgbaBuffer page_buffer = {buffer_pixels, 512, 512};
int texture_dirty = 1;
int web_sine[512];
float web_phases[4];

static const int ROW_SHADES[16] = {255, 238, 221, 204, 187, 170, 153, 136, 119, 102, 85, 68, 51, 34, 17, 17};
static const float PHASE_SPEEDS[4] = {3, 2, 1, 2};

void scene_staticpage_reset(const StaticPageTitle* t) {
  title = t;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  texture_dirty = 1;
  const double PI = 3.14159265358979323846;
  // The values run from 0 to 250, with 125 at index 0 and 250 at index 128. They serve as x and as
  // y, so the line ends stay inside the 320 x 256 web area.
  for (int i = 0; i < 512; i++) web_sine[i] = (int)(125.0 + 125.0 * std::sin(2.0 * PI * i / 512.0));
  for (float& p : web_phases) p = 0;
}

// A glyph of the form's font at (x, y): the web's 8 x 8 in (238, 238, 238),
// the shaded 16 x 16 by glyph row; clear pixels transparent; columns outside
// 0..319 skipped.
static void put_glyph(int x, int y, int glyph) {
  const bool shaded = title->form == PAGE_SHADED_FONT;
  const int glyphs = shaded ? 46 : 60, pitch = shaded ? 736 : 960, w = shaded ? 16 : 8, h = shaded ? 16 : 8;
  // An index outside the font leaves the cell untouched.
  if (glyph < 0 || glyph >= glyphs) return;
  for (int r = 0; r < h; r++)
    for (int c = 0; c < w; c++) {
      if (x + c < 0 || x + c > 319) continue;
      // Both fonts are one row of 16-pixel cells (60 * 16 = 960, 46 * 16 = 736), so the cell step
      // is 16 for either form; the web form reads just the left 8 columns of a cell.
      bool set = title->font[r * pitch + 16 * glyph + c] != 0;
      int s = shaded ? ROW_SHADES[r] : 238;
      if (set)
        rgba_put(page_buffer, x + c, y + r, s, s, s, 255);
      else
        rgba_put(page_buffer, x + c, y + r, 0, 0, 0, 0);
    }
}

void scene_print_page() {
  const bool shaded = title->form == PAGE_SHADED_FONT;
  // The web form's text starts at row 256, under the area that scene_web_step clears, and its 11
  // lines of pitch 10 end before row 366.
  const int columns = shaded ? 16 : 38, lines = 11, top = shaded ? 0 : 256, pitch = shaded ? 17 : 10;
  const char* charset = shaded ? SHADED_CHARSET : WEB_CHARSET;
  for (int line = 0; line < lines; line++)
    for (int col = 0; col < columns; col++) {
      int i = line * columns + col;
      // A short page ends here. The break leaves only the inner loop, but the later lines start
      // past the end too and stop at their first column.
      if (i >= title->page_size) break;
      put_glyph((shaded ? 16 : 8) * col, top + pitch * line, scene_charset_index(title->page[i], charset));
    }
  texture_dirty = 1;
}

static void plot(int x, int y) {
  // The limit at row 255 keeps lines out of the text rows that start at 256.
  if (x < 0 || x > 319 || y < 0 || y > 255) return;
  rgba_put(page_buffer, x, y, 68, 85, 102, 255);
}

static void line(int x0, int y0, int x1, int y1) {
  int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // Bresenham's algorithm for any direction, with both ends drawn; equal ends give a single pixel.
  // From (0, 0) to (3, 1) err starts at 2 and the pixels are (0, 0), (1, 0), (2, 1) and (3, 1).
  int err = dx - dy;
  for (;;) {
    plot(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    // Both tests need the error from before this step, so it is saved before the x move changes
    // err.
    int e2 = 2 * err;
    if (e2 > -dy) err -= dy, x0 += sx;
    if (e2 < dx) err += dx, y0 += sy;
  }
}

void scene_web_step() {
  // Clears only the 256 web rows; clearing more would erase the text, which is printed just once.
  std::memset(buffer_pixels, 0, (size_t)4 * 512 * 256);
  int a = (int)web_phases[0], b = (int)web_phases[1], c = (int)web_phases[2], d = (int)web_phases[3];
  for (int k = 0; k < 42; k++) {
    line(web_sine[a & 511], web_sine[b & 511], web_sine[c & 511], web_sine[d & 511]);
    a = (a + 10) & 511;
    // The mask also wraps negative values: 3 - 6 = -3 becomes 509.
    b = (b - 6) & 511;
    c = (c + 1) & 511;
    d = (d + 1) & 511;
  }
  for (int i = 0; i < 4; i++) {
    web_phases[i] += PHASE_SPEEDS[i] * frame_speed;
    // A phase restarts at 0 and drops the excess. At frame_speed 1 the first phase goes 507, 510,
    // then 513 becomes 0, a cycle of 171 frames.
    if (scene_round(web_phases[i]) > 511) web_phases[i] = 0;
  }
}

void scene_init() {
  shell_create_textures();
  if (title->form == PAGE_LINE_WEB)
    xm_play(title->tune, title->tune_size, 1);
  else
    sc68host_start(title->tune, title->tune_size);
  centre_x = (window_width - 640) / 2;
  // In the 480 high full screen the centring formula would give -16 and cut off the top, so the
  // picture is pinned to 0.
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  scene_print_page();
}

static void quad(float v0, float v1, float x0, float y0, float x1, float y1) {
  glTexCoord2f(0, v0 / 512);
  glVertex2f(x0, y0);
  glTexCoord2f(320.0f / 512, v0 / 512);
  glVertex2f(x1, y0);
  glTexCoord2f(320.0f / 512, v1 / 512);
  glVertex2f(x1, y1);
  glTexCoord2f(0, v1 / 512);
  glVertex2f(x0, y1);
}

int scene_draw() {
  const bool web = title->form == PAGE_LINE_WEB;
  const float cx = (float)centre_x, cy = (float)centre_y;
  if (web)
    glClearColor(0, 17 / 255.0f, 34 / 255.0f, 1);
  else
    glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (web) scene_web_step();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The web changes each frame, so its 366 rows are uploaded every time; the shaded page goes up
  // only after printing.
  if (web || texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, web ? 366 : 256, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    texture_dirty = 0;
  }
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  if (web) {
    // The text is drawn first and the web second, so the lines pass over the letters, while the
    // web's clear pixels let the text show through.
    quad(256, 366, cx, cy + 120, cx + 640, cy + 340);
    quad(0, 256, cx, cy, cx + 640, cy + 512);
  } else {
    quad(0, 256, cx, cy + 40, cx + 640, cy + 552);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

int staticpage_title_main(const StaticPageTitle* t) {
  scene_staticpage_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_A,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {buffer_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
  };
  if (t->form == PAGE_SHADED_FONT) {
    // The tune opens paused: it is resumed once before the loop, or it would never sound.
    shell.music_exit = sc68host_stop_at_exit;
    shell.before_loop = sc68host_resume;
    shell_run_title(&shell);
    // The shaded form ends the process here with code 0 and does not reach the return below.
    ExitProcess(0);
  }
  return shell_run_title(&shell);
}

}  // namespace staticpage
