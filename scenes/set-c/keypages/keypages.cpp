// The colour-keyed pages: the picture layer, the page printer and its fades,
// the sprite's bounce and the frame.
#include "keypages.h"

#include <cstring>

#include "scene_frame.h"
#include "scene_lookup.h"
#include "wgl.h"
#include "xm.h"

namespace keypages {

// Keeps the picture in the upper half of one 512 x 512 buffer and the text in the lower half, and
// draws the two over each other with the sprite on top. The loop tests end a page's hold or a
// sprite frame's time, and the next scene_draw acts on it. When a page has faded out, the next one
// is printed and fades in, and reaching full alpha starts a new hold. The pictures must be
// converted before a page is printed, because the glyphs take their shades from the picture's
// pixels.
const char CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,':!?()-+/*<> ";
const unsigned char SHADES[4][3] = {{170, 0, 170}, {153, 0, 153}, {136, 0, 136}, {119, 0, 119}};
// Up through frames 0 to 15 and back down to 1; frame 15 comes twice in a row and frame 0 once, so
// the round joins without a repeat.
const unsigned char STEP_FRAME[SPRITE_STEPS] = {0,  1,  2,  3,  4,  5,  6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                                15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5,  4,  3,  2,  1};
const int FRAME_HEIGHT[SPRITE_FRAMES] = {404, 362, 322, 286, 252, 222, 194, 170, 148, 128, 112, 100, 90, 82, 78, 76};
constexpr int SPRITE_X = 10, PAGE_X = 64;

const KeyPagesTitle* title = nullptr;
unsigned char buffer_pixels[512 * 512 * 4];
unsigned char sprite_pixels[64 * 64 * 4];
const RgbaBuffer BUFFER = {buffer_pixels, 512, 512}, SPRITE = {sprite_pixels, 64, 64};
int texture_dirty = 0, sprite_dirty = 0;

int page_index = 0;
float page_alpha = 0.0f;
int fade_in = 0, fade_out = 0, hold = 1;
int origin_y = 380, picture_b_row = 87, sprite_shift = 0;
int sprite_step_index = 0, frame_shown = 0, sprite_y = 0;
FrameTimer page_timer, sprite_timer;

void scene_keypages_convert_pictures() {
  scene_logo_to_rgba(BUFFER, title->picture_a, title->palette_a, title->colours_a, PICTURE_WIDTH, PICTURE_A_ROWS, 0);
  scene_logo_to_rgba(BUFFER, title->picture_b, title->palette_b, title->colours_b, PICTURE_WIDTH, PICTURE_B_ROWS,
                     picture_b_row);
}

// A set glyph pixel takes the shade the picture's red under it picks on
// screen (the pixel 256 rows above); a clear one is transparent white.
void scene_keypages_put_glyph(int x, int y, int column_offset, int line_offset, int glyph) {
  const unsigned char* sheet = title->font + 8 * glyph;
  for (int row = 0; row < GLYPH_ROWS; row++) {
    int py = y + line_offset + row;
    if (py < TEXT_LAYER || py >= BUFFER.height) continue;
    for (int col = 0; col < 8; col++) {
      int px = x + column_offset + col;
      if (px < 0 || px >= PICTURE_WIDTH) continue;
      unsigned char* p = rgba_pixel(BUFFER, px, py);
      if (!sheet[row * FONT_PITCH + col]) {
        p[0] = p[1] = p[2] = 255, p[3] = 0;
        continue;
      }
      // Text row 380 reads picture row 124; a red of 221 there gives shade 2, (136, 0, 136), and a
      // red not listed gives shade 0.
      int red = rgba_pixel(BUFFER, px, py - TEXT_LAYER)[0];
      const unsigned char* s = SHADES[red == 238 ? 1 : red == 221 ? 2 : red == 204 ? 3 : 0];
      p[0] = s[0], p[1] = s[1], p[2] = s[2], p[3] = 255;
    }
  }
}

void scene_keypages_print_page() {
  const char* page = title->pages + page_index * PAGE_CHARS;
  for (int line = 0; line < PAGE_LINES; line++)
    for (int column = 0; column < PAGE_COLUMNS; column++) {
      int glyph = scene_charset_index(page[line * PAGE_COLUMNS + column], CHARSET, -1);
      // The buffer is not cleared between pages: each cell is written whole, and unknown
      // characters print the blank glyph, so that nothing of the old page remains.
      scene_keypages_put_glyph(PAGE_X, origin_y, column * 8, line * 16, glyph < 0 ? BLANK_GLYPH : glyph);
    }
  texture_dirty = 1;
  fade_in = 1;
  page_index = (page_index + 1) % PAGES;
}

void scene_keypages_fade_step() {
  const float step = 0.02f * (fast_frame ? frame_speed : 1.0f);
  if (fade_in) {
    texture_dirty = 1;
    page_alpha += step;
    if (page_alpha >= 1.0f) {
      page_alpha = 1.0f;
      fade_in = 0;
      hold = 1;
      shell_timer_start(page_timer);
    }
  }
  if (fade_out) {
    texture_dirty = 1;
    page_alpha -= step;
    // The pages are swapped at alpha 0, where it cannot be seen. The first fade-out already starts
    // at 0, so it ends on its first step and prints page 0.
    if (page_alpha <= 0.0f) {
      page_alpha = 0.0f;
      fade_out = 0;
      scene_keypages_print_page();
    }
  }
}

void scene_keypages_sprite_update() {
  // The position is taken on every call, from the step index that the last picture change already
  // advanced. At step 0 in a window it is 404 - 0 + 7 = 411.
  sprite_y = FRAME_HEIGHT[STEP_FRAME[sprite_step_index]] - sprite_shift + 7;
  if (frame_shown) return;
  int frame = STEP_FRAME[sprite_step_index];
  const unsigned char* pixels = title->sprite + frame * SPRITE_WIDTH * SPRITE_ROWS;
  const unsigned char* palette = title->sprite_palettes[frame];
  for (int y = 0; y < SPRITE_ROWS; y++)
    for (int x = 0; x < 64; x++) {
      int k = x < SPRITE_WIDTH ? pixels[y * SPRITE_WIDTH + x] : 0;
      if (k == 0 || k >= 16)  // past the frame's 16 colours: transparent too
        rgba_put(SPRITE, x, y, 255, 255, 255, 0);
      else
        rgba_put(SPRITE, x, y, palette[3 * k], palette[3 * k + 1], palette[3 * k + 2], 255);
    }
  sprite_dirty = 1;
  frame_shown = 1;
  sprite_step_index = (sprite_step_index + 1) % SPRITE_STEPS;
  // The timer starts when the picture changes, so a slow frame delays the bounce and skips no
  // step.
  shell_timer_start(sprite_timer);
}

void scene_keypages_sprite_step() {
  scene_keypages_sprite_update();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (sprite_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, SPRITE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, sprite_pixels);
    sprite_dirty = 0;
  }
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_quad(0.75f, 0.78125f, (float)(centre_x + SPRITE_X), (float)(centre_y + sprite_y),
                      (float)(centre_x + SPRITE_X + 96), (float)(centre_y + sprite_y + 100));
}

void scene_keypages_loop_tests() {
  if (hold && shell_timer_elapsed(page_timer, HOLD_SECONDS)) {
    hold = 0;
    fade_out = 1;
  }
  if (frame_shown && shell_timer_elapsed(sprite_timer, SPRITE_SECONDS)) frame_shown = 0;
}

// scene_keypages_setup leaves hold at 1 but starts no timer, so this must run before the first
// scene_keypages_loop_tests.
void scene_keypages_start_timers() {
  shell_timer_start(page_timer);
  shell_timer_start(sprite_timer);
}

void scene_keypages_setup(const KeyPagesTitle* t) {
  title = t;
  std::memset(buffer_pixels, 0, sizeof buffer_pixels);
  std::memset(sprite_pixels, 0, sizeof sprite_pixels);
  texture_dirty = sprite_dirty = 0;
  page_index = 0;
  page_alpha = 0.0f;
  fade_in = fade_out = 0;
  hold = 1;
  sprite_step_index = frame_shown = 0;
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  origin_y = 380, picture_b_row = 87, sprite_shift = 0;
  if (fullscreen) {
    centre_y = 0;
    // The second picture then ends at row 75 + 165 = 240, which is 480 on screen; the text moves
    // up by the same 12 rows and so keeps its place on the picture.
    picture_b_row = 75, origin_y = 368, sprite_shift = 12;
  }
  sprite_y = FRAME_HEIGHT[0] - sprite_shift + 7;
  scene_keypages_convert_pictures();
}

void scene_init() {
  // Reads title before scene_keypages_setup assigns it, so title must be set before scene_init is
  // called.
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_keypages_setup(title);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 1.0f, 1.0f, 1.0f);
  scene_keypages_fade_step();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (texture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, 512, GL_RGBA, GL_UNSIGNED_BYTE, buffer_pixels);
    texture_dirty = 0;
  }
  const float x0 = (float)centre_x, y0 = (float)centre_y;
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  scene_textured_rect(0.0f, 0.0f, 0.625f, 0.5f, x0, y0, x0 + 640, y0 + 512);
  glColor4f(1.0f, 1.0f, 1.0f, page_alpha);
  // Covers the same screen area as the quad before, from the buffer's lower half; only this one
  // carries page_alpha, so the picture stays while the text fades.
  scene_textured_rect(0.0f, 0.5f, 0.625f, 1.0f, x0, y0, x0 + 640, y0 + 512);
  scene_keypages_sprite_step();
  scene_blend_off();
  return 1;
}

}  // namespace keypages
