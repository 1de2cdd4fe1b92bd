// The cube over typed pages: the cube's path, turn, shading and cover plot,
// the typer, the hold and scroll between the pages, the logo and the frame.
#include "cubetext.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_lookup.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace cubetext {

const int HOLD_UNITS[2] = {510, 350};
const char CHARSET[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ! ^%@ '()\xBB+,-./0123456789:`< >? ";
static_assert(sizeof CHARSET == 86, "85 characters");
const unsigned char SHADES[16][3] = {
    {34, 0, 34},    {34, 0, 34},    {34, 0, 34},    {34, 0, 34},    {51, 17, 51},   {68, 17, 68},
    {85, 17, 85},   {102, 17, 102}, {119, 17, 119}, {136, 34, 136}, {153, 34, 153}, {170, 34, 170},
    {187, 34, 187}, {204, 51, 204}, {221, 51, 221}, {238, 51, 238}};
const unsigned char COVER[3] = {85, 85, 85};
static const int ALL_COLOUR_0[SCENE_CUBE_FACES] = {0, 0, 0, 0, 0, 0};
static const float LIGHT[3] = {0.0f, 0.0f, -100.0f};

const CubeTextTitle* title = nullptr;
unsigned char object_pixels[1024 * 1024 * 4];
unsigned char text_pixels[1024 * 512 * 4];
const RgbaBuffer OBJECT = {object_pixels, 1024, 1024}, TEXT = {text_pixels, 1024, 512};
const char* pages[2];
int path_table[PATH_ENTRIES];

int base_row = 80, column = 0, line = 0, offset = 0, page = 0, holding = 0, scrolling = 0;
float scroll = 0.0f;
signed char direction = 1;
int logo_row = 0, logo_top = 0, logo_gap = 194, logo_pending = 1;
Cube cube;
float path_index = 0.0f, centre_x_f = 320.0f, centre_y_f = 128.0f, spin2 = 0.0f, spin3 = 0.0f;
int shape = 1, paused = 0, exit_flag = 0;
float volume = START_VOLUME;
FrameTimer hold_timer;

void scene_cubetext_init_object() {
  scene_vector_form(180, object_pixels, 1024, WIDTH, HALF_ROWS, HALF_ROWS, scene_cubetext_plot, HALF_ROWS);
  cube_init(cube, ALL_COLOUR_0, DISTANCE);
}

// Where the text buffer under the cube's pixel (as the view shows it) has
// red, the cube's pixel is the cover grey.
static const unsigned char* over_text(int x, int y, const unsigned char* colour) {
  return rgba_pixel(TEXT, x, (int)scroll + y)[0] ? COVER : colour;
}

void scene_cubetext_plot(int x, int y, int r, int g, int b, int) {
  if (x < 0 || x >= WIDTH || y < 0 || y >= HALF_ROWS) return;
  gfx_span_update(x, y);
  const unsigned char colour[3] = {(unsigned char)r, (unsigned char)g, (unsigned char)b};
  const unsigned char* c = over_text(x, y, colour);
  rgba_put(OBJECT, x, y, c[0], c[1], c[2], 255);
}

void scene_cubetext_fill_spans(int r, int g, int b) {
  const unsigned char colour[3] = {(unsigned char)r, (unsigned char)g, (unsigned char)b};
  int last = (int)gfx_y_bottom;
  for (int y = (int)gfx_y_top; y < last; y++) {
    int from = gfx_span_table[y].min_x, to = gfx_span_table[y].max_x;
    if (from < 0) from = 0;
    if (to > WIDTH) to = WIDTH;
    for (int x = from; x < to; x++) {
      const unsigned char* c = over_text(x, y, colour);
      rgba_put(OBJECT, x, y, c[0], c[1], c[2], 255);
    }
  }
}

static const unsigned char* face_shade(const LitFace& f) { return SHADES[(int)(15.0f * f.intensity)]; }

void scene_cubetext_draw_object() {
  float s = fast_frame ? frame_speed : (display_refresh == design_refresh && vsync) ? 1.0f : 0.9f;
  gfx_reset_spans(1);
  path_index += s;
  if (scene_round(path_index) > PATH_ENTRIES - 1) {
    path_index = 0.0f;
    shape = (shape + 1) % 255;
  }
  if (!paused) {
    int v = path_table[(int)path_index];
    int xo = (v * (scene_bit_test(shape, 0) ? 320 : 0)) >> 16;
    int yo = (v * (scene_bit_test(shape, 1) ? 256 : 0)) >> 16;
    centre_x_f = (float)(2 * (xo + 80));
    centre_y_f = (float)(yo + 64);
    spin2 = 0.025f * (float)xo + 0.5f;
    spin3 = 0.025f * (float)yo + 0.5f;
  }
  cube.angles[0] = 0.0f;
  const CubeView view = {SCALE, (int)centre_x_f, centre_y_f, {LIGHT[0], LIGHT[1], LIGHT[2]}};
  cube_project(cube, view);
  // x is seen at twice the scale: the old screen's pixels are twice as wide.
  for (ProjectedPoint& p : cube.projected) p.x *= 2.0f;
  cube_draw_faces(cube, view, face_shade, scene_cubetext_fill_spans);
  if (!paused) {
    const float turn[3] = {0.0f, spin2, spin3};
    cube_turn(cube, turn, s);
  }
}

void scene_cubetext_clear_half() {
  rgba_clear_rect(TEXT, 0, base_row - 80, WIDTH, base_row + 176);
}

void scene_cubetext_put_glyph(int x, int row, int glyph, int r, int g, int b) {
  if (glyph < 0 || glyph >= GLYPHS) return;
  for (int i = 0; i < 8; i++)
    for (int j = 0; j < 8; j++)
      if (title->font[i * FONT_PITCH + 8 * glyph + j] == 1 && x + j >= 0 && x + j < WIDTH)
        rgba_put(TEXT, x + j, row + i, r, g, b, 255);
}

void scene_cubetext_type_char() {
  char c = pages[page][offset];
  if (c == '@' || c == 0) {  // a page's text without its end mark ends there all the same
    holding = 1;
    shell_timer_start(hold_timer);
    column = line = offset = 0;
    page = (page + 1) % 2;
  } else if (c == '~') {
    column = 0;
    line++;
    offset++;
  } else {
    scene_cubetext_put_glyph(8 * column, base_row + 8 * line, scene_charset_index(c, CHARSET, -1), 255, 255, 255);
    column++;
    offset++;
  }
}

void scene_cubetext_update_text() {
  const float a = fast_frame ? frame_speed : 1.0f;
  if (!scrolling) {
    if (!holding) scene_cubetext_type_char();
  } else if (direction > 0) {
    if (scene_round(scroll) < HALF_ROWS) {
      // The view never passes the bottom half: a step of more than 4 rows
      // would show (and test the cube's pixels against) rows below the buffer.
      scroll = std::fmin(scroll + 4.0f * a, (float)HALF_ROWS);
    } else {
      scroll = (float)HALF_ROWS;
      scene_cubetext_clear_half();
      base_row += HALF_ROWS;
      scrolling = 0;
      logo_row = logo_row + logo_gap + HALF_ROWS;
      logo_pending = 1;
      direction = -1;
    }
  } else {
    if (scene_round(scroll) > 0) {
      scroll = std::fmax(scroll - 4.0f * a, 0.0f);
    } else {
      scroll = 0.0f;
      scene_cubetext_clear_half();
      base_row -= HALF_ROWS;
      scrolling = 0;
      logo_row = logo_top;
      logo_pending = 1;
      direction = 1;
    }
  }
}

void scene_cubetext_draw_logo() {
  if (!logo_pending) return;
  for (int i = 0; i < LOGO_ROWS; i++)
    for (int j = 0; j < WIDTH; j++)
      if (title->logo[i * WIDTH + j]) rgba_put(TEXT, j, logo_row + i, 255, 255, 255, 255);
  logo_pending = 0;
}

void scene_cubetext_hold_test() {
  if (holding && shell_timer_elapsed(hold_timer, (float)HOLD_UNITS[page] * 0.02f)) {
    holding = 0;
    scrolling = 1;
  }
}

int scene_cubetext_fade_test() {
  if (!exit_flag) return 0;
  int done = 0;
  if (volume > 0.0f) volume -= 0.5f * frame_speed;
  if (volume <= 0.0f) {
    volume = 0.0f;
    done = 1;
  }
  xm_set_volume((int)volume);
  return done;
}

void scene_cubetext_button(UINT message) {
  if (message == WM_LBUTTONDOWN) {
    exit_flag = 1;
    paused = 1;
  } else if (!exit_flag) {
    paused = message == WM_RBUTTONDOWN;
  }
}

void scene_cubetext_setup(const CubeTextTitle* t) {
  title = t;
  for (int i = 0; i < PATH_ENTRIES; i++)
    path_table[i] = (int)std::lround(32767.0 * std::sin(M_PI * (i + 0.5) / PATH_ENTRIES));
  pages[0] = pages[1] = "";
  scene_find_pages(t->pages, '@', 2, pages);
  std::memset(object_pixels, 0, sizeof object_pixels);
  std::memset(text_pixels, 0, sizeof text_pixels);
  base_row = 80, column = line = offset = page = holding = scrolling = 0;
  scroll = 0.0f;
  direction = 1;
  logo_row = logo_top = 0, logo_gap = 194, logo_pending = 1;
  path_index = 0.0f, centre_x_f = 320.0f, centre_y_f = 128.0f, spin2 = spin3 = 0.0f;
  shape = 1, paused = exit_flag = 0;
  volume = START_VOLUME;
  scene_cubetext_init_object();
  centre_x = (window_width - WIDTH) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) logo_top = logo_row = 6, logo_gap = 180;
  scene_cubetext_draw_logo();
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_cubetext_setup(title);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.2f, 0.2f, 0.4f);
  std::memset(object_pixels, 0, (size_t)1024 * HALF_ROWS * 4);
  scene_cubetext_draw_object();
  scene_cubetext_update_text();
  scene_cubetext_draw_logo();
  scene_blend_on();
  const float x0 = (float)centre_x, y0 = (float)centre_y;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (!holding) glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, 512, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
  scene_textured_rect(0.0f, scroll / 1024.0f, 0.625f, (scroll + 256.0f) / 1024.0f, x0, y0, x0 + 640, y0 + 512);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, HALF_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, object_pixels);
  scene_textured_rect(0.0f, 0.0f, 0.625f, 0.25f, x0, y0, x0 + 640, y0 + 512);
  scene_blend_off();
  return 1;
}

}  // namespace cubetext
