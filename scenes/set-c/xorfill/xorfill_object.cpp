// The checkerboard drawn as the blitter did it: its 64 grid points turned
// and projected, each of the 100 edges drawn as a line that toggles one cell
// a row in the edge buffer, then every row filled between the toggled cells
// in its own colour. Also the star field's motion.
#include <cstring>
#include <utility>

#include "gfx_vector.h"
#include "xorfill.h"

namespace xorfill {

unsigned short edges[EDGE_W * EDGE_H];
float grid_points[POINTS][3];
int edge_list[EDGES][2];
float angles[3] = {0.0f, 0.0f, 90.0f};
const float ANGLE_RATES[3] = {-0.5f, 2.0f, 0.5f};
StarRecord stars[STARS];

void scene_xorfill_init_grid() {
  for (int r = 0; r < GRID; r++)
    for (int c = 0; c < GRID; c++) {
      float* p = grid_points[r * GRID + c];
      p[0] = -350.0f + 100.0f * c;
      p[1] = 350.0f - 100.0f * r;
      p[2] = 0.0f;
    }
  int n = 0;
  for (int r = 0; r < GRID - 1; r++)
    for (int c = 0; c < GRID - 1; c++) {
      if ((r & 1) != (c & 1)) continue;
      const int a = r * GRID + c, b = a + 1, d = a + GRID + 1, e = a + GRID;
      const int corners[5] = {a, b, d, e, a};
      for (int i = 0; i < 4; i++) {
        edge_list[n][0] = corners[i];
        edge_list[n][1] = corners[i + 1];
        n++;
      }
    }
}

void scene_xorfill_clear() {
  std::memset(edges, 0, sizeof edges);
  std::memset(fill_pixels, 0, (size_t)512 * FILL_ROWS * 4);
}

static bool scene_xorfill_inside(int x, int y) { return x >= 0 && x < EDGE_W && y >= 0 && y < EDGE_H; }
static void scene_xorfill_toggle(int x, int y) { edges[x * EDGE_H + y] ^= 1; }

void scene_xorfill_line(int x0, int y0, int x1, int y1) {
  if (y0 == y1) return;
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  const int dy = y1 - y0, adx = x1 > x0 ? x1 - x0 : x0 - x1, sx = x1 > x0 ? 1 : -1;
  int x = x0, y = y0;
  if (dy > adx) {
    // Steep: y moves every step, and every cell reached is toggled.
    int error = 2 * adx - dy;
    for (int i = 0; i < dy; i++) {
      y++;
      if (error > 0) {
        x += sx;
        error -= 2 * dy;
      }
      error += 2 * adx;
      if (scene_xorfill_inside(x, y)) scene_xorfill_toggle(x, y);
    }
    return;
  }
  // Flat: x moves every step; one toggle a row, on the step where y moved,
  // or the next step whose cell lies inside the buffer.
  int error = 2 * dy - adx;
  bool pending = false;
  for (int i = 0; i < adx; i++) {
    x += sx;
    if (error > 0) {
      y++;
      error -= 2 * adx;
      pending = true;
    }
    error += 2 * dy;
    if (pending && scene_xorfill_inside(x, y)) {
      scene_xorfill_toggle(x, y);
      pending = false;
    }
  }
}

void scene_xorfill_fill() {
  for (int y = 0; y < EDGE_H; y++) {
    const unsigned char* c = title->fill_colours + 3 * (y < FILL_COLOURS ? y : FILL_COLOURS - 1);
    int inside = 0;
    for (int x = 0; x < EDGE_W; x++) {
      if (edges[x * EDGE_H + y]) inside ^= 1;
      if (inside) rgba_put(FILL, x, y, c[0], c[1], c[2], 255);
    }
  }
}

void scene_xorfill_draw_object() {
  scene_xorfill_clear();
  int sx[POINTS], sy[POINTS];
  const GfxRotation turn = gfx_rotation(angles[0], angles[1], angles[2]);
  for (int i = 0; i < POINTS; i++) {
    float x, y, z;
    gfx_rotate_by(turn, grid_points[i][0], grid_points[i][1], grid_points[i][2], &x, &y, &z);
    sx[i] = (int)(540.0f * x / (1680.0f + z)) + 180;
    sy[i] = (int)(540.0f * y / (1680.0f + z)) + 100;
  }
  for (const auto& e : edge_list) scene_xorfill_line(sx[e[0]], sy[e[0]], sx[e[1]], sy[e[1]]);
  scene_xorfill_fill();
  for (int a = 0; a < 3; a++) {
    angles[a] += ANGLE_RATES[a] * frame_speed;
    if (angles[a] > 360.0f) angles[a] = 0.0f;
    // The falling angle is kept within a turn too; the board looks the same.
    if (angles[a] < -360.0f) angles[a] += 360.0f;
  }
}

void scene_xorfill_init_stars() {
  for (int i = 0; i < STARS; i++) {
    const StarRecord& s = title->stars[i];
    stars[i] = StarRecord{(s.y - 46.0f) * 2.0f, s.x * 2.0f, s.layer};
  }
}

void scene_xorfill_move_stars(float speed) {
  for (StarRecord& s : stars) {
    s.x += s.layer * speed;
    if (s.x >= 640.0f - 6.0f * s.layer) s.x = -2.0f * s.layer;
  }
}

}  // namespace xorfill
