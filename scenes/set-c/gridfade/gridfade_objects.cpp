// The object layer: the grid and the outline object, their rotation and
// projection, the grid's lines, the outline's span fill and the colour ramps.
#include <cstdlib>
#include <cstring>

#include "gridfade.h"

namespace gridfade {

// Both objects are flat point sets that are rotated, projected and drawn into object_pixels in
// software, once a frame by scene_gridfade_draw_objects. Grid edges are plotted straight into the
// pixels; outline edges go through the same line routine but only widen the span table's row
// ranges, which scene_gridfade_fill_spans then fills. The grid must be drawn first, because the
// fill picks its colour from what lies underneath. scene_gridfade_init_objects has to run before
// the first frame to build the ramps, the grid and the span table.
unsigned char object_pixels[512 * 512 * 4];
const RgbaBuffer object_buffer = {object_pixels, 512, 512};
int grid_ramp[RAMP_ENTRIES][3], red_ramp[RAMP_ENTRIES][3], yellow_ramp[RAMP_ENTRIES][3];
float grid_angles[3], outline_angles[3];

static Vertex3 grid[GRID_VERTICES];
static int grid_edges[GRID_EDGES][2];
static float grid_px[GRID_VERTICES], grid_py[GRID_VERTICES];
static float outline_px[OUTLINE_VERTICES], outline_py[OUTLINE_VERTICES];
static const float GRID_STEPS[3] = {1.5f, 0.0f, 0.0f}, OUTLINE_STEPS[3] = {-0.75f, 0.0f, 0.0f};
// Rows the span table may have in use, the bottom one exclusive; starting with the full height
// makes the first reset cover the whole table.
static float extent_top = 0.0f, extent_bottom = 256.0f;

// A ramp from runs of equal entries: (count, r, g, b) ...
static void fill_ramp(int ramp[RAMP_ENTRIES][3], const int (*runs)[4], int run_count) {
  int at = 0;
  for (int i = 0; i < run_count; i++)
    for (int k = 0; k < runs[i][0] && at < RAMP_ENTRIES; k++, at++)
      for (int c = 0; c < 3; c++) ramp[at][c] = runs[i][1 + c];
}

static void make_ramps() {
  // The run lengths must add up to RAMP_ENTRIES: 12 runs of 8, one of 16 and one of 24 make 136. A
  // shorter sum would leave the last entries unset.
  static const int GRID[14][4] = {{8, 17, 17, 34},    {8, 17, 17, 51},    {8, 34, 34, 68},    {8, 34, 34, 85},
                                  {8, 51, 51, 102},   {8, 68, 68, 119},   {8, 85, 85, 136},   {8, 119, 119, 170},
                                  {8, 102, 102, 153}, {8, 136, 136, 187}, {8, 153, 153, 204}, {8, 170, 170, 221},
                                  {16, 187, 187, 238}, {24, 204, 204, 255}};
  fill_ramp(grid_ramp, GRID, 14);
  int red[14][4], yellow[14][4];
  for (int k = 0; k < 12; k++) {
    // Runs from 34 to 221 in steps of 17; the two longer runs below carry on with 238 and 255.
    int v = 34 + 17 * k;
    int r[4] = {8, v, 0, 0}, y[4] = {8, v, v, 0};
    std::memcpy(red[k], r, sizeof r);
    std::memcpy(yellow[k], y, sizeof y);
  }
  int r12[4] = {16, 238, 0, 0}, r13[4] = {24, 255, 0, 0}, y12[4] = {16, 238, 238, 0}, y13[4] = {24, 255, 255, 0};
  std::memcpy(red[12], r12, sizeof r12);
  std::memcpy(red[13], r13, sizeof r13);
  std::memcpy(yellow[12], y12, sizeof y12);
  std::memcpy(yellow[13], y13, sizeof y13);
  fill_ramp(red_ramp, red, 14);
  fill_ramp(yellow_ramp, yellow, 14);
}

// Row r's ramp entry: |r - 45|, kept inside the ramp for rows the objects
// of this scene never reach.
static int ramp_index(int row) {
  // Row 45 is the darkest in the red and yellow ramps: row 75 gives entry 30, red 85, and row 165
  // gives entry 120, red 255.
  int i = std::abs(row - 45);
  return i < RAMP_ENTRIES ? i : RAMP_ENTRIES - 1;
}

void scene_gridfade_init_objects() {
  make_ramps();
  for (int i = 0; i < 15; i++) {
    float s = -119.0f + 17.0f * (float)i;
    grid[i] = {s, 119.0f, 0.0f};
    grid[15 + i] = {s, -119.0f, 0.0f};
    grid[30 + i] = {-119.0f, 119.0f - 17.0f * (float)i, 0.0f};
    grid[45 + i] = {119.0f, 119.0f - 17.0f * (float)i, 0.0f};
    grid_edges[i][0] = i, grid_edges[i][1] = 15 + i;
    // The indices are one lower than the vertex blocks suggest, yet all 15 rows are covered: i = 0
    // joins vertices 29 and 44, the two bottom corners, and i = 1 to 14 join 30 with 45 up to 43
    // with 58.
    grid_edges[15 + i][0] = 29 + i, grid_edges[15 + i][1] = 44 + i;
  }
  const float start_grid[3] = {90.0f, 0.0f, -78.5f}, start_outline[3] = {0.0f, 0.0f, -78.5f};
  std::memcpy(grid_angles, start_grid, sizeof grid_angles);
  std::memcpy(outline_angles, start_outline, sizeof outline_angles);
  gfx_form = GFX_FORM_KIT;
  // Must follow the assignment above, which replaces the whole form.
  gfx_form.span_rows = LAYER_ROWS;
  gfx_reset_spans(1);
  extent_top = 0.0f;
  extent_bottom = 256.0f;
}

// With span_flag set no pixel is drawn; the point is only passed on to the span table.
void scene_gridfade_plot(int x, int y, int span_flag) {
  if (span_flag) {
    gfx_span_update(x, y);
    return;
  }
  if (x < 0 || x >= LAYER_WIDTH || y < 0 || y >= LAYER_ROWS) return;
  const int* c = grid_ramp[ramp_index(y)];
  rgba_put(object_buffer, x, y, c[0], c[1], c[2], 255);
}

// Integer line stepping with both endpoints plotted. From (0, 2) to (4, 0) it visits (0, 2), (1,
// 1), (2, 1), (3, 0) and (4, 0). A line of zero length gives a single point.
void scene_gridfade_draw_line(int x0, int y0, int x1, int y1, int span_flag) {
  if (y0 < y1) {  // start at the endpoint with the larger y
    int t = x0;
    x0 = x1, x1 = t;
    t = y0;
    y0 = y1, y1 = t;
  }
  const int dx = std::abs(x1 - x0), dy = std::abs(y1 - y0);
  const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
  int x = x0, y = y0;
  scene_gridfade_plot(x, y, span_flag);
  if (dx > dy) {
    // The error term decides when the shorter axis steps too. For a level line it stays negative,
    // so y never changes.
    int t = 2 * dy - dx;
    for (int i = 0; i < dx; i++) {
      if (t >= 0) y += sy, t += 2 * dy - 2 * dx;
      else t += 2 * dy;
      x += sx;
      scene_gridfade_plot(x, y, span_flag);
    }
  } else {
    int t = 2 * dx - dy;
    for (int i = 0; i < dy; i++) {
      y += sy;
      if (t >= 0) x += sx, t += 2 * dx - 2 * dy;
      else t += 2 * dx;
      scene_gridfade_plot(x, y, span_flag);
    }
  }
}

// Empties the ranges between polygons; otherwise the next polygon would widen those of the last
// one.
static void reset_extent_rows() {
  int first = scene_round(extent_top), last = scene_round(extent_bottom) - 1;
  if (first < 0) first = 0;
  if (last > LAYER_ROWS - 1) last = LAYER_ROWS - 1;
  if (first <= last) gfx_reset_span_rows(first, last);
}

// Adds the same 75 as the line drawing, so the extents are layer rows. It reads entry 0
// unconditionally, so count must be at least 1.
static void y_extent(int count) {
  float top = 75.0f + outline_py[0], bottom = top;
  for (int i = 1; i < count; i++) {
    float y = 75.0f + outline_py[i];
    if (y < top) top = y;
    if (y > bottom) bottom = y;
  }
  extent_top = top < 0.0f ? 0.0f : top;
  extent_bottom = bottom > 256.0f ? 256.0f : bottom;
}

void scene_gridfade_fill_spans() {
  for (int r = (int)extent_top; r < (int)extent_bottom; r++) {
    if (r < 0 || r >= LAYER_ROWS) continue;
    const SpanRow& row = gfx_span_table[r];
    const int* red = red_ramp[ramp_index(r)];
    const int* yellow = yellow_ramp[ramp_index(r)];
    // One range per row means that a gap inside a polygon is filled as well; the pixel at max_x
    // itself is left out.
    for (int x = row.min_x; x < row.max_x; x++) {
      if (x < 0 || x >= LAYER_WIDTH) continue;
      unsigned char* p = rgba_pixel(object_buffer, x, r);
      // Grid colours have all three channels above zero, while red and yellow have no blue. So
      // only grid pixels turn yellow, and a polygon over an earlier fill comes out red.
      const int* c = (p[0] && p[1] && p[2]) ? yellow : red;
      p[0] = (unsigned char)c[0], p[1] = (unsigned char)c[1], p[2] = (unsigned char)c[2], p[3] = 255;
    }
  }
}

static void project(const Vertex3* v, int count, const float* angles, float* px, float* py) {
  const GfxRotation r = gfx_rotation(angles[0], angles[1], angles[2]);
  for (int i = 0; i < count; i++) {
    float x, y, z;
    gfx_rotate_by(r, v[i].x, v[i].y, v[i].z, &x, &y, &z);
    // Perspective with the eye 290 away: at z = 0 an x of 119 becomes about 133. The divisor must
    // stay positive; the grid's corners lie about 168 from the centre, so for them it is at least
    // 121.
    px[i] = 325.0f * x / (290.0f + z);
    py[i] = 325.0f * y / (290.0f + z);
  }
}

void scene_gridfade_draw_objects() {
  reset_extent_rows();
  // Only rows 0 to 169 are cleared, so anything drawn from row 170 on would stay in the layer from
  // frame to frame.
  std::memset(object_pixels, 0, (size_t)512 * 170 * 4);
  project(grid, GRID_VERTICES, grid_angles, grid_px, grid_py);
  Vertex3 outline[OUTLINE_VERTICES];
  for (int i = 0; i < OUTLINE_VERTICES; i++)
    outline[i] = {title->outline_vertices[i][0], title->outline_vertices[i][1], title->outline_vertices[i][2]};
  project(outline, OUTLINE_VERTICES, outline_angles, outline_px, outline_py);
  for (const int* e : grid_edges)
    scene_gridfade_draw_line(180 + (int)grid_px[e[0]], 75 + (int)grid_py[e[0]], 180 + (int)grid_px[e[1]],
                             75 + (int)grid_py[e[1]], 0);
  for (int k = 0; k < OUTLINE_ENTRIES; k++) {
    const int a = title->outline_edges[k][0], b = title->outline_edges[k][1];
    if (a == -1 && b == -1) {
      // The extent is taken over all 40 vertices rather than the polygon just closed, so it also
      // spans rows this polygon does not touch.
      y_extent(OUTLINE_VERTICES);
      scene_gridfade_fill_spans();
      reset_extent_rows();
    } else if (a >= 0 && a < OUTLINE_VERTICES && b >= 0 && b < OUTLINE_VERTICES) {
      scene_gridfade_draw_line(180 + (int)outline_px[a], 75 + (int)outline_py[a], 180 + (int)outline_px[b],
                               75 + (int)outline_py[b], 1);
    }
  }
  for (int k = 0; k < 3; k++) {
    // The angles move on after drawing, so the first frame shows the starting pose.
    grid_angles[k] += GRID_STEPS[k] * frame_speed;
    if (grid_angles[k] > 360.0f) grid_angles[k] = 0.0f;
    outline_angles[k] += OUTLINE_STEPS[k] * frame_speed;
    if (outline_angles[k] > 360.0f) outline_angles[k] = 0.0f;
  }
}

}  // namespace gridfade
