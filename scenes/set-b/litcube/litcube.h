// The lit cube of the cube cracktros: eight corners at +-75, six quad faces in
// colour groups, turned with the kit's rotation, seen through a scale over
// (distance + z), lit from a light vector, put in depth order one exchange
// pass a frame, and filled face after face through the kit's span table into
// the scene's pixel buffer (the first faces of the order are covered by the
// later, nearer ones).
#pragma once

#include "gfx_vector.h"
#include "scene_faces.h"

namespace litcube {

constexpr int CUBE_CORNERS = 8;
extern const Vertex3 CUBE_VERTICES[CUBE_CORNERS];

// What a member of the family sets: the projection, the picture offsets and
// the light.
struct CubeView {
  float scale;
  int x_offset;
  float y_offset;  // the row extent takes it as it is, the edges cut to an int
  float light[3];
};

struct Cube {
  Vertex3 vertices[CUBE_CORNERS];
  Vertex3 rotated[CUBE_CORNERS];
  ProjectedPoint projected[CUBE_CORNERS];
  LitFace faces[SCENE_CUBE_FACES];
  float angles[3];
  float distance;
};

// The colour (three bytes) of a face by its group and light.
typedef const unsigned char* (*FaceColour)(const LitFace& face);

// Corners copied, faces (0,1,2,3), (4,5,6,7), (0,4,7,3), (1,5,6,2), (2,6,7,3),
// (0,1,5,4) in the given groups with their normals (a - c) x (a - b) and
// lengths, angles 0, the span table reset.
void cube_init(Cube& cube, const int groups[SCENE_CUBE_FACES], float distance);

// Corners and normals turned by the angles, corners projected
// (scale x / (distance + z), -(scale y / (distance + z))), faces lit and put
// one pass further in depth order.
void cube_project(Cube& cube, const CubeView& view);

// How a face's spans are filled in its colour (the kit's fill by default).
typedef void (*FaceFill)(int r, int g, int b);

// Every face in record order: span table reset, the six span-mode edges a-b,
// b-d, d-a, b-c, c-d, d-b at the picture offsets in the face's colour, the
// row extent of all eight corners, the fill.
void cube_draw_faces(Cube& cube, const CubeView& view, FaceColour colour, FaceFill fill = nullptr);

// angles += increments x step; an angle above 360 becomes 0, one below -360
// keeps its turn modulo 360.
void cube_turn(Cube& cube, const float increments[3], float step);

// One 8 x 8 glyph cell of a sheet of `glyphs` glyphs side by side (rows of
// 8 x glyphs bytes) at (x0 + dx, y0 + dy) of a 512-wide RGBA buffer: a sheet
// byte of exactly 1 writes (r, g, b, 255), any other the clear pixel, so the
// cell replaces what was there; columns where dx + column is outside 0..319
// are skipped. A glyph outside the sheet (-1: none) writes an empty cell.
void cube_put_glyph(unsigned char* buffer, const unsigned char* sheet, int glyphs, int x0, int y0, int dx, int dy,
                    int glyph, const unsigned char ink[3], const unsigned char clear[4]);

// The band across the window: a quad in the band colour from top + 2 to
// bottom - 1, and lines of width 2 in the line colour at top and bottom.
void cube_draw_band(int top, int bottom, const unsigned char band[3], const unsigned char line[3]);

}  // namespace litcube
