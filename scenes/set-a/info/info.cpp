// The info screen: layout of the members, the one-time text rendering and logo
// copy, and the still frame.
#include "info.h"

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace info {

// Composes a still screen from two RGBA buffers, one with text and one with the logo. scene_init
// fills both once, and the first scene_draw uploads them; later frames only redraw the bars and
// two textured quads. Sizes, places and colours come through info_data->layout, so info_data must
// point to a member's data before scene_init runs. scene_info_apply_layout copies the windowed or
// full-screen set into globals, which the text renderer and the drawing then read.
const InfoLayout INFO_LAYOUT_045 = {
    4, 40, 16, 40, 40, 0,
    {0, 0, 17}, {170, 170, 170},
    3, {2, 360, 510}, {2, 360, 510},
    17, 88, 10,
    8, 3,
    720, 272,
    183, 183,
    INFO_INK_EDGED, {136, 136, 153}, {170, 170, 170}, 6, 9,
    {0, 136, 136}, {136, 136, 153}, {0, 0, 34},
};

// The last three colours stay zero because the plain ink form runs only one pass and never reads
// them.
const InfoLayout INFO_LAYOUT_047 = {
    0, 0, 16, 80, 80, 0,
    {17, 0, 34}, {34, 0, 102},
    3, {2, 360, 510}, {2, 360, 510},
    20, 80, 9,
    13, 0,
    640, 272,
    183, 183,
    INFO_INK_PLAIN, {51, 136, 136}, {170, 170, 170}, 6, 7,
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
};

// Highlight lines of -1 match nothing, since line numbers start at 0, and a bar count of 2 leaves
// the third bar row undrawn.
const InfoLayout INFO_LAYOUT_049 = {
    0, 0, 6, 0, 0, 0,
    {51, 51, 85}, {255, 255, 255},
    2, {2, 360, 0}, {2, 328, 0},
    21, 80, 7,
    8, 5,
    640, 256,
    185, 167,
    INFO_INK_PLAIN, {204, 204, 170}, {204, 204, 170}, -1, -1,
    {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
};

const InfoData* info_data = nullptr;

unsigned char info_text_buffer[INFO_TEXT_WIDTH * 1024 * 4];
unsigned char info_logo_buffer[INFO_LOGO_BUFFER_WIDTH * 512 * 4];
int info_changed = 1;
int info_text_x = 0, info_logo_x = 0, info_y = 0, info_logo_row = 0, info_start_row = 0;
int info_bar_rows[3];

static void info_set(unsigned char* p, const unsigned char* colour) {
  p[0] = colour[0];
  p[1] = colour[1];
  p[2] = colour[2];
  p[3] = 255;
}

static int info_highlighted(int line) {
  const InfoLayout* l = info_data->layout;
  return line >= l->highlight_first && line <= l->highlight_last;
}

// Pass 1 and the one pass: the ink colour of the line.
static void info_shade_ink(unsigned char* p, int line) {
  const InfoLayout* l = info_data->layout;
  info_set(p, info_highlighted(line) ? l->ink_highlight : l->ink_colour);
}

// Pass 2 of the edged form: on ink already drawn the body colour, elsewhere the shadow.
static void info_shade_edge(unsigned char* p, int line) {
  const InfoLayout* l = info_data->layout;
  // Ink counts as drawn only when all three colour bytes are nonzero, so both pass 1 colours of an
  // edged layout must have no zero component. With one, that ink would turn into shadow.
  if (p[0] && p[1] && p[2])
    info_set(p, info_highlighted(line) ? l->edge_highlight : l->edge_colour);
  else
    info_set(p, l->shadow_colour);
}

void scene_put_glyph(int code, int x, int y, int line, InfoShade shade) {
  int glyph = code - 32;
  if (glyph < 0 || glyph >= info_data->font_glyphs) return;  // no glyph: nothing drawn
  const unsigned char* g = info_data->font + 64 * glyph;
  int max_x = window_width - 1 < INFO_TEXT_WIDTH - 1 ? window_width - 1 : INFO_TEXT_WIDTH - 1;
  // Rows are shown two pixels high, so half the window height is the limit: 544 pixels give a last
  // row of 271. Columns are shown one to one.
  int max_y = window_height / 2 - 1 < 1023 ? window_height / 2 - 1 : 1023;
  for (int row = 0; row < 8; row++) {
    int py = y + row;
    if (py < 0 || py > max_y) continue;
    for (int col = 0; col < 8; col++) {
      int px = x + col;
      if (px < 0 || px > max_x || !g[row * 8 + col]) continue;
      shade(info_text_buffer + 4 * (px + py * INFO_TEXT_WIDTH), line);
    }
  }
}

static void info_text_pass(int start_x, int start_row, InfoShade shade) {
  const InfoLayout* l = info_data->layout;
  for (int k = 0; k < l->lines; k++) {
    const char* line = info_data->text + k * l->columns;
    for (int c = 0; c < l->columns; c++)
      scene_put_glyph((unsigned char)line[c], start_x + 8 * c, start_row + k * l->pitch, k, shade);
  }
}

void scene_info_render_text() {
  if (info_data->layout->ink == INFO_INK_EDGED) {
    info_text_pass(8, info_start_row, info_shade_ink);
    // The second pass lies 2 columns right and 1 row down, which is 2 pixels each way on screen.
    // It must come second, because info_shade_edge reads what the first pass left: covered ink
    // takes the body colour and uncovered ink stays as the edge.
    info_text_pass(10, info_start_row + 1, info_shade_edge);
  } else {
    info_text_pass(0, info_start_row, info_shade_ink);
  }
}

void scene_info_copy_logo() {
  const unsigned char* logo = info_data->logo;
  for (int y = 0; y < INFO_LOGO_HEIGHT; y++)
    for (int x = 0; x < INFO_LOGO_WIDTH; x++) {
      const unsigned char* word = logo + 4 * (x + y * INFO_LOGO_WIDTH);
      // The fourth source byte is ignored and alpha is set to 255, so the logo is opaque, black
      // included.
      info_set(info_logo_buffer + 4 * (x + y * INFO_LOGO_BUFFER_WIDTH), word);
    }
}

void scene_info_apply_layout(int full_screen) {
  const InfoLayout* l = info_data->layout;
  info_text_x = full_screen ? l->full_text_x : l->text_x;
  info_logo_x = full_screen ? l->full_logo_x : l->logo_x;
  info_y = full_screen ? l->full_y : l->y;
  info_logo_row = full_screen ? l->full_logo_row : l->logo_row;
  info_start_row = full_screen ? l->full_start_row : l->start_row;
  for (int i = 0; i < 3; i++) info_bar_rows[i] = full_screen ? l->full_bar_rows[i] : l->bar_rows[i];
}

void scene_init() {
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  shell_create_textures();
  scene_info_copy_logo();
  // This must come before the text rendering, which takes its first row from info_start_row.
  scene_info_apply_layout(fullscreen);
  scene_info_render_text();
  info_changed = 1;
}

void scene_info_pointer_for_mode() {
  if (!fullscreen) ShowCursor(TRUE);
}

static void info_band(int top, int bottom, const unsigned char* colour) {
  glColor3ub(colour[0], colour[1], colour[2]);
  glVertex2i(0, top);
  glVertex2i(window_width, top);
  glVertex2i(window_width, bottom);
  glVertex2i(0, bottom);
}

void scene_info_draw_bars() {
  const InfoLayout* l = info_data->layout;
  glBegin(GL_QUADS);
  // The box fills the gap between the first two bars: with info_y 16 and bar rows 2 and 360, the
  // bars cover 18 to 20 and 376 to 378, and the box 20 to 376.
  info_band(info_y + 4, info_y + info_bar_rows[1], l->box);
  for (int i = 0; i < l->bar_count; i++) info_band(info_y + info_bar_rows[i], info_y + info_bar_rows[i] + 2, l->bar);
  glEnd();
}

static void info_quad(int x0, int y0, int x1, int y1, float s, float t) {
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(x0, y0);
  glTexCoord2f(s, 0.0f);
  glVertex2i(x1, y0);
  glTexCoord2f(s, t);
  glVertex2i(x1, y1);
  glTexCoord2f(0.0f, t);
  glVertex2i(x0, y1);
  glEnd();
}

int scene_draw() {
  const InfoLayout* l = info_data->layout;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);

  scene_info_draw_bars();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  // One flag serves both textures, so it is read once and cleared only after the second upload.
  int upload = info_changed;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (upload)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, INFO_TEXT_WIDTH, l->texel_rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    info_text_buffer);
  info_quad(info_text_x, info_y, info_text_x + l->quad_width, info_y + 2 * l->texel_rows,
            (float)l->quad_width / 1024.0f, (float)l->texel_rows / 1024.0f);

  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (upload)
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, INFO_LOGO_BUFFER_WIDTH, INFO_LOGO_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE,
                    info_logo_buffer);
  // 320 of 512 texture columns is 0.625, and the 320 x 70 logo is drawn at 640 x 140.
  info_quad(info_logo_x, info_y + 2 * info_logo_row, info_logo_x + 640, info_y + 2 * (info_logo_row + 70), 0.625f,
            70.0f / 512.0f);
  info_changed = 0;

  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace info
