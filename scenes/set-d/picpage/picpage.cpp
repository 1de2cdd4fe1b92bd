// The picture with whole pages: the picture's conversion, the page printed in
// one go, and the frame.
#include "picpage.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace picpage {

PicPageState state;
const PicPageTitle* title;
unsigned char scene_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
FrameTimer page_timer;
int quad_width, quad_height;

static const RgbaBuffer BUFFER{scene_pixels, BUFFER_WIDTH, BUFFER_ROWS};

void scene_picpage_reset(const PicPageTitle* t) {
  title = t;
  state = PicPageState{};
  std::memset(scene_pixels, 0, sizeof scene_pixels);
}

void scene_picpage_convert_picture() {
  scene_paletted_to_rgba(BUFFER, 0, 0, title->picture, PICTURE_WIDTH, PICTURE_ROWS, title->palette, title->colours);
}

void scene_picpage_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b) {
  // No glyph below the space or past the font; black paper; clipped to 320 x 256.
  scene_cell_glyph(BUFFER, SceneCellFont{title->font, GLYPHS, {0, 0, 0}, 320, 256}, x0, y0, x, y, glyph, r, g, b);
}

void scene_picpage_print_page() {
  const char* page = title->pages[state.page_index];
  int size = title->page_sizes[state.page_index];
  while (state.position < PAGE_CHARACTERS) {
    if (state.column >= COLUMNS) {
      state.column = 0;
      state.line++;
      continue;
    }
    char c = scene_block_char(page, size, state.position);
    // The black paper of each cell covers the previous page, so nothing is cleared first; the
    // ninth pixel row of a line keeps the picture.
    scene_picpage_put_glyph(0, 0, state.column * GLYPH_SIZE, state.line * LINE_PITCH, (unsigned char)c - 32, INK_RED,
                            INK_GREEN, INK_BLUE);
    state.position++;
    state.column++;
  }
  state.upload = 1;
  state.shown = 1;
  shell_timer_start(page_timer);
  state.column = state.line = state.position = 0;
  // Chosen now for the next print, which comes after the timer clears shown; page 2 is followed by
  // page 0.
  state.page_index = (state.page_index + 1) % PAGES;
}

void scene_picpage_tick() {
  if (!state.shown) scene_picpage_print_page();
}

void scene_picpage_page_timer() {
  if (shell_timer_elapsed(page_timer, PAGE_SECONDS)) {
    state.shown = 0;
    state.upload = 1;
  }
}

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_picpage_convert_picture();
  quad_width = fullscreen ? 640 : window_width;
  quad_height = window_height;
  centre_x = (window_width - quad_width) / 2;
}

void scene_picpage_draw_quad() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (state.upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scene_pixels);
    state.upload = 0;
  }
  glColor4f(1, 1, 1, 1);
  // The picture fills 640 / 1024 of the texture's width and 256 / 1024 of its height.
  scene_textured_quad(0.625f, 0.25f, (float)centre_x, 0, (float)(centre_x + quad_width), (float)quad_height);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_picpage_tick();
  scene_blend_on();
  scene_picpage_draw_quad();
  scene_blend_off();
  return 1;
}

}  // namespace picpage
