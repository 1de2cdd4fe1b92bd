// Rotation, face normals, back-face culling and the light index of the vector kit.
#include "gfx_vector.h"

#include <cmath>
#include <cstdlib>

Vertex3* gfx_vertices = nullptr;
int gfx_vertex_count = 0;
FaceRecord* gfx_faces = nullptr;
int gfx_face_count = 0;
int gfx_winding = 0;
float gfx_light[3] = {0.0f, 0.0f, 1.0f};
int gfx_face_shade2[GFX_FACES_MAX];

namespace {

const double PI = 3.14159265358979323846;

double radians(float degrees) {
  return (double)degrees * (1.0 / 180.0) * PI;
}

// A projected coordinate as an int (toward zero); NaN gives 0 and values are held
// within +-1e9, so that differences stay within 2e9 and the two products of the
// cross product and their difference within the 64-bit range.
long long coordinate(float v) {
  if (std::isnan(v)) return 0;
  if (v > 1.0e9f) return 1000000000;
  if (v < -1.0e9f) return -1000000000;
  return (long long)v;
}

int vertex_ok(int i) {
  return i >= 0 && (gfx_vertex_count <= 0 || i < gfx_vertex_count);
}

int projected_ok(int i) {
  return i >= 0 && (gfx_projected_count <= 0 || i < gfx_projected_count);
}

int face_count() {
  if (gfx_faces == nullptr || gfx_face_count < 0) return 0;
  return gfx_face_count;
}

int shade_of(long long c, int divisor, int max) {
  if (divisor <= 0) return max;
  long long s = std::llabs(c) / divisor;
  return s > max ? max : (int)s;
}

}  // namespace

GfxRotation gfx_rotation(float a1, float a2, float a3) {
  double r1 = radians(a1), r2 = radians(a2), r3 = radians(a3);
  GfxRotation r;
  r.s1 = (double)(float)std::sin(r1);
  r.c1 = std::cos(r1);
  r.s2 = std::sin(r2);
  r.c2 = std::cos(r2);
  r.s3 = std::sin(r3);
  r.c3 = std::cos(r3);
  return r;
}

void gfx_rotate_by(const GfxRotation& r, float x, float y, float z, float* ox, float* oy, float* oz) {
  float x1 = (float)(x * r.c1 - y * r.s1);
  float y1 = (float)(x * r.s1 + y * r.c1);
  float rx = (float)(x1 * r.c2 + z * r.s2);
  float z2 = (float)(z * r.c2 - x1 * r.s2);
  float ry = (float)(y1 * r.c3 - z2 * r.s3);
  float rz = (float)(z2 * r.c3 + y1 * r.s3);
  *ox = rx;
  *oy = ry;
  *oz = rz;
}

void gfx_rotate_point(float x, float y, float z, float a1, float a2, float a3,
                      float* ox, float* oy, float* oz) {
  gfx_rotate_by(gfx_rotation(a1, a2, a3), x, y, z, ox, oy, oz);
}

void gfx_face_normals() {
  if (gfx_vertices == nullptr) return;
  for (int n = 0; n < face_count(); ++n) {
    FaceRecord& f = gfx_faces[n];
    if (!vertex_ok(f.i0) || !vertex_ok(f.i1) || !vertex_ok(f.i2)) continue;
    const Vertex3& v0 = gfx_vertices[f.i0];
    const Vertex3& v1 = gfx_vertices[f.i1];
    const Vertex3& v2 = gfx_vertices[f.i2];
    float ax = v1.x - v0.x, ay = v1.y - v0.y, az = v1.z - v0.z;
    float bx = v2.x - v0.x, by = v2.y - v0.y, bz = v2.z - v0.z;
    f.nx = ay * bz - az * by;
    f.ny = az * bx - ax * bz;
    f.nz = ax * by - ay * bx;
  }
}

void gfx_face_visibility() {
  if (gfx_projected == nullptr) return;
  for (int n = 0; n < face_count(); ++n) {
    FaceRecord& f = gfx_faces[n];
    if (!projected_ok(f.i0) || !projected_ok(f.i1) || !projected_ok(f.i2)) {
      f.visible = 0;
      continue;
    }
    const ProjectedPoint& p0 = gfx_projected[f.i0];
    const ProjectedPoint& p1 = gfx_projected[f.i1];
    const ProjectedPoint& p2 = gfx_projected[f.i2];
    long long x0 = coordinate(p0.x), y0 = coordinate(p0.y);
    long long c = (coordinate(p1.x) - x0) * (coordinate(p2.y) - y0) -
                  (coordinate(p2.x) - x0) * (coordinate(p1.y) - y0);
    if (gfx_winding == 0 || gfx_form.reverse_set_winding)
      f.visible = c > 0;
    else
      f.visible = c <= 0;
    f.shade = shade_of(c, gfx_form.shade_divisor, gfx_form.shade_max);
    if (n < GFX_FACES_MAX) {
      int second = 0;
      if (gfx_form.second_shade && gfx_scene_part >= 3 && c != 0)
        second = shade_of(c, gfx_form.second_shade_divisor, gfx_form.shade_max);
      gfx_face_shade2[n] = second;
    }
  }
}

// The light index is the truncated |N . L| / (|L| |N|), clamped to 0..1: 1 for
// a normal exactly parallel (or opposite) to the light, 0 for every other one
// and for a zero or non-finite vector. Computed as that ratio in floats, the
// rounding of the two roots drops many parallel normals to 0 and lifts some
// nearly parallel ones to 1, so the parallel case is tested exactly instead:
// N x L is zero. Each product of two floats is exact in double.
void gfx_face_light() {
  double lx = gfx_light[0], ly = gfx_light[1], lz = gfx_light[2];
  int light_ok = std::isfinite(lx) && std::isfinite(ly) && std::isfinite(lz) &&
                 (lx != 0.0 || ly != 0.0 || lz != 0.0);
  for (int n = 0; n < face_count(); ++n) {
    FaceRecord& f = gfx_faces[n];
    double nx = f.rnx, ny = f.rny, nz = f.rnz;
    int normal_ok = std::isfinite(nx) && std::isfinite(ny) && std::isfinite(nz) &&
                    (nx != 0.0 || ny != 0.0 || nz != 0.0);
    f.light = light_ok && normal_ok && ny * lz == nz * ly && nz * lx == nx * lz &&
              nx * ly == ny * lx;
  }
}
