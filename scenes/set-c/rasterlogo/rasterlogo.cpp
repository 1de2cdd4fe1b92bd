// The bouncing logo over rasters: the arc, the scroller mask and its pacing,
// the logo parts' conversion and the frame.
#include "rasterlogo.h"

#include <GL/gl.h>

#include <cstring>

#include "sc68host.h"
#include "scene_frame.h"

namespace rasterlogo {

// Moves a two-part logo, with a scroller between its parts, along a stored arc over coloured
// raster lines. scene_draw draws the rasters from bounce_value, advances the scroller, and then
// lets scene_bounce_advance fetch the height that places the logo parts and the scroller together.
// The scroller lives as palette indexes in scroll_mask and is turned into RGBA after every shift.
// scene_rasterlogo_reset must run before anything else, as the other methods read their data
// through title.
const RasterLogoTitle* title = nullptr;
unsigned char logo1_pixels[512 * 512 * 4], logo2_pixels[256 * 256 * 4];
const RgbaBuffer logo1_buffer = {logo1_pixels, 512, 512};
const RgbaBuffer logo2_buffer = {logo2_pixels, 256, 256};
// The scroller has no pixel array of its own but writes into the shared scene_work_buffer, which
// scene_draw uploads each frame.
const RgbaBuffer scroll_buffer = {scene_work_buffer, 512, 512};
int logo1_dirty = 1;
float bounce_counter = 0.0f;
int bounce_index = 0, bounce_value = 0;
unsigned char scroll_mask[FONT_HEIGHT][MASK_WIDTH];
int scroll_countdown = 0, text_index = 0;
float timed_countdown = 1.0f;

void scene_rasterlogo_reset(const RasterLogoTitle* t) {
  title = t;
  logo1_dirty = 1;
  bounce_counter = 0.0f;
  bounce_index = bounce_value = 0;
  std::memset(scroll_mask, 0, sizeof scroll_mask);
  scroll_countdown = text_index = 0;
  timed_countdown = 1.0f;
  scene_bounce_convert();
  scene_bounce_scroll_to_rgba();
}

void scene_bounce_convert() {
  std::memset(logo1_pixels, 0, sizeof logo1_pixels);
  std::memset(logo2_pixels, 0, sizeof logo2_pixels);
  scene_logo_to_rgba(logo1_buffer, title->logo1, title->logo1_palette, title->logo1_colours, LOGO1_WIDTH,
                     LOGO_HEIGHT, 0);
  scene_logo_to_rgba(logo2_buffer, title->logo2, title->logo2_palette, title->logo2_colours, LOGO2_WIDTH,
                     LOGO_HEIGHT, 0);
  logo1_dirty = 1;
}

void scene_bounce_put_glyph(int x, int glyph) {
  // A character outside the 60 glyphs leaves the mask untouched, while the caller still moves on
  // by a full step.
  if (glyph < 0 || glyph >= FONT_GLYPHS) return;
  for (int row = 0; row < FONT_HEIGHT; row++)
    for (int column = 0; column < FONT_WIDTH; column++) {
      const int c = x + column;
      if (c < 0 || c >= MASK_WIDTH) continue;
      // Index 0 is written as well, so a new cell replaces whatever lay in its columns.
      scroll_mask[row][c] = title->font[row * FONT_PITCH + glyph * FONT_WIDTH + column];
    }
}

void scene_bounce_scroll_step() {
  scroll_countdown--;
  // The first letter comes on step 25, when the countdown reaches -25, and another follows every
  // 24 steps. The cells are 32 wide, so by then the previous letter covers columns 376 to 407, and
  // the new one at 400 takes over its last 8. Column 400 is just right of the visible part, so
  // letters slide in from the edge.
  if (scroll_countdown < -CHARACTER_STEP) {
    scene_bounce_put_glyph(MASK_PUT, (unsigned char)title->text[text_index] - 32);
    scroll_countdown += CHARACTER_STEP;
    text_index++;
    // The wrap comes one short of text_length: with a length of 100, the index goes from 98 back
    // to 0.
    if (text_index >= title->text_length - 1) text_index = 0;
  }
  // Column 431 keeps its value when the row moves left. Its copies stay hidden, because the next
  // cell overwrites columns 400 to 431 before they could reach the visible part.
  for (int row = 0; row < FONT_HEIGHT; row++) std::memmove(&scroll_mask[row][0], &scroll_mask[row][1], MASK_WIDTH - 1);
  scene_bounce_scroll_to_rgba();
}

void scene_bounce_scroll_to_rgba() {
  const unsigned char* pal = title->scroll_palette;
  for (int row = 0; row < FONT_HEIGHT; row++)
    for (int column = 0; column < MASK_VISIBLE; column++) {
      const int b = scroll_mask[row][column];
      // An index beyond the palette falls back to entry 0 and gets alpha 0, so it is never read
      // past the colours and stays invisible, just like index 0.
      const unsigned char* c = b < title->scroll_colours ? pal + 3 * b : pal;
      rgba_put(scroll_buffer, column, row, c[0], c[1], c[2], b && b < title->scroll_colours ? 255 : 0);
    }
}

void scene_bounce_scroll_tick() {
  if (fast_frame) {
    timed_countdown -= 2.0f * frame_speed;
    // Makes two steps a frame unit on average and keeps the remainder: at frame_speed 0.25 the
    // countdown goes 0.5, 0, -0.5, and only the third call steps, leaving 0.5. A long frame makes
    // several steps in one call.
    while (timed_countdown < 0.0f) {
      timed_countdown += 1.0f;
      scene_bounce_scroll_step();
    }
  } else {
    scene_bounce_scroll_step();
    scene_bounce_scroll_step();
  }
}

void scene_bounce_advance() {
  bounce_value = title->bounce[bounce_index];
  bounce_counter += fast_frame ? frame_speed : 1.0f;
  bounce_index = (int)bounce_counter % BOUNCE_ENTRIES;
}

void scene_bounce_raster_colour(int i, int rgb[3]) {
  // The remainder repeats the colour list down the window, so raster_count must not be 0. The
  // bytes 0x0A, 0x5F give red 10, green 5 and blue 15.
  const unsigned char* c = title->rasters + 2 * ((bounce_value + i) % title->raster_count);
  rgb[0] = c[0] & 15;
  rgb[1] = c[1] >> 4;
  rgb[2] = c[1] & 15;
}

void scene_init() {
  if (music_started) sc68host_start(title->tune, title->tune_size);
  shell_create_textures();
  centre_x = (window_width - 800) / 2;
  centre_y = 0;
}

namespace {

void draw_rasters() {
  glLineWidth(2.0f);
  glBegin(GL_LINES);
  for (int i = 0; i < window_height / 2; i++) {
    int c[3];
    scene_bounce_raster_colour(i, c);
    glColor3f(c[0] / 15.0f, c[1] / 15.0f, c[2] / 15.0f);
    glVertex2f(0.0f, (float)(2 * i));
    glVertex2f((float)window_width, (float)(2 * i));
  }
  glEnd();
}

}  // namespace

int scene_draw() {
  scene_reset_frame(SCENE_RESET_STATES_THEN_CLEAR);
  draw_rasters();
  scene_bounce_scroll_tick();
  scene_blend_on();

  scene_bounce_advance();
  // The arc counts in doubled pixels: its highest value, 184, puts the logo's top at 368 and its
  // lower edge at 526, still inside the 600 rows.
  const float offset = (float)(2 * bounce_value), cx = (float)centre_x;
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  scene_upload_if_dirty(&logo1_dirty, logo1_pixels, 512, LOGO_HEIGHT);
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(352.0f / 512.0f, 79.0f / 512.0f, cx + 48, offset, cx + 48 + 704, offset + 158);

  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 512, FONT_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, scene_work_buffer);
  glColor4f(1, 1, 1, 1);
  // Drawn between the two logo parts, which it overlaps, so the order of the three quads matters.
  // The 400 x 24 visible part of the mask is shown at twice its size.
  scene_textured_quad(400.0f / 512.0f, 24.0f / 512.0f, cx, offset + 82, cx + 800, offset + 82 + 48);

  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 256, LOGO_HEIGHT, GL_RGBA, GL_UNSIGNED_BYTE, logo2_pixels);
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(133.0f / 256.0f, 79.0f / 256.0f, cx + 268, offset, cx + 268 + 266, offset + 158);

  scene_blend_off();
  return 1;
}

}  // namespace rasterlogo
