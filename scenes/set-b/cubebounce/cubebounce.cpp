// The bouncing disc with the cube inside it.
#include "cubebounce.h"

#include <cstring>
#include <initializer_list>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace cubebounce {

const CubebounceData* cubebounce_data = nullptr;

unsigned char ball_buffer[CUBEBOUNCE_SIZE * CUBEBOUNCE_SIZE * 4];
// The disc without the cube. fill_face reads it to tell inside from outside, and scene_draw lays
// it faintly over the finished ball.
unsigned char disc_snapshot[CUBEBOUNCE_SIZE * CUBEBOUNCE_SIZE * 4];
unsigned char panel_buffer[CUBEBOUNCE_SIZE * CUBEBOUNCE_SIZE * 4];
const RgbaBuffer BALL = {ball_buffer, CUBEBOUNCE_SIZE, CUBEBOUNCE_SIZE};
const RgbaBuffer SNAPSHOT = {disc_snapshot, CUBEBOUNCE_SIZE, CUBEBOUNCE_SIZE};
const RgbaBuffer PANEL = {panel_buffer, CUBEBOUNCE_SIZE, CUBEBOUNCE_SIZE};

// Working copy of CUBE_FACES, reordered in place by depth; the order carries over from one frame
// to the next.
CubeFace cube_faces[6];
ProjectedPoint cube_points[8];
float cube_angles[3];
float bounce_index, disc_y, disc_rx, disc_ry;
int squash;

namespace {

const Vertex3 CUBE_VERTICES[8] = {{-75, -75, -75}, {-75, 75, -75}, {75, 75, -75}, {75, -75, -75},
                                  {-75, -75, 75},  {-75, 75, 75},  {75, 75, 75},  {75, -75, 75}};
// Corners a, b, c, d run round the face, so b-d is a diagonal. Opposite faces share a shade from 0
// to 2.
const CubeFace CUBE_FACES[6] = {{0, 1, 2, 3, 0, 0}, {4, 5, 6, 7, 0, 0}, {0, 4, 7, 3, 1, 0},
                                {1, 5, 6, 2, 1, 0}, {2, 6, 7, 3, 2, 0}, {0, 1, 5, 4, 2, 0}};
const float ANGLE_SPEEDS[3] = {-1.0f, -1.0f, 0.0f};
// Each shade: the colour right of the split line (x >= 142), then left of it;
// shades 4 to 6 are 0 to 2 where the face lies outside the disc.
const unsigned char CUBE_SHADES[7][2][3] = {
    {{102, 153, 204}, {85, 136, 204}}, {{51, 102, 170}, {68, 119, 187}}, {{0, 0, 68}, {17, 34, 102}},
    {{0, 34, 102}, {17, 51, 119}},     {{51, 102, 170}, {68, 119, 187}}, {{102, 153, 204}, {85, 136, 204}},
    {{0, 34, 102}, {17, 51, 119}},
};
const int SPLIT_X = 142, CENTRE_X = 128, BOUNCE_BASE = 163;
float transformed_z[8];

// Alpha serves as the mask of drawn pixels, so the disc needs a cleared ball buffer to start from.
int set(const RgbaBuffer& b, int x, int y) { return rgba_pixel(b, x, y)[3] != 0; }

void disc_put(int x, int y) {
  const unsigned char* c = CUBE_SHADES[3][x > SPLIT_X - 1 ? 0 : 1];
  rgba_put(BALL, x, y, c[0], c[1], c[2], 255);
}

void ellipse_points(int cx, int cy, int x, int y) {
  disc_put(cx + x, cy + y);
  disc_put(cx - x, cy + y);
  disc_put(cx + x, cy - y);
  disc_put(cx - x, cy - y);
}

// Traces the triangles a-b-d and b-c-d into the span table, then fills each row between its
// leftmost and rightmost column. This suits convex faces only, as a row holds a single span.
void fill_face(const CubeFace& f) {
  const ProjectedPoint* p = cube_points;
  const int edges[6][2] = {{f.a, f.b}, {f.b, f.d}, {f.d, f.a}, {f.b, f.c}, {f.c, f.d}, {f.d, f.b}};
  for (const auto& e : edges)
    gfx_draw_line_spans((int)p[e[0]].x, (int)p[e[0]].y, (int)p[e[1]].x, (int)p[e[1]].y, 0, 0, 0, 1);
  float top = p[f.a].y, bottom = p[f.a].y;
  for (int v : {f.b, f.c, f.d}) {
    if (p[v].y < top) top = p[v].y;
    if (p[v].y > bottom) bottom = p[v].y;
  }
  // bottom may equal the buffer size, 256; the loop's second condition keeps that row out.
  int y0 = top < 0 ? 0 : (int)top, y1 = bottom > CUBEBOUNCE_SIZE ? CUBEBOUNCE_SIZE : (int)bottom;
  for (int y = y0; y <= y1 && y < CUBEBOUNCE_SIZE; y++) {
    int x0 = gfx_span_table[y].min_x, x1 = gfx_span_table[y].max_x;
    if (x0 < 0) x0 = 0;
    if (x1 > CUBEBOUNCE_SIZE - 1) x1 = CUBEBOUNCE_SIZE - 1;
    for (int x = x0; x <= x1; x++) {
      // Both disc colours have a non-zero blue (102 and 119), so blue 0 in the snapshot means
      // outside the disc. A face of shade 1 then uses entry 5.
      int shade = f.shade + (rgba_pixel(SNAPSHOT, x, y)[2] == 0 ? 4 : 0);
      const unsigned char* c = CUBE_SHADES[shade][x >= SPLIT_X ? 0 : 1];
      rgba_put(BALL, x, y, c[0], c[1], c[2], 255);
    }
  }
  // The table is shared by all faces; without this reset the next face would inherit these spans.
  gfx_reset_spans(1);
}

}  // namespace

void scene_cubebounce_draw_disc(int cx, int cy, int rx, int ry) {
  // The midpoint ellipse outline, four symmetric points a step.
  if (rx > 0 && ry > 0) {
    long a2 = (long)rx * rx, b2 = (long)ry * ry;
    long x = 0, y = ry;
    long d = b2 - a2 * ry + a2 / 4;
    // The first loop steps x and lowers y when the midpoint test d says so. Where b2 * x reaches
    // a2 * y the outline becomes steeper than 45 degrees, and the second loop steps y instead.
    while (b2 * x < a2 * y) {
      ellipse_points(cx, cy, (int)x, (int)y);
      if (d >= 0) {
        y--;
        d -= 2 * a2 * y;
      }
      x++;
      d += b2 * (2 * x + 1);
    }
    d = b2 * (2 * x + 1) * (2 * x + 1) / 4 + a2 * (y - 1) * (y - 1) - a2 * b2;
    while (y >= 0) {
      ellipse_points(cx, cy, (int)x, (int)y);
      if (d <= 0) {
        x++;
        d += 2 * b2 * x;
      }
      y--;
      d += a2 * (1 - 2 * y);
    }
  }
  // The inside, row by row from the centre up, each row mirrored below.
  for (int dy = 0;; dy++) {
    int up = cy - dy, down = cy + dy;
    // The fill depends on the outline drawn above: the first row whose centre pixel is already set
    // is the top of the ellipse and ends it.
    if (up < 0 || up >= CUBEBOUNCE_SIZE || set(BALL, cx, up)) break;
    // Walks left from the centre to the outline and mirrors each pixel to the right and to the
    // lower row, so only the upper left quarter is tested.
    for (int k = 0; cx - k >= 0 && !set(BALL, cx - k, up); k++)
      for (int row : {up, down})
        if (row < CUBEBOUNCE_SIZE) {
          disc_put(cx - k, row);
          disc_put(cx + k, row);
        }
  }
}

void scene_cubebounce_update(float s) {
  memset(ball_buffer, 0, sizeof ball_buffer);
  gfx_reset_spans(1);
  // The bounce; the index never leaves the table, marker or not.
  bounce_index += 1.8f * s;
  if ((int)bounce_index >= CUBEBOUNCE_BOUNCE_STEPS ||
      cubebounce_data->bounce_heights[(int)bounce_index] == CUBEBOUNCE_BOUNCE_END)
    bounce_index = 0.0f;
  // The table holds offsets from row 163: an entry of 12 puts the centre on row 175, where the
  // floor test below begins to flatten the disc.
  disc_y = (float)(cubebounce_data->bounce_heights[(int)bounce_index] + BOUNCE_BASE);

  for (int i = 0; i < 8; i++) {
    const Vertex3& v = CUBE_VERTICES[i];
    float x, y, z;
    gfx_rotate_point(v.x, v.y, v.z, cube_angles[0], cube_angles[1], cube_angles[2], &x, &y, &z);
    transformed_z[i] = z;
    // Perspective with the offset cut to whole pixels before the centre is added: x = 75 at z = 0
    // gives 308 * 75 / 700 = 33, so column 161.
    cube_points[i].x = (float)(CENTRE_X + (int)(308.0f * x / (700.0f + z)));
    cube_points[i].y = (float)((int)disc_y + (int)(-308.0f * y / (700.0f + z)));
  }
  for (auto& f : cube_faces) f.depth = transformed_z[f.a] + transformed_z[f.b] + transformed_z[f.c] + transformed_z[f.d];
  // One bubble pass, not a full sort: it carries the smallest depth sum, the nearest face because
  // the divisor is 700 + z, to the end, where it is drawn last. The other faces only move closer
  // to far-to-near order.
  for (int i = 0; i + 1 < 6; i++)
    if (cube_faces[i].depth < cube_faces[i + 1].depth) {
      CubeFace t = cube_faces[i];
      cube_faces[i] = cube_faces[i + 1];
      cube_faces[i + 1] = t;
    }

  scene_cubebounce_draw_disc(CENTRE_X, (int)disc_y, (int)disc_rx, (int)disc_ry);
  // The copy must fall between the disc and the faces; taken later, it would contain the cube and
  // fill_face could not find the disc's edge.
  memcpy(disc_snapshot, ball_buffer, sizeof disc_snapshot);
  for (const auto& f : cube_faces) fill_face(f);

  for (int a = 0; a < 3; a++) {
    cube_angles[a] += ANGLE_SPEEDS[a] * s;
    if (cube_angles[a] > 360.0f) cube_angles[a] = 0.0f;
  }
  // Recovery: the height radius grows by s and the width shrinks at half that rate until the
  // rounded height passes 64.
  if (squash) {
    disc_ry += s;
    if (disc_rx > 65.0f) disc_rx -= 0.5f * s;
    if (scene_round(disc_ry) > 64) squash = 0;
  }
  // On the floor the disc flattens until its rounded height radius is 35 or less, which sets
  // squash. While it stays down both blocks run and their height changes cancel, so it regains
  // height only after lifting off.
  if ((int)disc_y >= CUBEBOUNCE_FLOOR) {
    disc_ry -= s;
    if (disc_rx < 75.0f) disc_rx += 0.5f * s;
    if (scene_round(disc_ry) <= 35) squash = 1;
  }
}

// Needs cubebounce_data set beforehand, since the bounce table is read here and the logo in the
// panel setup.
void scene_cubebounce_setup() {
  gfx_vector_use_title(66);
  gfx_form.buffer_width = gfx_form.buffer_rows = CUBEBOUNCE_SIZE;
  gfx_form.clip_width = gfx_form.clip_height = CUBEBOUNCE_SIZE;
  gfx_form.clip_spans = 1;
  gfx_form.span_also_plots = 0;
  gfx_form.span_rows = CUBEBOUNCE_SIZE;
  gfx_form.line_order = GFX_LINE_PLAIN;
  gfx_buffer_a = ball_buffer;
  gfx_buffer_b = nullptr;
  memcpy(cube_faces, CUBE_FACES, sizeof cube_faces);
  cube_angles[0] = cube_angles[1] = 0.0f;
  cube_angles[2] = -20.0f;
  bounce_index = 0.0f;
  disc_y = (float)(cubebounce_data->bounce_heights[0] + BOUNCE_BASE);
  disc_rx = 67.0f;
  disc_ry = 65.0f;
  squash = 0;
  memset(ball_buffer, 0, sizeof ball_buffer);
  memset(disc_snapshot, 0, sizeof disc_snapshot);
  gfx_reset_spans(1);
  // A 720 x 576 window gives 40 and 26; a 640 x 480 full screen gives 0 and 0.
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? (window_height - 480) / 2 : (window_height - 524) / 2;
  scene_cubebounce_setup_panel();
}

void scene_init() {
  xm_play(cubebounce_data->module, cubebounce_data->module_size, 1);
  shell_create_textures();
  scene_cubebounce_setup();
}

int scene_draw() {
  glClearColor(0.0f, 0.0f, 0.26666668f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glColor3ub(17, 34, 102);
  scene_flat_quad((float)(centre_x + 62), (float)(centre_y + 72), (float)(centre_x + 448),
                  (float)(window_height - centre_y));
  scene_cubebounce_update(frame_speed);
  scene_cubebounce_type(frame_speed);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  float bx0 = (float)(centre_x + 164), by0 = (float)(centre_y + 10), bx1 = (float)(centre_x + 676),
        by1 = (float)(centre_y + 522);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, CUBEBOUNCE_SIZE, CUBEBOUNCE_SIZE, GL_RGBA, GL_UNSIGNED_BYTE, ball_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(1.0f, 1.0f, bx0, by0, bx1, by1);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // The panel is uploaded only after a change, unlike the ball, which is redrawn every frame.
  if (panel_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, CUBEBOUNCE_SIZE, CUBEBOUNCE_SIZE, GL_RGBA, GL_UNSIGNED_BYTE, panel_buffer);
    panel_dirty = 0;
  }
  // 0.875 is 224 / 256: only the panel's first 224 columns are shown, at double size, 448 wide.
  scene_textured_quad(0.875f, 1.0f, (float)centre_x, (float)centre_y, (float)(centre_x + 448),
                      (float)(centre_y + 512));
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // Texture 0 is used twice a frame. The ball has already been drawn from it, so the snapshot may
  // replace it for the pale overlay at alpha 0.1.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, CUBEBOUNCE_SIZE, CUBEBOUNCE_SIZE, GL_RGBA, GL_UNSIGNED_BYTE, disc_snapshot);
  glColor4f(0.8f, 0.8f, 0.9f, 0.1f);
  scene_textured_quad(1.0f, 1.0f, bx0, by0, bx1, by1);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace cubebounce
