// The cube grid of the vector dots scene: 99 cubes through the vector kit, the
// row waves that turn them, the colour fade of the ending and the travelling cube.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "gfx_vector.h"
#include "shell.h"
#include "vecdots.h"

namespace vecdots {

// Draws 99 cubes into a pixel buffer, turns them in waves, and in the ending fades their colours
// and sends one of them toward the viewer. scene_vecdots_draw_object draws the grid from
// cube_angle and then calls the row waves, which write the angles for the next frame. The
// travelling cube leaves the grid for the text buffer only once colour_fade_done is set. The sine
// and wave tables and the cube state must be set up before the first frame. All faces share one
// span table, so each face has to leave it empty for the next.
float cube_angle[CUBES];
int row_phase[ROWS];
float wave_phase = 0.0f;
short sine_table[1024], cosine_table[1024];
unsigned char wave_table[64];
AmigaColor cube_colours[COLOUR_ENTRIES];
unsigned char cube_rgb[COLOUR_ENTRIES][3];
AmigaColor target_ramp[SHADES];
unsigned char target_rgb[SHADES][3];
int cycle_index = 0, cycle_sweeps = 0, colour_fade_done = 0;
float travel_angle[3], travel_distance = 2600.0f, travel_i1 = 0.0f, travel_i2 = 0.0f;
int ending_finished = 0;

namespace {

const Vertex3 CUBE_VERTICES[8] = {{-75, 75, -75}, {75, 75, -75}, {75, -75, -75}, {-75, -75, -75},
                                  {-75, 75, 75},  {75, 75, 75},  {75, -75, 75},  {-75, -75, 75}};
const int CUBE_FACES[6][4] = {{2, 3, 0, 1}, {7, 6, 5, 4}, {6, 2, 1, 5}, {3, 7, 4, 0}, {4, 5, 1, 0}, {6, 7, 3, 2}};
// The two triangles of a face: corners 0-1, 1-3, 3-0 and 1-2, 2-3, 3-1.
const int FACE_LINES[6][2] = {{0, 1}, {1, 3}, {3, 0}, {1, 2}, {2, 3}, {3, 1}};
const float SCALE = 308.0f;
const int X_OFFSET = 16;  // the cubes' place in their buffers

ProjectedPoint projected[8];
int screen_x[8], screen_y[8];

// Multiplying by 17 spreads 4 bits over a whole byte: 0xF80 gives 255, 136, 0.
void set_rgb(unsigned char* rgb, AmigaColor c) {
  rgb[0] = (unsigned char)(((c >> 8) & 15) * 17);
  rgb[1] = (unsigned char)(((c >> 4) & 15) * 17);
  rgb[2] = (unsigned char)((c & 15) * 17);
}

// An angle above 360 or below -360 becomes 360.
float wrap_angle(float a) { return (a > 360.0f || a < -360.0f) ? 360.0f : a; }

// A float as an int toward zero, inside the int range.
int to_int(float v) {
  // Only a NaN differs from itself. Converting it, or a value outside the int range, would be
  // undefined.
  if (!(v == v)) return 0;
  if (v > 1.0e9f) return 1000000000;
  if (v < -1.0e9f) return -1000000000;
  return (int)v;
}

// One cube at (x, y) of gfx_buffer_a: rotated, projected, its faces tested and
// filled. traveller: the ending's cube (its own face test and target ramp).
void draw_cube(int t, int x, int y, const float angle[3], float distance, int traveller) {
  float top = 1.0e30f, bottom = -1.0e30f;
  const GfxRotation turn = gfx_rotation(angle[0], angle[1], angle[2]);
  for (int i = 0; i < 8; i++) {
    float rx, ry, rz;
    const Vertex3& v = CUBE_VERTICES[i];
    gfx_rotate_by(turn, v.x, v.y, v.z, &rx, &ry, &rz);
    // A corner 75 out at depth 2525 lands 308 * 75 / 2525 = 9.1 pixels from the cube's centre.
    // Below, y is negated because buffer rows count downward.
    projected[i].x = SCALE * rx / (distance + rz);
    projected[i].y = -(SCALE * ry) / (distance + rz);
    screen_x[i] = to_int((float)x + projected[i].x);
    screen_y[i] = to_int((float)y + projected[i].y);
    float sy = (float)y + projected[i].y;
    if (sy < top) top = sy;
    if (sy > bottom) bottom = sy;
  }
  // The row limits handed to the fill stay within the 274 rows that are uploaded.
  if (top < 0.0f) top = 0.0f;
  if (bottom > (float)TEXT_ROWS) bottom = (float)TEXT_ROWS;
  for (int f = 0; f < 6; f++) {
    const int* c = CUBE_FACES[f];
    long long x0 = to_int(projected[c[0]].x), y0 = to_int(projected[c[0]].y);
    long long x1 = to_int(projected[c[1]].x), y1 = to_int(projected[c[1]].y);
    long long x2 = to_int(projected[c[2]].x), y2 = to_int(projected[c[2]].y);
    // The cross product of two edges: its sign tells which way the face looks, its size is about
    // the face's area in pixels. Coordinates can reach 1e9 after to_int, so the products need 64
    // bits.
    long long d = (y2 - y0) * (x1 - x0) - (x2 - x0) * (y1 - y0);
    // Inside out takes exactly the faces that the usual test rejects, edge-on ones with d = 0
    // included.
    int visible = (inside_out && !traveller) ? d <= 0 : d >= 1;
    if (!visible) continue;
    long long magnitude = std::llabs(d);
    const unsigned char* rgb;
    static const unsigned char BLACK[3] = {0, 0, 0};
    if (traveller) {
      // An area of 324 gives 14 and so target_rgb[13], made from 0x700. Shade 0 has no entry of
      // its own and is black.
      long long end_shade = magnitude / 22;
      if (end_shade > SHADES) end_shade = SHADES;
      rgb = end_shade == 0 ? BLACK : target_rgb[end_shade - 1];
    } else {
      // The larger a face appears, the higher its shade. A grid cube's near face seen square on
      // covers 18 x 18 = 324 pixels, which gives shade 20 and entry 50 * t + 22.
      long long shade = magnitude / 16;
      if (shade > SHADES) shade = SHADES;
      // The shade stays below 48 for the grid's cubes; a larger one would
      // point past the list's end, so the index is held inside it.
      long long k = (long long)SHADES * t + shade + 2;
      if (k >= COLOUR_ENTRIES) k = COLOUR_ENTRIES - 1;
      rgb = cube_rgb[k];
    }
    // The table is empty here; the face's lines widen the rows between its
    // corners, which are emptied again once it is filled.
    int first_row = screen_y[c[0]], last_row = first_row;
    for (int k = 1; k < 4; k++) {
      if (screen_y[c[k]] < first_row) first_row = screen_y[c[k]];
      if (screen_y[c[k]] > last_row) last_row = screen_y[c[k]];
    }
    for (const int* l : FACE_LINES) {
      int a = c[l[0]], b = c[l[1]];
      gfx_draw_line_spans(screen_x[a], screen_y[a], screen_x[b], screen_y[b], rgb[0], rgb[1], rgb[2], 1, 1);
    }
    gfx_y_top = top;
    gfx_y_bottom = bottom;
    gfx_fill_spans(rgb[0], rgb[1], rgb[2], 1);
    gfx_reset_span_rows(first_row, last_row);
  }
}

}  // namespace

void scene_vecdots_init_tables() {
  const double PI = 3.14159265358979323846;
  for (int i = 0; i < 1024; i++) {
    sine_table[i] = (short)std::lround(32767.0 * std::sin(2.0 * PI * i / 1024.0));
    cosine_table[i] = (short)std::lround(32767.0 * std::cos(2.0 * PI * i / 1024.0));
  }
  // Falls from 16 at entry 0 to 0 at entry 32 and rises again. The row waves shift it right by 3,
  // which leaves 0, 1 or 2.
  for (int i = 0; i < 64; i++) wave_table[i] = (unsigned char)(std::abs(32 - i) / 2);
}

void scene_vecdots_init_cubes() {
  gfx_vector_use_title(62);
  // The clip area is larger than the 336 x 274 pixels shown: 16 spare columns at each side and 32
  // spare rows below.
  gfx_form.clip_width = 368;
  gfx_form.clip_height = CUBE_ROWS;
  gfx_buffer_b = nullptr;
  for (int t = 0; t < CUBES; t++) cube_angle[t] = 0.0f;
  wave_phase = 0.0f;
  cycle_index = cycle_sweeps = colour_fade_done = 0;
  travel_distance = 2600.0f;
  travel_i1 = travel_i2 = 0.0f;
  ending_finished = 0;
  for (int r = 0; r < ROWS; r++) row_phase[r] = 16 * r;
  for (int t = 0; t < CUBES; t++)
    for (int s = 0; s < SHADES; s++) {
      // The cubes of a column share one ramp. The high byte comes first: 0x0F, 0x80 is the colour
      // 0xF80.
      const unsigned char* w = title->cube_ramps + 2 * (SHADES * (t % COLUMNS) + s);
      AmigaColor c = (w[0] << 8 | w[1]) & 0xFFF;
      cube_colours[SHADES * t + s] = c;
      set_rgb(cube_rgb[SHADES * t + s], c);
    }
  // The ramp every cube fades to: black, the reds, the pinks.
  int n = 0;
  // One black, 15 reds twice and 9 pinks twice make 49 entries; the closing loop adds the
  // fiftieth.
  target_ramp[n++] = 0x000;
  for (int v = 1; v <= 15; v++) target_ramp[n++] = v << 8, target_ramp[n++] = v << 8;
  for (int v = 1; v <= 9 && n < SHADES - 1; v++) target_ramp[n++] = 0xF00 | v << 4 | v, target_ramp[n++] = 0xF00 | v << 4 | v;
  while (n < SHADES) target_ramp[n++] = 0xF99;
  for (int s = 0; s < SHADES; s++) set_rgb(target_rgb[s], target_ramp[s]);
  gfx_reset_spans(1);
}

// Each step fades one pair of entries, and both take the colour worked out for the first. A sweep
// is 2475 steps, so at 90 steps a call nine sweeps last about 248 frames. The sweep count ends the
// fade; the colours are not compared.
void scene_vecdots_colour_cycle() {
  for (int step = 0; step < 90 && !colour_fade_done; step++) {
    AmigaColor c = gfx_fade_amiga_color(target_ramp[cycle_index % SHADES], cube_colours[cycle_index]);
    for (int k = cycle_index; k <= cycle_index + 1 && k < COLOUR_ENTRIES; k++) {
      cube_colours[k] = c;
      set_rgb(cube_rgb[k], c);
    }
    cycle_index += 2;
    if (cycle_index > COLOUR_ENTRIES - 1) {
      cycle_index = 0;
      if (++cycle_sweeps >= 9) colour_fade_done = 1;
    }
  }
}

// Each row's phase grows by 4, 8 or 12 a frame, which is 2, 4 or 6 degrees. Reading the wave table
// three entries further on for each row makes the speed change travel down the grid.
void scene_vecdots_row_waves() {
  wave_phase += frame_speed;
  if (scene_round(wave_phase) >= 64) wave_phase = 0.0f;
  int k = scene_wrap((int)wave_phase, 64);
  for (int r = 0; r < ROWS; r++) {
    k = (k + 3) % 64;
    int old = row_phase[r];
    int moved = old + 4 * (wave_table[k] >> 3);
    // Keeps the phase between 0 and 716: a moved value of 712 becomes 716, and 716 becomes 0. The
    // 720 units are one full turn.
    row_phase[r] = moved + 4 - (moved >= 716 ? 720 : 0);
    // Taken from the phase before this step: 40 gives -20 degrees in column 0 and -40 in column
    // 10.
    float a = (float)((old / 4) * -2);
    for (int c = 0; c < COLUMNS; c++) {
      a = wrap_angle(a);
      cube_angle[COLUMNS * r + c] = a;
      a -= 2.0f;
    }
  }
  cube_dirty = 1;
}

void scene_vecdots_draw_object() {
  // After the ending the buffers keep their last picture.
  if (ending_finished) return;
  float step = fast_frame ? frame_speed : 1.0f;
  memset(cube_buffer, 0, (size_t)4 * BUFFER_WIDTH * CUBE_ROWS);
  if (stage >= STAGE_ENDING) {
    // The travelling cube is drawn afresh in this buffer, so its last picture has to go first.
    memset(text_buffer, 0, (size_t)4 * BUFFER_WIDTH * TEXT_ROWS);
    if (!colour_fade_done) scene_vecdots_colour_cycle();
  }
  gfx_reset_spans(1);
  for (int r = 0; r < ROWS; r++)
    for (int c = 0; c < COLUMNS; c++) {
      int t = COLUMNS * r + c;
      if (t == TRAVELLER && stage >= STAGE_ENDING && colour_fade_done) {
        travel_distance -= 9.0f * frame_speed;
        // A corner lies about 129.9 from the cube's centre, so stopping at 135 keeps the divisor
        // distance + rz above zero as long as the rotation keeps lengths. At frame_speed 1 the
        // flight takes 274 frames.
        if (travel_distance <= 135.0f) {
          travel_distance = 135.0f;
          ending_finished = 1;
        }
        travel_i1 += 7.0f * frame_speed;
        if (travel_i1 > 1023.0f) travel_i1 = 0.0f;
        travel_i2 += 5.5f * frame_speed;
        if (travel_i2 > 1023.0f) travel_i2 = 0.0f;
        int i1 = scene_wrap((int)travel_i1, 1024), i2 = scene_wrap((int)travel_i2, 1024);
        // 144 and 176 are the cube's own place in the grid, 16 + 32 * 4 and 16 + 32 * 5. The shift
        // by 9 turns the table values into a swing of -64 to 63 pixels.
        int x = 144 + (sine_table[i1] >> 9), y = 176 + (cosine_table[i2] >> 9);
        gfx_buffer_a = text_buffer;
        draw_cube(t, X_OFFSET + x, y, travel_angle, travel_distance, 1);
        text_dirty = 1;
        for (float& a : travel_angle) a = wrap_angle(a - 2.0f * step);
        continue;
      }
      float angle[3] = {cube_angle[t], cube_angle[t], cube_angle[t]};
      gfx_buffer_a = cube_buffer;
      draw_cube(t, X_OFFSET + 16 + 32 * c, 16 + 32 * r, angle, 2600.0f, 0);
    }
  scene_vecdots_row_waves();
}

}  // namespace vecdots
