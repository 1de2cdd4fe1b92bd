// Colour-keyed text pages with a bouncing sprite: two paletted pictures make
// a 320 x 256 screen on white, shown doubled; sixteen pages of 6 lines of 30
// characters fade in, hold 6 seconds and fade out one after another, each
// glyph pixel in a purple shade that the picture's red beneath it picks; a
// 16-frame sprite bounces at the left edge, a step every 0.04 seconds.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace keypages {

constexpr int PAGES = 16, PAGE_LINES = 6, PAGE_COLUMNS = 30, PAGE_CHARS = PAGE_LINES * PAGE_COLUMNS;
constexpr int FONT_PITCH = 408, GLYPH_ROWS = 9, BLANK_GLYPH = 50;
constexpr int PICTURE_WIDTH = 320, PICTURE_A_ROWS = 69, PICTURE_B_ROWS = 165;
constexpr int SPRITE_FRAMES = 16, SPRITE_WIDTH = 48, SPRITE_ROWS = 50, SPRITE_STEPS = 31;
constexpr int TEXT_LAYER = 256;  // the text layer's first buffer row
constexpr float HOLD_SECONDS = 300 * 0.02f, SPRITE_SECONDS = 0.04f;

struct KeyPagesTitle {
  const char* name;
  const char* pages;                      // 16 x 180 characters, no line markers
  const unsigned char* font;              // 408 x 9, non-zero = set
  const unsigned char* picture_a;         // 320 x 69 colour numbers
  const unsigned char* palette_a;         // 3 bytes a colour
  int colours_a;
  const unsigned char* picture_b;         // 320 x 165 colour numbers
  const unsigned char* palette_b;
  int colours_b;
  const unsigned char* sprite;            // 16 frames of 48 x 50 colour numbers, one after another
  const unsigned char* sprite_palettes[SPRITE_FRAMES];  // 16 colours each
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;            // the picture start-up dialog's tune
  int jingle_size;
};

extern const char CHARSET[];  // 51 characters, the space last
extern const unsigned char SHADES[4][3];
extern const unsigned char STEP_FRAME[SPRITE_STEPS];
extern const int FRAME_HEIGHT[SPRITE_FRAMES];

extern const KeyPagesTitle* title;
extern unsigned char buffer_pixels[512 * 512 * 4];
extern unsigned char sprite_pixels[64 * 64 * 4];
extern const RgbaBuffer BUFFER, SPRITE;
extern int texture_dirty, sprite_dirty;

extern int page_index;
extern float page_alpha;
extern int fade_in, fade_out, hold;
extern int origin_y, picture_b_row, sprite_shift;
extern int sprite_step_index, frame_shown, sprite_y;
extern FrameTimer page_timer, sprite_timer;

void scene_keypages_convert_pictures();
void scene_keypages_put_glyph(int x, int y, int column_offset, int line_offset, int glyph);
void scene_keypages_print_page();
void scene_keypages_fade_step();
// The sprite's step: its place, and the next frame once the last was shown
// long enough (without the draw, for the tests and the benchmark).
void scene_keypages_sprite_update();
void scene_keypages_sprite_step();
// The loop's two timer tests before the draw: the page hold, the sprite frame.
void scene_keypages_loop_tests();
void scene_keypages_start_timers();

// Everything scene_init does after the music and the textures.
void scene_keypages_setup(const KeyPagesTitle* t);
void scene_init();
int scene_draw();
int keypages_title_main(const KeyPagesTitle* t);

}  // namespace keypages
