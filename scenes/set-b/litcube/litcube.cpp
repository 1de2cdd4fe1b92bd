/*
 * Builds, turns, projects and fills a cube whose state lives in one Cube record. cube_init comes
 * first; after that a frame projects before it draws, since drawing reads the projected corners
 * and the face order left by cube_project. cube_turn changes only the angles, so its effect shows
 * at the next projection. Drawing goes through the kit's shared span table and projection globals,
 * so cubes are drawn one after another.
 */
#include "litcube.h"

#include <cmath>
#include <cstring>

#include "scene_lines.h"

namespace litcube {

const Vertex3 CUBE_VERTICES[CUBE_CORNERS] = {
    {-75, -75, -75}, {-75, 75, -75}, {75, 75, -75}, {75, -75, -75},
    {-75, -75, 75},  {-75, 75, 75},  {75, 75, 75},  {75, -75, 75},
};

namespace {

// Corners run around the edge of each face, so entries 1 and 3 are opposite, and the drawing
// splits the face along that diagonal.
const int FACE_CORNERS[SCENE_CUBE_FACES][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 4, 7, 3},
                                               {1, 5, 6, 2}, {2, 6, 7, 3}, {0, 1, 5, 4}};

void turn(const Cube& cube, float x, float y, float z, float* ox, float* oy, float* oz) {
  gfx_rotate_point(x, y, z, cube.angles[0], cube.angles[1], cube.angles[2], ox, oy, oz);
}

}  // namespace

void cube_init(Cube& cube, const int groups[SCENE_CUBE_FACES], float distance) {
  memcpy(cube.vertices, CUBE_VERTICES, sizeof cube.vertices);
  for (int i = 0; i < SCENE_CUBE_FACES; i++) {
    LitFace& f = cube.faces[i];
    f = LitFace{};
    memcpy(f.v, FACE_CORNERS[i], sizeof f.v);
    f.group = groups[i];
    const Vertex3 &a = cube.vertices[f.v[0]], &b = cube.vertices[f.v[1]], &c = cube.vertices[f.v[2]];
    float x1 = a.x - b.x, y1 = a.y - b.y, z1 = a.z - b.z;
    float x2 = a.x - c.x, y2 = a.y - c.y, z2 = a.z - c.z;
    // Face 0 has a - b = (0, -150, 0) and a - c = (-150, -150, 0), which gives the normal (0, 0,
    // 22500). It is not scaled to unit length; the length is kept beside it, and turning does not
    // change it.
    f.normal[0] = y2 * z1 - z2 * y1;
    f.normal[1] = z2 * x1 - x2 * z1;
    f.normal[2] = x2 * y1 - y2 * x1;
    f.length = std::sqrt(f.normal[0] * f.normal[0] + f.normal[1] * f.normal[1] + f.normal[2] * f.normal[2]);
  }
  cube.angles[0] = cube.angles[1] = cube.angles[2] = 0.0f;
  cube.distance = distance;
  gfx_reset_spans(1);
}

void cube_project(Cube& cube, const CubeView& view) {
  for (int i = 0; i < CUBE_CORNERS; i++) {
    const Vertex3& v = cube.vertices[i];
    Vertex3& r = cube.rotated[i];
    // Each frame turns the original corners by the full angles, so rounding errors do not build
    // up.
    turn(cube, v.x, v.y, v.z, &r.x, &r.y, &r.z);
    // A turned corner can reach about 130 towards the viewer (75 times the root of 3), so the
    // distance must be larger to keep this divisor positive.
    float d = cube.distance + r.z;
    cube.projected[i].x = view.scale * r.x / d;
    cube.projected[i].y = -(view.scale * r.y / d);
  }
  for (LitFace& f : cube.faces) turn(cube, f.normal[0], f.normal[1], f.normal[2], &f.rotated[0], &f.rotated[1], &f.rotated[2]);
  scene_shade_faces(cube.faces, view.light);
  // Needs the corners turned above. The records themselves change places, so a face's index stops
  // matching FACE_CORNERS and its group is what identifies it.
  scene_sort_faces(cube.faces, cube.rotated);
}

void cube_draw_faces(Cube& cube, const CubeView& view, FaceColour colour, FaceFill fill) {
  if (!fill) fill = scene_fill_spans_rgb;
  gfx_projected = cube.projected;
  gfx_projected_count = CUBE_CORNERS;
  gfx_y_offset = view.y_offset;
  int y_offset = (int)view.y_offset;
  // Two triangles, 0-1-3 and 1-2-3, which share the diagonal.
  static const int EDGES[6][2] = {{0, 1}, {1, 3}, {3, 0}, {1, 2}, {2, 3}, {3, 1}};
  for (const LitFace& f : cube.faces) {
    // Emptied for each face so that the fill does not pick up spans of the face before it.
    gfx_reset_spans(1);
    const unsigned char* c = colour(f);
    for (const auto& e : EDGES) {
      const ProjectedPoint& p = cube.projected[f.v[e[0]]];
      const ProjectedPoint& q = cube.projected[f.v[e[1]]];
      gfx_draw_line_spans((int)p.x + view.x_offset, (int)p.y + y_offset, (int)q.x + view.x_offset,
                          (int)q.y + y_offset, c[0], c[1], c[2], 1);
    }
    gfx_polygon_y_extent(CUBE_CORNERS);
    fill(c[0], c[1], c[2]);
  }
}

void cube_turn(Cube& cube, const float increments[3], float step) {
  for (int a = 0; a < 3; a++) {
    float& angle = cube.angles[a];
    angle += increments[a] * step;
    // The excess is dropped on this side only: 362 becomes 0, while -362 becomes -2.
    if (angle > 360.0f) angle = 0.0f;
    if (angle < -360.0f) angle = std::fmod(angle, 360.0f);
  }
}

}  // namespace litcube
