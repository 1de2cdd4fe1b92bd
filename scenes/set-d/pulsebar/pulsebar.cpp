// The pulsing-bar trainer menu: coloured glyphs, the pages and emblem, the
// state fields, the row pick, the buttons and their repeat, the frame.
#include <cstring>

#include "pulsebar.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace pulsebar {

// Draws a menu page into a pixel buffer and edits its options from mouse buttons. The window
// procedure stores the pointer and button state, scene_draw turns the pointer into menu_row and
// draws the bar there, and the next press or scene_pulsebar_repeat acts on that row. Option
// changes come back through scene_pulsebar_draw_option_state, which rewrites three cells and sets
// texture_dirty for the upload. Opening the information page clears menu_active, which stops the
// bar and the repeat and lets the next left press set leave.
const PulseBarTitle* title = nullptr;
unsigned char text_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 512};
int texture_dirty = 1, leave = 0, left_held = 0, right_held = 0;
float bar_phase = 0;
const unsigned char BAR_PULSE[31] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                     15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
// The on and off texts are padded to three characters, so that either one covers the other
// completely when redrawn.
const MenuForm PULSEBAR_FORM = {" ON", "OFF", "%03d", 0, 1, scene_pulsebar_draw_option_state};

void scene_pulsebar_put_glyph(int x, int y, int glyph, int line) {
  // The font covers characters 32 to 90, the space to 'Z'; others, lower case included, draw
  // nothing.
  if (glyph < 0 || glyph >= 59) return;
  // The line is clamped to 0..25 and the page to 0 or 1 before the colour set is looked up.
  const int set = title->line_sets[page_index & 1][line < 0 ? 0 : line >= LINES ? LINES - 1 : line] % SETS;
  for (int r = 0; r < 7; r++)
    for (int c = 0; c < 8; c++) {
      if (x + c < 0 || x + c > 319) continue;
      int v = title->font[r * 472 + 8 * glyph + c];
      if (v >= 1 && v <= 7) {
        const unsigned char* col = title->sets[set][v - 1];
        rgba_put(text_buffer, x + c, y + r, col[0], col[1], col[2], 255);
      } else {
        // Unset pixels are cleared rather than skipped, so a new state text wipes the old one.
        rgba_put(text_buffer, x + c, y + r, 0, 0, 0, 0);
      }
    }
}

void scene_pulsebar_print_page() {
  const char* end = title->text + title->text_size;
  const char* c = title->text;
  // The loop's own c++ steps past the '^' that ends the count, so c stands on the first character
  // of the wanted page; page 0 skips nothing.
  for (int k = 0; k < page_index && c < end; c++)
    if (*c == '^') k++;
  int x = 0, line = 0;
  for (; c < end && *c != '^'; c++) {
    if (*c == '~') {
      x = 0;
      line++;
      continue;
    }
    if (line < LINES) scene_pulsebar_put_glyph(x, 8 + 8 * line, (unsigned char)*c - 32, line);
    x += 8;
  }
  texture_dirty = 1;
}

void scene_pulsebar_build() {
  std::memset(text_pixels, 0, sizeof text_pixels);
  scene_pulsebar_print_page();
  for (int y = 0; y < EMBLEM_HEIGHT; y++)
    for (int x = 0; x < EMBLEM_WIDTH; x++) {
      int i = title->emblem[y * EMBLEM_WIDTH + x];
      // Index 0 leaves the text under the emblem visible, and an index past the palette is not
      // looked up.
      if (i == 0 || i >= title->emblem_colours) continue;
      const unsigned char* c = title->emblem_palette + 3 * i;
      rgba_put(text_buffer, 288 + x, 198 + y, c[0], c[1], c[2], 255);
    }
  texture_dirty = 1;
}

void scene_pulsebar_draw_option_state() {
  const int r = menu_edit_row;
  const char* text = menu_state_text(r);
  // Page line n is printed at y = 8 + 8 * n, so option row r, at 80 + 8 * r, is line r + 9 and
  // takes that line's colours.
  for (int k = 0; k < 3 && text[k]; k++) scene_pulsebar_put_glyph(248 + 8 * k, MENU_TOP + 8 * r, (unsigned char)text[k] - 32, r + 9);
  texture_dirty = 1;
}

// Rows by the client y in steps of 8 from 80; row 9 counts as the leave row.
void scene_pulsebar_pick_row() {
  menu_row = menu_pick_row(cursor_y, MENU_TOP, 8, LEAVE_ROW);
  // Folding row 9 into the leave row keeps a click there from editing an option.
  if (menu_row == 9) menu_row = LEAVE_ROW;
}

// The timer is started by the press and again after each repeat, so steps come at least 0.3 s
// apart. With both buttons held, the up step runs before the down step.
void scene_pulsebar_repeat() {
  if (!(left_held || right_held) || !menu_active || !shell_timer_elapsed(menu_repeat_timer, 0.3f)) return;
  // The row is tested again because the pointer may have moved since the press; a held button on
  // the leave row changes nothing.
  if (left_held && menu_row != LEAVE_ROW) scene_menu_option_up(menu_row);
  if (right_held && menu_row != LEAVE_ROW) scene_menu_option_down(menu_row);
  shell_timer_start(menu_repeat_timer);
}

static void open_information_page() {
  menu_active = 0;
  // Must be set before the build, which prints the page it names.
  page_index = 1;
  scene_pulsebar_build();
}

LRESULT CALLBACK scene_pulsebar_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_MOUSEMOVE: {
      int64_t pos = scene_get_cursor_pos();
      // The position comes packed with x in the low 32 bits and y in the high 32; going through
      // uint32_t to int32_t keeps negative coordinates, so 0xFFFFFFFF becomes -1.
      cursor_x = (int32_t)(uint32_t)((uint64_t)pos & 0xFFFFFFFFu);
      cursor_y = (int32_t)(uint32_t)((uint64_t)pos >> 32);
      return 0;
    }
    case WM_LBUTTONDOWN:
      if (!menu_active) {
        // Read by leave_test as the loop's end test. The press that opened the page returned from
        // the menu branch, so leaving takes a second one.
        leave = 1;
        return 0;
      }
      left_held = 1;
      if (menu_row == LEAVE_ROW) {
        open_information_page();
      } else {
        shell_timer_start(menu_repeat_timer);
        scene_menu_option_up(menu_row);
      }
      return 0;
    case WM_RBUTTONDOWN:
      if (!menu_active) return 0;
      right_held = 1;
      if (menu_row == LEAVE_ROW) {
        open_information_page();
      } else {
        shell_timer_start(menu_repeat_timer);
        scene_menu_option_down(menu_row);
      }
      return 0;
    case WM_LBUTTONUP:
      left_held = 0;
      return 0;
    case WM_RBUTTONUP:
      right_held = 0;
      return 0;
  }
  return shell_window_proc(window, message, wparam, lparam);
}

static int leave_test() { return leave; }

void scene_pulsebar_reset(const PulseBarTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  texture_dirty = 1;
  leave = left_held = right_held = 0;
  bar_phase = 0;
  menu_reset(&PULSEBAR_FORM, ROWS, t->max, t->default_value, t->min_value);
}

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) centre_x = centre_y = 0;
  scene_pulsebar_build();
  xm_play(title->module, title->module_size, 1);
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The row is picked before the bar is drawn, so the bar follows the pointer in the same frame.
  scene_pulsebar_pick_row();
  menukit::scene_draw_copper_list(menukit::CopperList{title->copper, COPPER_ENTRIES}, window_width, centre_y, 2);
  if (menu_active) {
    // The table climbs from 0 to 15 and back to 1, so entry 8 gives blue 8 / 15. At frame_speed 1
    // the phase moves by a half, and one pulse lasts 62 frames.
    glColor4f(0, 0, BAR_PULSE[(int)bar_phase % 31] / 15.0f, 1);
    // Buffer rows are doubled on screen: row 3 spans 2 * 104 = 208 to 2 * 112 = 224 below
    // centre_y. The text is blended over the bar later.
    float y0 = (float)centre_y + 2 * (MENU_TOP + 8 * menu_row), y1 = (float)centre_y + 2 * (MENU_TOP + 8 + 8 * menu_row);
    glBegin(GL_QUADS);
    glVertex2f(0, y0);
    glVertex2f((float)window_width, y0);
    glVertex2f((float)window_width, y1);
    glVertex2f(0, y1);
    glEnd();
    bar_phase += 0.5f * frame_speed;
    if (bar_phase >= 31) bar_phase = 0;
  }
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 261, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    texture_dirty = 0;
  }
  const float cx = (float)centre_x, cy = (float)centre_y;
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(cx, cy);
  glTexCoord2f(320.0f / 512, 0);
  glVertex2f(cx + 640, cy);
  // Half of the 512 rows, 256, stretched over 512 pixels; the few rows uploaded below them are not
  // shown.
  glTexCoord2f(320.0f / 512, 0.5f);
  glVertex2f(cx + 640, cy + 512);
  glTexCoord2f(0, 0.5f);
  glVertex2f(cx, cy + 512);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

int pulsebar_title_main(const PulseBarTitle* t) {
  scene_pulsebar_reset(t);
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
      .before_draw = scene_pulsebar_repeat,
      .end_test = leave_test,
      .window_proc = scene_pulsebar_window_proc,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace pulsebar
