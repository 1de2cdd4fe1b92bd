// The double pyramid: model, rotation, projection, the one bubble pass of the
// depth order a frame, edge tracing and the fill whose colour depends on what
// lies below.
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "typevector.h"

namespace typevector {

// Turns, projects and fills a solid of twenty triangles into the object layer, anew each frame.
// The points are rotated and projected first, then the faces are put nearer to back-to-front
// order, and each face has its edges traced into the per-row spans that the fill reads. The order
// in faces, the angles and the distance carry over between frames, so a restart has to come before
// the first frame.
float object_angles[3], object_distance = 7000;
float rotated[POINTS][3], projected[POINTS][2];
ObjectFace faces[FACES];
SpanRange spans[SCENE_HEIGHT];
int scene_height = SCENE_HEIGHT;

static float model[POINTS][3];
static const float SPEEDS[3] = {2 * 0.31830987f, 4 * 0.31830987f, 6 * 0.31830987f};
static const float FOCAL = 310, CENTRE_X = 240, CENTRE_Y = 107;
static const unsigned char FILL[4][3] = {{0, 85, 102}, {136, 102, 136}, {187, 170, 204}, {102, 153, 170}};

// Angles are in degrees. The point turns about x by c, then about y by b, then about z by a;
// another order would give another pose.
void scene_rotate_point(float x, float y, float z, float a, float b, float c, float* ox, float* oy, float* oz) {
  const double k = 3.14159265358979323846 / 180.0;
  double sa = std::sin(a * k), ca = std::cos(a * k), sb = std::sin(b * k), cb = std::cos(b * k);
  double sc = std::sin(c * k), cc = std::cos(c * k);
  double y1 = y * cc - z * sc, z1 = y * sc + z * cc;
  double x2 = x * cb + z1 * sb, z2 = z1 * cb - x * sb;
  double x3 = x2 * ca - y1 * sa, y3 = y1 * ca + x2 * sa;
  *ox = (float)x3;
  *oy = (float)y3;
  *oz = (float)z2;
}

static void reset_spans() {
  // An inverted range marks an untouched row: the fill's loop runs zero times there, and the first
  // point widened sets both ends.
  for (SpanRange& s : spans) s = SpanRange{32000, -32000};
}

void scene_object_reset() {
  static const float RING[10][2] = {{-110, 0}, {-89, -65}, {-34, -105}, {33, -105}, {88, -65},
                                    {110, 0},  {88, 64},   {33, 104},   {-34, 104}, {-89, 64}};
  std::memset(model, 0, sizeof model);
  for (int i = 0; i < 10; i++) model[i][0] = RING[i][0], model[i][1] = RING[i][1];
  model[10][2] = -110;
  model[11][2] = 110;
  for (int k = 0; k < 10; k++) {
    // Points 0 to 9 are the ring, 10 and 11 the tips. The fourth index repeats the first and
    // counts only in the depth key. The two faces on a ring edge differ in colour: for k = 0 they
    // get 1 and 2.
    faces[k] = ObjectFace{{k, (k + 1) % 10, 10, k}, 1 + k % 2};
    faces[10 + k] = ObjectFace{{(k + 1) % 10, k, 11, (k + 1) % 10}, 2 - k % 2};
  }
  object_angles[0] = object_angles[1] = object_angles[2] = 0;
  object_distance = 7000;
  reset_spans();
}

void scene_object_restart() {
  std::memset(object_pixels, 0, sizeof object_pixels);
  object_layer_dirty = 1;
  scene_object_reset();
  object_pending = 0;
}

static void widen(int x, int y) {
  // A face crossing the side is still filled up to the border, while a point outside the rows has
  // no span and is dropped.
  if (x < 0) x = 0;
  if (x > 319) x = 319;
  if (y < 0 || y >= scene_height) return;
  if (x < spans[y].min_x) spans[y].min_x = x;
  if (x > spans[y].max_x) spans[y].max_x = x;
}

// From the end with the larger y; every point, flat lines too.
static void trace(int x0, int y0, int x1, int y1) {
  // With a fixed starting end, two faces sharing an edge trace the same pixels whichever way each
  // lists it.
  if (y0 < y1) std::swap(x0, x1), std::swap(y0, y1);
  long dx = std::labs((long)x1 - x0), dy = std::labs((long)y1 - y0);
  int sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  int x = x0, y = y0;
  if (dy < dx) {
    long e = 2 * dy - dx;
    for (long i = 0; i <= dx; i++) {
      widen(x, y);
      if (e >= 0) y += sy, e -= 2 * dx;
      e += 2 * dy;
      x += sx;
    }
  } else {
    long e = 2 * dx - dy;
    for (long i = 0; i <= dy; i++) {
      widen(x, y);
      if (e >= 0) x += sx, e -= 2 * dy;
      e += 2 * dx;
      y += sy;
    }
  }
}

static bool same(const unsigned char* p, const unsigned char* c) { return p[0] == c[0] && p[1] == c[1] && p[2] == c[2]; }

static void fill(const ObjectFace& f, float y_top, float y_bottom) {
  for (int y = (int)y_top; y < (int)y_bottom && y < scene_height; y++) {
    if (y < 0) continue;
    for (int x = spans[y].min_x; x < spans[y].max_x; x++) {
      if (x < 0 || x > 319) continue;
      unsigned char* p = rgba_pixel(object_layer, x, y);
      // The layer was cleared for this frame, so a match means that a face of the other colour,
      // filled earlier, lies below; the mixed colour then makes this one look translucent.
      const unsigned char* c = f.colour == 1 ? (same(p, FILL[0]) ? FILL[3] : FILL[2]) : (same(p, FILL[2]) ? FILL[1] : FILL[0]);
      p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
    }
  }
}

void scene_object_frame() {
  std::memset(object_pixels, 0, sizeof object_pixels);
  reset_spans();
  // At frame_speed 1 the distance falls to 525, then 500, and the next frame sets it to 518, where
  // it stays.
  if (object_distance > 518)
    object_distance -= 25 * frame_speed;
  else
    object_distance = 518;
  float y_top = 1e30f, y_bottom = -1e30f;
  for (int i = 0; i < POINTS; i++) {
    float* r = rotated[i];
    scene_rotate_point(model[i][0], model[i][1], model[i][2], object_angles[0], object_angles[1], object_angles[2],
                       &r[0], &r[1], &r[2]);
    float d = r[2] + object_distance;
    if (d < 1) d = 1;  // the object never comes this close; a point at the eye is not divided by 0
    projected[i][0] = FOCAL * r[0] / d;
    projected[i][1] = FOCAL * r[1] / d;
    float sy = CENTRE_Y + projected[i][1];
    if (sy < y_top) y_top = sy;
    if (sy > y_bottom) y_bottom = sy;
  }
  if (y_top < 0) y_top = 0;
  if (y_bottom > scene_height) y_bottom = (float)scene_height;
  // One bubble pass over the keys as they stood before it.
  float key[FACES];
  for (int k = 0; k < FACES; k++) {
    key[k] = 0;
    for (int v : faces[k].v) key[k] += rotated[v][2];
  }
  // A larger z is farther away, so farther faces move forward and are filled first. The keys are
  // not swapped along: keys 1, 3, 2 leave the faces as 3, 1, 2, and it takes the next frame's pass
  // to reach 3, 2, 1.
  for (int k = 0; k + 1 < FACES; k++)
    if (key[k] < key[k + 1]) std::swap(faces[k], faces[k + 1]);
  for (const ObjectFace& f : faces) {
    reset_spans();
    for (int e = 0; e < 3; e++) {
      int a = f.v[e], b = f.v[(e + 1) % 3];
      // Truncating before the centre is added rounds evenly to both sides: 4.87 gives column 244
      // and -4.87 gives 236.
      trace((int)(CENTRE_X + (int)projected[a][0]), (int)(CENTRE_Y + (int)projected[a][1]),
            (int)(CENTRE_X + (int)projected[b][0]), (int)(CENTRE_Y + (int)projected[b][1]));
    }
    fill(f, y_top, y_bottom);
  }
  for (int k = 0; k < 3; k++) {
    object_angles[k] += frame_speed * SPEEDS[k];
    // The part beyond 360 is dropped, not carried into the next turn.
    if (object_angles[k] > 360) object_angles[k] = 0;
  }
  object_layer_dirty = 1;
}

}  // namespace typevector
