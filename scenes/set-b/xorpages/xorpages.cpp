// The layers and the object: the masks and the picture built once, the
// animation's cell, the object's path, turn, group order and fills, and the
// XOR passes of the frame.
#include "xorpages.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_lines.h"
#include "wgl.h"
#include "xm.h"

namespace xorpages {

// Builds two fixed layers once and redraws one moving layer each frame, then combines them as
// doubled quads. scene_init needs xorpages_data set beforehand; it starts the module, makes the
// textures and fills the buffers. In scene_draw the animation cell and the fixed shape are joined
// by XOR, then the object, the text and the picture are blended on top. The object and the typed
// text share object_buffer: its first 282 rows are cleared and redrawn per frame, while the text
// rows below keep what the typer has written.
const XorpagesData* xorpages_data = nullptr;

unsigned char object_buffer[512 * 512 * 4];
unsigned char mask_buffer[512 * 512 * 4];
unsigned char anim_atlas[XORPAGES_ATLAS * XORPAGES_ATLAS * 4];
const RgbaBuffer OBJECT = {object_buffer, 512, 512};
const RgbaBuffer MASK = {mask_buffer, 512, 512};
const RgbaBuffer ATLAS = {anim_atlas, XORPAGES_ATLAS, XORPAGES_ATLAS};
int frame_index, cell_column, cell_row, layers_uploaded;
float frame_timer;
Vertex3 object_vertices[XORPAGES_VERTICES];
QuadRecord groups[XORPAGES_GROUPS][XORPAGES_GROUP_RECORDS];
ProjectedPoint projected[XORPAGES_VERTICES];
float path_position[3], angles[3];
int x_offset, y_offset;
float distance;

namespace {

const unsigned char SHADES[3][3] = {{102, 0, 68}, {136, 0, 102}, {170, 0, 136}};
const float TURN[3] = {-0.5f, 1.0f, -1.5f};
float rotated_z[XORPAGES_VERTICES];

// Unset mask bytes are left alone, so their texels stay all zero from the memset, and an XOR with
// zero leaves the frame buffer unchanged.
void mask_into(const RgbaBuffer& to, const unsigned char* mask, int x0, int y0, int rows) {
  for (int y = 0; y < rows; y++)
    for (int x = 0; x < XORPAGES_W; x++)
      if (mask[y * XORPAGES_W + x]) rgba_put(to, x0 + x, y0 + y, 0, 0, 102, 255);
}


}  // namespace

void scene_xorpages_build_layers() {
  const XorpagesData* d = xorpages_data;
  memset(mask_buffer, 0, sizeof mask_buffer);
  memset(anim_atlas, 0, sizeof anim_atlas);
  mask_into(MASK, d->shape, 0, 0, XORPAGES_H);
  for (int y = 0; y < XORPAGES_PICTURE_H; y++)
    for (int x = 0; x < XORPAGES_W; x++) {
      int i = d->picture[y * XORPAGES_W + x];
      // Skipped pixels keep alpha 0 and so vanish when the picture is blended; the upper bound
      // also keeps the palette read inside its entries.
      if (i == 0 || i >= d->picture_palette_entries) continue;
      const unsigned char* c = d->picture_palette + 3 * i;
      rgba_put(MASK, x, XORPAGES_PICTURE_ROW + y, c[0], c[1], c[2], 255);
    }
  // Five frames are stacked in each of two columns: frame 7 goes to x 352, y 141 x 2 = 282.
  // scene_xorpages_step_animation derives the cell with the same split at 5, so the two must
  // change together.
  for (int f = 0; f < XORPAGES_FRAMES; f++)
    mask_into(ATLAS, d->frames[f], f < 5 ? 0 : XORPAGES_W, XORPAGES_FRAME_H * (f % 5), XORPAGES_FRAME_H);
}

// The plot routine handed to the vector kit. The clip comes before the span update, so points off
// the screen never enter a span, and row 281 is the last one accepted because the text begins at
// row 282.
void scene_xorpages_plot(int x, int y, int r, int g, int b, int span) {
  if (x < 0 || x >= XORPAGES_W || y < 0 || y > XORPAGES_H - 1) return;
  if (span) gfx_span_update(x, y);
  rgba_put(OBJECT, x, y, r, g, b, 255);
}

void scene_xorpages_init_object() {
  scene_vector_form(xorpages_data->number, object_buffer, 512, XORPAGES_W, XORPAGES_H, XORPAGES_H, scene_xorpages_plot,
                    XORPAGES_H);
  gfx_projected = projected;
  gfx_projected_count = XORPAGES_VERTICES;
  memcpy(object_vertices, xorpages_data->vertices, sizeof object_vertices);
  memcpy(groups, xorpages_data->records, sizeof groups);
  gfx_reset_spans(1);
  path_position[0] = path_position[1] = path_position[2] = 0.0f;
  angles[0] = angles[1] = angles[2] = 0.0f;
}

void scene_xorpages_step_animation() {
  frame_timer -= frame_speed;
  // At frame_speed 1 the timer goes 1, 0, -1 and is reloaded, so a cell lasts two calls. From the
  // starting 0 the first call already moves on to frame 1.
  if (scene_round(frame_timer) < 0) {
    frame_timer = 1.0f;
    frame_index = frame_index >= XORPAGES_FRAMES - 1 ? 0 : frame_index + 1;
  }
  cell_column = frame_index >= 5 ? 1 : 0;
  cell_row = frame_index >= 5 ? frame_index - 5 : frame_index;
}

// One pass of neighbour swaps that puts larger depths, the farther groups, first so that nearer
// ones paint over them. The order is kept in groups between frames, so a large change settles over
// several: depths 1, 2, 3 for A, B, C give B, C, A now and C, B, A on the next frame. It reads
// rotated_z, so the vertices must be rotated first.
void scene_xorpages_sort_groups() {
  float depth[XORPAGES_GROUPS];
  for (int g = 0; g < XORPAGES_GROUPS; g++)
    depth[g] = rotated_z[groups[g][0].v[0]] + rotated_z[groups[g][2].v[3]] + rotated_z[groups[g][6].v[1]] +
               rotated_z[groups[g][8].v[2]];
  // The depths stay at their places: each comparison reads the depths from
  // before the pass.
  for (int i = 1; i < XORPAGES_GROUPS; i++)
    if (depth[i - 1] < depth[i]) {
      QuadRecord t[XORPAGES_GROUP_RECORDS];
      memcpy(t, groups[i - 1], sizeof t);
      memcpy(groups[i - 1], groups[i], sizeof t);
      memcpy(groups[i], t, sizeof t);
    }
}

void scene_xorpages_draw_object() {
  const XorpagesData* d = xorpages_data;
  float s = frame_speed;
  int a = (int)path_position[0], b = (int)path_position[1], c = (int)path_position[2];
  // Positions and angles are used before they advance, so the first frame shows path entry 0. The
  // second path steers x and the first steers y; a larger value in the third brings the object
  // nearer, 50 giving a distance of 1200 - 400 = 800.
  x_offset = d->paths[1][a] * 2 - 60;
  y_offset = d->paths[0][b] + 15;
  distance = (float)(1200 - d->paths[2][c] * 8);
  for (float& p : path_position) {
    p += 0.5f * s;
    // The wrap happens once the position rounds above 299, which keeps the truncated index inside
    // the 300 entries. At frame_speed 1 a path entry lasts two frames.
    if (scene_round(p) > XORPAGES_PATH - 1) p = 0.0f;
  }
  for (int i = 0; i < XORPAGES_VERTICES; i++) {
    const Vertex3& v = object_vertices[i];
    float rx, ry, rz;
    gfx_rotate_point(v.x, v.y, v.z, angles[0], angles[1], angles[2], &rx, &ry, &rz);
    rotated_z[i] = rz;
    // Perspective division: rx 40 at distance 800 and rz 0 lands 5 pixels from the centre. The y
    // is negated because screen rows count downwards.
    projected[i].x = 100.0f * rx / (distance + rz);
    projected[i].y = -(100.0f * ry / (distance + rz));
  }
  scene_xorpages_sort_groups();
  gfx_y_offset = (float)y_offset;
  // The outlines of triangles 0-1-3 and 1-2-3, which together cover the quad; their common side
  // 1-3 is in the list twice.
  static const int EDGES[6][2] = {{0, 1}, {1, 3}, {3, 0}, {1, 2}, {2, 3}, {3, 1}};
  for (const auto& group : groups)
    for (const QuadRecord& r : group) {
      // The spans are emptied for every quad, otherwise the fill would also cover the extent of
      // the quad before it.
      gfx_reset_spans(1);
      const unsigned char* colour = SHADES[r.colour >= 0 && r.colour < 3 ? r.colour : 0];
      for (const auto& e : EDGES) {
        const ProjectedPoint &p = projected[r.v[e[0]]], &q = projected[r.v[e[1]]];
        gfx_draw_line_spans(x_offset + (int)p.x, y_offset + (int)p.y, x_offset + (int)q.x, y_offset + (int)q.y,
                            colour[0], colour[1], colour[2], 1);
      }
      gfx_polygon_y_extent(XORPAGES_VERTICES);
      scene_fill_spans_rgb(colour[0], colour[1], colour[2]);
    }
  for (int k = 0; k < 3; k++) {
    angles[k] += TURN[k] * s;
    // The second angle grows and restarts at 0 after passing 360; the other two have negative
    // rates and run on below zero.
    if (angles[k] > 360.0f) angles[k] = 0.0f;
  }
}

void scene_xorpages_create_textures() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  shell_create_textures();
}

void scene_xorpages_setup() {
  memset(object_buffer, 0, sizeof object_buffer);
  scene_xorpages_init_object();
  // The 352 x 282 screen is shown doubled, as 704 x 564; a 720 x 576 window leaves margins of 8
  // and 6.
  centre_x = (window_width - 704) / 2;
  centre_y = (window_height - 564) / 2;
  frame_index = cell_column = cell_row = 0;
  frame_timer = 0.0f;
  // Makes the next scene_draw send the newly built mask and atlas to their textures.
  layers_uploaded = 0;
  scene_xorpages_build_layers();
  scene_xorpages_init_typer();
}

void scene_init() {
  xm_play(xorpages_data->module, xorpages_data->module_size, 1);
  scene_xorpages_create_textures();
  scene_xorpages_setup();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.0f, 0.0f, 34.0f / 255.0f);
  scene_xorpages_step_animation();
  // Clearing stops at the text rows, since the typer adds single characters and never redraws a
  // page.
  rgba_clear_rect(OBJECT, 0, 0, 512, XORPAGES_H);
  scene_xorpages_draw_object();
  scene_xorpages_typer_tick();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  // While the logic operation is enabled OpenGL does no blending. Over the ground's blue of 34 one
  // layer gives 34 XOR 102 = 68, and where both overlap the second XOR brings back 34.
  glLogicOp(GL_XOR);
  glEnable(GL_COLOR_LOGIC_OP);
  const float cx = (float)centre_x, cy = (float)centre_y, u = 0.6875f;
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (!layers_uploaded)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, XORPAGES_ATLAS, XORPAGES_ATLAS_UPLOAD, GL_RGBA, GL_UNSIGNED_BYTE, anim_atlas);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  float s0 = cell_column * 352.0f / 1024.0f, s1 = (cell_column + 1) * 352.0f / 1024.0f;
  float t0 = cell_row * 141.0f / 1024.0f, t1 = (cell_row + 1) * 141.0f / 1024.0f;
  glBegin(GL_QUADS);
  scene_rect_vertices(s0, t0, s1, t1, cx, cy, cx + 704.0f, cy + 282.0f);
  // The t coordinates are swapped here, which mirrors the cell in the lower half.
  scene_rect_vertices(s0, t1, s1, t0, cx, cy + 282.0f, cx + 704.0f, cy + 564.0f);
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (!layers_uploaded)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, XORPAGES_MASK_UPLOAD, GL_RGBA, GL_UNSIGNED_BYTE, mask_buffer);
  // Set after the second upload, because both uploads test the same flag.
  layers_uploaded = 1;
  glBegin(GL_QUADS);
  scene_rect_vertices(0.0f, 0.0f, u, 282.0f / 512.0f, cx, cy, cx + 704.0f, cy + 564.0f);
  glEnd();
  glLogicOp(GL_CLEAR);
  // Blending takes effect again from here, so the zero-alpha parts of the following layers let the
  // XOR pattern through.
  glDisable(GL_COLOR_LOGIC_OP);

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, XORPAGES_OBJECT_UPLOAD, GL_RGBA, GL_UNSIGNED_BYTE, object_buffer);
  glBegin(GL_QUADS);
  scene_rect_vertices(0.0f, 0.0f, u, 282.0f / 512.0f, cx, cy, cx + 704.0f, cy + 564.0f);
  // The 110 text rows from row 282 of the same texture, doubled to 220 and placed over the middle
  // of the screen.
  scene_rect_vertices(0.0f, 282.0f / 512.0f, u, 392.0f / 512.0f, cx, cy + 176.0f, cx + 704.0f, cy + 396.0f);
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glBegin(GL_QUADS);
  scene_rect_vertices(0.0f, 282.0f / 512.0f, u, 331.0f / 512.0f, cx, cy + 38.0f, cx + 704.0f, cy + 136.0f);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace xorpages
