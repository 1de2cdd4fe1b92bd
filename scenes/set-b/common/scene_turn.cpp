/*
 * Rotates points in the plane or about three axes, with the sines and cosines taken in double
 * precision.
 */
#include "scene_turn.h"

#include <cmath>

namespace {

double radians(float degrees) { return (double)degrees * (1.0 / 180.0) * 3.14159265358979323846; }

}  // namespace

void scene_rotate2d(float x, float y, float angle, float* out_x, float* out_y) {
  double a = radians(angle), c = std::cos(a), s = std::sin(a);
  *out_x = (float)(x * c - y * s);
  *out_y = (float)(x * s + y * c);
}

void scene_rotate_xyz(float x, float y, float z, float angle_z, float angle_y, float angle_x, float* out_x,
                      float* out_y, float* out_z) {
  double ax = radians(angle_x), ay = radians(angle_y), az = radians(angle_z);
  // Both results of a turn need both old coordinates, so each stage writes new variables. With
  // angle_x 90, (0, 1, 0) gives y1 near 0 and z1 near 1.
  float y1 = (float)(y * std::cos(ax) - z * std::sin(ax));
  float z1 = (float)(y * std::sin(ax) + z * std::cos(ax));
  float x2 = (float)(x * std::cos(ay) + z1 * std::sin(ay));
  float z2 = (float)(z1 * std::cos(ay) - x * std::sin(ay));
  *out_x = (float)(x2 * std::cos(az) - y1 * std::sin(az));
  *out_y = (float)(y1 * std::cos(az) + x2 * std::sin(az));
  *out_z = z2;
}
