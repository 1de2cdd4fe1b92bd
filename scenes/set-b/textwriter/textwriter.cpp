// The stars: one white star drawn into the corner of the member's star
// buffer, zoomed and turned, and shown sixteen times in its grid tints under
// the page (or once, large, in the fading page); the page's fade.
#include "textwriter.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_turn.h"
#include "sc68host.h"
#include "wgl.h"
#include "xm.h"

namespace textwriter {

// Redraws the star on the CPU and shows it as textured quads with the text page on top. scene_init
// starts the music, creates the textures and runs the set-up; scene_draw then steps the star,
// uploads its corner, and uploads the page when texture_dirty is set. While page_shown is set the
// distance shrinks; once it is cleared the distance grows back until quit_requested is raised.
// textwriter_data must point at the member's table before scene_init runs, since star form, music
// and logo are read through it.
const TextwriterData* textwriter_data = nullptr;

unsigned char text_buffer[TEXTWRITER_TEXT_W * TEXTWRITER_TEXT_H * 4];
unsigned char shape_buffer[TEXTWRITER_SHAPE_MAX * TEXTWRITER_SHAPE_MAX * 4];
const RgbaBuffer TEXT = {text_buffer, TEXTWRITER_TEXT_W, TEXTWRITER_TEXT_H};
RgbaBuffer SHAPE = {shape_buffer, 128, 128};
int texture_dirty, page_top, logo_y;
float zoom_distance, spin_angle, text_alpha;

// Indexed by TextwriterStars, so the order must follow that enum. The stop distance keeps the star
// inside its corner: the farthest vertex lies about 214 units out, giving 100 * 214 / 784 = 27
// pixels against an offset of 32, and 100 * 214 / 240 = 89 against 100.
const StarForm STAR_FORMS[3] = {
    {105, 128, 64, 32, 784.0f},   // the grid
    {105, 128, 64, 32, 784.0f},   // no stars: the grid's buffer, never drawn
    {168, 256, 200, 100, 240.0f}, // one large star
};
int page_shown, quit_requested;
ProjectedPoint star_points[TEXTWRITER_VERTICES];

const unsigned char GRID_TINTS[16][3] = {
    {68, 68, 136}, {102, 102, 153}, {170, 170, 170}, {221, 221, 187}, {51, 51, 153}, {85, 85, 170},
    {153, 153, 187}, {204, 204, 204}, {34, 34, 170}, {68, 68, 187}, {136, 136, 204}, {187, 187, 221},
    {17, 17, 187}, {51, 51, 204}, {119, 119, 221}, {170, 170, 238},
};

namespace {

const Vertex3 STAR[TEXTWRITER_VERTICES] = {{0, 208, 0},    {54, 64, 0},     {204, 64, 0},  {80, -28, 0},
                                           {120, -172, 0}, {0, -82, 0},     {-120, -172, 0}, {-80, -28, 0},
                                           {-204, 64, 0},  {-54, 64, 0}};
// The star is concave, so it is filled as eight triangles: five tips, then three covering the
// pentagon between the inner vertices 1, 3, 5, 7 and 9.
const int TRIANGLES[8][3] = {{0, 1, 9}, {1, 2, 3}, {3, 4, 5}, {5, 6, 7}, {7, 8, 9}, {3, 7, 9}, {3, 9, 1}, {5, 7, 3}};
const int GRID_X[4] = {16, 176, 336, 496};
const float FADE_STEP = 0.0125f;
const unsigned char STAR_TINT[3] = {170, 136, 153};

Vertex3 star_vertices[TEXTWRITER_VERTICES];
int star_edges[TEXTWRITER_EDGES][2];
int fill_colour[3];


}  // namespace

const StarForm& scene_textwriter_star_form() { return STAR_FORMS[textwriter_data->stars]; }

// Callback for the vector kit: a nonzero span records the point in the span table, zero writes a
// pixel. Points outside the corner are dropped, because update_object clears just the corner and a
// stray pixel would stay in the buffer.
void scene_textwriter_plot(int x, int y, int r, int g, int b, int span) {
  const int corner = scene_textwriter_star_form().corner;
  if (x < 0 || x >= corner || y < 0 || y >= corner) return;
  if (span)
    gfx_span_update(x, y);
  else
    rgba_put(SHAPE, x, y, r, g, b, 255);
}

void scene_textwriter_init_object() {
  const StarForm& f = scene_textwriter_star_form();
  memset(shape_buffer, 0, sizeof shape_buffer);
  SHAPE = RgbaBuffer{shape_buffer, f.buffer_w, f.buffer_w};
  scene_vector_form(f.vector_title, shape_buffer, f.buffer_w, f.corner, f.corner, f.corner, scene_textwriter_plot,
                    f.corner);
  gfx_projected = star_points;
  gfx_projected_count = TEXTWRITER_VERTICES;
  gfx_y_offset = (float)f.offset;
  memcpy(star_vertices, STAR, sizeof star_vertices);
  int e = 0;
  // Flattens the triangles into one edge list with a -1 pair after each: {0, 1, 9} becomes 0-1,
  // 1-9, 9-0, -1. Eight triangles of four entries fill the 32 of TEXTWRITER_EDGES exactly.
  for (const auto& t : TRIANGLES) {
    for (int k = 0; k < 3; k++) {
      star_edges[e][0] = t[k];
      star_edges[e][1] = t[(k + 1) % 3];
      e++;
    }
    star_edges[e][0] = star_edges[e][1] = -1;
    e++;
  }
  fill_colour[0] = fill_colour[1] = fill_colour[2] = 255;
  gfx_reset_spans(1);
}

// Steps the fade and the zoom, then projects, fills and turns the star. A member without stars
// never gets here, so its text_alpha stays as set up and its quit_requested has to be raised by
// the window procedure.
void scene_textwriter_update_object() {
  float s = frame_speed;
  const StarForm& f = scene_textwriter_star_form();
  const int offset = f.offset;
  rgba_clear_rect(SHAPE, 0, 0, f.buffer_w, f.corner);
  gfx_reset_spans(1);
  int d = scene_round(zoom_distance);
  if (textwriter_data->text_fades) {
    // At speed 1 the fade takes about 80 frames. It may pass its limit by part of a step; the next
    // frame sets the exact value.
    if (page_shown)
      text_alpha = text_alpha < 1.0f ? text_alpha + FADE_STEP * s : 1.0f;
    else
      text_alpha = text_alpha > 0.0f ? text_alpha - FADE_STEP * s : 0.0f;
  }
  if (page_shown) {
    // The test uses the distance from before this step, so the zoom can overshoot for one frame:
    // at speed 1 the grid's star goes 800, 768, then is set to 784.
    if (d > (int)f.near_distance)
      zoom_distance -= 32.0f * s;
    else
      zoom_distance = f.near_distance;
  } else {
    if (d < (int)TEXTWRITER_FAR) {
      zoom_distance += 32.0f * s;
    } else {
      zoom_distance = TEXTWRITER_FAR;
      quit_requested = 1;
    }
  }
  for (int i = 0; i < TEXTWRITER_VERTICES; i++) {
    float x, y;
    scene_rotate2d(star_vertices[i].x, star_vertices[i].y, spin_angle, &x, &y);
    star_points[i].x = 100.0f * x / (zoom_distance + star_vertices[i].z);
    star_points[i].y = 100.0f * y / (zoom_distance + star_vertices[i].z);
  }
  for (const auto& e : star_edges) {
    // The -1 pair closes a triangle: its rows are filled and the spans emptied, so that the next
    // triangle does not join up with it.
    if (e[0] == -1) {
      gfx_polygon_y_extent(TEXTWRITER_VERTICES);
      scene_fill_spans_rgb(fill_colour[0], fill_colour[1], fill_colour[2]);
      gfx_reset_spans(1);
      continue;
    }
    if (e[1] == -1) continue;
    const ProjectedPoint &a = star_points[e[0]], &b = star_points[e[1]];
    gfx_draw_line_spans((int)a.x + offset, (int)a.y + offset, (int)b.x + offset, (int)b.y + offset, fill_colour[0],
                        fill_colour[1], fill_colour[2], 1);
  }
  spin_angle += -2.0f * s;
  if (spin_angle > 360.0f) spin_angle = 0.0f;
}

void scene_textwriter_setup() {
  scene_textwriter_init_object();
  zoom_distance = TEXTWRITER_FAR;
  spin_angle = 0.0f;
  page_shown = 1;
  quit_requested = 0;
  text_alpha = textwriter_data->text_fades ? 0.0f : 1.0f;
  // In a 720 x 576 window this gives centre_x 40 and centre_y 32, and so a logo_y of 544.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  page_top = textwriter_data->windowed_page_top;
  logo_y = centre_y + 512;
  // On 480 lines the 512-line area would start at -16, so full screen pins it to the top.
  if (fullscreen) {
    page_top = 0;
    logo_y = 464;
    centre_y = 0;
  }
  // Comes last because the page is printed at page_top, which is settled just above.
  scene_textwriter_init_logo();
}

void scene_init() {
  if (textwriter_data->music == TEXTWRITER_SC68_TUNE) sc68host_start(textwriter_data->tune, textwriter_data->tune_size);
  if (textwriter_data->music == TEXTWRITER_XM_MODULE) xm_play(textwriter_data->tune, textwriter_data->tune_size, 1);
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  shell_create_textures();
  scene_textwriter_setup();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.0f, 0.0f, 0.33333334f);
  const int stars = textwriter_data->stars;
  const StarForm& f = scene_textwriter_star_form();
  if (stars != TEXTWRITER_NO_STARS) scene_textwriter_update_object();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  const float cx = (float)centre_x, cy = (float)centre_y;
  if (stars != TEXTWRITER_NO_STARS) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
    // Whole buffer rows are uploaded although the star fills just the corner: GL reads the rows
    // back to back, and a narrower width would skew the picture.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, f.buffer_w, f.corner, GL_RGBA, GL_UNSIGNED_BYTE, shape_buffer);
    const float t = (float)f.corner / f.buffer_w;  // the corner's texels
    glBegin(GL_QUADS);
    if (stars == TEXTWRITER_ONE_STAR) {
      glColor4f(STAR_TINT[0] / 255.0f, STAR_TINT[1] / 255.0f, STAR_TINT[2] / 255.0f, 1.0f);
      scene_rect_vertices(0.0f, 0.0f, t, t, cx + 112.0f, cy + 60.0f, cx + 512.0f, cy + 460.0f);
    } else {
      for (int k = 0; k < 4; k++)
        for (int c = 0; c < 4; c++) {
          const unsigned char* tint = GRID_TINTS[4 * k + c];
          glColor4f(tint[0] / 255.0f, tint[1] / 255.0f, tint[2] / 255.0f, 1.0f);
          // Rows stand 116 lines apart and the quads are 128 high, so neighbours overlap by 12;
          // the last row ends at 4 + 348 + 128 = 480.
          float x = GRID_X[c] + cx, y = 4.0f + 116.0f * k + cy;
          scene_rect_vertices(0.0f, 0.0f, t, t, x, y, x + 128.0f, y + 128.0f);
        }
    }
    glEnd();
  }
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (texture_dirty) {
    // The 272 rows are 256 of page and 16 of logo; a taller logo would be cut off here.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, TEXTWRITER_TEXT_W, 272, GL_RGBA, GL_UNSIGNED_BYTE, text_buffer);
    texture_dirty = 0;
  }
  const TextwriterData* d = textwriter_data;
  const float logo_x = cx + (float)d->logo_x, logo_u = d->logo_w / 1024.0f, logo_v = 0.5f + d->logo_h / 512.0f;
  glBegin(GL_QUADS);
  glColor4f(0.13333334f, 0.2f, 0.13333334f, text_alpha);
  // The shadow is the page itself two screen lines higher, drawn first so that the page covers the
  // rest of it. The 256 rows stretch to 512 lines, so the shift equals one text row.
  scene_rect_vertices(0.0f, 0.0f, 0.625f, 0.5f, cx, cy - 2.0f, cx + 640.0f, cy + 510.0f);
  glColor4f(1.0f, 1.0f, 1.0f, text_alpha);
  scene_rect_vertices(0.0f, 0.0f, 0.625f, 0.5f, cx, cy, cx + 640.0f, cy + 512.0f);
  // The logo ignores text_alpha and stays opaque while the page fades.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_rect_vertices(0.0f, 0.5f, logo_u, logo_v, logo_x, (float)logo_y, logo_x + 2.0f * d->logo_w,
                      (float)logo_y + 2.0f * d->logo_h);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace textwriter
