// The dot field, the wire object drawn into the buffer with the kit's line,
// the shadowed scroller, the frame, and the shell table: the picture start-up
// dialog with the title's jingle, "Darid Iverorad Edered", 720 x 576 windowed
// and 640 x 480 in full screen, a message and a frame in each pass (WM_QUIT or
// a left press end the loop after that pass's frame), the tune resumed after
// the swap interval and stopped at exit.
#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "scene_random.h"
#include "scene_turn.h"
#include "wgl.h"
#include "wirestars.h"

namespace wirestars {

// Draws moving dots straight to the screen and lays over them a 320 x 240 picture, doubled in
// size, that holds a turning wire object and a shadowed scroller. The reset copies the object,
// places the dots and empties the scroller, and must run before the shell starts drawing. Each
// frame moves and draws the dots, redraws the object in the pixel buffer, lets the pacer run the
// scroller, and then uploads the buffer. The scroller keeps its own one-byte mask, which is
// shifted left and painted into the buffer twice.
const WireStarsTitle* title = nullptr;
unsigned char buffer_pixels[512 * 512 * 4];
const RgbaBuffer screen_buffer = {buffer_pixels, 512, 512};
Vertex3 work_vertices[WIRE_VERTICES];
int work_edges[WIRE_EDGES][2];
float angles[3];
Dot dots[WIRE_DOTS];
unsigned char scroll_mask[WIRE_MASK_ROWS][WIRE_MASK_W];
int scroll_pos = 0, glyph_countdown = 0;
ScrollPacing pacing = {1, 1.5f, 1.0f, 1.0f, scene_wirestars_scroll_step};

// Only the second angle turns, backwards by 1.5 a step, with 360 to a full turn.
static const float ANGLE_RATES[3] = {0.0f, -1.5f, 0.0f};
// Indexed by layer 1 to 3, so entry 0 is not drawn; the faster layers are brighter.
static const int LAYER_GREY[4] = {0, 119, 187, 255};

// The copy sizes come from the work arrays, so a title must supply the full WIRE_VERTICES and
// WIRE_EDGES.
void scene_wirestars_init_object() {
  memcpy(work_vertices, title->vertices, sizeof work_vertices);
  memcpy(work_edges, title->edges, sizeof work_edges);
  for (float& a : angles) a = 0.0f;
}

void scene_wirestars_init_stars() {
  // A fixed seed gives the same dot field on each run.
  scene_srand(1);
  for (Dot& d : dots) {
    d.x = (float)(2 * (scene_rand() % 320));
    d.y = (float)(2 * (scene_rand() % 210));
    // The extra draw must stay even though it replaces a value: dropping it would shift the random
    // sequence and move the later dots.
    d.x = (float)(2 * (scene_rand() % 320));  // the second x replaces the first
  }
}

void scene_wirestars_reset(const WireStarsTitle* t) {
  // Set first, because the object is copied from the title.
  title = t;
  memset(buffer_pixels, 0, sizeof buffer_pixels);
  memset(scroll_mask, 0, sizeof scroll_mask);
  scroll_pos = glyph_countdown = 0;
  pacing.countdown = 1.0f;
  scene_wirestars_init_object();
  scene_wirestars_init_stars();
}

float scene_wirestars_step_size() { return fast_frame ? frame_speed : 1.0f; }

// Every third dot shares a layer, and the layers move 2, 4 and 6 pixels a step. A dot at 638 in
// layer 1 reaches 640 and restarts at 0. With a null callback the dots move without being drawn.
void scene_wirestars_move_stars(void (*draw)(float x, float y, int layer)) {
  const float step = scene_wirestars_step_size();
  for (int k = 0; k < WIRE_DOTS; k++) {
    const int layer = k % 3 + 1;
    dots[k].x += 2.0f * layer * step;
    if (scene_round(dots[k].x) >= 640) dots[k].x = 0.0f;
    if (draw) draw(dots[k].x, dots[k].y, layer);
  }
}

void scene_wirestars_draw_object() {
  rgba_clear_rect(screen_buffer, 0, 0, 512, WIRE_OBJECT_ROWS);
  gfx_buffer_a = buffer_pixels;
  gfx_buffer_b = nullptr;
  int sx[WIRE_VERTICES], sy[WIRE_VERTICES];
  for (int i = 0; i < WIRE_VERTICES; i++) {
    const Vertex3& v = work_vertices[i];
    float x, y, z;
    // Turns the untouched vertices by the whole angle each frame, so rounding errors do not build
    // up in the shape.
    scene_rotate_xyz(v.x, v.y, v.z, angles[0], angles[1], angles[2], &x, &y, &z);
    // Perspective around 160, 48 in the buffer: x = 50 at z = 100 gives 25, so column 185. z must
    // stay above -100, where the divisor reaches zero.
    sx[i] = (int)(100.0f * x / (100.0f + z)) + 160;
    sy[i] = 48 + (int)(100.0f * y / (100.0f + z));
  }
  for (const int* e : work_edges) {
    // Edges naming a vertex outside the arrays are left out, as the indices come straight from
    // title data.
    if (e[0] < 0 || e[0] >= WIRE_VERTICES || e[1] < 0 || e[1] >= WIRE_VERTICES) continue;
    gfx_draw_line_spans(sx[e[0]], sy[e[0]], sx[e[1]], sy[e[1]], 0x00FFFFFF, 0, 1);
  }
  // The angles move after drawing, so the first frame shows the object unturned.
  const float step = scene_wirestars_step_size();
  for (int a = 0; a < 3; a++) {
    angles[a] += ANGLE_RATES[a] * step;
    if (angles[a] > 360.0f) angles[a] = 0.0f;
  }
}

static void put_glyph(int x, int row, int glyph) {
  if (glyph < 0 || glyph >= WIRE_GLYPHS) return;
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++)
      if (x + c >= 0 && x + c < WIRE_MASK_W - 1) scroll_mask[row + r][x + c] = title->font[r * WIRE_FONT_W + 8 * glyph + c];
}

// Writes set pixels only, so the strip has to be cleared first; the shadow's one-column offset is
// cut at column 319.
static void mask_to_rgba(int offset, int row, int grey) {
  for (int r = 0; r < WIRE_MASK_ROWS; r++)
    for (int c = 0; c < 320; c++)
      if (offset + c < 320 && scroll_mask[r][c]) rgba_put(screen_buffer, offset + c, row + r, grey, grey, grey, 255);
}

void scene_wirestars_scroll_step() {
  // The count falls from 0 to -9 before a new glyph, so one enters every 9 calls: 8 columns of
  // glyph and one blank.
  if (--glyph_countdown < -8) {
    // Column 320 is just right of the visible part, and the shift below brings the glyph's first
    // column into view in the same call.
    put_glyph(320, 1, (unsigned char)title->scroll_text[scroll_pos] - 32);
    if (++scroll_pos >= title->scroll_length) scroll_pos = 0;
    glyph_countdown = 0;
  }
  for (auto& row : scroll_mask) memmove(row, row + 1, WIRE_MASK_W - 1);
  rgba_clear_rect(screen_buffer, 0, WIRE_STRIP_ROW, 320, WIRE_STRIP_ROW + 10);
  // The grey copy sits one pixel right of and one above the white text, which is painted second to
  // cover it.
  mask_to_rgba(1, WIRE_STRIP_ROW, 85);
  mask_to_rgba(0, WIRE_STRIP_ROW + 1, 255);
}

void scene_init() {
  sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  // The object, the dots and the scroller are set up by scene_wirestars_reset before the window opens.
  centre_x = (window_width - 640) / 2;
  // A 576-row window leaves 48 rows above the scene.
  centre_y = fullscreen ? 0 : (window_height - 480) / 2;
}

// Called between glBegin and glEnd, so it may issue only vertex and colour calls.
static void draw_dot(float x, float y, int layer) {
  const unsigned char g = (unsigned char)LAYER_GREY[layer];
  glColor3ub(g, g, g);
  glVertex2f((float)centre_x + x, (float)centre_y + y);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  glPointSize(2);
  glBegin(GL_POINTS);
  scene_wirestars_move_stars(draw_dot);
  glEnd();
  // The object and scroller must be finished before the upload, which sends the 240 rows the quad
  // shows.
  scene_wirestars_draw_object();
  scene_scroll_advance(pacing);
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 240, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
  // The last dot's grey is still the current colour and would darken the picture.
  glColor4f(1, 1, 1, 1);
  const float cx = (float)centre_x, cy = (float)centre_y;
  // The fractions are 320 / 512 and 240 / 512, the used corner of the texture.
  scene_textured_quad(0.625f, 0.46875f, cx, cy, cx + 640, cy + 480);
  scene_blend_off();
  return 1;
}

int wirestars_title_main(const WireStarsTitle* t) {
  scene_wirestars_reset(t);
  gfx_vector_use_title(182);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_C,
      .loop_flags = SHELL_LOOP_CLICK_STOPS,
      .proc_variant = SHELL_PROC_MOUSE_SWALLOWED_EXCEPT_LEFT,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {buffer_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = sc68host_stop_at_exit,
      .after_scene_init = sc68host_resume,
  };
  // The static table is initialised on the first call only, so what depends on the title is set
  // outside it.
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace wirestars
