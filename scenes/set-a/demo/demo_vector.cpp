// The flat vector object of parts 2 and 6: it flies in from the distance while
// it spins, then tumbles. Mode 0 fills each triangle through the span table in
// one colour; mode 1 draws its outline into an exclusive-or mask and fills it
// by parity with the gradient's colour of each scan line.
#include <cstring>

#include "demo.h"
#include "demo_parts.h"
#include "gfx_vector.h"

namespace demo {

// Turns the tables of points and edges below into a spinning object in work_buffer.
// scene_demovec_init_object must run first, as it loads a mode's angles, speeds and distance into
// the shared vector_engine; each call of scene_demovec_draw_object then moves, rotates and
// projects the points, walks the edges and advances the angles. In mode 0 an edge of {-1, -1}
// closes a triangle and fills it from the spans, so the last triangle needs one too. In mode 1 the
// edges collect in the mask, which is filled once after the last of them.
const VectorObjectMode VECTOR_MODES[2] = {
    {{90, 270, 90}, {1.0f, 1.5f, 2.0f}, 4096, 384, 8,
     {{-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0}, {-25, -25, 0}, {25, -25, 0}, {25, 25, 0}, {-25, 25, 0}},
     32,
     {{2, 3}, {3, 7}, {7, 2}, {-1, -1}, {2, 7}, {7, 6}, {6, 2}, {-1, -1}, {2, 6}, {6, 5}, {5, 2}, {-1, -1},
      {2, 5}, {5, 1}, {1, 2}, {-1, -1}, {1, 0}, {0, 4}, {4, 1}, {-1, -1}, {1, 4}, {4, 5}, {5, 1}, {-1, -1},
      {3, 0}, {0, 4}, {4, 3}, {-1, -1}, {3, 4}, {4, 7}, {7, 3}, {-1, -1}},
     {0, 0, 170}},
    {{0, 0, 0}, {3.0f, 0, 0}, 4096, 484, 6,
     {{0, 75, 0}, {-80, -75, 0}, {80, -75, 0}, {-80, 25, 0}, {80, 25, 0}, {0, -125, 0}},
     6,
     {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}},
     {0, 0, 0}},
};

VectorEngine vector_engine;

// The mode picks a row of the table unchecked, so it must be 0 or 1. The clearing also drops
// flying_out and has to come before the fields are set.
void scene_demovec_init_object(int mode) {
  VectorEngine& e = vector_engine;
  std::memset(&e, 0, sizeof e);
  e.mode = mode;
  const VectorObjectMode& m = VECTOR_MODES[mode];
  for (int k = 0; k < 3; k++) {
    e.angles[k] = m.angles[k];
    e.speeds[k] = m.speeds[k];
  }
  e.distance = m.start_distance;
  e.flying_in = 1;
  for (SpanRow& r : e.spans) r = SpanRow{GFX_SPAN_EMPTY_MIN, GFX_SPAN_EMPTY_MAX};
}

static void reset_spans() {
  for (SpanRow& r : vector_engine.spans) r = SpanRow{GFX_SPAN_EMPTY_MIN, GFX_SPAN_EMPTY_MAX};
}

static void widen(int x, int y) {
  // Points outside the table are dropped, not clamped to its border.
  if (x < 0 || x > 319 || y < 0 || y > 255) return;
  SpanRow& r = vector_engine.spans[y];
  if (x < r.min_x) r.min_x = x;
  if (x > r.max_x) r.max_x = x;
}

// The integer line in span mode: every point inside 0..319 x 0..255 widens its row.
static void span_line(int x0, int y0, int x1, int y1) {
  int dx = x1 > x0 ? x1 - x0 : x0 - x1, dy = y1 > y0 ? y1 - y0 : y0 - y1;
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  int err = dx - dy;
  for (;;) {
    widen(x0, y0);
    if (x0 == x1 && y0 == y1) break;
    // Both tests use this one value, so a step can move in x and y together. From (0, 0) to (4, 2)
    // the points are (0, 0), (1, 0), (2, 1), (3, 1) and (4, 2).
    int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x0 += sx;
    }
    if (e2 < dx) {
      err += dx;
      y0 += sy;
    }
  }
}

// A second flip of the same cell cancels the first. The mask is stored column by column, and the
// range is not checked here, so callers test inside() first.
static void flip(int x, int y) {
  unsigned short& cell = vector_engine.mask[x * VECTOR_MASK_ROWS + y];
  cell ^= 1;
}

static bool inside(int x, int y) { return x >= 0 && x < 320 && y >= 0 && y < 200; }

void scene_demovec_mask_edge(int x0, int y0, int x1, int y1) {
  // An edge within the mask flips one cell in each row below its top end, down to and including
  // its bottom end; a level edge flips none. With corners at rows 10, 50 and 90, row 50 gets the
  // upper edge and the long one but not the lower, so its count stays even.
  if (y0 == y1) return;
  if (y0 > y1) {
    int t = x0;
    x0 = x1;
    x1 = t;
    t = y0;
    y0 = y1;
    y1 = t;
  }
  int dx2 = 2 * (x1 > x0 ? x1 - x0 : x0 - x1), dy2 = 2 * (y1 - y0);
  int sx = x1 > x0 ? 1 : x1 < x0 ? -1 : 0;
  int x = x0, y = y0;
  if (dy2 < dx2) {
    // From (0, 0) to (4, 2) the error starts at 4 - 8 / 2 = 0, and the flips fall on (1, 1) and
    // (3, 2), one for each new row.
    int error = dy2 - dx2 / 2;
    int pending = 0;
    while (x != x1) {
      int stepped = 0;
      if (error >= 0) {
        y++;
        stepped = 1;
        error += dy2 - dx2;
      } else {
        error += dy2;
      }
      x += sx;
      // A step's flip outside the mask waits for the first later point inside.
      if (stepped) pending = 1;
      if (pending && inside(x, y)) {
        flip(x, y);
        pending = 0;
      }
    }
  } else {
    int error = dx2 - dy2 / 2;
    while (y != y1) {
      y++;
      if (error >= 0) {
        x += sx;
        error += dx2 - dy2;
      } else {
        error += dx2;
      }
      if (inside(x, y)) flip(x, y);
    }
  }
}

static void fill_face() {
  VectorEngine& e = vector_engine;
  const VectorObjectMode& m = VECTOR_MODES[e.mode];
  // The extent is taken over all points of the object, not just this face's; rows the face did not
  // touch are still empty.
  float top = 1e30f, bottom = -1e30f;
  for (int v = 0; v < m.vertex_count; v++) {
    float y = 96 + e.points[v].y;
    if (y < top) top = y;
    if (y > bottom) bottom = y;
  }
  int t = top < 0 ? 0 : (int)top;
  int b = bottom > 192 ? 192 : (int)bottom;
  for (int y = t; y < b && y < 256; y++) {
    const SpanRow& r = e.spans[y];
    for (int x = r.min_x < 0 ? 0 : r.min_x; x < r.max_x && x <= 319; x++)
      rgba_put(work_buffer, x, y, m.colour[0], m.colour[1], m.colour[2], 255);
  }
  // Without this the next triangle would widen the rows of this one and fill the gap between them.
  reset_spans();
}

static void mask_fill() {
  VectorEngine& e = vector_engine;
  for (int y = 0; y < 200; y++) {
    int parity = 0;
    const unsigned char* c = gradient_rgb[y];
    for (int x = 0; x < 320; x++) {
      // The cell is tested before the pixel is painted: flips at 100 and 140 paint 100 to 139.
      // Where mode 1's two triangles overlap, the count is even again and the area stays open.
      if (e.mask[x * VECTOR_MASK_ROWS + y]) parity ^= 1;
      if (parity && y < 192) rgba_put(work_buffer, x, y, c[0], c[1], c[2], 255);
    }
  }
}

void scene_demovec_draw_object() {
  VectorEngine& e = vector_engine;
  const VectorObjectMode& m = VECTOR_MODES[e.mode];
  std::memset(work_buffer.bytes, 0, (size_t)192 * 512 * 4);
  reset_spans();
  std::memset(e.mask, 0, sizeof e.mask);
  if (e.flying_in) {
    // At frame_speed 1, mode 1 goes from 4096 to 480 in 113 steps of 32; the next call then sets
    // exactly 484 and switches to the tumbling speeds.
    if (scene_round(e.distance) > m.target_distance) {
      e.distance -= 32 * frame_speed;
    } else {
      e.flying_in = 0;
      e.speeds[0] = 1.0f;
      e.speeds[1] = 1.5f;
      e.speeds[2] = 2.0f;
      e.distance = (float)m.target_distance;
    }
  }
  if (e.mode == 1 && e.flying_out) {
    e.distance += 32 * frame_speed;
    if (scene_round(e.distance) >= 4096) {
      e.distance = 4096;
      e.flying_out = 0;
    }
  }
  for (int v = 0; v < m.vertex_count; v++) {
    float rx, ry, rz;
    gfx_rotate_point(m.vertices[v][0], m.vertices[v][1], m.vertices[v][2], e.angles[0], e.angles[1], e.angles[2],
                     &rx, &ry, &rz);
    float d = e.distance + rz;
    if (d < 1.0f) d = 1.0f;  // never a point at or behind the eye
    // With rz 0, a point 50 units off the axis lies 3.7 pixels from the centre at distance 4096
    // and 39 at 384.
    e.points[v].x = 300 * rx / d;
    e.points[v].y = 300 * ry / d;
  }
  for (int k = 0; k < m.edge_count; k++) {
    int s = m.edges[k][0], q = m.edges[k][1];
    if (s < 0 || q < 0) {
      fill_face();
      continue;
    }
    if (s >= m.vertex_count || q >= m.vertex_count) continue;
    int x0 = (int)(160 + e.points[s].x), y0 = (int)(96 + e.points[s].y);
    int x1 = (int)(160 + e.points[q].x), y1 = (int)(96 + e.points[q].y);
    if (e.mode == 0)
      span_line(x0, y0, x1, y1);
    else
      scene_demovec_mask_edge(x0, y0, x1, y1);
  }
  if (e.mode == 1) mask_fill();
  for (int k = 0; k < 3; k++) {
    e.angles[k] += e.speeds[k] * frame_speed;
    // The excess is dropped: 359.5 + 1.5 gives 0, not 1.
    if (e.angles[k] > 360) e.angles[k] = 0;
  }
  work_dirty = 1;
}

}  // namespace demo
