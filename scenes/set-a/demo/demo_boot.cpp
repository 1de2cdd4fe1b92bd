// The boot screen: a command-line window on the blue desktop, a pause, then
// loading stripes over the whole window; when they have run, the demo starts
// with its music.
#include <cstdlib>

#include "demo.h"
#include "wgl.h"
#include "xm.h"

namespace demo {

const unsigned char BOOT_PALETTE[4][3] = {{0, 85, 170}, {0, 0, 0}, {255, 255, 255}, {255, 136, 0}};

float boot_countdown = 100.0f;  // the pause before the stripes
float boot_counter = 0;         // units of stripes shown
static int boot_uploaded = 0;
static int stripe_x = 0;
static unsigned char stripe_colour[3];

// Packs the window's pieces into the work buffer: gadget in rows 0 to 19, sizer in 20 to 35, title
// in 40 to 47, text in 50 to 66. The texture coordinates and the 70-row upload in
// scene_boot_draw_window depend on these places. The countdown and counter are left as they are.
void scene_boot_build() {
  for (int y = 0; y < BOOT_GADGET_HEIGHT; y++)
    for (int x = 0; x < BOOT_GADGET_WIDTH; x++) {
      int index = title->boot_gadget[y * BOOT_GADGET_WIDTH + x] - '0';
      if (index > 0 && index < 4) rgba_put(work_buffer, x, y, BOOT_PALETTE[index][0], BOOT_PALETTE[index][1], BOOT_PALETTE[index][2], 255);
    }
  for (int y = 0; y < BOOT_SIZER_HEIGHT; y++)
    for (int x = 0; x < BOOT_SIZER_WIDTH; x++)
      if (title->boot_sizer[y * BOOT_SIZER_WIDTH + x] == '1') rgba_put(work_buffer, x, 20 + y, 255, 255, 255, 255);
  for (int i = 0; i < BOOT_TITLE_CHARS; i++)
    scene_demo_boot_glyph(8 * i, 40, (unsigned char)title->boot_title[i], BOOT_PALETTE[2], 1);
  for (int line = 0; line < 2; line++)
    for (int i = 0; i < BOOT_LINE_CHARS; i++)
      scene_demo_boot_glyph(4 + 8 * i, 50 + 9 * line, (unsigned char)title->boot_lines[line * BOOT_LINE_CHARS + i],
                            BOOT_PALETTE[2], 0);
  // Sits on column 18 of the second text line: 4 + 8 x 18 = 148 and 50 + 9 = 59.
  scene_demo_boot_glyph(148, 59, 32, BOOT_PALETTE[3], 1);
  boot_uploaded = 0;
  stripe_x = 0;
}

// Fills the window with bands 1 to 10 pixels high in random green and blue. The previous band's
// colour runs on over the first two rows of the next one, as far as stripe_x, giving a ragged
// edge. Both values are static, so the last band of one frame also runs into the first of the
// next.
static void draw_stripes() {
  int y = 0;
  while (y < window_height) {
    int h = rand() % 10 + 1;
    unsigned char colour[3] = {0, (unsigned char)(rand() % 255), (unsigned char)(rand() % 255)};
    glColor3ub(colour[0], colour[1], colour[2]);
    scene_demo_fill(0, (float)y, (float)window_width, (float)(y + h));
    if (stripe_x != 0) {
      glColor3ub(stripe_colour[0], stripe_colour[1], stripe_colour[2]);
      scene_demo_fill(0, (float)y, (float)stripe_x, (float)(y + 2));
    }
    stripe_colour[0] = colour[0];
    stripe_colour[1] = colour[1];
    stripe_colour[2] = colour[2];
    // The guard avoids a remainder by zero in a window one pixel wide.
    stripe_x = window_width > 1 ? rand() % (window_width - 1) : 0;
    y += h;
  }
}

// At a frame_speed of 1 the pause lasts 100 calls, stripes run for 199 and the next call starts
// the demo. Time passes even when stripes is 0. Calls must stop once demo_started is set, since a
// further one would clear the buffer and start the music again.
void scene_boot_tick(int stripes) {
  if (boot_countdown > 0) {
    boot_countdown -= frame_speed;
    return;
  }
  boot_counter += frame_speed;
  if (boot_counter < 200.0f) {
    if (stripes) draw_stripes();
    return;
  }
  background_rgb[1] = background_rgb[2] = 0;
  demo_started = 1;
  scene_clear_work_buffer();
  work_dirty = 1;
  if (title->module) xm_start_music(title->module, title->module_size);
}

void scene_boot_draw_window() {
  const float x0 = (float)centre_x, y0 = (float)centre_y;
  const float h = (float)layout->boot_height;
  glColor3ub(255, 255, 255);
  scene_demo_fill(x0, y0, x0 + 587, y0 + 2);
  scene_demo_fill(x0, y0, x0 + 2, y0 + h);
  scene_demo_fill(x0, y0 + h - 2, x0 + 640, y0 + h);
  scene_demo_fill(x0 + 638, y0, x0 + 640, y0 + h);
  scene_demo_fill(x0 + 586, y0, x0 + 589, y0 + 20);
  scene_demo_fill(x0 + 72, y0 + 2, x0 + 586, y0 + 6);
  scene_demo_fill(x0 + 72, y0 + 10, x0 + 586, y0 + 14);
  scene_demo_fill(x0, y0 + 18, x0 + 586, y0 + 22);

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glBindTexture(GL_TEXTURE_2D, scene_textures[WORK_TEXTURE]);
  // One upload is enough until scene_boot_build changes the pixels and clears the flag.
  if (!boot_uploaded) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 70, GL_RGBA, GL_UNSIGNED_BYTE, work_buffer.bytes);
    boot_uploaded = 1;
  }
  glColor4f(1, 1, 1, 1);
  const float t = 1.0f / 512.0f;
  scene_demo_quad(0, 0, 51 * t, 20 * t, x0 + 587, y0, x0 + 638, y0 + 20);
  scene_demo_quad(0, 20 * t, 14 * t, 36 * t, x0 + 624, y0 + h - 18, x0 + 638, y0 + h - 2);
  // Title and text keep their width but are drawn at double height: 8 rows become 16 here, and 18
  // become 36 below.
  scene_demo_quad(0, 40 * t, 80 * t, 48 * t, x0 + 2, y0 + 2, x0 + 82, y0 + 18);
  scene_demo_quad(0, 50 * t, 208 * t, 68 * t, x0 + 4, y0 + 27, x0 + 212, y0 + 63);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

}  // namespace demo
