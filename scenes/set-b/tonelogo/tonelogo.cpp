// The turning two-tone logo: projection, edges into the span table, the row
// fills in the upper or lower colour, and the frame's bands and quads.
#include "tonelogo.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_turn.h"
#include "shell.h"
#include "wgl.h"
#include "xm.h"

namespace tonelogo {

// Turns and projects a flat polygon logo, fills it on the CPU into a small raster and shows that
// raster as textured quads. Edge lines plot their pixels and also widen a span for the row they
// touch; a (-1, -1) entry in the list fills between the spans and empties them for the next
// polygon. scene_init must run first, since it copies the geometry and sets the rates.
// scene_tonelogo_arm_switch passes the change of spin to the drawing through switch_state.
const TonelogoData* tonelogo_data = nullptr;
const RgbaBuffer& work_buffer = SCENE_WORK_BUFFER;

Vertex3 object_vertices[TONELOGO_VERTICES];
int object_list[TONELOGO_LIST][2];
int vertex_count, list_length;
ProjectedPoint projected[TONELOGO_VERTICES];
SpanRow span_table[TONELOGO_ROWS];
float y_top, y_bottom;
int upper_colour[3], lower_colour[3];
float angle1, angle2, angle3, rate1, rate2, rate3;
float switch_state;

namespace {

const float U1 = 320.0f / 512.0f;  // the used columns of the texture

const int UPPER[3] = {0, 141, 197}, LOWER[3] = {197, 0, 85};
const float DEPTH = 200.0f, SCALE = 250.0f, Y_OFFSET = 130.0f;
const int X_OFFSET = 160, Y_ROW = 130;
const int CLIP_X = 320;  // plots and fills reach column 320

int line_span;  // the span flag of the line being drawn

void line_plot(int x, int y, int r, int g, int b) { scene_tonelogo_plot(x, y, r, g, b, line_span); }

// Writes without a bounds check, so callers clip x and y first. Alpha 255 marks the pixel as
// covered, against the 0 left by the clear.
void put(int x, int y, const int* c) {
  unsigned char* p = rgba_pixel(work_buffer, x, y);
  p[0] = (unsigned char)c[0];
  p[1] = (unsigned char)c[1];
  p[2] = (unsigned char)c[2];
  p[3] = 255;
}

float wrap(float angle) { return angle > 360.0f ? 0.0f : angle; }


}  // namespace

void scene_tonelogo_reset_spans() {
  for (SpanRow& row : span_table) {
    row.min_x = GFX_SPAN_EMPTY_MIN;
    row.max_x = GFX_SPAN_EMPTY_MAX;
  }
}

void scene_tonelogo_init_object() {
  memcpy(upper_colour, UPPER, sizeof upper_colour);
  memcpy(lower_colour, LOWER, sizeof lower_colour);
  memcpy(object_vertices, tonelogo_data->vertices, sizeof object_vertices);
  memcpy(object_list, tonelogo_data->polygons, sizeof object_list);
  vertex_count = TONELOGO_VERTICES;
  list_length = TONELOGO_LIST;
  scene_tonelogo_reset_spans();
  angle1 = angle2 = angle3 = 0.0f;
  rate1 = -0.6f;
  rate2 = rate3 = 0.0f;
  switch_state = 0.0f;
}

void scene_tonelogo_span_update(int x, int y) {
  SpanRow& row = span_table[y];
  if (x < row.min_x) row.min_x = x;
  if (x > row.max_x) row.max_x = x;
}

void scene_tonelogo_plot(int x, int y, int r, int g, int b, int span) {
  int c[3] = {r, g, b};
  if (y >= TONELOGO_SPLIT_ROW) memcpy(c, lower_colour, sizeof c);
  // The span takes x before the horizontal clip, so a polygon reaching past the left or right
  // border is still filled up to it.
  if (span && y >= 0 && y < TONELOGO_ROWS) scene_tonelogo_span_update(x, y);
  if (x >= 0 && x <= CLIP_X && y >= 0 && y < TONELOGO_ROWS) put(x, y, c);
}

void scene_tonelogo_draw_line(int x0, int y0, int x1, int y1, int r, int g, int b, int span) {
  line_span = span;
  scene_draw_line_from_start(x0, y0, x1, y1, r, g, b, line_plot);
}

// Covers all projected vertices, not just those of the polygon being closed; rows its edges missed
// hold an empty span and fill nothing.
void scene_tonelogo_y_extent(int count) {
  y_top = y_bottom = projected[0].y + Y_OFFSET;
  for (int i = 0; i < count && i < TONELOGO_VERTICES; i++) {
    float y = projected[i].y + Y_OFFSET;
    if (y > y_bottom) y_bottom = y;
    if (y < y_top) y_top = y;
  }
}

void scene_tonelogo_fill() {
  if (!(y_top < y_bottom)) return;
  for (int y = (int)y_top; y < (int)y_bottom; y++) {
    if (y < 0 || y >= TONELOGO_ROWS) continue;
    const int* c = y < TONELOGO_SPLIT_ROW ? upper_colour : lower_colour;
    // There is one run per row, so a polygon with a gap in a row would have the gap filled. max_x
    // itself is left out because the edge line has already plotted it.
    for (int x = span_table[y].min_x; x < span_table[y].max_x; x++)
      if (x >= 0 && x <= CLIP_X) put(x, y, c);
  }
}

void scene_tonelogo_clear(int reset) {
  memset(work_buffer.bytes, 0, (size_t)work_buffer.width * 4 * TONELOGO_ROWS);
  if (reset) scene_tonelogo_reset_spans();
}

void scene_tonelogo_draw_object() {
  float step = fast_frame ? frame_speed : 1.0f;
  // DONE differs from both 0 and ARMED, so the change happens once per set-up. The angles are not
  // reset and carry on from where they stand.
  if (switch_state == TONELOGO_SWITCH_ARMED) {
    rate1 = 2.0f;
    rate2 = 1.5f;
    rate3 = 1.0f;
    switch_state = TONELOGO_SWITCH_DONE;
  }
  scene_tonelogo_clear(1);
  for (int i = 0; i < vertex_count; i++) {
    const Vertex3& v = object_vertices[i];
    float rx, ry, rz;
    // y is doubled before the turn. With all angles 0, a vertex at (40, 20, 0) becomes (40, 40, 0)
    // and projects to 250 * 40 / 200 = 50 both ways: column 210, row 180. rz has to stay above
    // -200 for the divisions below.
    scene_rotate_xyz(v.x, 2.0f * v.y, v.z, angle1, angle2, angle3, &rx, &ry, &rz);
    projected[i].x = SCALE * rx / (rz + DEPTH);
    projected[i].y = SCALE * ry / (rz + DEPTH);
  }
  for (int i = 0; i < list_length; i++) {
    int a = object_list[i][0], b = object_list[i][1];
    if (a == -1 && b == -1) {
      scene_tonelogo_y_extent(vertex_count);
      scene_tonelogo_fill();
      // Without this the next polygon would be filled across to the edges of this one.
      scene_tonelogo_reset_spans();
      continue;
    }
    if (a < 0 || b < 0 || a >= vertex_count || b >= vertex_count) continue;
    scene_tonelogo_draw_line((int)projected[a].x + X_OFFSET, (int)projected[a].y + Y_ROW,
                             (int)projected[b].x + X_OFFSET, (int)projected[b].y + Y_ROW, upper_colour[0],
                             upper_colour[1], upper_colour[2], 1);
  }
  angle1 = wrap(angle1 + rate1 * step);
  angle2 = wrap(angle2 + rate2 * step);
  angle3 = wrap(angle3 + rate3 * step);
}

void scene_tonelogo_draw_bands() {
  glLineWidth(2.0f);
  glBegin(GL_QUADS);
  // In a window 576 high centre_y is 32, so the bands leave rows 296 to 309 free for the scroller.
  // The lower band begins at centre_y + 278, which is where logo row 139 lands at two pixels a
  // row.
  scene_band_vertices(0, centre_y + 264, 0, 51, 102);
  scene_band_vertices(centre_y + 278, window_height, 102, 0, 34);
  glEnd();
}

void scene_tonelogo_arm_switch() {
  if (switch_state == 0.0f && shell_timer_elapsed(TONELOGO_SWITCH_SECONDS)) switch_state = TONELOGO_SWITCH_ARMED;
}

void scene_init() {
  xm_play(tonelogo_data->module, tonelogo_data->module_size, 1);
  shell_create_textures();
  scene_tonelogo_init_object();
  scene_tonelogo_init_scroller();
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_tonelogo_draw_bands();
  scene_tonelogo_draw_object();
  // Has to come before the upload, because a scroll step writes the strip into the same work
  // buffer, from row 256 on.
  scene_scroll_advance(tonelogo_pacing);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, TONELOGO_STRIP_ROW + TONELOGO_STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                  work_buffer.bytes);
  const float cx = (float)centre_x, cy = (float)centre_y, logo_v = 256.0f / 512.0f;
  glBegin(GL_QUADS);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  // The order of the three copies matters: the unshifted one comes last and covers the light and
  // dark ones except for a thin rim.
  scene_rect_vertices(0.0f, 0.0f, U1, logo_v, cx, cy - 1.0f, cx + 640.0f, cy + 511.0f);
  glColor4f(0.33f, 0.33f, 0.33f, 1.0f);
  scene_rect_vertices(0.0f, 0.0f, U1, logo_v, cx, cy + 1.0f, cx + 640.0f, cy + 513.0f);
  glColor4f(0.66f, 0.66f, 0.66f, 1.0f);
  scene_rect_vertices(0.0f, 0.0f, U1, logo_v, cx, cy, cx + 640.0f, cy + 512.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_rect_vertices(0.0f, logo_v, U1, 263.0f / 512.0f, cx, cy + 264.0f, cx + 640.0f, cy + 278.0f);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace tonelogo
