// The vector dots scene: set-up, the frame, the logo drop and the text fade.
#include "vecdots.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "shell.h"
#include "wgl.h"
#include "xm.h"

namespace vecdots {

// Runs the scene through four stages kept in stage: the logo drops, text forms, the text fades,
// and one cube flies out. The set-up reads the title's record, so title must be set before
// scene_init. Each frame scene_draw first advances the logo, then lets the cubes and the scroller
// write their pixel buffers, and then uploads the buffers marked dirty and draws them. The text
// stage runs after the text buffer is drawn, so a line that lands there shows from the next frame.
const VecdotsTitle* title = nullptr;

unsigned char cube_buffer[BUFFER_WIDTH * 512 * 4];
unsigned char text_buffer[BUFFER_WIDTH * 512 * 4];
unsigned char logo_buffer[BUFFER_WIDTH * 512 * 4];
int cube_dirty = 0, text_dirty = 0;
static int logo_uploaded = 0;

int stage = STAGE_LOGO;
float text_alpha = 1.0f;
int inside_out = 0;

int logo_y = 0, logo_velocity = 1280, logo_bounces = 0, logo_dropping = 1;
float logo_gravity = 20.0f;

enum { TEX_CUBES = 0, TEX_TEXT = 1, TEX_LOGO = 2 };

void scene_vecdots_expand_logo() {
  memset(logo_buffer, 0, sizeof logo_buffer);
  for (int y = 0; y < LOGO_HEIGHT; y++)
    for (int x = 0; x < LOGO_WIDTH; x++) {
      int v = title->logo[y * LOGO_WIDTH + x];
      // Index 0 and indices past the palette keep the cleared alpha of 0. The second test also
      // keeps the palette read inside its entries.
      if (v == 0 || v >= title->logo_colours) continue;
      const unsigned char* c = title->logo_palette + 3 * v;
      unsigned char* p = logo_buffer + 4 * (y * BUFFER_WIDTH + x);
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      p[3] = 255;
    }
}

void scene_vecdots_init_state() {
  stage = STAGE_LOGO;
  text_alpha = 1.0f;
  inside_out = 0;
  logo_y = 0;
  logo_velocity = 1280;
  logo_gravity = 20.0f;
  logo_bounces = 0;
  logo_dropping = 1;
  logo_uploaded = 0;
  if (title->member.always_inside_out) inside_out = 1;
  cube_dirty = text_dirty = 0;
  memset(text_buffer, 0, sizeof text_buffer);
  memset(cube_buffer, 0, sizeof cube_buffer);
}

void scene_init() {
  shell_create_textures();
  scene_vecdots_init_state();
  scene_vecdots_init_tables();
  scene_vecdots_init_cubes();
  scene_vecdots_init_text();
  scene_vecdots_expand_logo();
  // The picture is 336 x 274 at double size; a 704 x 576 window leaves margins of 16 and 14
  // pixels.
  centre_x = (window_width - 672) / 2;
  centre_y = (window_height - 548) / 2;
}

int scene_vecdots_finished() { return ending_finished; }

void scene_vecdots_exit() { xm_stop_at_exit(); }

// Velocity counts in 1/256 rows: 1280 moves the logo 5 rows, and gravity makes it 1300 for the
// next frame. The bounce count is tested before the move, so the 1 is returned on the call after
// the seventh bounce, and only once because logo_dropping is then 0.
int scene_vecdots_logo_step() {
  if (!logo_dropping) return 0;
  if (logo_bounces >= 7) {
    logo_dropping = 0;
    stage = STAGE_TEXT;
    return 1;
  }
  logo_y += logo_velocity >> 8;
  int old_velocity = logo_velocity;
  logo_velocity += (int)logo_gravity;
  if (logo_y >= 238) {
    // The rebound takes the speed from before this frame's gravity, reverses it and keeps two
    // thirds: 3000 becomes -2000.
    logo_velocity = -old_velocity * 256 / 384;
    logo_gravity += 10.0f * frame_speed;
    logo_bounces += 1;
  }
  return 0;
}

void scene_vecdots_draw_logo() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[TEX_LOGO]);
  if (!logo_uploaded) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, LOGO_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, logo_buffer);
    logo_uploaded = 1;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  float x0 = (float)(centre_x + 18), x1 = (float)(centre_x + 18 + 64);
  if (logo_dropping) {
    // The rectangle stands still from the window's top edge while the texture rows slide through
    // it. At logo_y 0 the first row shown is 182, past the logo's last row 180, so the logo starts
    // out of sight.
    float v0 = (float)(182 - logo_y) / 512.0f;
    float v1 = (float)(182 - logo_y + centre_y + 48 + 182) / 512.0f;
    scene_textured_rect(0.0f, v0, 32.0f / 512.0f, v1, x0, 0.0f, x1, (float)(364 + 2 * centre_y + 96));
  } else {
    scene_textured_rect(0.0f, 0.0f, 0.0625f, 0.35546875f, x0, (float)(centre_y + 96), x1, (float)(centre_y + 96 + 364));
  }
}

// At frame_speed 1 the alpha reaches zero after about 34 frames. The buffer is then emptied
// because the ending draws the travelling cube into it, and that cube starts from its angle in the
// grid.
void scene_vecdots_fade_text() {
  if (text_alpha > 0.0f) {
    text_alpha -= 0.03f * frame_speed;
    if (text_alpha > 0.0f) return;
  }
  text_alpha = 0.0f;
  memset(text_buffer, 0, (size_t)4 * BUFFER_WIDTH * TEXT_ROWS);
  text_dirty = 1;
  for (int i = 0; i < 3; i++) travel_angle[i] = cube_angle[TRAVELLER];
  stage = STAGE_ENDING;
}

void scene_vecdots_text_stage() {
  if (stage == STAGE_FADING && title->member.fade_plots_dots) {
    if (dots_on) scene_vecdots_draw_dots(0);
  } else {
    scene_vecdots_text_driver();
  }
  if (stage == STAGE_FADING) scene_vecdots_fade_text();
}

// Clicks in other stages do nothing, so the drop cannot be cut short.
void scene_vecdots_click() {
  if (stage == STAGE_TEXT) stage = STAGE_FADING;
}

void scene_vecdots_space_up() { inside_out = !inside_out; }

void scene_vecdots_space(int pressed) {
  const SpaceKey key = title->member.space;
  if ((key == SPACE_RELEASE && !pressed) || (key == SPACE_PRESS && pressed)) scene_vecdots_space_up();
}

static void draw_buffer(int texture, const unsigned char* pixels, int* dirty, float u0, float alpha) {
  glBindTexture(GL_TEXTURE_2D, scene_textures[texture]);
  if (*dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    *dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, alpha);
  scene_textured_rect(u0, 0.0f, u0 + 0.65625f, 0.53515625f, (float)centre_x, (float)centre_y, (float)(centre_x + 672),
       (float)(centre_y + 548));
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  if (scene_vecdots_logo_step()) xm_play(title->module, title->module_size, 1);
  if (!logo_dropping) scene_vecdots_draw_object();
  // The scroller must write its rows before the text buffer is uploaded below, or they would show
  // a frame late.
  if (stage == STAGE_TEXT || stage == STAGE_FADING) scene_vecdots_scroller();

  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_ALPHA_TEST);
  draw_buffer(TEX_CUBES, cube_buffer, &cube_dirty, 0.03125f, 1.0f);
  if (stage == STAGE_TEXT || stage == STAGE_FADING) {
    draw_buffer(TEX_TEXT, text_buffer, &text_dirty, 0.0f, text_alpha);
    glDisable(GL_TEXTURE_2D);
    scene_vecdots_text_stage();
    glEnable(GL_TEXTURE_2D);
  }
  scene_vecdots_draw_logo();
  // The stage is read again, so the frame that ends the fade already takes this branch. Drawing
  // after the logo puts the travelling cube in front of it.
  if (stage == STAGE_ENDING) draw_buffer(TEX_TEXT, text_buffer, &text_dirty, 0.03125f, 1.0f);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_ALPHA_TEST);
  glFlush();
  return 1;
}

}  // namespace vecdots
