// Forty-two horizontal strips fill the screen, each a small one-bit pattern
// repeated across the width and scrolling sideways at its own speed, every
// pattern row in its own colour; the speeds pass from strip to strip so that
// a wave runs down the screen. Over them four text pages fade in, are held
// five seconds and fade out.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace patternstrips {

constexpr int STRIPS = 42, STRIP_ROWS = 5, PATTERN_WIDTH = 46;
constexpr int TEXT_WIDTH = 320, TEXT_HEIGHT = 210, PAGES = 4;

// How the pattern lies in its texture: one copy in a 48 x 48 texture that
// repeats, or nine copies 47 texels apart in a 512 x 512 one.
enum PatternLayout { PATTERN_REPEATING, PATTERN_NINE_COPIES };

struct PatternStripsTitle {
  const char* name;
  PatternLayout layout;
  const unsigned char* pattern;   // 46 x 5 digits '0'/'1'
  const unsigned char* colours;   // 210 big-endian 0x0RGB words, one a strip row
  const char* pages[PAGES];       // '~' ends a line, a zero byte the page
  int page_sizes[PAGES];
  const unsigned char* font;      // 96 glyphs of 8 x 8 side by side, 768 bytes a row
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const PatternStripsTitle* title;

extern const unsigned char SPEED_RAMP[STRIPS];
extern float strip_offsets[STRIPS];
extern int strip_speeds[STRIPS];
extern unsigned char row_rgb[STRIPS * STRIP_ROWS][3];
extern float rotation_countdown;
extern unsigned char pattern_pixels[424 * STRIP_ROWS * 4];
extern unsigned char text_pixels[TEXT_WIDTH * TEXT_HEIGHT * 4];
extern const RgbaBuffer text_buffer;
extern int pattern_dirty, texture_dirty;
extern int page_index, fading_in, holding, fading_out;
extern float text_alpha;
extern FrameTimer hold_timer;

void scene_patternstrips_reset(const PatternStripsTitle* t);
void scene_build_pattern();
void scene_put_glyph(int x, int y, int glyph);
void scene_print_page();
// Moves every strip by its speed (a whole turn of the pattern is 94 offset units).
void scene_strips_move();
void scene_speed_rotation();
void scene_text_fade();
// The main loop's share: the hold's end starts the fade-out.
void scene_hold_step();
void scene_init();
int scene_draw();
int patternstrips_title_main(const PatternStripsTitle* t);

}  // namespace patternstrips
