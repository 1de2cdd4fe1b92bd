// The logo: its zoom, its spin about the vertical axis and its white
// polygons through the span table; the stars; the frame's two quads.
#include "vecobj.h"

#include <cstring>

#include "gfx_random.h"
#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_turn.h"
#include "wgl.h"
#include "xm.h"

namespace vecobj {

// Zooms a flat logo in, spins it and composes the frame from logo, stars, emblem and typed text.
// One work buffer feeds one texture: the logo is redrawn in the top rows, while the font strip and
// emblem further down are written once by setup. Each frame steps the logo if the curtain is open,
// draws the bars and stars, then lays the logo over them by multiplication. Typing waits until
// logo_depth has reached VECOBJ_NEAR.
const VecobjData* vecobj_data = nullptr;
const RgbaBuffer& vecobj_buffer = SCENE_WORK_BUFFER;
int curtain_top, curtain_bottom, text_top;
float logo_depth, logo_spin;
ProjectedPoint projected[VECOBJ_VERTICES];
float star_x[VECOBJ_STARS], star_y[VECOBJ_STARS];
int first_upload;

namespace {

const int X_OFFSET = 160, Y_OFFSET = 41, CLEAR_ROWS = 105;
Vertex3 object_vertices[VECOBJ_VERTICES];
int object_edges[VECOBJ_EDGES][2];


}  // namespace

void scene_vecobj_plot(int x, int y, int r, int g, int b, int span) {
  // The span takes x unclipped, so an edge that runs off the side still bounds its row when the
  // polygon is filled.
  if (span && y >= 0 && y < VECOBJ_SPAN_ROWS) gfx_span_update(x, y);
  if (x >= 0 && x <= 320 && y >= 0 && y <= 84) rgba_put(vecobj_buffer, x, y, r, g, b, 255);
}

void scene_vecobj_load_object() {
  scene_vector_form(86, vecobj_buffer.bytes, 512, 320, 85, VECOBJ_SPAN_ROWS, scene_vecobj_plot, 0);
  gfx_projected = projected;
  gfx_projected_count = VECOBJ_VERTICES;
  gfx_y_offset = (float)Y_OFFSET;
  // Copies full arrays, so a title has to supply all 78 vertices and all 184 edge entries.
  memcpy(object_vertices, vecobj_data->vertices, sizeof object_vertices);
  memcpy(object_edges, vecobj_data->edges, sizeof object_edges);
  gfx_reset_spans(1);
  logo_depth = VECOBJ_FAR;
  logo_spin = 0.0f;
}

void scene_vecobj_clear() {
  // The 105 rows include the font strip at rows 90 to 101. The glyphs live on only in the texture,
  // so the full first upload has to come before the first clear, with the curtain still closed.
  rgba_clear_rect(vecobj_buffer, 0, 0, 512, CLEAR_ROWS);
  gfx_reset_spans(1);
}

void scene_vecobj_object() {
  float step = frame_speed;
  scene_vecobj_clear();
  // Takes 99 steps of 100 from 11000 to 1100. The exact value is assigned at the end because the
  // spin below starts on equality.
  if (scene_round(logo_depth) > (int)VECOBJ_NEAR)
    logo_depth -= 100.0f * step;
  else
    logo_depth = VECOBJ_NEAR;
  for (int i = 0; i < VECOBJ_VERTICES; i++) {
    const Vertex3& v = object_vertices[i];
    float x, y, z;
    scene_rotate_xyz(v.x, v.y, v.z, 0.0f, logo_spin, 0.0f, &x, &y, &z);
    // A vertex at x = 550 lies 100 pixels from the centre at depth 1100 and 10 at depth 11000.
    projected[i].x = 200.0f * x / (logo_depth + z);
    projected[i].y = 200.0f * y / (logo_depth + z);
  }
  for (const auto& e : object_edges) {
    if (e[0] == -1) {
      gfx_polygon_y_extent(VECOBJ_VERTICES);
      scene_fill_spans_rgb(255, 255, 255);
      // Without this the next polygon would widen the row limits of the one just filled.
      gfx_reset_spans(1);
      continue;
    }
    if (e[1] == -1 || e[0] < 0 || e[0] >= VECOBJ_VERTICES || e[1] < 0 || e[1] >= VECOBJ_VERTICES) continue;
    const ProjectedPoint &a = projected[e[0]], &b = projected[e[1]];
    gfx_draw_line_spans((int)a.x + X_OFFSET, Y_OFFSET + (int)a.y, (int)b.x + X_OFFSET, Y_OFFSET + (int)b.y, 255, 255,
                        255, 1);
  }
  if (logo_depth == VECOBJ_NEAR) {
    // A full turn takes 240 steps, running towards negative angles.
    logo_spin += -1.5f * step;
    if (logo_spin > 360.0f) logo_spin = 0.0f;
  }
}

void scene_vecobj_stars_init() {
  for (int i = 0; i < VECOBJ_STARS; i++) {
    star_x[i] = (float)(2 * (gfx_rand() % 320));
    star_y[i] = (float)(2 * (gfx_rand() % 168));
  }
}

void scene_vecobj_move_stars() {
  float step = frame_speed;
  for (int i = 0; i < VECOBJ_STARS; i++) {
    // Stars fall into four speeds by index: 0, 2, 4 and 6 pixels a step, so every fourth star
    // stands still. The same i % 4 picks the colour when drawing.
    star_x[i] += 2.0f * (i % 4) * step;
    if (scene_round(star_x[i]) >= 640) star_x[i] = 0.0f;
  }
}

void scene_vecobj_draw_stars() {
  scene_vecobj_move_stars();
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < VECOBJ_STARS; i++) {
    int c = i % 4;
    glColor3ub((GLubyte)class_colour[c][0], (GLubyte)class_colour[c][1], (GLubyte)class_colour[c][2]);
    glVertex2f((float)centre_x + star_x[i], (float)(centre_y + curtain_top) + star_y[i]);
  }
  glEnd();
}

void scene_vecobj_setup() {
  scene_clear_work_buffer();
  scene_vecobj_load_object();
  scene_vecobj_bars_init();
  // Seeded right before the stars are placed, so that their positions do not depend on earlier
  // random draws.
  gfx_srand(1);
  scene_vecobj_stars_init();
  centre_x = (window_width - 640) / 2;
  centre_y = fullscreen ? 0 : (window_height - 512) / 2;
  curtain_top = fullscreen ? 160 : 168;
  curtain_bottom = fullscreen ? 478 : 504;
  text_top = fullscreen ? 172 : 184;
  first_upload = 1;
  scene_vecobj_emblem();
  scene_vecobj_font_init();
}

void scene_init() {
  xm_play(vecobj_data->module, vecobj_data->module_size, 1);
  shell_create_textures();
  scene_vecobj_setup();
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  if (curtain_open) scene_vecobj_object();
  scene_vecobj_bars_plasma();
  if (curtain_open) scene_vecobj_draw_stars();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  // Multiplies the texture with what is on the screen: white logo pixels let the plasma through
  // unchanged, which is why the bars are drawn first.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // The first frame sends 256 rows to bring in font and emblem; later frames send only the 84 logo
  // rows and leave the rest of the texture as it was.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, first_upload ? 256 : VECOBJ_SPAN_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                  vecobj_buffer.bytes);
  first_upload = 0;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  scene_rect_vertices(0.0f, 0.0f, 0.625f, 79.0f / 512.0f, cx, cy, cx + 640.0f, cy + 158.0f);
  glEnd();
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBegin(GL_QUADS);
  // Rows 168 to 185 at double size make 36 lines; the emblem fills the first 12, ending 2 lines
  // above curtain_bottom.
  scene_rect_vertices(0.0f, 168.0f / 512.0f, 0.625f, 186.0f / 512.0f, cx, cy + curtain_bottom - 14.0f, cx + 640.0f,
       cy + curtain_bottom + 22.0f);
  glEnd();
  // The glyph quads use the texture and blending still set here, so this has to stay ahead of the
  // disables.
  if (scene_round(logo_depth) == (int)VECOBJ_NEAR) {
    scene_vecobj_type_step();
    scene_vecobj_type_page();
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace vecobj
