// The rotating four-fold outline behind the menu: 40 points taken from a path
// table in four groups of ten, each group turned a quarter further, traced
// into a flag buffer and filled by parity between the rules, the highlight
// bar's colour continuing through it.
#include <cmath>
#include <cstring>

#include "scene_parity.h"
#include "scene_turn.h"
#include "vumenu.h"

namespace vumenu {

float shape_angle, shape_path_pos, shape_cycle_pos;
int shape_flip;
unsigned char fill_colour[3];
float outline_points[VUMENU_OUTLINE_POINTS][2];
uint16_t fill_flags[VUMENU_FLAG_COLUMNS * VUMENU_FLAG_ROWS];
int path_table[VUMENU_PATH_ENTRIES][2];

namespace {
const unsigned char BLUE_CYCLE[6] = {17, 34, 51, 68, 51, 34};
const int CENTRE_X = 160, CENTRE_Y = 120;
const int PATH_WRAP = 2982;

// A path entry's 16-bit words, read as signed.
int low16(int v) {
  int w = v & 0xFFFF;
  return w > 32767 ? w - 65536 : w;
}
}  // namespace

// The path: fifty entries to a quarter turn, the radius breathing slowly
// between 60 and 250, so that each group of ten points spans a quarter of
// the outline. Words are stored as the table keeps them (low 16 bits).
void scene_vumenu_init_path() {
  const double PI = 3.14159265358979323846;
  for (int i = 0; i < VUMENU_PATH_ENTRIES; i++) {
    double a = i * (PI / 2.0) / 50.0;
    double r = 155.0 + 70.0 * std::sin(i * PI / 331.0) + 25.0 * std::sin(a * 3.0);
    int x = (int)std::lround(r * std::cos(a)), y = (int)std::lround(r * std::sin(a));
    path_table[i][0] = x & 0xFFFF;
    path_table[i][1] = y & 0xFFFF;
  }
}

void scene_vumenu_init_state() {
  fill_colour[0] = fill_colour[1] = fill_colour[2] = 255;
  std::memset(fill_flags, 0, sizeof fill_flags);
  shape_angle = 90.0f;
  shape_path_pos = 2368.0f;
  shape_flip = 1;
  shape_cycle_pos = 0.0f;
}

void scene_vumenu_clear_layers() {
  std::memset(scene_work_buffer, 0, (size_t)180 * 512 * 4);
  std::memset(fill_flags, 0, sizeof fill_flags);
}

void scene_vumenu_toggle_line(int x0, int y0, int x1, int y1) {
  scene_trace_parity_edge(x0, y0, x1, y1, 320, 200, [](int x, int y) {
    uint16_t& f = fill_flags[x * VUMENU_FLAG_ROWS + y];
    f = f == 0 ? 1 : 0;
  });
}

void scene_vumenu_fill_shape(unsigned char r, unsigned char g, unsigned char b) {
  unsigned char bar[3];
  scene_vumenu_bar_colour(bar);
  int band = 63 + 12 * highlight_row;
  for (int y = 61; y <= 178; y++) {
    const unsigned char* c = (y >= band && y < band + 10) ? bar : nullptr;
    unsigned char cr = c ? c[0] : r, cg = c ? c[1] : g, cb = c ? c[2] : b;
    int inside = 0;
    for (int x = 0; x < 320; x++) {
      if (fill_flags[x * VUMENU_FLAG_ROWS + y] == 1) inside = !inside;
      if (inside) rgba_put(SCENE_WORK_BUFFER, x, y, cr, cg, cb, 255);
    }
  }
}

void scene_vumenu_build_outline() {
  int p = (int)shape_path_pos;
  float angle = shape_angle;
  for (int k = 0; k < VUMENU_OUTLINE_POINTS; k++) {
    int j = k % 10;
    float a = angle;
    if (j == 9) {
      angle += 90.0f;
      if (angle > 360.0f) angle -= 360.0f;
      a = angle;
    }
    int e = p + 5 * (j + 1);
    if (e >= VUMENU_PATH_ENTRIES) e = VUMENU_PATH_ENTRIES - 1;
    float x, y;
    scene_rotate2d((float)low16(path_table[e][0]), (float)low16(path_table[e][1]), a, &x, &y);
    x += CENTRE_X;
    y += CENTRE_Y;
    if (x < 0.0f) x = 0.0f;
    if (x > 319.0f) x = 318.0f;
    if (y < 62.0f) y = 62.0f;
    if (y > 179.0f) y = 179.0f;
    outline_points[k][0] = x;
    outline_points[k][1] = y;
  }
}

void scene_vumenu_draw_shape() {
  scene_vumenu_clear_layers();
  if (menu_fade_state == 3) {
    fill_colour[2] = BLUE_CYCLE[(int)shape_cycle_pos % 6];
    shape_cycle_pos += 0.25f * step;
    if (shape_cycle_pos >= 6.0f) shape_cycle_pos = 0.0f;
  }
  shape_flip = !shape_flip;
  if (shape_flip) {
    shape_angle -= step;
    if (shape_angle < 0.0f) shape_angle = 359.0f;
    shape_path_pos += step;
    if (shape_path_pos >= (float)PATH_WRAP) shape_path_pos = 0.0f;
  }
  scene_vumenu_build_outline();
  for (int k = 0; k < VUMENU_OUTLINE_POINTS; k++) {
    int n = (k + 1) % VUMENU_OUTLINE_POINTS;
    scene_vumenu_toggle_line((int)outline_points[k][0], (int)outline_points[k][1], (int)outline_points[n][0],
                             (int)outline_points[n][1]);
  }
  scene_vumenu_fill_shape(fill_colour[0], fill_colour[1], fill_colour[2]);
}

}  // namespace vumenu
