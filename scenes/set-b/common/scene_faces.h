// Depth order and light of the six quad faces of a cube.
#pragma once

#include <cmath>
#include <utility>

#include "gfx_vector.h"

constexpr int SCENE_CUBE_FACES = 6;

// A lit quad face (14 words): the four corners in the rotated vertex table,
// the colour group, the normal, its rotated copy and length, and what
// scene_shade_faces computes.
struct LitFace {
  int v[4];
  int group;
  float normal[3];
  float rotated[3];
  float length;
  float intensity;  // 0.0 .. 1.0
  int visible;      // 0 / 1
};

// One pass of neighbour exchanges towards decreasing depth (the sum of the
// corners' z): for i = 1..5 records i - 1 and i change places when the depth
// of i - 1 is below that of i, every comparison on the depths as they were at
// the start of the call. Over a few frames the order settles. Any record with
// the corner indices in v[0..3] will do.
template <class Face>
void scene_sort_faces(Face* faces, const Vertex3* rotated) {
  float depth[SCENE_CUBE_FACES];
  for (int i = 0; i < SCENE_CUBE_FACES; i++) {
    const Face& f = faces[i];
    depth[i] = rotated[f.v[0]].z + rotated[f.v[1]].z + rotated[f.v[2]].z + rotated[f.v[3]].z;
  }
  for (int i = 1; i < SCENE_CUBE_FACES; i++)
    if (depth[i - 1] < depth[i]) std::swap(faces[i - 1], faces[i]);
}

// Intensity = |L . N| / (|N| |L|) held in 0.0 .. 1.0 (0.0 for a zero or
// non-finite vector), visible = L . N > 0.
void scene_shade_faces(LitFace* faces, const float light[3]);
