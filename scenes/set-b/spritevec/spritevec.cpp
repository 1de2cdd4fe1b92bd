// The shaded logo: its flight in, its turn (or the mouse's), the shade from
// its winding, the triangles through the span table, the two lines and the
// frame's quads.
#include "spritevec.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "scene_lines.h"
#include "shell.h"
#include "wgl.h"
#include "xm.h"

namespace spritevec {

// Rasterises a turning logo on the CPU and draws it with the text page, the sprite and the
// background bands through fixed-function OpenGL. Setup fills the shared globals; scene_draw then
// paints the bands, ticks the motion script, renders the logo into work_buffer and puts textured
// quads on top. Within the logo step, rotation fills projected, which both the shade and the
// triangle edges read, so projection has to come first. spritevec_data must be set before setup
// runs.
const SpritevecData* spritevec_data = nullptr;
const RgbaBuffer& work_buffer = SCENE_WORK_BUFFER;

Vertex3 object_vertices[SPRITEVEC_VERTICES];
int object_list[SPRITEVEC_LIST][2];
ProjectedPoint projected[SPRITEVEC_VERTICES];
float angle1, angle2, angle3, depth;
int fill_rgb[3];

namespace {

const float SCALE = 300.0f, FINAL_DEPTH = 320.0f;
const int X_OFFSET = 160, Y_OFFSET = 105;
const int CLIP_W = 320, CLIP_H = 256;

// The two lines: positions (doubled but the first) and colours.
struct CopperEntry {
  int position;
  unsigned char r, g, b;
};
const CopperEntry BARS[9] = {{0, 0, 0, 0},       {5, 136, 68, 255},   {6, 102, 51, 221},
                             {8, 68, 34, 187},   {9, 0, 0, 0},        {219, 136, 68, 255},
                             {220, 102, 51, 221}, {222, 68, 34, 187}, {223, 0, 0, 0}};

// An angle past 360 restarts at 0 and drops its excess, so 361.5 becomes 0 and not 1.5. Negative
// angles pass through unchanged.
float wrap(float angle) { return angle > 360.0f ? 0.0f : angle; }


// The cap of 15 keeps 17 * level within a byte (17 * 15 = 255). Values below 3 are lifted to 6, so
// a logo seen nearly edge-on keeps some brightness: 2 gives 6, while 3 stays 3.
int shade_level(int n) {
  int level = n > 15 ? 15 : n;
  return level < 3 ? 6 : level;
}

}  // namespace

void scene_spritevec_plot(int x, int y, int r, int g, int b, int span) {
  // The clip covers both modes, so neither the span table nor the buffer receives a point outside
  // 320 x 256.
  if (x < 0 || x >= CLIP_W || y < 0 || y >= CLIP_H) return;
  if (span)
    gfx_span_update(x, y);
  else
    rgba_put(work_buffer, x, y, r, g, b, 255);
}

void scene_spritevec_init_object() {
  scene_vector_form(spritevec_data->number, work_buffer.bytes, 512, CLIP_W, CLIP_H, SPRITEVEC_SPAN_ROWS,
                    scene_spritevec_plot, SPRITEVEC_SPAN_ROWS);
  // The sizes come from the destination arrays, so the title's data must supply 45 vertices and
  // 156 pairs.
  memcpy(object_vertices, spritevec_data->vertices, sizeof object_vertices);
  memcpy(object_list, spritevec_data->polygons, sizeof object_list);
  gfx_projected = projected;
  gfx_projected_count = SPRITEVEC_VERTICES;
  // The projected points are stored without the screen offsets. The edge lines add Y_OFFSET
  // themselves, and the vector kit gets the same value here; change both together.
  gfx_y_offset = (float)Y_OFFSET;
  gfx_reset_spans(1);
  angle1 = 0.5f;
  angle2 = 0.7f;
  angle3 = -1.0f;
  depth = 2048.0f;
}

// Takes the cross product of projected vertices 0, 30 and 36 measured from 36: its sign tells
// which side faces the viewer and its size grows with the visible area. A product of 5000 gives n
// = 4 and grey 68; -5000 shifts down to -5 and gives blue 85. Products from 0 to 1023 give n = 0
// and fall to the blue branch.
void scene_spritevec_shade() {
  int x0 = (int)projected[0].x, y0 = (int)projected[0].y;
  int x30 = (int)projected[30].x, y30 = (int)projected[30].y;
  int x36 = (int)projected[36].x, y36 = (int)projected[36].y;
  int m = (y0 - y36) * (x30 - x36) - (y30 - y36) * (x0 - x36);
  int n = m >> 10;
  if (n > 0) {
    int level = shade_level(n);
    fill_rgb[0] = fill_rgb[1] = fill_rgb[2] = 17 * level;
  } else {
    int level = shade_level(-n);
    fill_rgb[0] = fill_rgb[1] = 0;
    fill_rgb[2] = 17 * level;
  }
}

void scene_spritevec_draw_object() {
  float step = frame_speed;
  rgba_clear_rect(work_buffer, 0, 0, 512, SPRITEVEC_CLEAR_ROWS);
  gfx_reset_spans(1);
  // The flight covers 2048 - 320 = 1728 units at 8 a step, 216 frames at frame_speed 1. The else
  // branch then pins the depth exactly, removing any overshoot.
  if (scene_round(depth) > (int)FINAL_DEPTH)
    depth -= step * 8.0f;
  else
    depth = FINAL_DEPTH;
  float r1 = -2.0f, r2 = 1.2f, r3 = 1.0f;
  // While the button is held, the first angle stands still and a quarter of the cursor movement
  // replaces the other two speeds.
  if (right_button_down) {
    r1 = 0.0f;
    r2 = (float)(cursor_dx / 4);
    r3 = (float)(cursor_dy / 4);
  }
  for (int i = 0; i < SPRITEVEC_VERTICES; i++) {
    const Vertex3& v = object_vertices[i];
    float rx, ry, rz;
    gfx_rotate_point(v.x, v.y, v.z, angle1, angle2, angle3, &rx, &ry, &rz);
    projected[i].x = SCALE * rx / (depth + rz);
    projected[i].y = SCALE * ry / (depth + rz);
  }
  scene_spritevec_shade();
  // Three edges enter the span table, then a (-1, -1) pair fills the triangle between them: 156
  // pairs make 39 triangles. The table is reset after each fill, or the next triangle would merge
  // with the previous one's spans.
  for (int i = 0; i < SPRITEVEC_LIST; i++) {
    int a = object_list[i][0], b = object_list[i][1];
    if (a == -1 && b == -1) {
      gfx_polygon_y_extent(SPRITEVEC_VERTICES);
      scene_fill_spans_rgb(fill_rgb[0], fill_rgb[1], fill_rgb[2]);
      gfx_reset_spans(1);
      continue;
    }
    if (a < 0 || b < 0 || a >= SPRITEVEC_VERTICES || b >= SPRITEVEC_VERTICES) continue;
    gfx_draw_line_spans((int)projected[a].x + X_OFFSET, (int)projected[a].y + Y_OFFSET, (int)projected[b].x + X_OFFSET,
                        (int)projected[b].y + Y_OFFSET, fill_rgb[0], fill_rgb[1], fill_rgb[2], 1);
  }
  // The angles advance after drawing, so this frame shows the values from before the turn.
  angle1 = wrap(angle1 + r1 * step);
  angle2 = wrap(angle2 + r2 * step);
  angle3 = wrap(angle3 + r3 * step);
}

void scene_draw_copper_list() {
  glLineWidth(2.0f);
  glBegin(GL_QUADS);
  int e = BARS[0].position;
  for (int i = 1; i < 9; i++) {
    // Entry i ends the band that entry i - 1 colours. Entries 1 and 2 give 10 and 12, so the first
    // purple band is 2 pixels high. The last entry serves as an end position and its colour is not
    // drawn.
    int f = 2 * BARS[i].position;
    if (f < e) f = e + 2;
    const CopperEntry& c = BARS[i - 1];
    glColor4f(c.r / 256.0f, c.g / 256.0f, c.b / 256.0f, 1.0f);
    glVertex2i(0, centre_y + e);
    glVertex2i(window_width, centre_y + e);
    glVertex2i(window_width, centre_y + f);
    glVertex2i(0, centre_y + f);
    e = f;
  }
  glEnd();
}

void scene_spritevec_setup() {
  scene_clear_work_buffer();
  scene_spritevec_init_object();
  centre_x = (window_width - 640) / 2;
  // The layout is 512 high, so a 576-high window gets a margin of 32, while a 480-high screen
  // would get -16; full screen therefore starts at 0.
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  for (int k = 0; k < SPRITEVEC_SINE; k++)
    wave_sine[k] = scene_round((float)(16384.0 * std::sin(2.0 * 3.14159265358979323846 * k / SPRITEVEC_SINE)));
  wave_phase = 0.0f;
  command_index = 0;
  command_timer = 1.0f;
  wave_centre = 0;
  wave_amplitude = 256;
  tick_accumulator = 0.0f;
  page_index = 0;
  // This renders the page selected by page_index, so the index must be reset before the call.
  scene_spritevec_init_sprite();
  scene_spritevec_reset_rows();
}

void scene_init() {
  xm_play(spritevec_data->module, spritevec_data->module_size, 1);
  shell_create_textures();
  scene_spritevec_setup();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_draw_copper_list();
  scene_script_tick();
  scene_spritevec_draw_object();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The logo changes with each frame and is uploaded unconditionally. The upload has to stay
  // outside glBegin and glEnd.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, SPRITEVEC_LOGO_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, work_buffer.bytes);
  const float cx = (float)centre_x, cy = (float)centre_y, u = 320.0f / 512.0f, v = 208.0f / 512.0f;
  glBegin(GL_QUADS);
  // The order makes the relief: dark at 18, full brightness at 22, and the mid grey at 20 last,
  // covering the middle of both.
  const struct {
    float grey, dy;
  } copies[3] = {{0.44f, 18.0f}, {1.0f, 22.0f}, {0.77f, 20.0f}};
  for (const auto& c : copies) {
    glColor4f(c.grey, c.grey, c.grey, 1.0f);
    scene_rect_vertices(0.0f, 0.0f, u, v, cx, cy + c.dy, cx + 640.0f, cy + c.dy + 416.0f);
  }
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (text_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, SPRITEVEC_TEXT_UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                    TEXT_BUFFER.bytes);
    text_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  for (int k = 0; k < SPRITEVEC_STRIPS; k++) {
    // A strip samples its texture from column 0 but is placed at its start, so the text slides in
    // from the right edge instead of being unmasked in place. With s = 220 and w = 100, texels 0
    // to 99 fill x 440 to 640.
    int s = (int)strip_start[k], w = (int)strip_width[k];
    scene_rect_vertices(0.0f, 8.0f * k / 512.0f, w / 512.0f, (8.0f * k + 8.0f) / 512.0f, cx + 2.0f * s, cy + 16.0f * k,
         cx + 2.0f * (s + w), cy + 16.0f * k + 16.0f);
  }
  scene_rect_vertices(0.0f, 256.0f / 512.0f, 32.0f / 512.0f, 272.0f / 512.0f, cx + 576.0f, cy + 396.0f, cx + 640.0f, cy + 428.0f);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace spritevec
