// The wireframe-object cracktro scene: object, stars, colour bars and scroller.
#include "wirevec.h"

#include <cmath>
#include <cstring>

#include "sc68host.h"
#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lines.h"
#include "wgl.h"
#include "xm.h"

namespace wirevec {

// Draws a turning wireframe object, stars, colour bars and a scrolling text. Bars and stars go
// straight to OpenGL, while the object and the text share scene_work_buffer, which is uploaded
// each frame and laid over them at double size. strip_row divides that buffer: the object's pass
// clears the rows above it, and the scroller rewrites its own rows from there on. wirevec_data
// must be set before scene_init, and scene_wirevec_setup puts all moving state back to its start.
const WirevecData* wirevec_data = nullptr;

int strip_row = WIREVEC_STRIP_ROW, band_offset = 0;
unsigned char scroll_strip[WIREVEC_STRIP_ROWS][WIREVEC_STRIP_WIDTH];
int text_position = 0, glyph_countdown = 0;
ScrollPacing scroll_pacing = {2, 2.5f, 1.0f, 1.0f, scene_scroll_step};
Vertex3 object_vertices[WIREVEC_MAX_VERTICES];
int object_edges[WIREVEC_MAX_EDGES][2];
int vertex_count = 0, edge_count = 0;
ProjectedPoint projected[WIREVEC_MAX_VERTICES];
float object_angles[3];
int line_colour[3];
WirevecStar stars[WIREVEC_STARS];
unsigned char bar_colours[WIREVEC_LINES][3];
unsigned char group_colours[WIREVEC_GROUPS][WIREVEC_GROUP_LINES][3];
float group_phases[WIREVEC_GROUPS];

// The first line of a group by its phase: up in 31 entries, down in 30.
const unsigned char group_positions[WIREVEC_POSITIONS] = {
    1,  1,  1,  2,  2,  3,  4,  5,  6,  8,  10, 12, 15, 18, 21, 23, 26, 29, 32, 35, 38,
    41, 45, 50, 55, 60, 65, 70, 75, 80, 85, 80, 75, 70, 65, 60, 55, 50, 45, 41, 38, 35,
    32, 29, 26, 23, 21, 18, 15, 12, 10, 8,  6,  5,  4,  3,  2,  2,  1,  1,  1,
};

namespace {

const WirevecStar STAR_START[WIREVEC_STARS] = {
    {-1, 3, 10},   {-2, 10, 40},   {-2, 11, 130},  {-6, 45, 199},  {-3, 23, 20},
    {-4, 140, 56}, {-3, 260, 176}, {-4, 170, 87},  {-3, 80, 69},   {-6, 290, 120},
    {-5, 20, 180}, {-2, 300, 150}, {-5, 73, 120},  {-3, 160, 176}, {-4, 70, 127},
    {-3, 280, 169}, {-6, 310, 190}, {-5, 120, 180}, {-2, 300, 150}, {-5, 173, 120},
};

// Channels lit in each group (bit 0 red, 1 green, 2 blue); 4 and 6 are shaded apart.
const int GROUP_CHANNELS[WIREVEC_GROUPS] = {4, 7, 1, 2, 0, 5, 0, 3};
const unsigned char GROUP_6[WIREVEC_GROUP_LINES][3] = {
    {34, 17, 0},   {68, 34, 0},   {102, 51, 0},  {136, 68, 0},  {170, 85, 0}, {204, 102, 0}, {255, 119, 0},
    {204, 136, 0}, {170, 119, 0}, {136, 102, 0}, {102, 85, 0},  {68, 68, 0},  {34, 51, 0},
};
// Four entries apart, so the groups follow one another along the same path.
const int PHASE_START[WIREVEC_GROUPS] = {0, 4, 8, 12, 16, 20, 24, 28};

void build_groups() {
  for (int g = 0; g < WIREVEC_GROUPS; g++)
    for (int i = 0; i < WIREVEC_GROUP_LINES; i++) {
      // With 13 lines, i = 6 gives 7, the brightest, and i = 7 gives 6 again. Levels rise by 34,
      // and the middle goes to 255 instead of 238.
      int k = i < 7 ? i + 1 : WIREVEC_GROUP_LINES - i;  // 1 .. 7 .. 1
      int level = k == 7 ? 255 : 34 * k;
      unsigned char* c = group_colours[g][i];
      if (g == 6) {
        memcpy(c, GROUP_6[i], 3);
      } else if (g == 4) {
        // Green runs at half of blue: 51 and 102 for k = 3, 119 and 255 in the middle.
        c[0] = 0, c[1] = (unsigned char)(17 * k), c[2] = (unsigned char)level;
      } else {
        // Each bit switches one channel on: 5 lights red and blue, 0 leaves the group black.
        for (int ch = 0; ch < 3; ch++) c[ch] = (GROUP_CHANNELS[g] >> ch & 1) ? (unsigned char)level : 0;
      }
    }
}

// Going over 360 restarts at 0 and drops the overshoot, while the falling side keeps its
// remainder: -365 becomes -5.
void keep_angle(float& angle) {
  if (angle > 360.0f) angle = 0.0f;
  // A falling angle turns the object the same with 360 added, and stays
  // where a float still resolves the step.
  if (angle < -360.0f) angle = std::fmod(angle, 360.0f);
}

}  // namespace

void scene_wirevec_init_object() {
  scene_wirevec_load_object(wirevec_data->object);
  // Has to follow the load, which sets the line colour to white.
  for (int c = 0; c < 3; c++) line_colour[c] = wirevec_data->colour[c];
}

// The object must fit WIREVEC_MAX_VERTICES and WIREVEC_MAX_EDGES, as its counts set the size of
// the copies. Each edge holds two indices into the vertices, which must lie below vertex_count.
void scene_wirevec_load_object(const WirevecObject* o) {
  vertex_count = o->vertex_count;
  edge_count = o->edge_count;
  memcpy(object_vertices, o->vertices, sizeof(Vertex3) * vertex_count);
  memcpy(object_edges, o->edges, sizeof(int[2]) * edge_count);
  line_colour[0] = line_colour[1] = line_colour[2] = 255;
}

// The table is in half-size coordinates and stars are drawn in window pixels, so a start of 300,
// 150 becomes 600, 300.
void scene_wirevec_init_stars() {
  memcpy(stars, STAR_START, sizeof stars);
  for (WirevecStar& s : stars) {
    s.x *= 2.0f;
    s.y *= 2.0f;
  }
}

void scene_wirevec_setup() {
  const WirevecData* d = wirevec_data;
  memset(scene_work_buffer, 0, sizeof scene_work_buffer);
  memset(scroll_strip, 0, sizeof scroll_strip);
  text_position = glyph_countdown = 0;
  scroll_pacing = ScrollPacing{2, 2.5f, d->countdown_start, d->countdown_start, scene_scroll_step};
  memcpy(object_angles, d->angle_start, sizeof object_angles);
  for (int g = 0; g < WIREVEC_GROUPS; g++) group_phases[g] = (float)PHASE_START[g];
  build_groups();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  band_offset = 0;
  strip_row = WIREVEC_STRIP_ROW;
  // Full screen starts at the top edge and moves the text up. Its 16 buffer rows are drawn two
  // pixels high, which matches the 32 pixels that band_offset takes off the bands behind it.
  if (fullscreen) {
    centre_y = 0;
    band_offset = 32;
    strip_row = WIREVEC_STRIP_ROW - 16;
  }
  scene_wirevec_init_object();
  scene_wirevec_init_stars();
}

void scene_init() {
  if (wirevec_data->music == WIREVEC_XM)
    xm_play(wirevec_data->tune, wirevec_data->tune_size, 1);
  else
    sc68host_start(wirevec_data->tune, wirevec_data->tune_size);
  shell_create_textures();
  scene_wirevec_setup();
}

void scene_wirevec_clear() { scene_wirevec_clear_rows(strip_row); }

// Counts rows from the top, each 512 pixels of four bytes. The limits keep the clearing inside the
// buffer, and zero or less clears nothing.
void scene_wirevec_clear_rows(int rows) {
  if (rows > 512) rows = 512;
  if (rows > 0) memset(scene_work_buffer, 0, (size_t)rows * 512 * 4);
}

void scene_put_pixel(int x, int y, int r, int g, int b) {
  if (x < 0 || x >= WIREVEC_SCREEN_WIDTH || y < 0 || y >= WIREVEC_SCREEN_HEIGHT) return;
  rgba_put(SCENE_WORK_BUFFER, x, y, r, g, b, 255);
}

void scene_wirevec_draw_object() {
  const WirevecData* d = wirevec_data;
  // Removes the last frame's lines but leaves the text rows alone, because only scene_scroll_step
  // draws those again.
  scene_wirevec_clear();
  for (int i = 0; i < vertex_count; i++) {
    const Vertex3& v = object_vertices[i];
    float rx, ry, rz;
    gfx_rotate_point(-v.x, v.y, v.z, object_angles[0], object_angles[1], object_angles[2], &rx, &ry, &rz);
    // Perspective division: a larger rz + depth_offset brings the point nearer the centre. The
    // offset must exceed the farthest vertex's distance from the origin, or the divisor could
    // reach zero or change sign.
    projected[i].x = d->projection_scale * rx / (rz + d->depth_offset);
    projected[i].y = d->projection_scale * ry / (rz + d->depth_offset);
  }
  for (int e = 0; e < edge_count; e++) {
    const ProjectedPoint& a = projected[object_edges[e][0]];
    const ProjectedPoint& b = projected[object_edges[e][1]];
    scene_draw_line((int)a.x + d->x_offset, (int)a.y + d->y_offset, (int)b.x + d->x_offset, (int)b.y + d->y_offset,
                    line_colour[0], line_colour[1], line_colour[2], scene_put_pixel);
  }
  // Angles advance after the drawing, so the first frame shows the object at angle_start.
  for (int a = 0; a < 3; a++) {
    object_angles[a] += d->angle_rates[a] * frame_speed;
    keep_angle(object_angles[a]);
  }
}

// The speeds are negative, so stars drift left, and up as well for diagonal titles: speed -2 is 4
// pixels a frame at frame_speed 1. Each coordinate wraps by itself, so a star that leaves on the
// left keeps its height.
void scene_wirevec_move_stars() {
  for (WirevecStar& s : stars) {
    s.x += 2.0f * (float)s.speed * frame_speed;
    if (scene_round(s.x) < 0) s.x = 2.0f * WIREVEC_SCREEN_WIDTH;
    if (wirevec_data->diagonal_stars) {
      s.y += 2.0f * (float)s.speed * frame_speed;
      if (scene_round(s.y) < 0) s.y = 440.0f;
    }
  }
}

void scene_wirevec_draw_stars() {
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  const unsigned char* c = wirevec_data->colour;
  glColor3ub(c[0], c[1], c[2]);
  scene_wirevec_move_stars();
  for (const WirevecStar& s : stars) glVertex2f((float)centre_x + s.x, (float)centre_y + s.y);
  glEnd();
}

void scene_wirevec_cycle_colours(int group) {
  float& phase = group_phases[group];
  // Tested before the lookup, since the last call may have pushed the phase past the table. At
  // half an entry a frame, the 61 entries take about 122 frames.
  if (scene_round(phase) > WIREVEC_POSITIONS - 1) phase = 0.0f;
  int first = group_positions[(int)phase];
  // Copies the whole group, so the line it starts on plus WIREVEC_GROUP_LINES must stay within
  // WIREVEC_LINES. Where groups overlap, the higher-numbered one wins.
  memcpy(bar_colours[first], group_colours[group], sizeof group_colours[group]);
  phase += frame_speed * 0.5f;
}

static void band(int r, int g, int b, int y0, int y1) { scene_band_vertices(y0, y1, r, g, b); }

void scene_wirevec_draw_bars() {
  // Lines that no group covers this frame must go back to black, or the groups would leave trails.
  memset(bar_colours, 0, sizeof bar_colours);
  for (int g = 0; g < WIREVEC_GROUPS; g++) scene_wirevec_cycle_colours(g);
  int cy = centre_y, top = cy - band_offset;
  glBegin(GL_QUADS);
  for (int k = 0; k < WIREVEC_LINES; k++)
    band(bar_colours[k][0], bar_colours[k][1], bar_colours[k][2], cy + 4 + 4 * k, cy + 8 + 4 * k);
  if (wirevec_data->bars_only) {
    glEnd();
    return;
  }
  band(0x44, 0x44, 0x44, top + 434, top + 442);
  band(0x77, 0x77, 0x77, top + 442, top + 498);
  band(0x33, 0x33, 0x33, top + 498, top + 506);
  glEnd();
}

void scene_wirevec_put_glyph(int x, int glyph) {
  if (glyph < 0 || glyph >= WIREVEC_GLYPHS) return;  // no glyph in the sheet: nothing drawn
  const unsigned char* font = wirevec_data->font;
  // Font rows go to the even strip rows only. The odd ones stay empty from set-up, which gives the
  // text its gaps.
  for (int r = 0; r < WIREVEC_GLYPH; r++)
    for (int k = 0; k < WIREVEC_GLYPH; k++)
      if (x + k >= 0 && x + k < WIREVEC_STRIP_PUT_END)
        scroll_strip[2 * r][x + k] = font[r * WIREVEC_FONT_PITCH + glyph * WIREVEC_GLYPH + k];
}

// Puts in a glyph when one is due, shifts the strip left by a column, then converts it. With a
// spacing of 8 the first glyph comes on the ninth step and the next ones every 8 steps, because
// adding the spacing leaves the countdown at -1.
void scene_scroll_step() {
  const WirevecData* d = wirevec_data;
  glyph_countdown -= 1;
  if (glyph_countdown < -d->glyph_spacing) {
    // The sheet starts at the space, so 'A', code 65, is glyph 33. Control codes come out negative
    // and draw nothing.
    scene_wirevec_put_glyph(WIREVEC_STRIP_PUT, (unsigned char)d->scroll_text[text_position] - 32);
    glyph_countdown += d->glyph_spacing;
    text_position += 1;
    // The text starts over before the character at scroll_length - 1, so that one is not shown.
    if (text_position >= d->scroll_length - 1) {
      text_position = 0;
      glyph_countdown = 0;
    }
  }
  // Source and target overlap, which memmove allows. shift_columns must be below
  // WIREVEC_STRIP_WIDTH, because reading starts one column in.
  for (int s = 0; s < WIREVEC_STRIP_ROWS; s++) memmove(scroll_strip[s], scroll_strip[s] + 1, (size_t)d->shift_columns);
  scene_wirevec_strip_to_rgba();
}

void scene_wirevec_strip_to_rgba() {
  for (int s = 0; s < WIREVEC_STRIP_ROWS; s++) {
    unsigned char* p = rgba_pixel(SCENE_WORK_BUFFER, 0, strip_row + s);
    for (int x = 0; x < WIREVEC_SCREEN_WIDTH; x++, p += 4) {
      unsigned char v = scroll_strip[s][x] ? 255 : 0;
      // Alpha gets the same value as the colour, so unlit pixels are transparent and let the bars
      // show through.
      p[0] = p[1] = p[2] = p[3] = v;
    }
  }
}

int scene_draw() {
  const int plain = wirevec_data->plain_backdrop;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  if (!plain) scene_wirevec_draw_bars();
  scene_wirevec_draw_stars();
  scene_wirevec_draw_object();
  scene_scroll_advance(scroll_pacing);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, WIREVEC_SCREEN_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  int cx = centre_x, cy = centre_y, r = strip_row;
  glBegin(GL_QUADS);
  if (!plain && !wirevec_data->bars_only) {
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    // Draws the text rows in black first, 4 pixels right and 2 down, as a shadow that the white
    // pass below then partly covers.
    scene_rect_vertices_512(0, (float)r, 320, (float)(r + WIREVEC_STRIP_ROWS), cx + 4, cy + 2 * r + 2, cx + 644, cy + 2 * r + 46);
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_rect_vertices_512(0, 0, 320, 256, cx, cy, cx + 640, cy + 512);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace wirevec
