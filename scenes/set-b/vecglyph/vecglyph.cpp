// The flying shape scene: approach, rest and the clicked exit.
#include "vecglyph.h"

#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "scene_lines.h"
#include "scene_turn.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace vecglyph {

// Flies a flat shape in, brings it to rest under a text screen and sends it away again after a
// click. Setup builds the text layer once and resets the state; each frame then advances that
// state, redraws shape and logo into the shape layer and shows both layers as quads, text on top.
// approach_depth acts as the clock that drives volume and spin and opens the fades, while
// shape_distance sets the size. intro_running, exit_requested and fade_pending select the phase,
// and fade_pending serves the fade in and the fade out alike.
const VecglyphData* vecglyph_data = nullptr;

unsigned char shape_layer[512 * 512 * 4], text_layer[512 * 512 * 4];
int texture_dirty = 1;
ProjectedPoint shape_points[VECGLYPH_VERTICES];
float shape_angles[3], spin_rates[3];
float shape_distance = 4764.0f, shape_rest_distance = 490.0f, approach_depth = 9000.0f, text_layer_alpha = 0.0f;
int intro_running = 1, fade_pending = 1, logo_row = 251;
int last_volume = -1;

namespace {

const RgbaBuffer TEXT = {text_layer, 512, 512}, SHAPE = {shape_layer, 512, 512};
const float PROJECTION = 300.0f;
const int X_OFFSET = 160, Y_OFFSET = 128;

void set_volume(int v) {
  last_volume = v;
  xm_set_volume(v);
}

// Wraps the upper end only, and to 0 rather than by 360, so 361.5 becomes 0. Negative angles pass
// unchanged, which the start at -180 and the backward spin of the ending rely on.
void keep_angle(float& a) {
  if (a > 360.0f) a = 0.0f;
}

}  // namespace

void scene_vecglyph_init_object() {
  // The kit's form of these titles (one 512 KiB clear and span reset, plot
  // 321 x 257 also in span mode, no extent clamp), with the member's lines.
  gfx_vector_use_title(103);
  gfx_form.line_order = vecglyph_data->line_order;
  gfx_form.span_rows = 256;
  gfx_buffer_a = shape_layer;
  gfx_buffer_b = nullptr;
  gfx_projected = shape_points;
  gfx_projected_count = VECGLYPH_VERTICES;
  // Must stay the same 128 that the edge loop adds to each line's y, so that both count rows from
  // one origin.
  gfx_y_offset = (float)Y_OFFSET;
  gfx_reset_spans(1);
}

void scene_vecglyph_put_glyph(int x0, int y0, int dx, int dy, int glyph) {
  if (glyph < 0 || glyph >= VECGLYPH_GLYPHS) return;  // no glyph in the sheet: nothing drawn
  const unsigned char* c = vecglyph_data->glyph_rgb;
  for (int row = 0; row < VECGLYPH_GLYPH; row++)
    for (int col = 0; col < VECGLYPH_GLYPH; col++) {
      // The test covers dx and dy alone, so a caller passing a non-zero x0 or y0 has to keep the
      // glyph inside the layer itself.
      if (dx + col < 0 || dx + col >= 320 || dy + row < 0 || dy + row >= 256) continue;
      if (vecglyph_data->font[row * VECGLYPH_FONT_PITCH + glyph * VECGLYPH_GLYPH + col])
        rgba_put(TEXT, x0 + dx + col, y0 + dy + row, c[0], c[1], c[2], 255);
    }
}

void scene_vecglyph_build_text() {
  const char* text = fullscreen ? vecglyph_data->fullscreen_text : vecglyph_data->window_text;
  // The text is read as lines * 20 characters without separators. An 'A' (65) in column 2 becomes
  // glyph 33 at x 32, taken from font columns 528 to 543; codes above 127 turn negative as signed
  // char and draw nothing.
  for (int l = 0; l < vecglyph_data->lines; l++)
    for (int c = 0; c < VECGLYPH_COLUMNS; c++)
      scene_vecglyph_put_glyph(0, 0, 16 * c, 16 * l, (signed char)text[l * VECGLYPH_COLUMNS + c] - 32);
}

void scene_vecglyph_setup() {
  memset(shape_layer, 0, sizeof shape_layer);
  memset(text_layer, 0, sizeof text_layer);
  texture_dirty = 1;
  shape_angles[0] = -180.0f;
  shape_angles[1] = shape_angles[2] = 0.0f;
  spin_rates[0] = spin_rates[1] = spin_rates[2] = 0.0f;
  shape_distance = 4764.0f;
  shape_rest_distance = 490.0f;
  approach_depth = 9000.0f;
  text_layer_alpha = 0.0f;
  intro_running = fade_pending = 1;
  exit_requested = 0;
  scene_vecglyph_init_object();
  scene_vecglyph_build_text();
  logo_row = 251;
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) {
    centre_y = 0;
    shape_rest_distance = 500.0f;
    logo_row = 235;
  }
}

void scene_init() {
  set_volume(0);
  xm_play(vecglyph_data->module, vecglyph_data->module_size, 1);
  shell_create_textures();
  scene_vecglyph_setup();
}

void scene_vecglyph_update_object(float s) {
  gfx_clear_buffers(1);
  if (intro_running) {
    // Rises from 4 at depth 9000 (64 - 60) to the full 64 once the depth is below 150.
    set_volume(64 - (int)(approach_depth / 150.0f));
    // The last step may overshoot; the next frame then sets the exact rest distance, which the
    // equality test ending the intro needs.
    if (scene_round(shape_distance) > shape_rest_distance)
      shape_distance -= 22.0f * s;
    else
      shape_distance = shape_rest_distance;
    if (scene_round(approach_depth) < 950 && fade_pending) {
      text_layer_alpha += 0.01f * s;
      if (text_layer_alpha >= 1.0f) {
        text_layer_alpha = 1.0f;
        fade_pending = 0;
      }
    }
    spin_rates[0] = scene_round(approach_depth) > 200 ? 1.0f : 0.0f;
    if (scene_round(approach_depth) > 100) {
      spin_rates[2] = 2.0f;
      // With a step of 1 the depth falls from 9000 to 100 in 178 frames, and the text starts to
      // fade in when it drops below 950.
      approach_depth -= 50.0f * s;
    } else if (shape_angles[2] + spin_rates[2] >= 360.0f) {
      // The turn in z is allowed to complete before it stops, so the shape does not halt at a
      // slant. Depth is set to exactly 100 because smaller steps or uneven ones can end below it,
      // and the test below compares for equality.
      shape_angles[2] = spin_rates[2] = 0.0f;
      approach_depth = 100.0f;
      spin_rates[1] = 1.0f;
    }
    // Distance, depth and fade finish at different times, so the click is held off until all three
    // are done.
    if (approach_depth == 100.0f && shape_distance == shape_rest_distance && !fade_pending) intro_running = 0;
  }
  if (exit_requested) {
    shape_distance += 22.0f * s;
    // The text stays until the depth has passed 950 again, mirroring the arrival.
    if (scene_round(approach_depth) > 950 && fade_pending) {
      text_layer_alpha -= 0.01f * s;
      if (text_layer_alpha <= 0.0f) {
        text_layer_alpha = 0.0f;
        fade_pending = 0;
      }
    }
    // Depth stops growing once it rounds to 9600 or more, 190 steps of 50 after the click, so the
    // finished test stays true from then on.
    if (scene_round(approach_depth) < 9600) {
      set_volume(64 - (int)(approach_depth / 150.0f));
      spin_rates[0] = spin_rates[1] = -1.0f;
      spin_rates[2] = -2.0f;
      approach_depth += 50.0f * s;
    }
  }
  for (int i = 0; i < VECGLYPH_VERTICES; i++) {
    const Vertex3& v = VECGLYPH_SHAPE[i];
    float x, y, z;
    // y is negated because layer rows count downwards: without rotation, a positive y in the shape
    // lands above the centre row 128.
    scene_rotate_xyz(v.x, -v.y, v.z, shape_angles[0], shape_angles[1], shape_angles[2], &x, &y, &z);
    // The distance is also the perspective divisor: x = 49 with z = 0 projects to 30 at the rest
    // distance 490, but to about 3 at 4764.
    float d = shape_distance + z;
    shape_points[i].x = PROJECTION * x / d;
    shape_points[i].y = PROJECTION * y / d;
  }
  const unsigned char* c = vecglyph_data->shape_rgb;
  for (const auto& e : VECGLYPH_EDGE_LIST) {
    // A first index of -1 closes the polygon: the spans gathered from its edges are filled, then
    // emptied again so that the next polygon does not join up with this one.
    if (e[0] == -1) {
      gfx_polygon_y_extent(VECGLYPH_VERTICES);
      scene_fill_spans_rgb(c[0], c[1], c[2]);
      int top = scene_round(gfx_y_top), bottom = scene_round(gfx_y_bottom);
      for (int y = top < 0 ? 0 : top; y < bottom && y < 256; y++) {
        gfx_span_table[y].min_x = GFX_SPAN_EMPTY_MIN;
        gfx_span_table[y].max_x = GFX_SPAN_EMPTY_MAX;
      }
    } else if (e[1] != -1) {
      const ProjectedPoint &a = shape_points[e[0]], &b = shape_points[e[1]];
      gfx_draw_line_spans((int)a.x + X_OFFSET, (int)a.y + Y_OFFSET, (int)b.x + X_OFFSET, (int)b.y + Y_OFFSET, c[0], c[1],
                          c[2], 1);
    }
  }
  // Angles move on after drawing, so the first frame shows the shape at its starting -180.
  for (int a = 0; a < 3; a++) {
    shape_angles[a] += spin_rates[a] * s;
    keep_angle(shape_angles[a]);
  }
}

void scene_vecglyph_draw_logo() {
  for (int r = 0; r < VECGLYPH_LOGO_HEIGHT; r++)
    for (int c = 0; c < VECGLYPH_LOGO_WIDTH; c++)
      if (vecglyph_data->logo[r * VECGLYPH_LOGO_WIDTH + c]) rgba_put(SHAPE, 278 + c, logo_row + r, 238, 238, 238, 255);
}

void scene_vecglyph_click(UINT message, WPARAM, LPARAM) {
  if (message != WM_LBUTTONDOWN) return;
  // The fade in has cleared fade_pending by now; setting it again arms the fade out.
  // exit_requested keeps further clicks from restarting the ending.
  if (!intro_running && !exit_requested && !fade_pending) {
    exit_requested = 1;
    fade_pending = 1;
  }
}

int scene_vecglyph_finished() { return exit_requested && scene_round(approach_depth) >= 9600; }

// Shows texels 320 x 256 of the 512 x 512 texture at double size, 640 x 512.
static void quad(int cx, int cy) {
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(cx, cy);
  glTexCoord2f(0.625f, 0.0f);
  glVertex2i(cx + 640, cy);
  glTexCoord2f(0.625f, 0.5f);
  glVertex2i(cx + 640, cy + 512);
  glTexCoord2f(0.0f, 0.5f);
  glVertex2i(cx, cy + 512);
}

int scene_draw() {
  float step = fast_frame ? frame_speed : 1.0f;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_vecglyph_update_object(step);
  // Has to follow the object update, which clears the layer first; the logo therefore lies over
  // the shape.
  scene_vecglyph_draw_logo();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, shape_layer);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  quad(centre_x, centre_y);
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // The text layer does not change after setup, so one upload is enough, while the shape layer
  // goes up every frame.
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 256, GL_RGBA, GL_UNSIGNED_BYTE, text_layer);
    texture_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, text_layer_alpha);
  glBegin(GL_QUADS);
  quad(centre_x, centre_y);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace vecglyph
