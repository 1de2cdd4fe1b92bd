// The sine sprites: tables, sprite moves on the tick, the bouncing strip
// scroller and the frame.
#include "sinesprites.h"

#include <cmath>
#include <cstring>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace sinesprites {

// Moves sprites along summed sine tables and shifts a text strip that bounces behind a picture.
// scene_init converts the images and builds the tables; after that each frame advances the
// scroller, then draws strip, picture and sprites in that order, back to front. The sprites move
// only when tick is 0, and drawing them sets it again until the main loop's step clears it. The
// scroller reads the same flag, so it has to run before the sprites.
const char SCROLL_CHARSET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,.;:!'?+=><()\\/ ";

SineSpritesState state;
const SineSpritesTitle* title;
int wave[WAVE], table_x[WAVE], table_y[WAVE];
Sprite sprites[SPRITES];
unsigned char strip[STRIP_ROWS * STRIP_WIDTH];
unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char strip_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char sprite_pixels[SPRITE_BUFFER_WIDTH * SPRITE_BUFFER_WIDTH * 4];
FrameTimer tick_timer;

static int scale = 2, picture_width, picture_height, strip_width, sprite_width, sprite_height;

void scene_sinesprites_reset(const SineSpritesTitle* t) {
  title = t;
  state = SineSpritesState{};
  state.timed_countdown = 1.0f;
  state.rate = 85;
  state.sprite_upload = state.picture_upload = 1;
  std::memset(strip, 0, sizeof strip);
  std::memset(picture_pixels, 0, sizeof picture_pixels);
  std::memset(strip_pixels, 0, sizeof strip_pixels);
  std::memset(sprite_pixels, 0, sizeof sprite_pixels);
  // Phases 20 apart string the sprites out along one path, in a group of six and a group of five.
  // All start below PHASES, as the table lookups require.
  for (int k = 0; k < SPRITES; k++)
    sprites[k] = k < 6 ? Sprite{10 + 20 * k, 20 * k, 20 + 20 * k, 0, 0}
                       : Sprite{430 + 20 * (k - 6), 40 * (k - 6), 440 + 20 * (k - 6), 0, 0};
}

void scene_sprites_build() {
  scene_paletted_to_rgba(RgbaBuffer{picture_pixels, BUFFER_WIDTH, BUFFER_ROWS}, 0, 0, title->picture, PICTURE_WIDTH,
                         PICTURE_ROWS, title->palette, title->colours);
  scene_paletted_to_rgba(RgbaBuffer{sprite_pixels, SPRITE_BUFFER_WIDTH, SPRITE_BUFFER_WIDTH}, 0, 0, title->sprite,
                         SPRITE_WIDTH, SPRITE_ROWS, title->sprite_palette, title->sprite_colours);
  // The wave table: one sine period from -100 to 100.
  for (int i = 0; i < WAVE; i++) wave[i] = (int)std::lround(100.0 * std::sin(2.0 * M_PI * i / WAVE));
  int e = fullscreen ? 20 : 0;
  for (int i = 0; i < WAVE; i++) {
    // In a window x runs from 0 to 266 and y from 0 to 212; fullscreen widens them to 306 and 252.
    // These need wave in its -100 to 100 form, so they are filled before the rescaling below.
    table_x[i] = (133 + e) * wave[i] / 100 + 133 + e;
    table_y[i] = (106 + e) * wave[i] / 100 + 106 + e;
  }
  if (fullscreen)
    for (int i = 0; i < WAVE; i++) wave[i] = 120 * wave[i] / 100 + 120;
  // Integer division: a height of 576 gives 2, and 480 gives 1.
  scale = 2 * window_height / 512;
}

// Phases count half table entries, so 0 to 711 maps to indexes 0 to 355. Averaging two x entries
// whose phases fall at different speeds, 4 and 6, keeps the path from repeating with each sine
// period.
void scene_sprites_move() {
  for (Sprite& s : sprites) {
    if ((s.a -= 4) < 0) s.a += PHASES;
    if ((s.b -= 6) < 0) s.b += PHASES;
    if ((s.c -= 6) < 0) s.c += PHASES;
    s.x = scale * ((table_x[s.c / 2] + table_x[s.a / 2]) / 2 + 10);
    s.y = scale * table_y[s.b / 2];
  }
}

void scene_sprites_draw() {
  // Moves at most once per tick, though the sprites are drawn every frame.
  if (!state.tick) {
    scene_sprites_move();
    shell_timer_start(tick_timer);
    state.tick = 1;
  }
  glBindTexture(GL_TEXTURE_2D, scene_textures[2]);
  if (state.sprite_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SPRITE_BUFFER_WIDTH, SPRITE_BUFFER_WIDTH, GL_RGBA, GL_UNSIGNED_BYTE,
                    sprite_pixels);
    state.sprite_upload = 0;
  }
  glColor4f(1, 1, 1, 1);
  glBegin(GL_QUADS);
  for (const Sprite& s : sprites)
    scene_rect_vertices(0, 0, 0.40625f, 0.34375f, (float)(centre_x + s.x), (float)(centre_y + s.y),
                        (float)(centre_x + s.x + sprite_width), (float)(centre_y + s.y + sprite_height));
  glEnd();
}

void scene_sprites_draw_picture() {
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  if (state.picture_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, BUFFER_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, picture_pixels);
    state.picture_upload = 0;
  }
  glColor4f(1, 1, 1, 1);
  scene_textured_quad(0.625f, 0.5f, (float)centre_x, (float)centre_y, (float)(centre_x + picture_width),
                      (float)(centre_y + picture_height));
}

// ---------------------------------------------------------------- scroller

int scene_sinesprites_glyph(char c) {
  // The space is last in the charset, at position 51, but its glyph is in sheet cell 59, so it
  // cannot use the charset lookup.
  if (c == ' ') return SPACE_GLYPH;
  return scene_charset_index(c, SCROLL_CHARSET);
}

void scene_scroll_put_glyph(int glyph) {
  for (int row = 0; row < GLYPH; row++)
    for (int i = 0; i < GLYPH; i++)
      strip[row * STRIP_WIDTH + STRIP_SHOWN + i] =
          glyph < 0 || glyph >= SHEET_GLYPHS ? 0 : title->font[row * SHEET_WIDTH + glyph * GLYPH + i];
}

void scene_wavescroll_strip_to_rgba(int x, int y) {
  RgbaBuffer buffer{strip_pixels, BUFFER_WIDTH, BUFFER_ROWS};
  for (int row = 0; row < STRIP_ROWS; row++)
    for (int i = 0; i < STRIP_SHOWN; i++) {
      // The remainder keeps the index inside the eight-colour palette. Index 0 is written opaque
      // like the others.
      int index = strip[row * STRIP_WIDTH + i] % STRIP_COLOURS;
      const unsigned char* c = title->strip_palette[index];
      rgba_put(buffer, x + i, y + row, c[0], c[1], c[2], 255);
    }
}

void scene_scroll_step() {
  // The first glyph comes on the 17th call, when counter reaches -17; adding 16 leaves -1, so
  // later ones follow every 16 calls. By then the previous glyph has moved to columns 304 to 319
  // and the new one joins it without a gap.
  if (--state.counter < -GLYPH) {
    // An empty text is never read; a blank glyph is scrolled in instead.
    scene_scroll_put_glyph(title->scroll_length > 0 ? scene_sinesprites_glyph(title->scroll_text[state.text_position])
                                                   : -1);
    state.counter += GLYPH;
    if (++state.text_position >= title->scroll_length - 1) state.text_position = 0;
  }
  for (int row = 0; row < STRIP_ROWS; row++) {
    unsigned char* p = strip + row * STRIP_WIDTH;
    // The last column keeps its old value and is copied leftwards, but the next glyph overwrites
    // those copies before they reach the shown columns.
    std::memmove(p, p + 1, STRIP_WIDTH - 1);
  }
  scene_wavescroll_strip_to_rgba(0, 0);
}

static void phase_back(float by) {
  state.phase -= by;
  if (state.phase < 0) state.phase += PHASES;
}

// Shifts until the increments add up to 1: 1.0 gives one shift, 0.25 gives four. An increment of 0
// still shifts once, and the second condition stops it looping for ever.
void scene_scroll_steps(float increment) {
  float sum = 0;
  do {
    scene_scroll_step();
    sum += increment;
  } while (sum < 1.0f && increment > 0);
  phase_back(2 * increment);
}

void scene_scroll_timed_step(float speed) {
  // Shifts at most once per call, and only below zero: at speed 0.5 the countdown goes 0.5, 0,
  // -0.5, so every third call shifts.
  state.timed_countdown -= speed;
  if (state.timed_countdown < 0) {
    state.timed_countdown = 1.0f;
    scene_scroll_step();
  }
  // The bounce follows the sprites' tick here, whereas scene_scroll_steps moves it on every call.
  if (!state.tick) phase_back(2);
}

void scene_scroll_advance() {
  if (fast_frame) {
    state.rate = 60;
    scene_scroll_timed_step(frame_speed);
  } else {
    state.rate = 85;
    scene_scroll_steps(1.0f);
  }
  int i = (int)(state.phase / 2);
  // Adding 712 to a tiny negative phase can round to 712 itself, which would give index 356, one
  // past the table.
  if (i < 0 || i >= WAVE) i = 0;
  state.offset = scale * (wave[i] + (fullscreen ? 20 : 120));
}

void scene_sinesprites_loop_step() {
  if (state.tick && shell_timer_elapsed(tick_timer, 1.0f / (float)state.rate)) state.tick = 0;
}

// ---------------------------------------------------------------- frame

void scene_init() {
  xm_play(title->module, title->module_size, 1);
  shell_create_textures();
  scene_sprites_build();
  if (fullscreen) {
    strip_width = picture_width = 750;
    picture_height = window_height;
    centre_x = 25;
    centre_y = 0;
    // Sprites are scaled to the screen, in whole pixels: 800 x 600 would give 55 x 51.
    sprite_width = window_width * 52 / 750;
    sprite_height = window_height * 44 / 512;
  } else {
    strip_width = picture_width = window_width;
    picture_height = 512;
    centre_x = (window_width - 640) / 2;
    centre_y = (window_height - 512) / 2;
    sprite_width = 52;
    sprite_height = 44;
  }
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES);
  scene_scroll_advance();
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  // The strip changes with each shift, so it is uploaded every frame, but only its 16 rows.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, STRIP_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, strip_pixels);
  glColor4f(1, 1, 1, 1);
  float y = (float)(centre_y + state.offset);
  scene_textured_quad(0.625f, 0.03125f, (float)centre_x, y, (float)(centre_x + strip_width), y + 32);
  scene_sprites_draw_picture();
  scene_sprites_draw();
  scene_blend_off();
  return 1;
}

}  // namespace sinesprites
