// The line-coloured trainer page: glyphs by line set, the page, the two copies
// of a state word, the row pick, the buttons, the start and the frame.
#include <cstring>

#include "colourlines.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace colourlines {

// One 512 x 512 buffer holds three bands: the page text from row 0, highlighted copies of the
// option words from row 200 and the picture from row 224. Reset must run first, since it sets the
// title the rest reads; scene_init then fills the bands, and later option changes rewrite their
// word in two of them and mark the texture dirty. The frame picks the row under the mouse, uploads
// the buffer if it is dirty and draws the bands over one another.
const ColourLinesTitle* title = nullptr;
unsigned char text_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 512};
int texture_dirty = 1, leave = 0;
const MenuForm COLOURLINES_FORM = {" ON", "OFF", "%02d ", 0, 1, scene_colourlines_draw_option_state};

void scene_colourlines_put_glyph(int x0, int y0, int dx, int dy, int glyph) {
  if (glyph < 0 || glyph >= 60) return;
  const int line = dy / 8;
  const unsigned char(*set)[3] = title->sets[title->line_sets[line < 0 ? 0 : line >= TEXT_LINES ? TEXT_LINES - 1 : line] % SETS];
  for (int r = 0; r < 8; r++)
    for (int c = 0; c < 8; c++) {
      int x = x0 + dx + c, y = y0 + dy + r;
      if (x < 0 || x > 319) continue;
      int b = title->font[r * 480 + 8 * glyph + c];
      // Value 0 is written as transparent instead of being skipped, so a new glyph wipes the old
      // one in its cell.
      if (b > 0 && b <= 3)
        rgba_put(text_buffer, x, y, set[b - 1][0], set[b - 1][1], set[b - 1][2], 255);
      else
        rgba_put(text_buffer, x, y, 0, 0, 0, 0);
    }
}

void scene_colourlines_print_page() {
  // Only the 200 page rows are cleared; the highlight band and the picture below keep their
  // pixels.
  std::memset(text_pixels, 0, (size_t)4 * 512 * 200);
  const char* end = title->page + title->page_size;
  int x = 0, y = 0;
  for (const char* c = title->page; c < end && *c != '@'; c++) {
    if (*c == '~' || *c == '^') {
      x = 0;
      y += 8;
      continue;
    }
    // Lines from row 200 down are dropped, because they would land in the highlight band. The last
    // line that fits begins at row 192.
    if (y < 200) scene_colourlines_put_glyph(0, 0, x, y, (unsigned char)*c - 32);
    x += 8;
  }
  texture_dirty = 1;
}

// The word twice: in the highlight band (colour set of line 25 + r) and on
// the page line; every cell rewritten whole.
void scene_colourlines_draw_option_state() {
  const int r = menu_edit_row;
  const char* text = menu_state_text(r);
  for (int k = 0; k < 3 && text[k]; k++) {
    // Row 1 goes to buffer rows 208 and 104. The two fall under different line_sets entries, so
    // the same word can have two colourings.
    scene_colourlines_put_glyph(0, 0, 288 + 8 * k, HIGHLIGHT_ROW + 8 * r, (unsigned char)text[k] - 32);
    scene_colourlines_put_glyph(0, 0, 288 + 8 * k, MENU_TOP + 8 * r, (unsigned char)text[k] - 32);
  }
  texture_dirty = 1;
}

void scene_colourlines_pick_row() { menu_row = menu_pick_row(cursor_y, MENU_TOP, 16, LEAVE_ROW); }

LRESULT CALLBACK scene_colourlines_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      int64_t pos = scene_get_cursor_pos();
      // The position comes packed, x in the low and y in the high 32 bits; the casts keep negative
      // coordinates negative.
      cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
      cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      if (menu_row == LEAVE_ROW)
        leave = 1;
      else if (message == WM_LBUTTONDOWN)
        scene_menu_option_up(menu_row);
      else
        scene_menu_option_down(menu_row);
      return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

static int leave_test() { return leave; }

void scene_colourlines_reset(const ColourLinesTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  texture_dirty = 1;
  leave = 0;
  menu_reset(&COLOURLINES_FORM, OPTION_ROWS, t->max, nullptr, nullptr);
  // Set after menu_reset, so the title's starting states are the ones that stand.
  for (int r = 0; r < OPTION_ROWS; r++) option_on[r] = t->starts_on[r];
}

void scene_init() {
  shell_create_textures();
  // The windowed origin centres a 640 x 512 area: 720 x 576 gives 40 and 32. Full screen counts
  // 432 rows, so a height of 480 gives 24.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) centre_x = 0, centre_y = (window_height - 432) / 2;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++) {
      int i = title->picture[y * 320 + x];
      if (i == 0 || i >= title->palette_colours) continue;
      const unsigned char* c = title->palette + 3 * i;
      rgba_put(text_buffer, x, PICTURE_ROW + y, c[0], c[1], c[2], 255);
    }
  // The page must come before the option words: it clears its band and would wipe them.
  scene_colourlines_print_page();
  for (int r = 0; r < OPTION_ROWS; r++)
    if (option_max[r] >= 0) menu_edit_row = r, scene_colourlines_draw_option_state();
  xm_play(title->module, title->module_size, 1);
}

static void quad(float v0, float v1, float x0, float y0, float x1, float y1) {
  glTexCoord2f(0, v0 / 512);
  glVertex2f(x0, y0);
  glTexCoord2f(320.0f / 512, v0 / 512);
  glVertex2f(x1, y0);
  glTexCoord2f(320.0f / 512, v1 / 512);
  glVertex2f(x1, y1);
  glTexCoord2f(0, v1 / 512);
  glVertex2f(x0, y1);
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_colourlines_pick_row();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    texture_dirty = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y;
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  quad(PICTURE_ROW, PICTURE_ROW + 200, cx, cy, cx + 640, cy + 400);
  quad(0, 200, cx, cy, cx + 640, cy + 400);
  // Row 1 shows buffer rows 208 to 216 at cy + 208, which is where its page line lies at double
  // size (2 * 104). It is drawn last so that it lies over the plain line.
  float v = (float)(HIGHLIGHT_ROW + 8 * menu_row), y = cy + 2.0f * (MENU_TOP + 8 * menu_row);
  quad(v, v + 8, cx, y, cx + 640, y + 16);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

int colourlines_title_main(const ColourLinesTitle* t) {
  scene_colourlines_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X512,
      .texture_buffers = {text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .end_test = leave_test,
      .window_proc = scene_colourlines_window_proc,
  };
  // The static initialiser runs on the first call alone, so the values taken from t are assigned
  // here.
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace colourlines
