// The zooming wireframe scene: the plate's zoom and turn, the stars and the frame.
#include "zoomvec.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_random.h"
#include "wgl.h"
#include "wirevec.h"
#include "xm.h"

namespace zoomvec {

// Draws a wire object that flies in over moving stars, with two text strips in the same picture.
// scene_init starts the module and resets the shared layout values, stars and scrollers, so
// zoomvec_data has to be set before it runs. In each scene_draw the stars go straight to the
// window as points, while object and strips are written to the work buffer. That buffer is then
// uploaded and blended on top, and its pixels of alpha 0 let the stars through.
const ZoomvecData* zoomvec_data = nullptr;

int object_rows = 213, star_range = 450, star_offset = 6;
float zoom_distance = -4030.0f, zoom_target = -155.0f;
float zoom_angles[3];
ProjectedPoint zoom_points[32];
ZoomvecStar zoom_stars[ZV_STARS];
const unsigned char STAR_COLOURS[5][3] = {{0, 0, 0}, {0, 0, 119}, {0, 0, 153}, {0, 0, 187}, {0, 0, 221}};

namespace {

void put_pixel(int x, int y, int r, int g, int b) {
  if (x < 0 || x >= ZV_WIDTH || y < 0 || y >= ZV_HEIGHT) return;
  rgba_put(SCENE_WORK_BUFFER, x, y, r, g, b, 255);
}

}  // namespace

// Each star takes three draws from a generator seeded with 1, so dropping or reordering one moves
// the stars after it. star_range has to be set first, as it is the modulus for y.
void scene_zoomvec_init_stars() {
  scene_srand(1);
  for (ZoomvecStar& s : zoom_stars) {
    s.x = (float)(scene_rand() % ZV_WIDTH);
    s.y = (float)(scene_rand() % star_range);
    s.x = (float)(2 * (scene_rand() % ZV_WIDTH));
  }
}

void scene_zoomvec_setup() {
  memset(scene_work_buffer, 0, sizeof scene_work_buffer);
  centre_x = (window_width - ZV_SHOWN_W) / 2;
  centre_y = (window_height - ZV_SHOWN_H) / 2;
  object_rows = 213;
  star_range = 450;
  star_offset = 6;
  zoom_target = -155.0f;
  zoom_distance = -4030.0f;
  // The picture stays 512 pixels tall at centre_y 0, so a 480-pixel window shows rows 0 to 239.
  // With object_rows at 197 the last strip row is 197 + 20 + 21 = 238, still inside.
  if (fullscreen) {
    centre_y = 0;
    object_rows = 213 - 16;
    star_range = 450 - 64;
    star_offset = 0;
    zoom_target = -160.0f;
    zoom_distance = -4160.0f;
  }
  zoom_angles[0] = zoom_angles[1] = zoom_angles[2] = 0.0f;
  wirevec::scene_wirevec_load_object(&wirevec::WIREVEC_PLATE);
  scene_zoomvec_init_stars();
  scene_zoomvec_scroll_setup();
}

void scene_init() {
  xm_play(zoomvec_data->module, zoomvec_data->module_size, 1);
  shell_create_textures();
  scene_zoomvec_setup();
}

void scene_zoomvec_move_stars() {
  for (int i = 0; i < ZV_STARS; i++) {
    ZoomvecStar& s = zoom_stars[i];
    // i % 4 picks the colour as well as the speed of 2, 4, 6 or 8 pixels, so faster stars are
    // brighter.
    s.x += (float)((i % 4) + 1) * 2.0f * frame_speed;
    if (scene_round(s.x) >= ZV_SHOWN_W) s.x = 0.0f;
  }
}

void scene_zoomvec_draw_stars() {
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  scene_zoomvec_move_stars();
  for (int i = 0; i < ZV_STARS; i++) {
    const unsigned char* c = STAR_COLOURS[(i % 4) + 1];
    glColor3ub(c[0], c[1], c[2]);
    glVertex2f((float)centre_x + zoom_stars[i].x, (float)(2 * star_offset) + zoom_stars[i].y);
  }
  glEnd();
}

void scene_zoomvec_draw_object() {
  wirevec::scene_wirevec_clear_rows(object_rows);
  // At a frame_speed of 1, 149 steps bring -4030 to -156, the next gives -130, and the frame after
  // settles on -155.
  if (zoom_distance < zoom_target)
    zoom_distance += 26.0f * frame_speed;
  else
    zoom_distance = zoom_target;
  // zoom_points holds 32 entries, and edges naming a vertex from n up are skipped below.
  const int n = wirevec::vertex_count < 32 ? wirevec::vertex_count : 32;
  for (int i = 0; i < n; i++) {
    const Vertex3& v = wirevec::object_vertices[i];
    float rx, ry, rz;
    gfx_rotate_point(v.x, v.y, v.z, zoom_angles[0], zoom_angles[1], zoom_angles[2], &rx, &ry, &rz);
    // The divisor is negative, which mirrors both axes. With rx 100 and rz 0 the point lies about
    // 3.7 pixels from the centre at -4030 and about 97 at -155.
    zoom_points[i].x = 150.0f * rx / (zoom_distance + rz);
    zoom_points[i].y = 150.0f * ry / (zoom_distance + rz);
  }
  for (int e = 0; e < wirevec::edge_count; e++) {
    int a = wirevec::object_edges[e][0], b = wirevec::object_edges[e][1];
    if (a < 0 || a >= n || b < 0 || b >= n) continue;
    scene_draw_line((int)zoom_points[a].x + 176, (int)zoom_points[a].y + 100, (int)zoom_points[b].x + 176,
                    (int)zoom_points[b].y + 100, 255, 255, 255, put_pixel);
  }
  const float rates[3] = {0.5f, 1.0f, 1.0f};
  for (int k = 0; k < 3; k++) {
    zoom_angles[k] += rates[k] * frame_speed;
    if (zoom_angles[k] > 360.0f) zoom_angles[k] = 0.0f;
  }
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_zoomvec_draw_stars();
  scene_zoomvec_draw_object();
  scene_zoomvec_advance();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, ZV_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x, cy = (float)centre_y;
  scene_textured_quad(352.0f / 512.0f, 256.0f / 512.0f, cx, cy, cx + ZV_SHOWN_W, cy + ZV_SHOWN_H);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace zoomvec
