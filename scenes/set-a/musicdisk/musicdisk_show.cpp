// The vector object info screen: over three layers of stars, four solid
// objects fly in one after another, spin, move by their scripts and each
// leaves a dimmed copy on the picture bands; then the screen holds and fades.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "gfx_vector.h"
#include "musicdisk.h"
#include "wgl.h"

namespace musicdisk {

// ---------------------------------------------------------------- stars

static const int STARS = 126;
static float star_x[STARS], star_y[STARS];
static float star_channel[6];
static const float STAR_TARGET[6] = {51, 85, 119, 170, 204, 255};
static unsigned char layer_rgb[4][3];
int stars_fading_in = 1, stars_fading_out = 0;

void scene_musicdisk_seed_stars() {
  for (int k = 0; k < STARS; k++) {
    star_x[k] = (float)(2 * (rand() % 320));
    star_y[k] = (float)(2 * (rand() % 256));
  }
}

void scene_musicdisk_stars() {
  const float f = frame_speed;
  bool ran = false;
  if (stars_fading_out) {
    bool all_zero = true;
    for (float c : star_channel) all_zero = all_zero && c == 0.0f;
    if (all_zero) {
      stars_fading_out = 0;
    } else {
      for (float& c : star_channel) c = scene_round(c) < 1 ? 0.0f : c - 3 * f;
      ran = true;
    }
  }
  if (stars_fading_in) {
    bool all_there = true;
    for (int i = 0; i < 6; i++) all_there = all_there && star_channel[i] == STAR_TARGET[i];
    if (all_there) {
      stars_fading_in = 0;
    } else {
      for (int i = 0; i < 6; i++)
        if (star_channel[i] < STAR_TARGET[i]) star_channel[i] = std::fmin(star_channel[i] + 8 * f, STAR_TARGET[i]);
      ran = true;
    }
  }
  if (ran)
    for (int l = 1; l < 4; l++) {
      layer_rgb[l][0] = 0;
      layer_rgb[l][1] = (unsigned char)(int)std::fmax(0.0f, star_channel[l - 1]);
      layer_rgb[l][2] = (unsigned char)(int)std::fmax(0.0f, star_channel[l + 2]);
    }
  glPointSize((float)musicdisk_scale);
  glBegin(GL_POINTS);
  for (int k = 0; k < STARS; k++) {
    int l = k % 4;
    star_x[k] += 2 * l * f;
    if (scene_round(star_x[k]) > 639) star_x[k] = 0;
    glColor3ub(layer_rgb[l][0], layer_rgb[l][1], layer_rgb[l][2]);
    glVertex2f(centre_x + star_x[k], centre_y + star_y[k]);
  }
  glEnd();
}

// ---------------------------------------------------------------- objects

struct ShowObject {
  Vertex3 v[32];
  int vertex_count;
  int faces[128][2];  // (a, b) an edge; b = -1 skipped; a = -1 closes the face
  int face_count;
};
// fly-in angles, fly-in speeds, spin angles, spin speeds, fly-in length, spin
// length, script start, start distance, end distance, two values nothing reads.
struct ShowRecord {
  float fly_angles[3], fly_speeds[3], spin_angles[3], spin_speeds[3];
  float fly_length, spin_length, script_start, start_distance, end_distance, spare[2];
};

static ShowObject objects[4];
static const ShowRecord RECORDS[4] = {
    {{30, 0, 0}, {1.2f, 0.8f, 0.5f}, {0, 0, 0}, {1.5f, 1.0f, 0.5f}, 288, 360, 264, 1236, 164, {0, -96}},
    {{0, 45, 0}, {0.6f, 1.4f, 0.3f}, {0, 0, 0}, {0.8f, 1.6f, 0.4f}, 288, 360, 272, 1332, 180, {0, -96}},
    {{10, 0, 20}, {0.9f, 0.4f, 1.1f}, {0, 0, 0}, {1.2f, 0.6f, 1.3f}, 288, 360, 278, 1236, 164, {0, -96}},
    {{0, 0, 0}, {1.0f, 1.0f, 1.0f}, {0, 0, 0}, {1.1f, 1.3f, 0.7f}, 288, 360, 284, 1332, 180, {0, -96}},
};
static const int SCRIPT_LENGTH[4] = {76, 82, 96, 96};
static unsigned char script_a[4][96], script_b[4][96];
static const int FLY_STEPS = 400;
static float fly_table[FLY_STEPS];

static void add_face(ShowObject& o, const int* corners, int n) {
  for (int i = 0; i < n && o.face_count < 127; i++) {
    o.faces[o.face_count][0] = corners[i];
    o.faces[o.face_count][1] = corners[(i + 1) % n];
    o.face_count++;
  }
  o.faces[o.face_count][0] = -1;
  o.faces[o.face_count][1] = 0;
  o.face_count++;
}

// A prism over a regular n-gon (n = 4 a box) of radius r and half height h,
// or with apex a pyramid.
static void build_prism(ShowObject& o, int n, float r, float h, bool apex) {
  memset(&o, 0, sizeof o);
  for (int i = 0; i < n; i++) {
    float a = i * 6.2831853f / n + 0.785f;
    o.v[i] = Vertex3{r * std::cos(a), -h, r * std::sin(a)};
    if (!apex) o.v[n + i] = Vertex3{r * std::cos(a), h, r * std::sin(a)};
  }
  o.vertex_count = apex ? n + 1 : 2 * n;
  if (apex) o.v[n] = Vertex3{0, h, 0};
  int ring[16] = {};
  for (int i = 0; i < n; i++) ring[i] = i;
  add_face(o, ring, n);
  if (!apex) {
    for (int i = 0; i < n; i++) ring[i] = n + i;
    add_face(o, ring, n);
  }
  for (int i = 0; i < n; i++) {
    int j = (i + 1) % n;
    if (apex) {
      int tri[3] = {i, j, n};
      add_face(o, tri, 3);
    } else {
      int quad[4] = {i, j, n + j, n + i};
      add_face(o, quad, 4);
    }
  }
}

static void build_show_tables() {
  build_prism(objects[0], 4, 60, 40, false);
  build_prism(objects[1], 5, 60, 55, true);
  build_prism(objects[2], 6, 55, 35, false);
  build_prism(objects[3], 8, 60, 20, false);
  for (int o = 0; o < 4; o++)
    for (int e = 0; e < 96; e++) {
      script_a[o][e] = (unsigned char)((e / 8 + o) % 3 == 0);
      script_b[o][e] = (unsigned char)((e / 12 + o) % 2 == 1);
    }
  for (int w = 0; w < FLY_STEPS; w++) fly_table[w] = -96.0f + 96.0f * std::sin(std::fmin(1.0f, w / 384.0f) * 1.5707963f);
}

// ---------------------------------------------------------------- show state

int show_object = 0, show_phase = 0, bands_behind = 0;
float show_count = 0, show_script = 0, show_wobble = 0, show_distance = 0, show_x = 0, show_y = -96;
float show_blue = 255, show_hold = 180;
float band_alpha[4];
static float show_angles[3], show_speeds[3];
static int face_blue = 255;
static float proj_x[32], proj_y[32];
static int span_min[256], span_max[256];

static void reset_spans() {
  for (int r = 0; r < 256; r++) span_min[r] = 32000, span_max[r] = -32000;
}

static void load_fly_in() {
  const ShowRecord& r = RECORDS[show_object];
  for (int i = 0; i < 3; i++) show_angles[i] = r.fly_angles[i], show_speeds[i] = r.fly_speeds[i];
  show_distance = r.start_distance;
}

void scene_musicdisk_show_init() {
  static bool built = false;
  if (!built) build_show_tables();
  built = true;
  face_blue = 255;
  show_object = 0;
  show_phase = 0;
  show_count = show_script = show_wobble = 0;
  load_fly_in();
  band_alpha[0] = 0, band_alpha[1] = 1, band_alpha[2] = 0, band_alpha[3] = 0;
  bands_behind = 0;
  show_blue = 255;
  show_x = 0;
  show_y = -96;
  show_hold = 180;
  stars_fading_in = 1;
  stars_fading_out = 0;
  reset_spans();
  memset(info_pixels, 0, sizeof info_pixels);
  scene_musicdisk_draw_picture(INFO_BUFFER, title->bands[0], 0);
  scene_musicdisk_draw_picture(INFO_BUFFER, title->bands[1], 77);
  scene_musicdisk_draw_picture(INFO_BUFFER, title->bands[2], 171);
  info_changed = 1;
}

// The set's line in span mode: each point inside 320 x 256 widens its row.
static void span_line(int x0, int y0, int x1, int y1) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
  for (;;) {
    if (x0 >= 0 && x0 < 320 && y0 >= 0 && y0 < 256) {
      if (x0 < span_min[y0]) span_min[y0] = x0;
      if (x0 > span_max[y0]) span_max[y0] = x0;
    }
    if (x0 == x1 && y0 == y1) break;
    int e2 = 2 * err;
    if (e2 >= dy) err += dy, x0 += sx;
    if (e2 <= dx) err += dx, y0 += sy;
  }
}

static void fill_face(const RgbaBuffer& target, int top, int bottom) {
  if (top < 0) top = 0;
  if (bottom > 256) bottom = 256;
  for (int r = top; r < bottom; r++)
    for (int x = span_min[r]; x < span_max[r]; x++)
      if (x >= 0 && x < 320) rgba_put(target, x, r, 0, 0, face_blue, 255);
  reset_spans();
}

static void draw_object(const RgbaBuffer& target) {
  const ShowObject& o = objects[show_object];
  int top = 1 << 30, bottom = -(1 << 30);
  for (int i = 0; i < o.vertex_count; i++) {
    int row = (int)(proj_y[i] + show_y + 130);
    if (row < top) top = row;
    if (row > bottom) bottom = row;
  }
  for (int e = 0; e < o.face_count; e++) {
    int a = o.faces[e][0], b = o.faces[e][1];
    if (a == -1) {
      fill_face(target, top, bottom);
      continue;
    }
    if (b == -1 || a >= o.vertex_count || b >= o.vertex_count) continue;
    span_line((int)(proj_x[a] + show_x + 160), (int)(proj_y[a] + show_y + 130), (int)(proj_x[b] + show_x + 160),
              (int)(proj_y[b] + show_y + 130));
  }
}

static void run_script(float f) {
  int e = (int)show_script;
  if (e < 0 || e >= SCRIPT_LENGTH[show_object]) return;
  int a = script_a[show_object][e], b = script_b[show_object][e];
  switch (show_object) {
    case 0:
      show_y -= f;
      if (a == 1) show_x -= f;
      if (b == 1) show_distance += 1.4f * f;
      break;
    case 1:
      show_y -= f;
      if (a == 1) show_x += 2 * f;
      if (b == 1) show_distance += 3.2f * f;
      break;
    case 2:
      if (a == 1) show_distance += 1.4f * f;
      if (b == 1) show_y += f;
      break;
    default:
      show_y += f;
      if (a == 1) show_distance += 1.4f * f;
      break;
  }
}

void scene_musicdisk_show_step() {
  const float f = frame_speed;
  scene_musicdisk_clear_main();
  reset_spans();
  const ShowObject& o = objects[show_object];
  for (int i = 0; i < o.vertex_count; i++) {
    float x, y, z;
    scene_musicdisk_rotate(o.v[i].x, -o.v[i].y, o.v[i].z, show_angles[0], show_angles[1], show_angles[2], &x, &y, &z);
    float d = z + show_distance;
    if (d < 1.0f) d = 1.0f;
    proj_x[i] = 180 * x / d;
    proj_y[i] = 180 * y / d;
  }
  if (show_phase < 4) draw_object(show_phase == 3 ? INFO_BUFFER : MAIN_BUFFER);
  const ShowRecord& r = RECORDS[show_object];
  switch (show_phase) {
    case 0: {
      show_count += f;
      for (int i = 0; i < 3; i++) show_angles[i] += show_speeds[i] * f;
      show_wobble += 1.3333334f * f;
      // The fly-in table ends; a longer flight stays at its last entry.
      int w = (int)show_wobble;
      show_y = fly_table[w < 0 ? 0 : w >= FLY_STEPS ? FLY_STEPS - 1 : w];
      if (show_count < 45 && band_alpha[show_object] < 1)
        band_alpha[show_object] += 0.033333335f * f;
      else
        band_alpha[show_object] = 1;
      if (scene_round(show_count) >= 192) bands_behind = 1;
      show_distance -= 4 * f;
      if (show_distance < r.end_distance) show_distance = r.end_distance;
      if (show_count >= r.fly_length) {
        show_count = show_x = show_y = 0;
        for (int i = 0; i < 3; i++) show_angles[i] = r.spin_angles[i], show_speeds[i] = r.spin_speeds[i];
        show_distance = r.end_distance;
        show_script = 0;
        show_phase = 1;
      }
      break;
    }
    case 1:
      show_count += f;
      for (int i = 0; i < 3; i++) show_angles[i] += show_speeds[i] * f;
      if (show_count > r.script_start) {
        show_script += f;
        if (show_script < SCRIPT_LENGTH[show_object]) run_script(f);
      }
      if (show_count > r.spin_length) {
        for (float& a : show_angles) a = 0;
        show_phase = 2;
      }
      break;
    case 2:
      if (scene_round(show_blue) > 136) {
        show_blue -= 2 * f;
        face_blue = (int)show_blue;
      } else {
        show_blue = 136;
        face_blue = 136;
        show_phase = 3;
      }
      break;
    case 3:
      info_changed = 1;
      show_phase = 4;
      break;
    case 4:
      scene_musicdisk_clear_main();
      show_x = 0, show_y = -96, show_blue = 255, face_blue = 255, bands_behind = 0;
      show_object++;
      if (show_object == 4) {
        show_object = 3;
        show_phase = 5;
      } else {
        show_count = show_script = show_wobble = 0;
        info_changed = 1;
        load_fly_in();
        show_phase = 0;
      }
      break;
    case 5:
      if (show_hold > 0) {
        show_hold -= 0.5f * f;
      } else {
        show_phase = 6;
        stars_fading_out = 1;
      }
      break;
    default: {
      for (float& a : band_alpha) a = a > 0 ? a - 0.033333335f * f : 0;
      if (band_alpha[0] <= 0 && band_alpha[2] <= 0 && band_alpha[3] <= 0) {
        scene_part = 2;
        scene_musicdisk_clear_main();
      }
      break;
    }
  }
  for (float& a : show_angles)
    if (a > 360) a = 0;
}

void scene_musicdisk_rotate(float x, float y, float z, float a0, float a1, float a2, float* ox, float* oy, float* oz) {
  const float k = 3.14159265f / 180.0f;
  float c1 = std::cos(a1 * k), s1 = std::sin(a1 * k), c2 = std::cos(a2 * k), s2 = std::sin(a2 * k);
  float c0 = std::cos(a0 * k), s0 = std::sin(a0 * k);
  float x1 = x * c1 + z * s1, z1 = z * c1 - x * s1;
  float y1 = y * c2 - z1 * s2, z2 = z1 * c2 + y * s2;
  *ox = x1 * c0 - y1 * s0;
  *oy = y1 * c0 + x1 * s0;
  *oz = z2;
}

void scene_musicdisk_draw_bands() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (info_changed) {
    int rows = show_object <= 1 ? 77 : 256;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, rows, GL_RGBA, GL_UNSIGNED_BYTE, info_pixels);
    info_changed = 0;
  }
  static const int EDGES[4] = {0, 77, 171, 256};
  const float s = (float)musicdisk_scale;
  glBegin(GL_QUADS);
  for (int b = 0; b < 3; b++) {
    float t0 = EDGES[b] / 512.0f, t1 = EDGES[b + 1] / 512.0f;
    float y0 = centre_y + s * EDGES[b], y1 = centre_y + s * EDGES[b + 1];
    glColor4f(1.0f, 1.0f, 1.0f, band_alpha[b]);
    glTexCoord2f(0.0f, t0);
    glVertex2f((float)centre_x, y0);
    glTexCoord2f(0.625f, t0);
    glVertex2f(centre_x + 320 * s, y0);
    glTexCoord2f(0.625f, t1);
    glVertex2f(centre_x + 320 * s, y1);
    glTexCoord2f(0.0f, t1);
    glVertex2f((float)centre_x, y1);
  }
  glEnd();
}

void scene_musicdisk_show_click() {
  show_hold = 0;
  show_phase = 5;
}

}  // namespace musicdisk
