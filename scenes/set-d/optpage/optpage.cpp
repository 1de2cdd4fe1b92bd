// Option text pages: the clipped glyph writer, the shadowed page printer, the
// option writer and the frame with its bands.
#include "optpage.h"

#include <cstdio>
#include <cstring>

#include "scene_common.h"
#include "scene_frame.h"
#include "wgl.h"
#include "win32.h"

namespace optpage {

// Prints a page of text once into a pixel buffer and shows it as a texture, rewriting only the
// three value cells of an option when its key is pressed. The window procedure passes keys to
// scene_optpage_set_option, which changes the state, redraws the cells and sets texture_dirty; the
// next scene_draw uploads the buffer and clears the flag. The logo has its own buffer, texture and
// flag. optpage_data must be set before scene_init.
const OptPageData* optpage_data = nullptr;
OptPageState optpage_state;
int texture_dirty = 1;
unsigned char text_buffer[OPTPAGE_BUFFER_WIDTH * OPTPAGE_BUFFER_ROWS * 4];
static const RgbaBuffer TEXT_BUFFER = {text_buffer, OPTPAGE_BUFFER_WIDTH, OPTPAGE_BUFFER_ROWS};
unsigned char logo_buffer[OPTPAGE_LOGO_BUFFER_WIDTH * 512 * 4];
static const RgbaBuffer LOGO_BUFFER = {logo_buffer, OPTPAGE_LOGO_BUFFER_WIDTH, 512};
int logo_dirty = 0;

static const unsigned char SHADOW[3] = {0, 51, 34};
static const unsigned char INK[3] = {119, 136, 204};

// Leaves all options off and the text buffer transparent, so the page must be printed afterwards.
// The geometry depends on fullscreen, which has to be settled by then.
void scene_optpage_reset(const OptPageData* data) {
  optpage_data = data;
  OptPageState& s = optpage_state;
  memset(&s, 0, sizeof s);
  s.band_top = fullscreen ? 0 : 16;
  s.text_offset = fullscreen ? 0 : 5;
  s.option_line = fullscreen ? data->full_option_line : data->option_line;
  s.option_row_adjust = fullscreen ? 5 : 0;
  s.number = 1;
  memset(text_buffer, 0, sizeof text_buffer);
  texture_dirty = 1;
  logo_dirty = 0;
}

void scene_info_convert_logo() {
  const unsigned char* logo = optpage_data->logo;
  if (!logo) return;
  for (int y = 0; y < OPTPAGE_LOGO_HEIGHT; y++)
    for (int x = 0; x < OPTPAGE_LOGO_WIDTH; x++) {
      const unsigned char* w = logo + 4 * (x + y * OPTPAGE_LOGO_WIDTH);
      rgba_put(LOGO_BUFFER, x, y, w[0], w[1], w[2], 255);
    }
  logo_dirty = 1;
}

// n is the character code less 31, so a space is 1 and takes glyph 0. A code outside the font
// draws nothing, but still wipes its cell when clear is set. Clipping ignores x0 and y0, so a
// shadow loses the same glyph pixels as its text; the height is halved because each buffer row
// covers two screen rows.
void scene_optpage_put_glyph(int x0, int y0, int x, int y, int n, int r, int g, int b, int clear) {
  const int glyph = n - 1;
  const unsigned char* sheet =
      glyph >= 0 && glyph < optpage_data->font_glyphs ? optpage_data->font + 64 * glyph : nullptr;
  for (int gy = 0; gy < 8; gy++)
    for (int gx = 0; gx < 8; gx++) {
      if (x + gx < 0 || x + gx >= window_width || y + gy < 0 || y + gy >= window_height / 2) continue;
      int px = x0 + x + gx, py = y0 + y + gy;
      if (sheet && sheet[gy * 8 + gx])
        rgba_put(TEXT_BUFFER, px, py, r, g, b, 255);
      else if (clear)
        rgba_put(TEXT_BUFFER, px, py, 0, 0, 0, 0);
    }
}

// Shared by page and options so both start from the same buffer row: 16 / 2 + 5 = 13 in a window,
// 0 in full screen.
static int text_y0() { return optpage_state.band_top / 2 + optpage_state.text_offset; }

// Shadow one pixel right of and below, then the text.
static void put_shadowed(int y0, int x, int y, int n, int clear) {
  scene_optpage_put_glyph(1, y0 + 1, x, y, n, SHADOW[0], SHADOW[1], SHADOW[2], clear);
  scene_optpage_put_glyph(0, y0, x, y, n, INK[0], INK[1], INK[2], clear);
}

void scene_optpage_print_page() {
  const OptPageData* d = optpage_data;
  const int y0 = text_y0();
  for (int l = 0; l < d->lines; l++) {
    if ((l + 1) * OPTPAGE_COLUMNS > d->text_size) return;  // only whole lines of the text
    for (int c = 0; c < OPTPAGE_COLUMNS; c++)
      put_shadowed(y0, c * 8, l * OPTPAGE_LINE_PITCH, (unsigned char)d->text[l * OPTPAGE_COLUMNS + c] - 31, 0);
  }
}

void scene_optpage_print_start() { scene_optpage_print_page(); }

// Options are tested first, so the number is reached through 3 and 4 only if option_count is below
// 3. Just three characters are drawn, hence the padded "On " and the need to keep number_max
// within 999.
void scene_optpage_set_option(int k) {
  const OptPageData* d = optpage_data;
  OptPageState& s = optpage_state;
  const char* value;
  int line = k;
  if (k >= 1 && k <= d->option_count) {
    s.options[k] ^= 1;
    value = s.options[k] ? "On " : "Off";
  } else if (d->number_max && (k == 3 || k == 4)) {
    if (k == 3 && s.number > 1) s.number--;
    if (k == 4 && s.number < d->number_max) s.number++;
    snprintf(s.number_text, sizeof s.number_text, "%03d", s.number);
    value = s.number_text;
    line = 3;  // the number sits on one line for both arrows
  } else {
    return;  // no such option
  }
  // In a window, an option_line of 8 puts option 1 at (8 + 1) * 9 = 81, which is buffer row 94
  // once y0 is added.
  const int y0 = text_y0(), y = (s.option_line + line) * OPTPAGE_LINE_PITCH - s.option_row_adjust;
  for (int j = 0; j < 3; j++) {
    int x = (d->value_column + j) * 8, n = (unsigned char)value[j] - 31;
    put_shadowed(y0, x, y, n, 1);  // wipe the old value's pixels in the cells
    // While wiping, the ink glyph also clears the shadow under its unset pixels, so a second pass
    // without clearing puts the shadow back.
    put_shadowed(y0, x, y, n, 0);
  }
  texture_dirty = 1;
}

// The reset comes first because it empties the text buffer and clears logo_dirty, which the two
// steps after the textures fill and set.
void scene_init() {
  scene_optpage_reset(optpage_data);
  shell_create_textures();
  scene_info_convert_logo();
  scene_optpage_print_start();
  centre_x = fullscreen ? optpage_data->full_centre_x : optpage_data->centre_x;
}

static void band(int top, int bottom, int r, int g, int b) {
  glColor3ub((GLubyte)r, (GLubyte)g, (GLubyte)b);
  scene_flat_quad(0.0f, (float)top, (float)window_width, (float)bottom);
}

// With band_top 16 and a mark of 360 the body covers rows 20 to 376, with a lighter two-pixel edge
// on either side.
void scene_optpage_draw_bands() {
  const int top = optpage_state.band_top, mark = optpage_data->band_mark_2;
  band(top + 4, top + mark, 17, 0, 34);
  band(top + 2, top + 4, 34, 0, 102);
  band(top + mark, top + mark + 2, 34, 0, 102);
  const int mark_3 = optpage_data->band_mark_3;
  if (mark_3) band(top + mark_3, top + mark_3 + 2, 34, 0, 102);
}

void scene_info_draw_logo() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (logo_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, OPTPAGE_LOGO_BUFFER_WIDTH, OPTPAGE_LOGO_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE,
                    logo_buffer);
    logo_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const int top = optpage_state.band_top + 2 * OPTPAGE_LOGO_ROW;
  // 0.625 x 512 = 320 and 0.13671875 x 512 = 70 texels, drawn at twice their size.
  scene_textured_quad(0.625f, 0.13671875f, (float)centre_x, (float)top, (float)(centre_x + 640), (float)(top + 140));
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES_ORTHO);
  // The bands are plain coloured quads, so they are drawn before texturing is enabled.
  scene_optpage_draw_bands();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, OPTPAGE_BUFFER_WIDTH, OPTPAGE_UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                    text_buffer);
    texture_dirty = 0;
  }
  // Back to white, since the bands leave their violet as the current colour and it would tint the
  // texture.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const int top = optpage_state.band_top;
  // 640 x 272 texels on 640 x 544 pixels: only the height is doubled.
  scene_textured_quad(0.625f, 0.265625f, (float)centre_x, (float)top, (float)(centre_x + 640), (float)(top + 544));
  if (optpage_data->logo) scene_info_draw_logo();
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

LRESULT CALLBACK optpage_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // Messages can arrive before a member's data is set, hence the null test. Handled keys still go
  // on to the shell's procedure.
  if (message == WM_KEYDOWN && optpage_data) {
    if (wparam >= VK_F1 && (int)(wparam - VK_F1) < optpage_data->option_count)
      scene_optpage_set_option((int)(wparam - VK_F1) + 1);
    if (optpage_data->number_max && wparam == VK_LEFT) scene_optpage_set_option(3);
    if (optpage_data->number_max && wparam == VK_RIGHT) scene_optpage_set_option(4);
  }
  return shell_window_proc(window, message, wparam, lparam);
}

}  // namespace optpage
