// The still picture: its texture and conversion, the one quad a frame, and
// the shell table: the picture start-up dialog with the title's jingle,
// "Darid Iverorad Edered", 720 x 576 windowed and 800 x 600 in full screen,
// the reference loop drawing once the display is ready (at once windowed,
// 1100 ms after the window in full screen), the module stopped at exit.
#include <cstring>

#include "scene_frame.h"
#include "stills.h"
#include "wgl.h"
#include "xm.h"

namespace stills {

const StillsTitle* title = nullptr;
unsigned char buffer_pixels[1024 * 1024 * 4];
RgbaBuffer picture_buffer = {buffer_pixels, 512, 512};
int texture_dirty = 1;
int shown_w = 640, shown_h = 512;

static ShellTextureSet texture_set = {1, {{512, 512, 1}}};

void scene_stills_reset(const StillsTitle* t) {
  title = t;
  const int size = t->picture_width > 320 ? 1024 : 512;
  picture_buffer = RgbaBuffer{buffer_pixels, size, size};
  texture_set.textures[0] = ShellTextureDef{size, size, 1};
  memset(buffer_pixels, 0, sizeof buffer_pixels);
  texture_dirty = 1;
  // Converted before the texture is made from the buffer, which then starts
  // from the picture; the first drawn frame uploads it once more.
  scene_logo_to_rgba(picture_buffer, t->picture, t->palette, t->colours, t->picture_width, STILLS_PICTURE_H, 0);
}

void scene_init() {
  shell_create_textures();
  xm_use_layout(2);
  xm_play(title->module, title->module_size, 1);
  shown_w = fullscreen ? 750 : 640;
  shown_h = fullscreen ? 600 : 512;
  centre_x = (window_width - shown_w) / 2;
  centre_y = (window_height - shown_h) / 2;
}

int scene_draw() {
  const float g = title->background;
  glClearColor(g, g, g, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, picture_buffer.width, STILLS_PICTURE_H, GL_RGBA, GL_UNSIGNED_BYTE,
                    buffer_pixels);
    texture_dirty = 0;
  }
  const float unit = 1.0f / (float)picture_buffer.width;
  glColor4f(1, 1, 1, 10);  // the alpha clamps to 1
  scene_textured_quad(title->picture_width * unit, STILLS_PICTURE_H * unit, (float)centre_x, (float)centre_y,
                      (float)(centre_x + shown_w), (float)(centre_y + shown_h));
  scene_blend_off();
  glFlush();
  return 1;
}

int stills_title_main(const StillsTitle* t) {
  scene_stills_reset(t);
  static ShellTitle shell = {
      .window_caption = "Darid Iverorad Edered",
      .windowed_width = 720, .windowed_height = 576,
      .fullscreen_width = 800, .fullscreen_height = 600,
      .loop_form = SHELL_LOOP_A,
      .loop_flags = SHELL_LOOP_DRAW_WHEN_READY,
      .proc_variant = SHELL_PROC_DELAY_1100,
      .dialog_proc = shell_retro_dialog_proc,
      .textures = &texture_set,
      .texture_buffers = {buffer_pixels},
      .scene_init = scene_init,
      .scene_draw = scene_draw,
      .music_exit = xm_stop_at_exit,
  };
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace stills
