// The picture, the one-pass scroller and the frame.
#include "clockscroll.h"

#include <cstring>

#include "scene_frame.h"
#include "wgl.h"

namespace clockscroll {

// Composes each frame from three textured layers, the picture, the clock and the scroller, and
// moves the scroller through its text. Setup fills the picture buffer once and leaves the scroller
// stopped at position 0 until the order cue in the clock code clears scroll_stopped. From then on
// each frame runs paced steps, which shift the grey mask left and turn it into RGBA, and marks the
// result for upload. The clock's pixels must be ready before the frame, since they are uploaded
// here without a dirty flag.
const ClockscrollData* clockscroll_data = nullptr;

unsigned char picture_buffer[1024 * CLOCKSCROLL_PICTURE_ROWS * 4];
unsigned char clock_buffer[CLOCKSCROLL_CLOCK_W * CLOCKSCROLL_CLOCK_H * 4];
unsigned char scroll_buffer[1024 * CLOCKSCROLL_SCROLL_ROWS * 4];
// The 48 columns right of the visible 640 hold one whole glyph out of sight until the shifts bring
// it in.
unsigned char scroll_mask[CLOCKSCROLL_MASK_W * CLOCKSCROLL_MASK_H];
int picture_dirty = 1, scroll_dirty;

// Position -1 means the text has run through; only setup puts it back to 0.
int scroll_pos, scroll_countdown, scroll_stopped = 1;
ScrollPacing scroll_pacing = {1, 10.0f, 2.0f, 2.0f, scene_clockscroll_scroll_step};

namespace {

void put_scroll_glyph(int x, int glyph) {
  if (glyph < 0 || glyph >= CLOCKSCROLL_GLYPHS) return;
  const unsigned char* g = clockscroll_data->scroll_font + (size_t)glyph * CLOCKSCROLL_GLYPH_W * CLOCKSCROLL_GLYPH_H;
  for (int y = 0; y < CLOCKSCROLL_GLYPH_H; y++)
    for (int j = 0; j < CLOCKSCROLL_GLYPH_W; j++) {
      int column = x + j;
      if (column < 0 || column >= CLOCKSCROLL_MASK_W) continue;
      // Zeros are copied too, so a new glyph erases whatever the previous one left in its cell.
      scroll_mask[y * CLOCKSCROLL_MASK_W + column] = g[y * CLOCKSCROLL_GLYPH_W + j];
    }
}

void mask_to_rgba() {
  for (int y = 0; y < CLOCKSCROLL_MASK_H; y++)
    for (int x = 0; x < CLOCKSCROLL_VISIBLE; x++) {
      int v = scroll_mask[y * CLOCKSCROLL_MASK_W + x] & 15;
      unsigned char* p = scroll_buffer + 4 * (y * 1024 + x);
      // Index 15 becomes 255 and index 8 becomes 136; index 0 gets alpha 0, so the picture shows
      // through.
      p[0] = p[1] = p[2] = (unsigned char)(17 * v);
      p[3] = v ? 255 : 0;
    }
}


}  // namespace

void scene_clockscroll_scroll_step() {
  // From 0, the 49th step reaches -49 and draws the first glyph. An advance of 30 then lifts the
  // countdown to -19, so the next glyph follows 30 steps later.
  if (--scroll_countdown < -CLOCKSCROLL_GLYPH_W) {
    int c = (unsigned char)clockscroll_data->scroll_text[scroll_pos];
    int glyph = c - 32;
    put_scroll_glyph(CLOCKSCROLL_VISIBLE, glyph);
    // A character outside the font adds no advance, so the very next step reads the following
    // character.
    if (glyph >= 0 && glyph < CLOCKSCROLL_GLYPHS) scroll_countdown += clockscroll_data->scroll_widths[glyph];
    if (++scroll_pos >= CLOCKSCROLL_TEXT_LENGTH) {
      scroll_pos = -1;
      scroll_stopped = 1;
    }
  }
  // Each row is shifted on its own so that no pixel wraps into the row above; source and target
  // overlap, hence memmove.
  for (int y = 0; y < CLOCKSCROLL_MASK_H; y++)
    memmove(scroll_mask + y * CLOCKSCROLL_MASK_W, scroll_mask + y * CLOCKSCROLL_MASK_W + 1, CLOCKSCROLL_MASK_W - 1);
  mask_to_rgba();
}

void scene_clockscroll_scroll_advance() {
  // The position test keeps a finished text still even after the cue has cleared scroll_stopped
  // again.
  if (scroll_stopped || scroll_pos == -1) return;
  if (fast_frame)
    scene_scroll_timed_step(scroll_pacing, frame_speed);
  else
    scene_scroll_steps(scroll_pacing, 1.0f);
  scroll_dirty = 1;
}

void scene_clockscroll_setup() {
  // Centres the 640 x 512 area: a 720 x 576 window gives offsets 40 and 32.
  centre_x = (window_width - 640) / 2;
  centre_y = (window_height - 512) / 2;
  // The rows below the 432 of the picture stay zero, alpha included.
  memset(picture_buffer, 0, sizeof picture_buffer);
  for (int y = 0; y < CLOCKSCROLL_PICTURE_H; y++)
    for (int x = 0; x < CLOCKSCROLL_PICTURE_W; x++) {
      const unsigned char* s = clockscroll_data->picture + 4 * (y * CLOCKSCROLL_PICTURE_W + x);
      unsigned char* d = picture_buffer + 4 * (y * 1024 + x);
      d[0] = s[0];
      d[1] = s[1];
      d[2] = s[2];
      d[3] = 255;
    }
  memset(clock_buffer, 0, sizeof clock_buffer);
  memset(scroll_buffer, 0, sizeof scroll_buffer);
  memset(scroll_mask, 0, sizeof scroll_mask);
  picture_dirty = 1;
  scroll_dirty = 0;
  clock_minutes = CLOCKSCROLL_MINUTES;
  clock_seconds = clock_tick = 0;
  music_restart = 1;
  play_order = play_row = 0;
  scroll_pos = scroll_countdown = 0;
  scroll_stopped = 1;
  scroll_pacing.countdown = scroll_pacing.reload;
}

void scene_init() {
  scene_clockscroll_setup();
  // Textures come after the setup because the picture and the scroller take theirs from the
  // buffers it fills.
  shell_create_textures();
}

int scene_draw() {
  glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  scene_clockscroll_scroll_advance();
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_BLEND);
  glEnable(GL_ALPHA_TEST);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  const float cx = (float)centre_x, cy = (float)centre_y;
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (picture_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, CLOCKSCROLL_PICTURE_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, picture_buffer);
    picture_dirty = 0;
  }
  // 0.625 is 640 of the texture's 1024 columns.
  scene_textured_quad(0.625f, 1.0f, cx, cy, cx + 640, cy + 512);
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, CLOCKSCROLL_CLOCK_W, CLOCKSCROLL_CLOCK_H, GL_RGBA, GL_UNSIGNED_BYTE,
                  clock_buffer);
  // Shows 40 x 16 texels of the 64 x 64 texture on 80 x 32 pixels, so the clock appears at double
  // size.
  scene_textured_quad(0.625f, 0.25f, cx + 54, cy + 112, cx + 134, cy + 144);
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (scroll_dirty) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1024, CLOCKSCROLL_MASK_H, GL_RGBA, GL_UNSIGNED_BYTE, scroll_buffer);
    scroll_dirty = 0;
  }
  scene_textured_quad(0.625f, 0.625f, cx, cy + 460, cx + 640, cy + 500);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_ALPHA_TEST);
  glDisable(GL_BLEND);
  glFlush();
  return 1;
}

}  // namespace clockscroll
