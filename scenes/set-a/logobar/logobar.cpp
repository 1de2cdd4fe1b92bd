// The logo bar: the logo drawn once with its shadow, the layout from the window
// size, and the still frame.
#include "logobar.h"

#include "sc68host.h"
#include "scene_frame.h"
#include "wgl.h"

namespace logobar {

const unsigned char* logobar_logo = nullptr;
const unsigned char LOGOBAR_ROW_COLOURS[LOGOBAR_LOGO_HEIGHT][3] = {
    {0, 255, 0},     {0, 255, 0},     {136, 255, 136}, {170, 255, 170}, {204, 255, 204}, {238, 255, 238},
    {204, 255, 204}, {170, 255, 170}, {136, 255, 136}, {0, 255, 0},     {0, 255, 0},
};

unsigned char logobar_buffer[LOGOBAR_BUFFER_WIDTH * 512 * 4];
// While this is set, the next scene_draw uploads the buffer and then clears the flag. The picture
// stays still, so one upload is enough.
int logobar_changed = 1;
int quad_x = 0, quad_y = 0, quad_width = 0, quad_height = 0, bar_row_1 = 0, bar_row_2 = 0;

// x and y are not checked; the loops below reach at most x = 200, y = 11.
static void logobar_put(int x, int y, const unsigned char* colour) {
  unsigned char* p = logobar_buffer + 4 * (x + y * LOGOBAR_BUFFER_WIDTH);
  p[0] = colour[0];
  p[1] = colour[1];
  p[2] = colour[2];
  p[3] = 255;
}

// The whole shadow has to be drawn before the logo, so that logo pixels win where the two overlap.
// Its offset of one row makes the drawing 12 rows high, which is LOGOBAR_ROWS.
void scene_logobar_draw_logo() {
  static const unsigned char SHADOW[3] = {34, 51, 68};
  for (int j = 0; j < LOGOBAR_LOGO_HEIGHT; j++)
    for (int i = 0; i < LOGOBAR_LOGO_WIDTH; i++)
      if (logobar_logo[j * LOGOBAR_LOGO_WIDTH + i]) logobar_put(121 + i, 1 + j, SHADOW);
  for (int j = 0; j < LOGOBAR_LOGO_HEIGHT; j++)
    for (int i = 0; i < LOGOBAR_LOGO_WIDTH; i++)
      if (logobar_logo[j * LOGOBAR_LOGO_WIDTH + i]) logobar_put(120 + i, j, LOGOBAR_ROW_COLOURS[j]);
}

// At 640 x 512 this gives a quad of 640 x 24 at (0, 243) and light bars starting at rows 218 and
// 288.
void scene_logobar_layout(int width, int height) {
  quad_x = (width - 640) / 2;
  quad_width = width;
  quad_y = (height - 24) / 2 - 1;
  quad_height = height * 24 / 512;
  bar_row_1 = 218 + (height - 512) / 2;
  bar_row_2 = 288 + (height - 512) / 2;
}

void scene_init() {
  sc68host_load_tune();
  sc68host_open_output();
  sc68host_resume();
  shell_create_textures();
  scene_logobar_draw_logo();
  // scene_draw does not work the layout out again, so a changed window height needs another call.
  scene_logobar_layout(window_width, window_height);
  logobar_changed = 1;
}

// Emits vertices only and must be called between glBegin(GL_QUADS) and glEnd.
static void logobar_band(int top, int bottom, int r, int g, int b) {
  glColor3ub((GLubyte)r, (GLubyte)g, (GLubyte)b);
  glVertex2i(0, top);
  glVertex2i(window_width, top);
  glVertex2i(window_width, bottom);
  glVertex2i(0, bottom);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);

  glBegin(GL_QUADS);
  logobar_band(bar_row_1, bar_row_1 + 2, 204, 204, 255);
  logobar_band(bar_row_1 + 2, bar_row_2, 0, 0, 85);
  logobar_band(bar_row_2, bar_row_2 + 2, 204, 204, 255);
  glEnd();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (logobar_changed) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, LOGOBAR_BUFFER_WIDTH, LOGOBAR_ROWS, GL_RGBA, GL_UNSIGNED_BYTE,
                    logobar_buffer);
    logobar_changed = 0;
  }
  // White leaves the texture colours as they are; otherwise the colour of the last band would tint
  // them.
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glBegin(GL_QUADS);
  glTexCoord2f(0.0f, 0.0f);
  glVertex2i(quad_x, quad_y);
  // 0.625 of 512 texels is 320, shown twice as wide in a 640-pixel window.
  glTexCoord2f(0.625f, 0.0f);
  glVertex2i(quad_x + quad_width, quad_y);
  glTexCoord2f(0.625f, 12.0f / 512.0f);
  glVertex2i(quad_x + quad_width, quad_y + quad_height);
  glTexCoord2f(0.0f, 12.0f / 512.0f);
  glVertex2i(quad_x, quad_y + quad_height);
  glEnd();

  // Switched off again so that state set for the logo does not reach later drawing.
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace logobar
