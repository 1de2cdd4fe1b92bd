/*
 * Compares each face's rotated normal with one light vector and stores brightness and visibility
 * in the face.
 */
#include "scene_faces.h"

namespace {

bool finite3(const float v[3]) { return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]); }

}  // namespace

void scene_shade_faces(LitFace* faces, const float light[3]) {
  double light_length = std::sqrt((double)light[0] * light[0] + (double)light[1] * light[1] + (double)light[2] * light[2]);
  for (int i = 0; i < SCENE_CUBE_FACES; i++) {
    LitFace& f = faces[i];
    const float* n = f.rotated;
    float dot = light[0] * n[0] + light[1] * n[1] + light[2] * n[2];
    double normal_length = std::sqrt((double)n[0] * n[0] + (double)n[1] * n[1] + (double)n[2] * n[2]);
    // The absolute value lights faces turned away as well. Light (0, 0, 2) and normal (0, 3, 4)
    // give 8 / (5 * 2) = 0.8.
    double t = std::fabs(dot / (normal_length * light_length));
    // A zero vector makes this 0 / 0, which the last test catches.
    if (!finite3(n) || !finite3(light) || !std::isfinite(t)) t = 0.0;
    f.intensity = t >= 1.0 ? 1.0f : t <= 0.0 ? 0.0f : (float)t;
    f.visible = dot > 0.0f ? 1 : 0;
  }
}
