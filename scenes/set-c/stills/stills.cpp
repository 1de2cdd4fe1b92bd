// The still picture: its texture and conversion, the one quad a frame (and
// the curtain's strips while it rolls down), and the shell table: the picture
// start-up dialog with the title's jingle, "Darid Iverorad Edered", 720 x 576
// windowed and 800 x 600 or 640 x 480 in full screen, the reference loop
// drawing once the display is ready (at once windowed, 1100 ms after the
// window in full screen), the module stopped at exit.
#include <cmath>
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
Curtain curtain = {1, CURTAIN_COUNTDOWN, CURTAIN_START};

static ShellTextureSet texture_set = {1, {{512, 512, 1}}};

static void start_module() {
  xm_use_layout(2);
  xm_play(title->module, title->module_size, 1);
}

void scene_threepics_to_rgba() {
  const StillsPicture* p = title->pictures;
  scene_logo_to_rgba(picture_buffer, p[0].pixels, p[0].palette, p[0].colours, title->picture_width, p[0].rows, 0);
  scene_logo_to_rgba(picture_buffer, p[1].pixels, p[1].palette, p[1].colours, title->picture_width, p[1].rows,
                     p[0].rows);
  const int third = fullscreen ? 205 : 210;
  scene_logo_to_rgba(picture_buffer, p[2].pixels, p[2].palette, p[2].colours, title->picture_width, p[2].rows,
                     third);
}

// The buffer cleared and the picture(s) converted into it, to be uploaded on
// the first drawn frame.
static void convert_pictures() {
  memset(buffer_pixels, 0, sizeof buffer_pixels);
  if (title->form == STILLS_THREE) {
    scene_threepics_to_rgba();
  } else {
    const StillsPicture& p = title->pictures[0];
    scene_logo_to_rgba(picture_buffer, p.pixels, p.palette, p.colours, title->picture_width, p.rows, 0);
  }
  texture_dirty = 1;
}

void scene_stills_reset(const StillsTitle* t) {
  title = t;
  const int size = t->picture_width > 320 ? 1024 : 512;
  picture_buffer = RgbaBuffer{buffer_pixels, size, size};
  texture_set.textures[0] = ShellTextureDef{size, size, 1};
  curtain = Curtain{1, CURTAIN_COUNTDOWN, CURTAIN_START};
  // Converted before the texture is made from the buffer, which then starts
  // from the picture; the first drawn frame uploads it once more.
  convert_pictures();
}

void scene_stills_centre() {
  shown_w = fullscreen ? title->full_quad_w : title->quad_w;
  shown_h = fullscreen ? title->full_quad_h : title->quad_h;
  centre_x = (window_width - shown_w) / 2;
  centre_y = (window_height - shown_h) / 2;
  if (fullscreen && title->top_in_full_screen) centre_y = 0;
}

// The reveal's period is CURTAIN_PERIOD frames at the design rate: two frames
// of countdown from 2.0 and the frame that restarts it. The countdown falls by
// the speed factor on every frame, the restart's included, so that the
// curtain rolls at the same pace whatever the frame rate.
int scene_curtain_step() {
  if (!curtain.revealing) return 0;
  curtain.countdown -= frame_speed;
  while (curtain.revealing && curtain.countdown < -1.0f + 1e-3f) {
    curtain.countdown += CURTAIN_PERIOD;
    curtain.shown += 1;
    if (curtain.shown >= CURTAIN_END) {
      curtain.revealing = 0;
      start_module();
      return 1;
    }
    curtain.shown += 1;
  }
  return 0;
}

void scene_init() {
  shell_create_textures();
  if (title->form != STILLS_CURTAIN) start_module();
  scene_stills_centre();
  convert_pictures();
}

static void upload_once(int rows) {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  scene_upload_if_dirty(&texture_dirty, buffer_pixels, picture_buffer.width, rows);
}

static void draw_curtain() {
  const float unit = 1.0f / (float)picture_buffer.width, u = (float)title->picture_width * unit;
  const int shown = curtain.shown < 1 ? 1 : curtain.shown;
  const float x0 = (float)centre_x, x1 = (float)(centre_x + 640);
  scene_textured_rect(0.0f, CURTAIN_FIRST_ROW * unit, u, (float)(shown + CURTAIN_FIRST_ROW) * unit, x0,
                      (float)centre_y, x1, (float)(centre_y + 2 * shown));
  if (!curtain.revealing) return;
  for (int i = 0; i < CURTAIN_STRIPS; i++) {
    const int t = shown == 1 ? i : shown - i + CURTAIN_FIRST_ROW;
    const float y = (float)(centre_y + 2 * curtain.shown + 2 * i);
    scene_textured_rect(0.0f, (float)t * unit, u, (float)(t + 1) * unit, x0, y, x1, y + 2.0f);
  }
}

int scene_draw() {
  const float g = title->background;
  glClearColor(g, g, g, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  if (title->form == STILLS_CURTAIN) scene_curtain_step();
  scene_blend_on();
  upload_once(title->region_rows);
  glColor4f(1, 1, 1, 10);  // the alpha clamps to 1
  if (title->form == STILLS_CURTAIN) {
    draw_curtain();
  } else {
    const float unit = 1.0f / (float)picture_buffer.width;
    const float y = (float)(centre_y + title->quad_dy);
    scene_textured_quad((float)title->picture_width * unit, (float)title->region_rows * unit, (float)centre_x, y,
                        (float)(centre_x + shown_w), y + (float)shown_h);
  }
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
  shell.fullscreen_width = t->fullscreen_width;
  shell.fullscreen_height = t->fullscreen_height;
  shell.dialog_jingle = t->jingle;
  shell.dialog_jingle_size = t->jingle_size;
  return shell_run_title(&shell);
}

}  // namespace stills
