// Sine sprites over a picture with a bouncing scroller: a 16 x 16 scroller in
// an opaque strip bounces on a sine table behind a 320 x 256 paletted picture,
// and eleven 26 x 22 sprites move over it on sums of table values, paced by a
// tick of 1/60 or 1/85 s that the main loop keeps.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace sinesprites {

constexpr int WAVE = 356, PHASES = 712, SPRITES = 11;
constexpr int PICTURE_WIDTH = 320, PICTURE_ROWS = 256;
constexpr int SPRITE_WIDTH = 26, SPRITE_ROWS = 22, SPRITE_BUFFER_WIDTH = 64;
constexpr int GLYPH = 16, SHEET_WIDTH = 960, SHEET_GLYPHS = SHEET_WIDTH / GLYPH, SPACE_GLYPH = 59;
constexpr int STRIP_WIDTH = 336, STRIP_ROWS = 16, STRIP_SHOWN = 320, STRIP_COLOURS = 8;
constexpr int BUFFER_WIDTH = 512, BUFFER_ROWS = 512;
extern const char SCROLL_CHARSET[];

struct SineSpritesTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* picture;  // 320 x 256 palette indexes
  const unsigned char* palette;
  int colours;
  const unsigned char* sprite;   // 26 x 22 palette indexes
  const unsigned char* sprite_palette;
  int sprite_colours;
  const unsigned char* font;     // 16 x 16 glyphs of strip palette indexes, side by side, 960 wide
  unsigned char strip_palette[STRIP_COLOURS][3];
  const char* scroll_text;
  int scroll_length;
};

struct Sprite {
  int a, b, c, x, y;
};

struct SineSpritesState {
  int counter, text_position;
  float phase, timed_countdown;
  int offset;
  int tick, rate;
  int sprite_upload, picture_upload;
};

extern SineSpritesState state;
extern const SineSpritesTitle* title;
extern int wave[WAVE], table_x[WAVE], table_y[WAVE];
extern Sprite sprites[SPRITES];
extern unsigned char strip[STRIP_ROWS * STRIP_WIDTH];
extern unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char strip_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char sprite_pixels[SPRITE_BUFFER_WIDTH * SPRITE_BUFFER_WIDTH * 4];
extern FrameTimer tick_timer;

void scene_sinesprites_reset(const SineSpritesTitle* t);
// The pictures, the wave table and the sprite tables for the screen mode.
void scene_sprites_build();
void scene_sprites_move();
void scene_sprites_draw();
void scene_sprites_draw_picture();
// Glyph of a scroll character: a space the sheet's last cell, others their
// charset position, -1 for one outside the charset.
int scene_sinesprites_glyph(char c);
// The glyph's 16 x 16 indexes into strip columns 320..335; -1 leaves them blank.
void scene_scroll_put_glyph(int glyph);
void scene_scroll_step();
void scene_scroll_steps(float increment);
void scene_scroll_timed_step(float speed);
void scene_scroll_advance();
void scene_wavescroll_strip_to_rgba(int x, int y);
// Before each frame: the tick flag cleared once 1 / rate seconds have passed.
void scene_sinesprites_loop_step();

void scene_init();
int scene_draw();

int sinesprites_title_main(const SineSpritesTitle* t);

}  // namespace sinesprites
