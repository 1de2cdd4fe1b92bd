// The shaded cube trainer: the cube's motion phases and drawing, the menu
// page and its two option states, the lines and the frame.
#include "cubemenu.h"

#include <cstring>

#include "fc.h"
#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_lookup.h"
#include "wgl.h"

namespace cubemenu {

const CubeMenuTitle* title = nullptr;
const char MENU_CHARSET[] = " !@#$%&`()*+,-./0123456789:;<=>?@abcdefghijklmnopqrstuvwxyz";
const unsigned char MENU_COLOUR[3] = {119, 136, 187};
const MotionPhase PHASE_TABLE[PHASES] = {
    {-0.5f, 0.0f, 0.0f, -4.5f, 95}, {-0.5f, 1.0f, 0.5f, 0.0f, 360}, {-0.5f, 1.5f, 1.0f, 0.0f, 180},
    {-0.5f, 1.0f, 0.5f, 0.0f, 360}, {-1.0f, 0.5f, 0.5f, 0.0f, 180}, {-1.0f, 0.5f, 1.0f, 0.0f, 360},
    {-0.5f, 1.0f, 0.5f, 0.0f, 360}, {-0.5f, 0.0f, 0.0f, 4.5f, 95}};
unsigned char scene_buffer[512 * 512 * 4];
const RgbaBuffer BUFFER = {scene_buffer, 512, 512};
Cube cube;
const CubeView VIEW = {308.0f, 160, 128.0f, {0.0f, 0.0f, -100.0f}};
unsigned char cube_shades[16][3];
int phase_index = 0;
float phase_counter = 0.0f;
int trainer_options[2] = {0, 0};

namespace {
const int ALL_RAMP_0[SCENE_CUBE_FACES] = {0, 0, 0, 0, 0, 0};
const unsigned char* shade(const LitFace& f) { return cube_shades[(int)(15.0f * f.intensity)]; }
}  // namespace

void scene_cubemenu_plot(int x, int y, int r, int g, int b, int span_mode) {
  if (span_mode && y >= 0 && y < 256) gfx_span_update(x, y);
  if (x >= 0 && x < 320 && y >= 0 && y < 256) rgba_put(BUFFER, x, y, r, g, b, 255);
}

void scene_cubemenu_init_object() {
  gfx_vector_use_title(151);
  gfx_form.span_rows = 256;
  gfx_form.plot_hook = scene_cubemenu_plot;
  gfx_buffer_a = scene_buffer;
  gfx_buffer_b = nullptr;
  cube_init(cube, ALL_RAMP_0, 1370.0f);
}

void scene_cubemenu_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  if (glyph < 0) return;
  const unsigned char ink[3] = {(unsigned char)r, (unsigned char)g, (unsigned char)b}, clear[4] = {0, 0, 0, 0};
  cube_put_glyph(scene_buffer, title->font, 60, x0, y0, x, y, glyph, ink, clear);
}

static int glyph_of(char c) { return scene_charset_index(c, MENU_CHARSET, -1); }

void scene_cubemenu_print_menu() {
  for (int i = 0; i < MENU_CHARS && title->menu[i]; i++)
    scene_cubemenu_put_glyph(0, 0, 8 * (i % MENU_COLUMNS), MENU_TOP + MENU_ROW_PITCH * (i / MENU_COLUMNS),
                             glyph_of(title->menu[i]), MENU_COLOUR[0], MENU_COLOUR[1], MENU_COLOUR[2]);
}

void scene_cubemenu_toggle_option(int option) {
  if (option >= 1 && option <= 2) trainer_options[option - 1] ^= 1;
  const int rows[2] = {MENU_TOP + 56, MENU_TOP + 72};
  for (int o = 0; o < 2; o++) {
    const char* state = trainer_options[o] ? "yes" : "no ";
    for (int i = 0; i < 3; i++)
      scene_cubemenu_put_glyph(0, 0, 8 * (30 + i), rows[o], glyph_of(state[i]), MENU_COLOUR[0], MENU_COLOUR[1],
                               MENU_COLOUR[2]);
  }
}

void scene_cubemenu_draw_object() {
  const float k = fast_frame ? frame_speed : 1.0f;
  gfx_reset_spans(1);
  if (scene_round(phase_counter) >= PHASE_TABLE[phase_index].length) {
    phase_index = (phase_index + 1) % PHASES;
    cube.angles[1] = cube.angles[2] = 0.0f;
    phase_counter = 0.0f;
  } else {
    phase_counter += k * 0.5f;
  }
  const MotionPhase& p = PHASE_TABLE[phase_index];
  cube.distance += k * p.distance_step;
  cube_project(cube, VIEW);
  cube_draw_faces(cube, VIEW, shade);
  const float turn[3] = {p.rate_a, 2.0f * p.rate_b, 2.0f * p.rate_c};
  cube_turn(cube, turn, k);
}

void scene_cubemenu_draw_lines() {
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  glColor3ub(MENU_COLOUR[0], MENU_COLOUR[1], MENU_COLOUR[2]);
  for (int h : {8, 104, 392, 480}) {
    glVertex2i(0, centre_y + h);
    glVertex2i(window_width, centre_y + h);
  }
  glEnd();
}

void scene_cubemenu_setup(const CubeMenuTitle* t) {
  title = t;
  for (int s = 0; s < 16; s++) {
    int v = s < 2 ? 2 : s;
    cube_shades[s][0] = (unsigned char)(17 * (v - 2));
    cube_shades[s][1] = (unsigned char)(17 * (v - 1));
    cube_shades[s][2] = (unsigned char)(17 * v);
  }
  phase_index = 0;
  phase_counter = 0.0f;
  trainer_options[0] = trainer_options[1] = 0;
  std::memset(scene_buffer, 0, sizeof scene_buffer);
  scene_cubemenu_init_object();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  scene_cubemenu_print_menu();
}

void scene_init() {
  fc_start(title->module, title->module_size);
  shell_create_textures();
  scene_cubemenu_setup(title);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 1, 1, 1);
  std::memset(scene_buffer, 0, (size_t)256 * 512 * 4);
  scene_cubemenu_draw_object();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, scene_buffer);
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  scene_rect_vertices(0, 0, 0.625f, 0.5f, centre_x, centre_y, centre_x + 640, centre_y + 512);
  scene_rect_vertices(0, 0.5f, 0.625f, 1, centre_x, centre_y + 5, centre_x + 640, centre_y + 517);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  scene_cubemenu_draw_lines();
  return 1;
}

}  // namespace cubemenu
