// The copper-band option menu: page print, state field, row pick, the left
// button, the start and the frame.
#include <cstring>

#include "coppermenu.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace coppermenu {

const CopperMenuTitle* title = nullptr;
unsigned char text_pixels[512 * 512 * 4], scroll_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 512}, scroll_buffer = {scroll_pixels, 512, 512};
int texture_dirty = 1;
menukit::MaskScroller scroller;
int pointer_offset = 0;
const char* text_pages[2];
const MenuForm COPPERMENU_FORM = {"YO ", "NO ", "%02d ", 0, 0, scene_menu_draw_option_state};


static void put_glyph(int x, int y, char c) {
  menukit::scene_put_white_glyph(text_buffer, title->font, 0, 0, x, y, (unsigned char)c - 32);
}

void scene_coppermenu_reset(const CopperMenuTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(scroll_pixels, 0, sizeof scroll_pixels);
  texture_dirty = 1;
  const char* end = t->text + t->text_size;
  const char* c = t->text;
  for (int k = 0; k < 2; k++) {
    text_pages[k] = c < end ? c : nullptr;
    while (c < end && *c != '^') c++;
    if (c < end) c++;
  }
  menu_reset(&COPPERMENU_FORM, t->option_count, t->max, nullptr, nullptr);
  pointer_offset = 0;
  menukit::scroller_reset(scroller, t->stencil, t->font, t->scroll_text, t->scroll_length, scroll_buffer);
}

// From (0, 50): '~' starts the next line 8 rows lower, '^' ends the page. The
// page rows are cleared first, so the information page shows nothing of the
// menu's longer lines (the pointer sprite below them stays).
void scene_print_page() {
  std::memset(text_pixels, 0, (size_t)4 * 512 * 256);
  const char* end = title->text + title->text_size;
  int x = 0, y = TEXT_TOP;
  for (const char* c = page_index >= 0 && page_index < 2 ? text_pages[page_index] : nullptr; c && c < end && *c != '^'; c++) {
    if (*c == '~') {
      x = 0;
      y += 8;
      continue;
    }
    if (y + 7 <= 256) put_glyph(x, y, *c);
    x += 8;
  }
  texture_dirty = 1;
}

void scene_menu_draw_option_state() {
  const char* text = menu_state_text(menu_edit_row);
  for (int i = 0; i < 3 && text[i]; i++) put_glyph(264 + 8 * i, menu_top() + 8 * menu_edit_row, text[i]);
  texture_dirty = 1;
}

int menu_top() { return TEXT_TOP + title->state_offset; }

void scene_menu_pick_row() {
  const int top = menu_top(), last = title->leave_row;
  menu_row = menu_pick_row(cursor_y, top, ROW_HEIGHT, last);
  int offset = cursor_y - top;
  pointer_offset = offset < 0 ? 0 : offset > ROW_HEIGHT * last ? ROW_HEIGHT * last : offset;
  menukit::scene_draw_copper_list(menukit::CopperList{title->copper, COPPER_ENTRIES}, window_width, centre_y, 2);
}

void scene_menu_message(UINT message, WPARAM, LPARAM) {
  if (message != WM_LBUTTONDOWN) return;
  if (!menu_active) {
    scene_exit_requested = 1;
  } else if (menu_row == title->leave_row) {
    menu_active = 0;
    page_index++;
    scene_print_page();
  } else {
    scene_menu_option_up(menu_row);
  }
}

int scene_menu_exit_test() { return scene_exit_requested; }

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  if (fullscreen) centre_x = centre_y = 0;
  scene_print_page();
  const int w = title->pointer_width;
  for (int row = 0; row < 5; row++)
    for (int col = 0; col < w; col++) {
      int v = title->pointer[row * w + col] - '0';
      if (v <= 0 || v > 3) continue;
      const unsigned char* c = title->pointer_palette[v];
      rgba_put(text_buffer, col, 256 + row, c[0], c[1], c[2], 255);
    }
  xm_play(title->module, title->module_size, 1);
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_menu_pick_row();
  menukit::scene_scroll_advance(scroller);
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
  glBegin(GL_QUADS);
  glColor4f(0, 0, 0, 1);
  scene_rect_vertices_512(0, 0, 320, 256, cx + 4, cy + 4, cx + 644, cy + 516);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices_512(0, 0, 320, 256, cx, cy, cx + 640, cy + 512);
  if (menu_active) {
    float y = cy + 2.0f * (pointer_offset + menu_top());
    scene_rect_vertices_512(0, 256, 8, 261, cx + 60, y, cx + 76, y + 10);
  }
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 7, GL_RGBA, GL_UNSIGNED_BYTE, scroll_pixels);
  glBegin(GL_QUADS);
  glColor4f(0, 0, 0, 1);
  scene_rect_vertices_512(0, 0, 320, 7, cx + 4, cy + 2 * 192 + 4, cx + 644, cy + 2 * 192 + 18);
  glColor4f(1, 1, 1, 1);
  scene_rect_vertices_512(0, 0, 320, 7, cx, cy + 384, cx + 640, cy + 398);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  menukit::scene_draw_colour_segments(title->segments, SEGMENT_COLOURS, window_width, centre_y + 92, centre_y + 348);
  glFlush();
  return 1;
}

// The shell's window procedure; the members that say so keep the last cursor
// while the window is inactive.
static LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEMOVE && title->cursor_when_active && !window_active) return 0;
  return shell_window_proc(window, message, wparam, lparam);
}

int coppermenu_title_main(const CopperMenuTitle* t) {
  scene_coppermenu_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 640, .fullscreen_height = 480,
      .loop_form = SHELL_LOOP_B,
      .proc_variant = SHELL_PROC_OPTION_MENU_2,
      .textures = &SHELL_TEXTURES_2X512,
      .texture_buffers = {text_pixels, scroll_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
      .end_test = scene_menu_exit_test,
      .message_hook = scene_menu_message,
      .window_proc = window_proc,
  };
  if (t->jingle) {  // the picture start-up dialog with its tune
    shell.dialog_proc = shell_retro_dialog_proc;
    shell.dialog_jingle = t->jingle;
    shell.dialog_jingle_size = t->jingle_size;
  }
  return shell_run_title(&shell);
}

}  // namespace coppermenu
