// The intro sequence scene: set-up, the picture, the phase machine and the frame.
#include "intro.h"

#include <cstdlib>
#include <cstring>

#include "gfx_decrunch.h"
#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace intro {

// Plays a sequence in three phases held in scene_part: text typed over a picture, a fade to white,
// then a logo with moving balls and more text. scene_draw first advances the phase through
// scene_intro_phase_step, then uploads and draws the buffers. Picture and text go up only when
// their dirty flags are set, while the balls go up on each frame of the last phase. scene_init has
// to clear the state before it unpacks the picture, which lands in one of the cleared buffers.
const IntroTitle* title = nullptr;

int scene_part = 0;
int music_off = 1;
int click_ends = 0;
int scene_left = 0, scene_top = 0;
float grey = 0.0f;

unsigned char* picture_indices = nullptr;
unsigned char picture_buffer[PICTURE_BUFFER_WIDTH * 1024 * 4];
unsigned char typer_buffer[TYPER_WIDTH * TYPER_ROWS * 4];
unsigned char ball_buffer[CANVAS_WIDTH * BALL_TEXTURE_ROWS * 4];
unsigned char planes[CANVAS_WIDTH * CANVAS_ROWS];
int picture_dirty = 0, typer_dirty = 0;

enum { TEX_PICTURE = 0, TEX_TYPER = 1, TEX_BALLS = 2 };

// Colour indices into the picture buffer's rows from its top: index 0 stays
// as it is (transparent in a clear buffer), others the table colour.
static void indices_to_picture(const unsigned char* indices, int width, int rows) {
  for (int y = 0; y < rows; y++)
    for (int x = 0; x < width; x++) {
      int v = indices[y * width + x];
      if (v == 0 || v >= title->colour_entries) continue;
      const unsigned char* c = title->colours + 3 * v;
      unsigned char* p = picture_buffer + 4 * (y * PICTURE_BUFFER_WIDTH + x);
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      p[3] = 255;
    }
  picture_dirty = 1;
}

// On a wrong length, a failed allocation or a failed unpack it returns 0 and leaves picture_buffer
// as it was. scene_init goes on either way, then with an empty picture.
int scene_intro_unpack_picture() {
  memset(gfx_packed_tag, 0, sizeof gfx_packed_tag);
  strncpy(gfx_packed_tag, title->packed_tag, 4);
  const char* blob = (const char*)title->packed_picture;
  // The blob states its own unpacked length: it is unpacked only when that is
  // exactly the picture's block.
  if (gfx_packed_length(blob, title->packed_size) != PICTURE_BYTES) return 0;
  if (!picture_indices) picture_indices = (unsigned char*)std::malloc(PICTURE_BYTES);
  if (!picture_indices) return 0;
  if (!gfx_decrunch(title->packed_picture, picture_indices, title->packed_size, PICTURE_BYTES)) {
    // Freeing and clearing the pointer lets a later call allocate anew and keeps scene_intro_exit
    // from freeing the block twice.
    std::free(picture_indices);
    picture_indices = nullptr;
    return 0;
  }
  indices_to_picture(picture_indices, PICTURE_WIDTH, PICTURE_HEIGHT);
  return 1;
}

void scene_intro_logo_to_picture() { indices_to_picture(title->logo, LOGO_WIDTH, LOGO_HEIGHT); }

void scene_intro_init_state() {
  scene_part = 0;
  click_ends = 0;
  grey = 0.0f;
  memset(picture_buffer, 0, sizeof picture_buffer);
  memset(typer_buffer, 0, sizeof typer_buffer);
  memset(ball_buffer, 0, sizeof ball_buffer);
  memset(planes, 0, sizeof planes);
  picture_dirty = typer_dirty = 1;
  typer = Typer{0, 0, 0, 0, 0.0f, 0.4f, 0, 0, 0, -6};
  ball_angle[0] = ball_angle[1] = ball_angle[2] = 0.0f;
  bounce_angle = 90.0f;
  bounce_offset = 0;
}

void scene_init() {
  if (music_off == 0) {
    xm_use_layout(2);
    xm_play(title->module, title->module_size, 1);
  }
  shell_create_textures();
  scene_intro_init_state();
  scene_intro_unpack_picture();
  scene_left = fullscreen ? 0 : (window_width - 640) / 2;
  scene_top = fullscreen ? 0 : (window_height - 512) / 2;
}

void scene_intro_exit() {
  xm_stop_at_exit_unless(music_off);
  std::free(picture_indices);
  picture_indices = nullptr;
}

void scene_intro_phase_step() {
  switch (scene_part) {
    case 0:
      typer.speed = 0.4f;
      scene_intro_typer();
      // The phase ends when the upper 16 bits of the position equal exactly 6.
      if ((xm_get_position() >> 16) == 6) scene_part = 1;
      break;
    case 1:
      // At frame_speed 1 grey climbs from 0 to 256 in 8 calls, and the ninth swaps the contents on
      // a background that is now white. The overshoot is then set back to 255.
      if (scene_round(grey) < 255) {
        grey += 32.0f * frame_speed;
        break;
      }
      memset(picture_buffer, 0, sizeof picture_buffer);
      memset(typer_buffer, 0, sizeof typer_buffer);
      grey = 255.0f;
      scene_part = 2;
      click_ends = 1;
      // The logo writes only nonzero indices, so picture_buffer must be cleared first or the old
      // picture would remain around it.
      scene_intro_logo_to_picture();
      typer.paused = 0;
      typer.row_pass = 0;
      typer.speed = 0.2f;
      picture_dirty = typer_dirty = 1;
      break;
    default:
      scene_intro_typer();
      scene_intro_rotate_bobs();
      break;
  }
}

static void upload(int texture, int width, int rows, const unsigned char* pixels, int* flag) {
  // The bind comes before the early return, because the quad drawn next needs this texture even
  // when nothing is uploaded. A null flag means an upload on each call.
  glBindTexture(GL_TEXTURE_2D, scene_textures[texture]);
  if (flag && !*flag) return;
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, rows, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  if (flag) *flag = 0;
}

int scene_draw() {
  // Taken before the phase step, so the background and the covering quad of one frame share the
  // same level even if the step raises grey.
  float g = grey / 255.0f;
  glClearColor(g, g, g, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_intro_phase_step();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const int L = scene_left, T = scene_top;
  if (scene_part == 2) {
    upload(TEX_BALLS, CANVAS_WIDTH, CANVAS_ROWS, ball_buffer, nullptr);
    scene_textured_quad(1.0f, 0.796875f, L + 64, T, L + 576, T + 204);
  }
  upload(TEX_PICTURE, PICTURE_BUFFER_WIDTH, 512, picture_buffer, &picture_dirty);
  if (scene_part < 2)
    scene_textured_quad(0.625f, 0.5f, L, T, L + 640, T + 512);
  else
    scene_textured_quad(0.625f, 0.1328125f, L, T + 204, L + 640, T + 476);
  upload(TEX_TYPER, TYPER_WIDTH, TYPER_ROWS, typer_buffer, &typer_dirty);
  // Under OpenGL's default modulate mode this turns the letters black, and only the texture's
  // alpha shapes them.
  glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
  if (scene_part < 2)
    scene_textured_quad(0.5625f, 0.86328125f, L + 400, T + 200, L + 976, T + 421);
  else
    scene_textured_quad(0.5625f, 0.46875f, L + 32, T + 214, L + 608, T + 454);
  glDisable(GL_TEXTURE_2D);
  if (scene_part == 1) {
    // The quad is opaque, so it hides the picture and text from its first frame, when it is black,
    // and brightens from there.
    glColor4f(g, g, g, 1.0f);
    scene_flat_quad(L, T, L + 640, T + 512);
  }
  glDisable(GL_BLEND);
  return 1;
}

}  // namespace intro
