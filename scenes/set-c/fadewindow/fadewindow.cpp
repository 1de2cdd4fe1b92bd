// The fading-window option menu: picture, page, state field, fades, the left
// button, the start and the frame.
#include <cstring>

#include "fadewindow.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"
#include "xm.h"

namespace fadewindow {

// Draws a text page over a two-coloured picture on three colour bands, optionally with a menu row,
// option states and a scroller. Page and picture share one 512 x 512 buffer, text in the upper
// half and picture in the lower, uploaded when texture_dirty is set. Five levels drive all fading:
// level 0 is the alpha of text, picture and lines, the other four are band colours. Each frame
// scene_fade_step moves them and picks the menu row under the cursor; a click then acts on that
// row or starts the fade-out whose end closes the loop.
const FadeWindowTitle* title = nullptr;
unsigned char text_pixels[512 * 512 * 4], scroll_pixels[512 * 512 * 4];
const RgbaBuffer text_buffer = {text_pixels, 512, 512}, scroll_buffer = {scroll_pixels, 512, 512};
int texture_dirty = 1;
menukit::MaskScroller scroller;
int roll = 0;
float levels[LEVELS];
const float LEVEL_TARGETS[LEVELS] = {255, 102, 136, 85, 119};
int fading_in = 1, fading_out = 0, fade_done = 0;
const MenuForm FADEWINDOW_FORM = {"YEP", "NOP", "%03d ", 1, 0, scene_menu_draw_option_state};
const MenuForm FADEWINDOW_TOGGLE_FORM = {"YEP", "NOP", "%02d ", 0, 0, scene_menu_draw_option_state};

static void put_glyph(int x, int y, char c) {
  menukit::scene_put_white_glyph(text_buffer, title->font, 0, 0, x, y, (unsigned char)c - 32);
}

void scene_fadewindow_reset(const FadeWindowTitle* t) {
  title = t;
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(scroll_pixels, 0, sizeof scroll_pixels);
  texture_dirty = 1;
  // A title without a form of its own gets the three-digit one.
  menu_reset(t->form ? t->form : &FADEWINDOW_FORM, OPTION_ROWS, t->max, t->default_value, nullptr);
  menukit::scroller_reset(scroller, t->stencil, t->font, t->scroll_text, t->scroll_length, scroll_buffer);
  for (float& l : levels) l = 0;
  fading_in = 1;
  fading_out = fade_done = 0;
  roll = 0;
}

// The picture in rows 256..511: set pixels opaque, in the inner colour on
// picture rows 20..240 and the outer colour on the others; the sprite over it
// in the outer colour on row 242.
static void build_picture() {
  const unsigned char *in = title->picture_inner, *out = title->picture_outer;
  for (int y = 0; y < 256; y++)
    for (int x = 0; x < 320; x++) {
      if (!title->picture[y * 320 + x]) continue;
      const unsigned char* c = y >= 20 && y <= 240 ? in : out;
      rgba_put(text_buffer, x, 256 + y, c[0], c[1], c[2], 255);
    }
  for (int y = 0; y < SPRITE_HEIGHT; y++)
    for (int x = 0; x < title->sprite_width; x++)
      if (title->sprite[y * title->sprite_width + x])
        rgba_put(text_buffer, title->sprite_x + x, 256 + 242 + y, out[0], out[1], out[2], 255);
}

void scene_print_page() {
  // The page ends at '@' or at the end of the text, whichever comes first.
  const char* end = title->text + title->text_size;
  int x = 0, y = PAGE_TOP - roll;
  for (const char* c = title->text; c < end && *c != '@'; c++) {
    // Both characters break the line; neither takes up a column.
    if (*c == '~' || *c == '^') {
      x = 0;
      y += 8;
      continue;
    }
    // Text must not run into the picture, which starts at row 256 of the same buffer: y = 249 is
    // still printed, 250 is not.
    if (y + 7 <= 256) put_glyph(x, y, *c);
    x += 8;
  }
  texture_dirty = 1;
}

void scene_menu_draw_option_state() {
  const char* text = menu_state_text(menu_edit_row);
  // At most three characters, at x = 264, 272 and 280. Row 0 of the options is the sixth page
  // line, 40 rows below the page top, and roll is taken off just as in scene_print_page so that
  // the states stay on their lines.
  for (int i = 0; i < 3 && text[i]; i++) put_glyph(264 + 8 * i, PAGE_TOP - roll + 40 + 8 * menu_edit_row, text[i]);
  texture_dirty = 1;
}

void scene_fade_step() {
  // All levels move at the same rate, so they arrive at different times: at speed 1, level 3
  // reaches 85 after 43 frames and level 0 reaches 255 after 128.
  const float step = 2.0f * frame_speed;
  if (fading_in) {
    int all = 1;
    for (int i = 0; i < LEVELS; i++) {
      levels[i] += step;
      if (levels[i] >= LEVEL_TARGETS[i])
        levels[i] = LEVEL_TARGETS[i];
      else
        all = 0;
    }
    if (all) fading_in = 0;
  } else if (fading_out) {
    int all = 1;
    for (int i = 0; i < LEVELS; i++) {
      levels[i] -= step;
      if (levels[i] <= 0)
        levels[i] = 0;
      else
        all = 0;
    }
    if (all) {
      fading_out = 0;
      fade_done = 1;
    }
  }
  // Refreshed on every frame, fades included, so a click acts on the row that was last
  // highlighted.
  if (title->menu) menu_row = scene_fade_row(cursor_y);
}

int scene_fade_row(int y) {
  // 16 cursor units a row: 35 below MENU_TOP gives row 2. Positions above the menu count as row 0.
  int r = (y - MENU_TOP) / 16;
  if (r < 0) r = 0;
  // Everything from reach downwards selects the leaving row, so the highlight jumps there across
  // any lines between.
  return r < title->reach ? r : title->leave_row;
}

void scene_menu_message(UINT message, WPARAM, LPARAM) {
  if (message != WM_LBUTTONDOWN) return;
  // Without a menu a click anywhere leaves.
  if (!title->menu || menu_row == title->leave_row)
    fading_out = 1;
  else
    scene_menu_option_up(menu_row);
}

int scene_menu_exit_test() { return fade_done; }

void scene_init() {
  shell_create_textures();
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  roll = 0;
  // Full screen has 480 lines for a 512-line layout, so everything moves up by 7 texture rows, 14
  // screen pixels. This must come before scene_print_page, which prints the text at its shifted
  // rows.
  if (fullscreen) centre_x = centre_y = 0, roll = 7;
  build_picture();
  scene_print_page();
  xm_play(title->module, title->module_size, 1);
}

// Emits four vertices only, so it has to be called between glBegin(GL_QUADS) and glEnd, with
// texturing off for plain colour.
static void band(float y0, float y1, float r, float g, float b) {
  glColor4f(r / 255, g / 255, b / 255, 1);
  glVertex2f(0, y0);
  glVertex2f((float)window_width, y0);
  glVertex2f((float)window_width, y1);
  glVertex2f(0, y1);
}

int scene_draw() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_fade_step();
  const float cx = (float)centre_x, cy = (float)centre_y;
  // Without roll these are picture rows 21 and 240 at two pixels a row, close to where
  // build_picture changes colour.
  const float top_line = cy + 42 - 2 * roll, bottom_line = cy + 480 - 2 * roll;
  // The default is bluish: at full level the outer bands are 102, 102, 136 and the inner one 85,
  // 85, 119. The other schemes reuse the same levels in different channels, so the fade needs no
  // cases of its own.
  float outer[3] = {levels[1], levels[1], levels[2]}, inner[3] = {levels[3], levels[3], levels[4]};
  if (title->bands == BANDS_YELLOW) {
    outer[0] = outer[1] = levels[2], outer[2] = levels[1];
    inner[0] = inner[1] = levels[4], inner[2] = levels[3];
  } else if (title->bands == BANDS_GREEN) {
    outer[0] = 0, outer[1] = levels[2], outer[2] = levels[1];
    inner[0] = 0, inner[1] = levels[4], inner[2] = levels[3];
  }
  glBegin(GL_QUADS);
  band(0, top_line, outer[0], outer[1], outer[2]);
  band(bottom_line, (float)window_height, outer[0], outer[1], outer[2]);
  band(top_line, bottom_line, inner[0], inner[1], inner[2]);
  glEnd();
  // Steps the scroller before its pixels are uploaded further down.
  if (title->menu) menukit::scene_scroll_advance(scroller);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    texture_dirty = 0;
  }
  const float alpha = levels[0] / 255;
  glBegin(GL_QUADS);
  glColor4f(1, 1, 1, alpha);
  // The picture is moved by its texture rows, since its pixels do not depend on roll; the page
  // below needs no shift because it was printed higher. Picture first, text over it.
  scene_rect_vertices_512(0, 256.0f + roll, 320, 512.0f + roll, cx, cy, cx + 640, cy + 512);
  scene_rect_vertices_512(0, 0, 320, 256, cx, cy, cx + 640, cy + 512);
  if (title->menu) {
    glColor4f(187.0f / 255, 187.0f / 255, 221.0f / 255, alpha);
    // Draws the chosen line a second time, tinted, exactly over itself: texture row v lands at 2 *
    // v on the screen, as in the page quad.
    float v = (float)(MENU_TOP - roll + 8 * menu_row), y = cy + 2 * v;
    scene_rect_vertices_512(0, v, 320, v + 8, cx, y, cx + 640, y + 16);
  }
  // The quads have to be closed here, as a texture cannot be bound between glBegin and glEnd.
  glEnd();
  if (title->menu) {
    glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
    // Uploaded on each frame without a dirty flag, but only the 7 rows that are shown.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 7, GL_RGBA, GL_UNSIGNED_BYTE, scroll_pixels);
    glBegin(GL_QUADS);
    glColor4f(1, 1, 1, alpha);
    float sy = cy + 2.0f * (SCROLL_ROW - roll);
    scene_rect_vertices_512(0, 0, 320, 7, cx, sy, cx + 640, sy + 14);
    glEnd();
  }
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glLineWidth(2);
  // Blending is off by now, so the lines fade by darkening from white to black.
  glColor4f(alpha, alpha, alpha, 1);
  glBegin(GL_LINES);
  glVertex2f(0, top_line);
  glVertex2f((float)window_width, top_line);
  glVertex2f(0, bottom_line);
  glVertex2f((float)window_width, bottom_line);
  glEnd();
  glFlush();
  return 1;
}

// The plain members' window procedure leaves mouse moves alone.
static LRESULT CALLBACK plain_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEMOVE) return 0;
  return shell_window_proc(window, message, wparam, lparam);
}

int fadewindow_title_main(const FadeWindowTitle* t) {
  scene_fadewindow_reset(t);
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
  };
  // A plain title has no scroller, so one texture is enough; the second is bound only in the menu
  // branches of scene_draw.
  if (!t->menu) {
    shell.textures = &SHELL_TEXTURES_1X512;
    shell.window_proc = plain_window_proc;
  }
  if (t->jingle) {  // the picture start-up dialog with its tune
    shell.dialog_proc = shell_retro_dialog_proc;
    shell.dialog_jingle = t->jingle;
    shell.dialog_jingle_size = t->jingle_size;
  }
  return shell_run_title(&shell);
}

}  // namespace fadewindow
