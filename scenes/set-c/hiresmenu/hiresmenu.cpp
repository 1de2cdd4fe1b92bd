// The high-resolution option menu: glyph numbering and writer, page, markers,
// state field, buttons, the start and the frame.
#include <cstring>

#include "hiresmenu.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace hiresmenu {

// Prints a text page, option states and two row markers into one RGBA buffer and draws it as
// textured quads. hiresmenu_title_main resets the state and hands the callbacks to the shell;
// scene_init then centres the screen and prints the page and the markers. Later changes come from
// scene_menu_draw_option_state, which the menu core gets through HIRESMENU_FORM. Whatever changes
// the pixels must set texture_dirty, because scene_draw uploads the buffer only when it finds the
// flag set, and then clears it.
const HiresMenuTitle* title = nullptr;
unsigned char text_pixels[BUFFER_WIDTH * BUFFER_WIDTH * 4];
const RgbaBuffer text_buffer = {text_pixels, BUFFER_WIDTH, BUFFER_WIDTH};
int texture_dirty = 1;
const MenuForm HIRESMENU_FORM = {" ON", "OFF", "%03d", 0, 1, scene_menu_draw_option_state};

static const char SPECIALS[] = " *^+|/\\.-:_!()~$";
static const int SPECIAL_CODES[16] = {64, 93, 60, 94, 91, 123, 124, 132, 59, 125, 135, 133, 130, 131, 92, 92};

// Digits give 0 to 9, 'A' (65) gives 65 - 51 = 14, and a space goes through the table to 64 and so
// to 13. Codes above 136 end as -1.
int scene_menu_glyph_index(char c) {
  int code = (unsigned char)c;
  // strchr also finds the terminating zero, which would give index 16, one past SPECIAL_CODES, so
  // a zero character skips the search.
  const char* s = c ? std::strchr(SPECIALS, c) : nullptr;
  if (s) code = SPECIAL_CODES[s - SPECIALS];
  int glyph = code - 48 < 15 ? code - 48 : code - 51;
  return glyph >= 0 && glyph < FONT_GLYPHS ? glyph : -1;
}

// The 8 x 8 glyph: set pixels white, clear ones transparent; glyphs outside
// the font draw nothing and the buffer's edges cut.
void scene_put_glyph(int x0, int y0, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      bool set = title->font[row * 8 * FONT_GLYPHS + 8 * glyph + col] != 0;
      // Clear pixels are written too, so a glyph replaces what its cell held before; an index
      // outside the font leaves the old pixels.
      unsigned char v = set ? 255 : 0;
      int px = x0 + x + col, py = y0 + y + row;
      if (px < 0 || py < 0 || px >= BUFFER_WIDTH || py >= BUFFER_WIDTH) continue;
      unsigned char* p = rgba_pixel(text_buffer, px, py);
      p[0] = p[1] = p[2] = p[3] = v;
    }
}

void scene_print_page() {
  // Only the page's rows are cleared; with 230 or 220 of them the markers from MARKER_ROW on
  // survive a reprint.
  std::memset(text_pixels, 0, (size_t)4 * BUFFER_WIDTH * title->text_rows);
  const char* end = title->text + title->text_size;
  int x = 0, y = 0;
  for (const char* c = title->text; c < end && *c != '@'; c++) {
    if (*c == '%') {
      x = 0;
      y += 8;
      continue;
    }
    // A line that would not fit whole is dropped: with 230 rows the last one starts at y = 216, as
    // 224 + 8 is past the end.
    if (y + 8 <= title->text_rows) scene_put_glyph(0, 0, x, y, scene_menu_glyph_index(*c));
    x += 8;
  }
  texture_dirty = 1;
}

void scene_menu_build_markers() {
  scene_print_page();
  for (int row = 0; row < 8; row++)
    for (int col = 0; col < 8; col++) {
      if (title->markers[row * 16 + col] == '1') rgba_put(text_buffer, col, MARKER_ROW + row, 221, 34, 34, 255);
      if (title->markers[row * 16 + 8 + col] == '1') rgba_put(text_buffer, 122 + col, MARKER_ROW + row, 221, 34, 34, 255);
    }
}

void scene_menu_draw_option_state() {
  const char* text = menu_state_text(menu_edit_row);
  int y = MENU_TOP + ROW_HEIGHT * menu_edit_row;
  // The field is cleared first because a short text or a character outside the font would leave
  // old pixels standing.
  rgba_clear_rect(text_buffer, FIELD_X, y, FIELD_X + 24, y + 8);
  for (int i = 0; i < 3 && text[i]; i++) scene_put_glyph(0, 0, FIELD_X + 8 * i, y, scene_menu_glyph_index(text[i]));
  texture_dirty = 1;
}

void scene_menu_pick_row() { menu_row = menu_pick_row(cursor_y, MENU_TOP, ROW_HEIGHT, title->last_row); }

void scene_menu_message(UINT message, WPARAM, LPARAM) {
  if (message == WM_LBUTTONDOWN) scene_menu_option_up(menu_row);
  if (message == WM_RBUTTONDOWN) scene_menu_option_down(menu_row);
}

int scene_space_test() { return key_down[VK_SPACE]; }

void scene_hiresmenu_reset(const HiresMenuTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  texture_dirty = 1;
  menu_reset(&HIRESMENU_FORM, t->option_count, t->max, t->default_value, t->min_value);
}

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // At 640 x 480 the centring would give (480 - 512) / 2 = -16 and cut the top, so full screen
  // starts at 0.
  if (fullscreen) centre_x = centre_y = 0;
  scene_menu_build_markers();
  if (title->module) xm_play(title->module, title->module_size, 1);
}

static void quad(float u0, float v0, float u1, float v1, float x0, float y0, float x1, float y1) {
  const float s = 1.0f / BUFFER_WIDTH;
  glTexCoord2f(u0 * s, v0 * s);
  glVertex2f(x0, y0);
  glTexCoord2f(u1 * s, v0 * s);
  glVertex2f(x1, y0);
  glTexCoord2f(u1 * s, v1 * s);
  glVertex2f(x1, y1);
  glTexCoord2f(u0 * s, v1 * s);
  glVertex2f(x0, y1);
}

int scene_draw() {
  glClearColor(0, 0.2f, 0.33333334f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_menu_pick_row();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    texture_dirty = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  glColor4f(0, 0, 0, 1);
  const float rows = (float)title->text_rows, mx = cx + title->marker_x;
  // The black copy, shifted by 2 and 4, must come before the white one: with the depth test off
  // the later quad covers the earlier.
  quad(0, 0, 640, rows, cx + 2, cy + 4, cx + 642, cy + 4 + 2 * rows);
  glColor4f(1, 1, 1, 1);
  quad(0, 0, 640, rows, cx, cy, cx + 640, cy + 2 * rows);
  if (menu_active) {
    // Buffer rows are drawn twice as high: row 3 lies at 160 + 24 = 184, so its markers start at
    // cy + 368.
    float y = cy + 2.0f * (MENU_TOP + ROW_HEIGHT * menu_row);
    quad(0, MARKER_ROW, 136, MARKER_ROW + 8, mx, y, mx + 272, y + 16);
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

int hiresmenu_title_main(const HiresMenuTitle* t) {
  scene_hiresmenu_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_OPTION_MENU,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &SHELL_TEXTURES_1X1024,
      .texture_buffers = {text_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = scene_noop,
      .end_test = scene_space_test,
      .message_hook = scene_menu_message,
  };
  // The static table is initialised on the first call only, so the values that depend on t are
  // assigned on each call.
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  shell.music_exit = t->module ? xm_stop_at_exit : scene_noop;
  return shell_run_title(&shell);
}

}  // namespace hiresmenu
