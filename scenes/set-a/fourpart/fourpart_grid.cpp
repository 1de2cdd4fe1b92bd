// The cube grid of the four-part demo: 11 x 9 small flat-shaded cubes through
// the vector kit into one buffer, shown as 99 tiles whose transparency follows
// a fade-in wave along a path and a fade-out wave from the outside in.
#include <cstring>

#include "fourpart.h"
#include "gfx_vector.h"
#include "shell.h"
#include "wgl.h"

namespace fourpart {

// Draws 99 turning cubes into cube_buffer and shows each as a tile with its own transparency.
// scene_fourpart_init_grid must run first: it builds colours and the fade-out path and points the
// vector kit's globals at this file's cube. On each frame scene_fourpart_cube_grid updates the
// tile alphas, draws all cells, turns them and moves one wave along its path;
// scene_fourpart_draw_tiles then uploads the buffer and draws the quads. The waves do not touch
// the alphas directly but change cell_state, which the next frame reads.
float cell_angle[CELLS][3];
// 0 is hidden, 2 to 14 counts a wave's visits, and -64 is fully shown. During the fade-in each
// visit adds 2, so the eighth turns 14 into 16 and then into -64.
int cell_state[CELLS];
float tile_alpha[CELLS];
AmigaColor cell_colour[CELLS];
unsigned char face_colour[CELLS][6][3];
float wave_position = 0.0f;
int fade_in_running = 1, fade_out_running = 0, grid_finished = 0;

// Columns from the outside in, each top to bottom, then (5, 8) nine times more.
unsigned char fade_out_path[FADE_OUT_ENTRIES][2];

namespace {

const AmigaColor ROW_COLOURS[GRID_ROWS] = {0x00F, 0x40F, 0x80F, 0xC0F, 0xF0F, 0xF1C, 0xF28, 0xF34, 0xF40};
const AmigaColor COLUMN_COLOURS[GRID_COLUMNS] = {0xF00, 0xF40, 0xF80, 0xFC0, 0xFF0, 0xCF0,
                                                 0x8F0, 0x4F0, 0x0F0, 0x0F4, 0x0F8};
// Sixteenths of the cell's colour for each face; 0 makes a face black.
const int FACE_MULTIPLIER[6] = {11, 0, 6, 10, 7, 7};
// A fifteenth, so a full fade takes about 15 frames at frame_speed 1.
const float FADE = 0.06666667f;

Vertex3 vertices[8] = {{-75, 75, -75}, {75, 75, -75}, {75, -75, -75}, {-75, -75, -75},
                       {-75, 75, 75},  {75, 75, 75},  {75, -75, 75},  {-75, -75, 75}};
// The first four numbers are corners in order around the face, as draw_cell joins each to the next
// and the last to the first.
FaceRecord faces[6] = {
    {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {5, 4, 7, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, 5, 6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 0, 3, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 5, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {3, 2, 6, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};
ProjectedPoint projected[8];

// Each four-bit part is averaged by itself and rounded down, so nothing carries into its
// neighbour: 0x00F and 0xF00 give 0x707.
AmigaColor average(AmigaColor a, AmigaColor b) {
  AmigaColor c = 0;
  for (int shift = 0; shift <= 8; shift += 4) c |= ((((a >> shift) & 15) + ((b >> shift) & 15)) >> 1) << shift;
  return c;
}

// An angle past either end restarts instead of keeping its excess: 361 becomes 0, and -362 becomes
// 360.
float wrap(float a) {
  if (a > 360.0f) return 0.0f;
  if (a < -360.0f) return 360.0f;
  return a;
}

// Path entries may lie outside the grid; they change no cell but still take up their time in the
// wave.
int inside_grid(const unsigned char* entry) { return entry[0] < GRID_COLUMNS && entry[1] < GRID_ROWS; }

void draw_cell(int e, int x, int y) {
  const float* a = cell_angle[e];
  const GfxRotation turn = gfx_rotation(a[0], a[1], a[2]);
  for (int i = 0; i < 8; i++) {
    float rx, ry, rz;
    gfx_rotate_by(turn, vertices[i].x, vertices[i].y, vertices[i].z, &rx, &ry, &rz);
    // Positions are relative to the cell's centre: 75 units at rz 0 make 9.7 pixels. The corners
    // lie less than 130 units from the middle, so the divisor stays well above 0.
    projected[i].x = 308.0f * rx / (2370.0f + rz);
    projected[i].y = -308.0f * ry / (2370.0f + rz);
  }
  // The normals turn with the same rotation as the corners and must be ready before visibility and
  // light are worked out.
  for (FaceRecord& f : faces) gfx_rotate_by(turn, f.nx, f.ny, f.nz, &f.rnx, &f.rny, &f.rnz);
  gfx_face_visibility();
  gfx_face_light();
  // The projected rows are relative to the cell, so the kit needs the cell's own row to place them
  // in the buffer.
  gfx_y_offset = (float)y;
  for (int n = 0; n < 6; n++) {
    const FaceRecord& f = faces[n];
    if (!f.visible) continue;
    // A lit face takes the colour of the following cell; the last cell has
    // none and keeps its own.
    int source = f.light && e + 1 < CELLS ? e + 1 : e;
    const unsigned char* c = face_colour[source][n];
    // The table is empty here; the face's outline widens the rows between
    // its corners, which are emptied again once it is filled.
    const int corners[4] = {f.i0, f.i1, f.i2, f.i3};
    // These limits use the same truncated rows as the lines below, so the reset afterwards covers
    // the rows of all four corners.
    int first_row = y + (int)projected[corners[0]].y, last_row = first_row;
    for (int k = 0; k < 4; k++) {
      const ProjectedPoint& p = projected[corners[k]];
      const ProjectedPoint& q = projected[corners[(k + 1) % 4]];
      int row = y + (int)p.y;
      if (row < first_row) first_row = row;
      if (row > last_row) last_row = row;
      gfx_draw_line_spans(x + (int)p.x, y + (int)p.y, x + (int)q.x, y + (int)q.y, c[0], c[1], c[2], 1, 1);
    }
    // The face's own rows: the kit's extent over its four corners.
    ProjectedPoint corner_points[4];
    for (int k = 0; k < 4; k++) corner_points[k] = projected[corners[k]];
    // The kit is lent a local array with this face's corners. It must be given back the cube's
    // eight points before the loop goes on, as the array ends with this pass.
    gfx_projected = corner_points;
    gfx_projected_count = 4;
    gfx_polygon_y_extent(4);
    gfx_projected = projected;
    gfx_projected_count = 8;
    gfx_fill_spans(c[0], c[1], c[2], 1);
    // Rows left filled would widen the next face; clearing just these avoids a reset of the whole
    // table for each face.
    gfx_reset_span_rows(first_row, last_row);
  }
}

}  // namespace

void scene_fourpart_init_grid() {
  float a = 0.0f, b = 0.0f, c = 0.0f;
  // Each cell starts one degree further on the first angle and one degree back on the second than
  // the cell before it.
  for (int e = 0; e < CELLS; e++) {
    cell_angle[e][0] = a;
    cell_angle[e][1] = b;
    cell_angle[e][2] = a;
    a = wrap(a + 1.0f);
    b = wrap(b - 1.0f);
    c = wrap(c - 2.0f);
  }
  for (int r = 0; r < GRID_ROWS; r++)
    for (int col = 0; col < GRID_COLUMNS; col++) {
      int e = r * GRID_COLUMNS + col;
      cell_colour[e] = average(ROW_COLOURS[r], COLUMN_COLOURS[col]);
      for (int f = 0; f < 6; f++)
        for (int k = 0; k < 3; k++) {
          int v = (cell_colour[e] >> (8 - 4 * k)) & 15;
          // The scaled four-bit value times 17 spreads 0 to 15 over 0 to 255. Cell 0 is 0x707, so
          // its face 0 gives 7 * 11 / 16 = 4, and 4 * 17 = 68 for red and blue.
          face_colour[e][f][k] = (unsigned char)(((v * FACE_MULTIPLIER[f]) >> 4) * 17);
        }
    }
  memset(cell_state, 0, sizeof cell_state);
  memset(tile_alpha, 0, sizeof tile_alpha);
  wave_position = 0.0f;
  fade_in_running = 1;
  fade_out_running = 0;
  grid_finished = 0;
  // Ten columns of nine fill entries 0 to 89, the middle column takes 90 to 98, and the repeats
  // bring the count to 108.
  int n = 0;
  for (int i = 0; i < 5; i++) {  // outside in: 0, 10, 1, 9, ... 4, 6, then 5
    for (int side = 0; side < 2; side++) {
      int column = side ? GRID_COLUMNS - 1 - i : i;
      for (int r = 0; r < GRID_ROWS; r++) fade_out_path[n][0] = (unsigned char)column, fade_out_path[n++][1] = (unsigned char)r;
    }
  }
  for (int r = 0; r < GRID_ROWS; r++) fade_out_path[n][0] = 5, fade_out_path[n++][1] = (unsigned char)r;
  while (n < FADE_OUT_ENTRIES) fade_out_path[n][0] = 5, fade_out_path[n++][1] = 8;

  gfx_vector_use_title(9);
  // The clip size is set after gfx_vector_use_title so that the call cannot replace it.
  gfx_form.clip_width = 352;  // the grid's 11 x 32 by 9 x 32 pixels
  gfx_form.clip_height = 288;
  gfx_buffer_a = cube_buffer;
  gfx_buffer_b = nullptr;
  gfx_vertices = vertices;
  gfx_vertex_count = 8;
  gfx_projected = projected;
  gfx_projected_count = 8;
  gfx_faces = faces;
  gfx_face_count = 6;
  gfx_winding = 0;
  // Needs the vertices, faces and winding set above. The normals are worked out once here;
  // draw_cell only turns them.
  gfx_face_normals();
  gfx_reset_spans(1);
}

// Both waves count with wave_position, so it goes back to 0. scene_fourpart_cube_grid serves the
// fade-in first, so the fade-out path is walked only once fade_in_running is 0.
void scene_fourpart_fade_out_wave_start() {
  fade_out_running = 1;
  wave_position = 0.0f;
}

void scene_fourpart_cube_grid() {
  // Before order 7 nothing moves, and after the fade-out the buffer keeps its last picture.
  if (play_order < 7 || grid_finished) return;
  const float s = frame_speed;
  gfx_buffer_a = cube_buffer;
  memset(cube_buffer, 0, (size_t)4 * BUFFER_WIDTH * 320);
  memset(text_buffer, 0, (size_t)4 * BUFFER_WIDTH * 256);
  gfx_reset_spans(1);
  for (int r = 0; r < GRID_ROWS; r++)
    for (int c = 0; c < GRID_COLUMNS; c++) {
      int e = r * GRID_COLUMNS + c;
      if (cell_state[e] == 0) tile_alpha[e] = 0.0f;
      if (fade_in_running) {
        if (cell_state[e] == -64)
          tile_alpha[e] = 1.0f;
        else if (cell_state[e] > 0)
          tile_alpha[e] = tile_alpha[e] + FADE * s >= 1.0f ? 1.0f : tile_alpha[e] + FADE * s;
      }
      // Above 13 means 14, the state a shown cell gets from its first fade-out visit. At
      // frame_speed 1 most cells are visited once and keep it while they fade.
      if (fade_out_running && cell_state[e] > 13)
        tile_alpha[e] = tile_alpha[e] - FADE * s <= 0.0f ? 0.0f : tile_alpha[e] - FADE * s;
      draw_cell(e, 16 + 32 * c, 16 + 32 * r);
    }
  for (float* a : cell_angle) {
    // The cubes turn by a fixed amount per call, while the waves and alphas follow frame_speed.
    a[0] = wrap(a[0] + 1.0f);
    a[1] = wrap(a[1] - 1.0f);
    a[2] = wrap(a[2] - 2.0f);
  }
  if (fade_in_running) {
    const unsigned char* entry = title->fade_in_path + 2 * (int)wave_position;
    if (inside_grid(entry)) {
      int& state = cell_state[entry[1] * GRID_COLUMNS + entry[0]];
      state += 2;
      if (state > 15) state = -64;
    }
    wave_position += s;
    if (scene_round(wave_position) > FADE_IN_ENTRIES - 1) {
      wave_position = 0.0f;
      fade_in_running = 0;
    }
  } else if (fade_out_running) {
    const unsigned char* entry = fade_out_path[(int)wave_position];
    if (inside_grid(entry)) {
      int& state = cell_state[entry[1] * GRID_COLUMNS + entry[0]];
      // The repeated last cell goes from 14 down by twos to 0, and state 0 forces its alpha to 0
      // on the next frame.
      if (state > 0)
        state = state - 2 < 1 ? 0 : state - 2;
      else if (state < 0)
        state = 14;
    }
    wave_position += s;
    if (scene_round(wave_position) > FADE_OUT_ENTRIES - 1) {
      // The end of the fade-out also hands over to the logo's fade and switches the two lines on.
      fade_out_running = 0;
      grid_finished = 1;
      logo.fading_out = 1;
      lines_on = 1;
    }
  }
  cube_dirty = 1;
}

void scene_fourpart_draw_tiles() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (cube_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, 288, GL_RGBA, GL_UNSIGNED_BYTE, cube_buffer);
    cube_dirty = 0;
  }
  glBegin(GL_QUADS);
  for (int r = 0; r < GRID_ROWS; r++)
    for (int c = 0; c < GRID_COLUMNS; c++) {
      glColor4f(1.0f, 1.0f, 1.0f, tile_alpha[r * GRID_COLUMNS + c]);
      // Each cell is 32 pixels of a 512-wide texture, drawn at 64: column 3 runs from 96 / 512 =
      // 0.1875 to 0.25.
      float u0 = 32.0f * c / 512, u1 = 32.0f * (c + 1) / 512, v0 = 32.0f * r / 512, v1 = 32.0f * (r + 1) / 512;
      int x = centre_x + 64 * c, y = centre_y + 64 * r;
      glTexCoord2f(u0, v0);
      glVertex2i(x, y);
      glTexCoord2f(u1, v0);
      glVertex2i(x + 64, y);
      glTexCoord2f(u1, v1);
      glVertex2i(x + 64, y + 64);
      glTexCoord2f(u0, v1);
      glVertex2i(x, y + 64);
    }
  glEnd();
}

}  // namespace fourpart
