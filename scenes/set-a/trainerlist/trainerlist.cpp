// The trainer list's frame: rainbow lines and the highlight bar, stars, the
// option page with its words, and the scroller quad.
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "scene_common.h"
#include "scene_frame.h"
#include "sc68host.h"
#include "trainerlist.h"
#include "wgl.h"

namespace trainerlist {

// Draws a frame of the option page with OpenGL: rainbow lines and a drifting highlight bar first,
// then the stars, then the text and the scroller as textured quads. The layout has to be computed
// before stars are placed or anything is drawn, since positions derive from it.
// scene_list_draw_lines refreshes list.selection, which the glyph colouring reads later in the
// same frame. Text lives in a CPU buffer: rerender asks for the page to be drawn into it again,
// dirty for new option words and a texture upload.
const ListData* list_data = nullptr;
ListLayout list_layout;
ListStar list_stars[LIST_STAR_COUNT];
ListState list;
unsigned char list_text_buffer[LIST_TEXT_BUFFER_WIDTH * 1024 * 4];
unsigned char rainbow[LIST_RAINBOW][3];
unsigned char highlight[LIST_HIGHLIGHT][3];

static const unsigned char STAR_COLOURS[3][3] = {{0, 187, 187}, {0, 221, 221}, {0, 255, 255}};
static const int STAR_SPEEDS[3] = {1, 2, 4};

void scene_list_layout(int width, int full_screen) {
  ListLayout& l = list_layout;
  l.scale = full_screen ? 2.5f : 2.0f;
  const float s = l.scale;
  // A 704-pixel window gives 16-pixel segments and an 800-pixel full screen gives 18, so the 46
  // rainbow segments span 736 or 828 pixels and cover the width.
  l.unit = width / 704 + (full_screen ? 2 : 0) + 15;
  l.y0 = (int)(2 * s), l.y1 = (int)(24 * s), l.y2 = (int)(219 * s), l.y3 = (int)(42 * s);
  l.text_top = (int)(26 * s), l.row_height = (int)(16 * s);
  l.star_x_range = width * 640 / 704, l.star_y_range = (int)(192 * s);
  l.text_quad_width = width * 640 / 704, l.text_quad_height = (int)(256 * s);
  l.scroll_quad_height = (int)(22 * s) + (full_screen ? 1 : 0);
}

// The rainbow runs add up to 4 + 15 + 8 + 15 + 3 + 1 = 46 entries, exactly LIST_RAINBOW, so a run
// can't change length without the constant.
void scene_list_colour_tables() {
  int n = 0;
  auto put = [&](unsigned char* e, int g, int b) { e[0] = 0, e[1] = (unsigned char)g, e[2] = (unsigned char)b; };
  for (int i = 0; i < 4; i++) put(rainbow[n++], 255, 255);
  for (int k = 0; k < 15; k++) put(rainbow[n++], 255 - 17 * k, 238 - 17 * k);  // (0,255,238) down to (0,17,0)
  for (int i = 0; i < 8; i++) put(rainbow[n++], 0, 0);
  for (int k = 0; k < 15; k++) put(rainbow[n++], 17 * k, 17 + 17 * k);  // (0,0,17) up to (0,238,255)
  for (int i = 0; i < 3; i++) put(rainbow[n++], 255, 255);
  put(rainbow[n++], 255, 0);
  // Blue climbs to 255 at k = 15 and falls back to 0 at k = 30; k = 16 gives 17 * 14 = 238.
  for (int k = 0; k < LIST_HIGHLIGHT; k++) put(highlight[k], 0, 17 * (k < 16 ? k : 30 - k));
}

void scene_list_stars_init() {
  const ListLayout& l = list_layout;
  for (int i = 0; i < LIST_STAR_COUNT; i++) {
    ListStar& s = list_stars[i];
    // Each run of 24 stars is one layer; the same division picks the layer's colour when drawing.
    s.speed = STAR_SPEEDS[i / 24];
    // The layout must be set by now, as a zero range would divide by zero.
    s.x = (float)(rand() % l.star_x_range + 32);
    // At scale 2 the heights run from 52 to 435, which keeps the stars between the lines at 48 and
    // 438.
    s.y = (float)(rand() % l.star_y_range + l.y1 + 4);
  }
}

void scene_list_reset() {
  memset(&list, 0, sizeof list);
  for (int i = 1; i <= LIST_OPTIONS; i++) list.option_on[i] = 1;
  list.bar_direction = 1;
  // Both flags start set so that the first frame renders the page and uploads it.
  list.rerender = list.dirty = 1;
  memset(&list_scroll, 0, sizeof list_scroll);
  list_scroll.step_timer = 1.0f;
}

void scene_init() {
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  scene_list_layout(window_width, fullscreen);
  shell_create_textures();
  scene_list_stars_init();
  scene_list_colour_tables();
}

int scene_list_selection() {
  const int s = (list.mouse_y - list_layout.y3) / list_layout.row_height;
  return s < 0 ? 0 : s > 10 ? 10 : s;
}

static void segment(int x, int y, int width, const unsigned char* c) {
  glColor3ub(c[0], c[1], c[2]);
  glVertex2i(x, y);
  glVertex2i(x + width, y);
}

void scene_list_draw_lines() {
  const ListLayout& l = list_layout;
  list.selection = scene_list_selection();
  glBegin(GL_LINES);
  for (int i = 0; i < LIST_RAINBOW; i++)
    for (int y : {l.y0, l.y1, l.y2}) {
      segment(i * l.unit, y, l.unit, rainbow[i]);
      segment(i * l.unit, y + 1, l.unit, rainbow[i]);
    }
  for (int row = 0; row < l.row_height; row++)
    for (int i = 0; i < LIST_HIGHLIGHT; i++)
      segment((int)list.bar_x + i * l.unit, l.y3 + l.row_height * list.selection + row, l.unit, highlight[i]);
  glEnd();
  const int u = l.unit - 15;
  const float step = frame_speed * (float)(u + 6);
  if (list.bar_direction == 1) {
    list.bar_x += step;
    // This is 25 segments from the right edge, so the 31-segment bar turns with 6 segments outside
    // the window; on the left it turns with 3 outside. In a 704-pixel window the limits are 304
    // and -48.
    const float limit = (float)(window_width - 25 * u - 375);
    if (list.bar_x >= limit) list.bar_x = limit, list.bar_direction = -1;
  } else {
    list.bar_x -= step;
    const float limit = (float)(-3 * u - 45);
    if (list.bar_x <= limit) list.bar_x = limit, list.bar_direction = 1;
  }
}

void scene_list_stars_draw() {
  const ListLayout& l = list_layout;
  glPointSize(2.0f);
  glBegin(GL_POINTS);
  for (int i = 0; i < LIST_STAR_COUNT; i++) {
    ListStar& s = list_stars[i];
    // The layers move 2, 3 and 5 pixels per unit of frame_speed.
    s.x += (float)(s.speed + 1) * frame_speed;
    if (scene_round(s.x) >= l.star_x_range + 32) s.x = 32.0f;
    const unsigned char* c = STAR_COLOURS[i / 24];
    glColor3ub(c[0], c[1], c[2]);
    glVertex2f(s.x, s.y);
  }
  glEnd();
}

void scene_list_put_glyph(int x, int y, int glyph, int line) {
  if (glyph < 0 || glyph >= LIST_FONT_GLYPHS) return;  // no such glyph in the strip
  // The colour of each palette entry on this line.
  unsigned char colours[256][3];
  const int entries = list_data->palette_entries < 256 ? list_data->palette_entries : 256;
  // Entry 0 stays unset because index 0 is transparent and is skipped below.
  for (int k = 1; k < entries; k++) {
    const unsigned char* c = list_data->palette + 3 * k;
    colours[k][0] = c[0], colours[k][1] = c[1], colours[k][2] = c[2];
    if (line == list.selection + 1) continue;  // the chosen line in the palette colours
    // The heading loses its red, the start line its blue, and the option lines keep red alone.
    if (line == 0) colours[k][0] = 0;
    else if (line == LIST_LINES - 1) colours[k][2] = 0;
    else colours[k][1] = colours[k][2] = 0;
  }
  for (int j = 0; j < LIST_FONT_ROWS; j++) {
    const int py = y + j;
    if (py < 0 || py >= 256) continue;  // drawing is clipped to 640 x 256
    const unsigned char* row = list_data->font + j * LIST_FONT_ROW + glyph * 16;
    for (int i = 0; i < 16; i++) {
      const int px = x + i, index = row[i];
      if (index == 0 || index >= entries || px < 0 || px >= 640) continue;
      unsigned char* p = list_text_buffer + 4 * (px + py * LIST_TEXT_BUFFER_WIDTH);
      p[0] = colours[index][0], p[1] = colours[index][1], p[2] = colours[index][2], p[3] = 255;
    }
  }
}

void scene_list_render_text() {
  if (list.rerender) {
    for (int line = 0; line < LIST_LINES; line++)
      for (int c = 0; c < LIST_COLUMNS; c++)
        scene_list_put_glyph(16 * c, 16 * line, (unsigned char)list_data->page[line * LIST_COLUMNS + c] - 32, line);
    list.rerender = 0;
  }
  // dirty is only read here; scene_draw clears it after the upload.
  if (!list.dirty) return;
  for (int line = 1; line <= LIST_OPTIONS; line++) {
    // Glyphs write only their opaque pixels, so the three cells from column 32 are cleared first;
    // otherwise "YES" would show through " NO".
    for (int y = 16 * line; y < 16 * line + 16; y++)
      memset(list_text_buffer + 4 * (512 + y * LIST_TEXT_BUFFER_WIDTH), 0, 48 * 4);
    const char* word = list.option_on[line] ? "YES" : " NO";
    for (int k = 0; k < 3; k++) scene_list_put_glyph(512 + 16 * k, 16 * line, (unsigned char)word[k] - 32, line);
  }
}

static void quad(int x0, int y0, int x1, int y1, float s, float t) {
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
  const ListLayout& l = list_layout;
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_list_draw_lines();
  scene_list_stars_draw();
  scene_list_render_text();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (list.dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LIST_TEXT_BUFFER_WIDTH, 256, GL_RGBA, GL_UNSIGNED_BYTE, list_text_buffer);
    list.dirty = 0;
  }
  // Text fills just the top-left 640 x 256 texels, which are stretched to the layout's size.
  quad(32, l.text_top + centre_y, 32 + l.text_quad_width, l.text_top + centre_y + l.text_quad_height, 640.0f / 1024.0f,
       256.0f / 1024.0f);

  scene_list_scroll_frame();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LIST_SCROLL_BUFFER_WIDTH, LIST_STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                  list_scroll_buffer);
  const int top = l.y0 + centre_y + 8;
  quad(0, top, window_width, top + l.scroll_quad_height, (float)LIST_STRIP_SHOWN / 512.0f, (float)LIST_STRIP_ROWS / 512.0f);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace trainerlist
