// The dotted cube scene: cube, dot animation, typed pages, band and logo.
#include "litvec.h"

#include <cstring>

#include "scene_common.h"
#include "scene_lookup.h"
#include "wgl.h"
#include "xm.h"

namespace litvec {

// Composes each frame from two sources: the band goes straight to the screen, while the cube, the
// logo and the typed text live in litvec_buffer, which is uploaded and drawn as two textured
// quads. The rows above the logo are cleared and redrawn each frame; logo and text persist, so a
// character is written just once. Polling the timers before a frame sets dot_advance and ends
// litvec_hold, and the dot and typing code act on them. litvec_data has to be set before
// scene_init runs.
const char LITVEC_CHARSET[LITVEC_GLYPHS + 1] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123   4567890 ";
const LitvecData* litvec_data = nullptr;

unsigned char litvec_buffer[512 * 512 * 4];
Cube litvec_cube;
CubeView litvec_view = {308.0f, 160, 128, {0.0f, 0.0f, -100.0f}};
unsigned char face_colour_ramps[3][16][3];
int band_bottom_rows = 252, band_top = 8, dot_dx = 0, dot_dy = 0;
int dot_frame = 0, dot_cursor = 0, dot_advance = 0;
int litvec_page = 0, litvec_count = 0, litvec_column = 0, litvec_line = 0, litvec_hold = 0;
float litvec_accum = 0.0f;
FrameTimer dot_timer, litvec_hold_timer;

namespace {

const RgbaBuffer BUFFER = {litvec_buffer, 512, 512};
const int FACE_GROUPS[SCENE_CUBE_FACES] = {0, 0, 2, 2, 1, 1};
const unsigned char RAMP_BASES[3][3] = {{0, 34, 68}, {0, 68, 34}, {68, 0, 34}};
const float TURN[3] = {0.5f, -1.0f, 1.5f};
const float EYE_DISTANCE = 450.0f;

// The intensity has to lie in 0 to 1: 0.5 picks shade 7, and 1.0 the last shade, 15.
const unsigned char* ramp_colour(const LitFace& f) { return face_colour_ramps[f.group][(int)(15.0f * f.intensity)]; }

// Builds the value byte by byte, so the table needs no alignment and reads the same on either byte
// order.
int table_int(const unsigned char* table, int i) {
  const unsigned char* p = table + 4 * (size_t)i;
  return (int)((uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24);
}

}  // namespace

void scene_litvec_init_object() {
  gfx_vector_use_title(99);
  gfx_form.span_rows = 256;
  gfx_buffer_a = litvec_buffer;
  gfx_buffer_b = nullptr;
  cube_init(litvec_cube, FACE_GROUPS, EYE_DISTANCE);
  // Shades 0 to 4 stay at the base colour, then each adds another 17. The last adds 187, which
  // takes the largest base, 68, to exactly 255, so no channel wraps.
  for (int g = 0; g < 3; g++)
    for (int k = 0; k < 16; k++)
      for (int c = 0; c < 3; c++) face_colour_ramps[g][k][c] = (unsigned char)(RAMP_BASES[g][c] + 17 * (k > 4 ? k - 4 : 0));
}

void scene_litvec_draw_logo() {
  for (int r = 0; r < LITVEC_LOGO_HEIGHT; r++)
    for (int c = 0; c < LITVEC_LOGO_WIDTH; c++)
      if (litvec_data->logo[r * LITVEC_LOGO_WIDTH + c]) rgba_put(BUFFER, 256 + c, band_bottom_rows - 7 + r, 255, 255, 255, 255);
}

void scene_litvec_setup() {
  memset(litvec_buffer, 0, sizeof litvec_buffer);
  dot_frame = dot_cursor = dot_advance = 0;
  litvec_page = litvec_count = litvec_column = litvec_line = litvec_hold = 0;
  litvec_accum = 0.0f;
  scene_litvec_init_object();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  band_bottom_rows = 252;
  band_top = 8;
  litvec_view.y_offset = 128;
  dot_dx = dot_dy = 0;
  if (fullscreen) {
    band_bottom_rows = 236;
    litvec_view.y_offset = 120;
    band_top = 18;
    dot_dx = dot_dy = 40;
  }
  // Comes after the full-screen choice because the logo's rows follow band_bottom_rows: 245 to 249
  // windowed, 229 to 233 in full screen.
  scene_litvec_draw_logo();
}

void scene_init() {
  xm_play(litvec_data->module, litvec_data->module_size, 1);
  shell_create_textures();
  scene_litvec_setup();
}

// Draws the current pose and turns the cube afterwards, so the new angles show in the next frame.
void scene_litvec_update_object(float step) {
  gfx_reset_spans(1);
  cube_project(litvec_cube, litvec_view);
  cube_draw_faces(litvec_cube, litvec_view, ramp_colour);
  cube_turn(litvec_cube, TURN, step);
}

// Each animation frame takes its count of entries from the two shared tables, and dot_cursor is
// the sum of the counts already played. The same frame is redrawn until the timer sets
// dot_advance.
void scene_litvec_draw_dots() {
  if (dot_frame >= LITVEC_DOT_FRAMES) dot_frame = dot_cursor = 0;
  int n = table_int(litvec_data->dot_counts, dot_frame);
  if (n < 0) n = 0;
  if (n > LITVEC_DOTS - dot_cursor) n = LITVEC_DOTS - dot_cursor;  // never past the tables
  for (int i = 0; i < n; i++) {
    int p = table_int(litvec_data->dot_cells, dot_cursor + i), h = table_int(litvec_data->dot_shifts, dot_cursor + i);
    // With p = 45 and h = 3 the dot is in column 1, row 1: x = 8 - 3 + 199 = 204 and y = 1 - 43 =
    // -42, before the centring and full-screen offsets.
    int x = 8 * (p % LITVEC_DOT_COLUMNS) - h + centre_x + dot_dx + 199;
    int y = p / LITVEC_DOT_COLUMNS + centre_y + dot_dy - 43;
    gfx_plot_point(x, y, 255, 255, 255, 0);
  }
  if (dot_advance) {
    dot_cursor += n;
    dot_frame += 1;
    dot_advance = 0;
  }
}

void scene_litvec_put_glyph(int x0, int y0, int dx, int dy, int glyph, int r, int g, int b) {
  const unsigned char ink[3] = {(unsigned char)r, (unsigned char)g, (unsigned char)b}, clear[4] = {51, 68, 85, 0};
  cube_put_glyph(litvec_buffer, litvec_data->font, litvec_data->glyphs, x0, y0, dx, dy, glyph, ink, clear);
}

// Each call does one thing: end the page, break the line or type one cell. The page test comes
// first because after character 360 the column is at its limit too.
void scene_litvec_type_char() {
  if (litvec_count >= LITVEC_PAGE_CHARS) {
    litvec_hold = 1;
    shell_timer_start(litvec_hold_timer);
    litvec_column = litvec_line = litvec_count = 0;
    litvec_page = (litvec_page + 1) % litvec_data->page_count;
  } else if (litvec_column >= LITVEC_PAGE_COLUMNS) {
    litvec_column = 0;
    litvec_line += 1;
  } else {
    char c = litvec_data->pages[litvec_page * LITVEC_PAGE_CHARS + litvec_count];
    int glyph = scene_charset_index(c, litvec_data->charset, -1);
    scene_litvec_put_glyph(0, 0, 16 + 8 * litvec_column, 256 + 9 * litvec_line, glyph, 255, 255, 255);
    litvec_count += 1;
    litvec_column += 1;
  }
}

void scene_typewriter_tick(float step) {
  if (litvec_hold) return;
  // Adding and typing take separate frames: at step 1 a character comes every second frame, at 0.5
  // every third.
  if (litvec_accum < 1.0f) {
    litvec_accum += step;
  } else {
    scene_litvec_type_char();
    litvec_accum = 0.0f;
  }
}

void scene_litvec_start_timers() {
  shell_timer_start(dot_timer);
  shell_timer_start(litvec_hold_timer);
}

void scene_litvec_timers() {
  if (shell_timer_elapsed(dot_timer, LITVEC_DOT_SECONDS)) {
    dot_advance = 1;
    shell_timer_start(dot_timer);
  }
  if (litvec_hold && shell_timer_elapsed(litvec_hold_timer, LITVEC_HOLD_SECONDS)) litvec_hold = 0;
}

void scene_litvec_draw_bars() {
  static const unsigned char band[3] = {51, 68, 85}, line[3] = {255, 255, 255};
  // Buffer rows are shown two pixels high, so the bottom row is doubled; 252 gives 504.
  cube_draw_band(centre_y + band_top, centre_y + 2 * band_bottom_rows, band, line);
}

// 0.625 is 320 of the texture's 512 columns, the part that is shown.
static void quad(float v0, float v1, int x0, int y0, int x1, int y1) {
  glTexCoord2f(0.0f, v0);
  glVertex2i(x0, y0);
  glTexCoord2f(0.625f, v0);
  glVertex2i(x1, y0);
  glTexCoord2f(0.625f, v1);
  glVertex2i(x1, y1);
  glTexCoord2f(0.0f, v1);
  glVertex2i(x0, y1);
}

int scene_draw() {
  float step = fast_frame ? frame_speed : 1.0f;
  glClearColor(0.0f, 0.0f, 0.06666667f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);

  scene_litvec_draw_bars();
  // Stops just above the logo, which is drawn once in setup and would otherwise vanish.
  rgba_clear_rect(BUFFER, 0, 0, 512, band_bottom_rows - 7);
  scene_litvec_update_object(step);
  scene_litvec_draw_dots();
  scene_typewriter_tick(step);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  // 346 rows are enough: the tenth text line starts at 256 + 81 = 337 and ends at 344.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 346, GL_RGBA, GL_UNSIGNED_BYTE, litvec_buffer);
  int cx = centre_x, cy = centre_y;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  quad(0.0f, 0.5f, cx, cy, cx + 640, cy + 512);
  // Texture rows 256 to 345 hold the text and are shown at twice their height.
  quad(0.5f, 0.67578125f, cx, cy + 194, cx + 640, cy + 374);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace litvec
