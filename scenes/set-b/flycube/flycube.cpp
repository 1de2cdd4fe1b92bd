// The flying cube: its sine path, the lit faces through the span table, the
// frame's colour lines and the three quads.
#include "flycube.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_lines.h"
#include "wgl.h"
#include "xm.h"

namespace flycube {

// Draws the cube, the tag and the scroller into one 512 x 512 buffer, uploads its used rows each
// frame and shows them as three quads at double size. The flight is stepped by tick_flag, which
// the timer code raises and the cube drawing clears, while the turning follows the frame speed.
// Setup has to run before the first frame: it places the scene, resets the path and draws the tag,
// which the frames do not redraw.
const FlycubeData* flycube_data = nullptr;

unsigned char flycube_buffer[512 * 512 * 4];
const RgbaBuffer FLYCUBE_BUFFER = {flycube_buffer, 512, 512};
Cube flycube_cube;
CubeView flycube_view = {308.0f, 200, 128.0f, {-50.0f, 100.0f, -100.0f}};
float eye_distance, cube_depth, x_position, y_position;
float sine_index[3];
int tick_flag, freeze_flag;

namespace {

const float U1 = 0.78125f;  // the used columns of the texture

const int FACE_GROUPS[SCENE_CUBE_FACES] = {2, 2, 1, 1, 0, 0};
const float TURN[3] = {1.5f, 1.5f, 1.5f};
// Each index falls by its own amount and restarts from its own top, giving cycles of 146, 113 and
// 170 ticks, so the three parts of the path drift against each other.
const float SINE_FALL[3] = {7.0f, 9.0f, 6.0f};
const float SINE_WRAP[3] = {1017.0f, 1015.0f, 1018.0f};

const unsigned char* face_colour(const LitFace& f) {
  // The palette has 16 shades for each of 3 groups, so the intensity must lie in 0..1: group 2 at
  // 0.5 gives 32 + 7 = entry 39.
  return flycube_data->palette[16 * f.group + (int)(15.0f * f.intensity)];
}

// Colour k of the 48 segments: blue rising, lightening to white-blue and back.
void bar_colour(int k, int rgb[3]) {
  // The pieces meet without a jump: blue reaches 255 at k = 14, red and green peak at 153 for k =
  // 23 and 24, and blue is again 255 at k = 33 before falling to 17 at k = 47.
  if (k <= 14) {
    rgb[0] = rgb[1] = 0, rgb[2] = 17 * (k + 1);
  } else if (k <= 23) {
    rgb[0] = rgb[1] = 17 * (k - 14), rgb[2] = 255;
  } else if (k <= 32) {
    rgb[0] = rgb[1] = 17 * (33 - k), rgb[2] = 255;
  } else {
    rgb[0] = rgb[1] = 0, rgb[2] = 17 * (48 - k);
  }
}


}  // namespace

int scene_cube_sine(float index) {
  int i = (int)index;
  if (i < 0) i = 0;
  if (i >= FLYCUBE_SINE_ENTRIES) i = FLYCUBE_SINE_ENTRIES - 1;
  return (short)flycube_data->sine[i];
}

void scene_cube_plot(int x, int y, int r, int g, int b, int span) {
  if (x < 0 || x >= FLYCUBE_CLIP_W || y < 0 || y >= FLYCUBE_CUBE_ROWS) return;
  // The span table is updated after the clip test, so pixels outside the 400 x 256 area do not
  // widen it.
  if (span) gfx_span_update(x, y);
  rgba_put(FLYCUBE_BUFFER, x, y, r, g, b, 255);
}

void scene_cube_init_object() {
  scene_vector_form(112, flycube_buffer, 512, FLYCUBE_CLIP_W, FLYCUBE_CUBE_ROWS, FLYCUBE_CUBE_ROWS, scene_cube_plot, -1);
  cube_init(flycube_cube, FACE_GROUPS, 0.0f);
  flycube_cube.angles[0] = flycube_cube.angles[1] = flycube_cube.angles[2] = 64.0f;
}

void scene_cube_draw_object() {
  float s = fast_frame ? frame_speed : 1.0f;
  gfx_reset_spans(1);
  // A freeze stops the path but not the turning below. A tick raised meanwhile stays pending and
  // counts as one step on release.
  if (!freeze_flag) {
    if (tick_flag) {
      for (int i = 0; i < 3; i++) {
        sine_index[i] -= SINE_FALL[i];
        if (scene_round(sine_index[i]) < 0) sine_index[i] = SINE_WRAP[i];
      }
      tick_flag = 0;
    }
    int t1 = scene_cube_sine(sine_index[0]), t2 = scene_cube_sine(sine_index[1]), t3 = scene_cube_sine(sine_index[2]);
    // A signed 16-bit sine gives depths from 610 to 4705, so cube_depth - 600 stays positive and
    // the swing widens with depth. With t2 >> 8 at 100 and a depth of 2600, x is 100 * 2000 / 5000
    // + 200 = 240.
    cube_depth = (float)((t1 >> 4) + 2658);
    eye_distance = cube_depth * 0.4f;
    x_position = (float)((int)((float)(t2 >> 8) * (cube_depth - 600.0f)) / 5000 + 200);
    y_position = (float)((int)((float)(t3 >> 8) * (cube_depth - 600.0f)) / 5000 + 128);
  }
  flycube_cube.distance = eye_distance;
  flycube_view.x_offset = (int)x_position;
  flycube_view.y_offset = (float)(int)y_position;
  cube_project(flycube_cube, flycube_view);
  cube_draw_faces(flycube_cube, flycube_view, face_colour);
  cube_turn(flycube_cube, TURN, s);
}

void scene_cube_draw_bars() {
  glLineWidth(2.0f);
  // A 720-pixel window gives segments of 15 pixels, and the 48th ends exactly at the edge.
  int w = window_width / FLYCUBE_BAR_COLOURS;
  glBegin(GL_LINES);
  for (int k = 0; k < FLYCUBE_BAR_COLOURS; k++) {
    int rgb[3];
    bar_colour(k, rgb);
    glColor3ub((GLubyte)rgb[0], (GLubyte)rgb[1], (GLubyte)rgb[2]);
    // The two lines lie just outside the cube quad, which covers centre_y + 1 to centre_y + 513.
    for (int y : {centre_y, centre_y + 514}) {
      glVertex2i(k * w, y);
      glVertex2i((k + 1) * w, y);
    }
    if ((k + 1) * w >= window_width) break;
  }
  glEnd();
}

void scene_flycube_setup() {
  memset(flycube_buffer, 0, sizeof flycube_buffer);
  scene_cube_init_object();
  sine_index[0] = sine_index[1] = sine_index[2] = 0.0f;
  tick_flag = freeze_flag = 0;
  eye_distance = cube_depth = 0.0f;
  // Negative in a 720-wide window: -40, so the scene overhangs by 40 pixels on both sides.
  centre_x = (window_width - 800) / 2;
  centre_y = (window_height - 512) / 2;
  x_position = 200.0f;
  y_position = fullscreen ? 150.0f : 128.0f;
  scene_cube_init_scroller();
  scene_cube_draw_tag();
}

void scene_init() {
  xm_play(flycube_data->module, flycube_data->module_size, 1);
  shell_create_textures();
  scene_flycube_setup();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.0f, 0.0f, 0.06666667f);
  scene_cube_draw_bars();
  // Clearing stops at row 256, which preserves the tag in rows 256 to 263; the scroller rewrites
  // its own rows.
  rgba_clear_rect(FLYCUBE_BUFFER, 0, 0, 512, FLYCUBE_CUBE_ROWS);
  scene_cube_draw_object();
  scene_cube_bounce();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, FLYCUBE_UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, flycube_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  float sy = cy + 2.0f * (float)scroller_y;
  // Blending makes the order count: the scroller comes first, so the cube passes in front of it,
  // and the tag strip goes on last.
  scene_rect_vertices(0.0f, 264.0f / 512.0f, U1, 314.0f / 512.0f, cx, sy, cx + 800.0f, sy + 100.0f);
  scene_rect_vertices(0.0f, 0.0f, U1, 0.5f, cx, cy + 1.0f, cx + 800.0f, cy + 513.0f);
  scene_rect_vertices(0.0f, 0.5f, U1, 0.515625f, cx, cy + 478.0f, cx + 800.0f, cy + 494.0f);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace flycube
