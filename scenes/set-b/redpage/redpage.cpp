// The two pages, the option states and the frame.
#include "redpage.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace redpage {

const char REDPAGE_CHARSET[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ%+. ";
const RedpageData* redpage_data = nullptr;

unsigned char page_buffer[512 * 512 * 4];
int option_states[6];
int page_index, menu_active, page_dirty = 1;

namespace {

const RgbaBuffer PAGE = {page_buffer, 512, 512};

void red_rect(int x0, int y0, int x1, int y1) {
  for (int y = y0; y < y1; y++)
    for (int x = x0; x < x1; x++) rgba_put(PAGE, x, y, 255, 0, 0, 255);
}

}  // namespace

void scene_redpage_put_glyph(int x, int y, int dx, int dy, int glyph, int r, int g, int b) {
  if (glyph < 0 || glyph >= REDPAGE_GLYPHS) return;
  const unsigned char* cell = redpage_data->font + glyph * REDPAGE_GLYPH_W * REDPAGE_GLYPH_H;
  for (int j = 0; j < REDPAGE_GLYPH_H; j++)
    for (int i = 0; i < REDPAGE_GLYPH_W; i++) {
      if (dx + i < 0 || dx + i >= window_width / 2 || dy + j < 0 || dy + j >= window_height / 2) continue;
      if (cell[j * REDPAGE_GLYPH_W + i])
        rgba_put(PAGE, x + dx + i, y + dy + j, r, g, b, 255);
      else
        rgba_put(PAGE, x + dx + i, y + dy + j, 255, 0, 0, 255);
    }
}

void scene_redpage_clear() { red_rect(0, REDPAGE_TEXT_Y, 320, REDPAGE_TEXT_Y + REDPAGE_LINES * REDPAGE_GLYPH_H); }

void scene_redpage_print_page() {
  const char* text = redpage_data->pages + page_index * REDPAGE_PAGE_SIZE;
  for (int l = 0; l < REDPAGE_LINES; l++)
    for (int c = 0; c < REDPAGE_COLUMNS; c++)
      scene_redpage_put_glyph(REDPAGE_TEXT_X, REDPAGE_TEXT_Y, 8 * c, 13 * l,
                              scene_charset_index(text[l * REDPAGE_COLUMNS + c], REDPAGE_CHARSET), 255, 255, 255);
  page_index = 1;
}

void scene_redpage_show_page() {
  scene_redpage_clear();
  scene_redpage_print_page();
}

void scene_redpage_toggle_option(int k) {
  if (k < 1 || k > 5) return;
  const char* state;
  if (option_states[k] == 1) {
    option_states[k] = 0;
    state = "NO ";
  } else {
    option_states[k] = 1;
    state = "YES";
  }
  const int y = REDPAGE_TEXT_Y + 13 * k, x = REDPAGE_TEXT_X + 29 * 8;
  red_rect(x, y, REDPAGE_TEXT_X + 32 * 8, y + 13);
  for (int p = 0; p < 3; p++)
    scene_redpage_put_glyph(x, y, 8 * p, 0, scene_charset_index(state[p], REDPAGE_CHARSET), 255, 255, 255);
  page_dirty = 1;
}

void scene_redpage_setup() {
  memset(page_buffer, 0, sizeof page_buffer);
  memset(option_states, 0, sizeof option_states);
  page_index = menu_active = 0;
  page_dirty = 1;
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 480) / 2;
  scene_redpage_show_page();
}

void scene_redpage_init() {
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  shell_create_textures();
  scene_redpage_setup();
}

void scene_redpage_restart_tune() {
  sc68host_stop_at_exit();
  sc68host_set_tune_byte(redpage_data->tune, REDPAGE_TUNE_START_BYTE, REDPAGE_OPTION_START_VALUE);
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
}

void scene_redpage_page_switch() {
  scene_redpage_restart_tune();
  scene_redpage_show_page();
  menu_active = 1;
  page_dirty = 1;
}

void scene_redpage_draw() {
  glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  shell_set_ortho_2d();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (page_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 240, GL_RGBA, GL_UNSIGNED_BYTE, page_buffer);
    page_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(0.625f, 0.46875f, (float)centre_x, (float)centre_y, (float)(centre_x + 640),
                      (float)(centre_y + 480));
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
}

}  // namespace redpage
