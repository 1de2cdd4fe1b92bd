// The music-synchronised colour-cycle screen: a 320 x 256 paletted picture
// doubled to 640 x 512, its diagonal stripes in six colours rotating one
// place a frame (another colour set every 1000 speed-scaled frames) and its
// logo rows coloured by a copper gradient; below it a grey-shaded 16 x 16
// scroller over 15 red lines that the tune's own flags light and that fade.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace eqpulse {

constexpr int EQ_PICTURE_W = 320, EQ_PICTURE_H = 256, EQ_CONVERTED_ROWS = 240;
constexpr int EQ_LOGO_TOP = 115, EQ_LOGO_ROWS = 72, EQ_COPPER = 83;
constexpr int EQ_MASK_ROWS = 16, EQ_MASK_W = 336, EQ_FONT_W = 960, EQ_GLYPHS = 60;
constexpr int EQ_SCROLL_LENGTH = 6361, EQ_LINES = 15;

// One member: the logo mask of its picture, its font, scroll text and tune.
struct EqPulseTitle {
  const char* name;
  const unsigned char* logo;  // 320 x 72, non-zero = logo (picture rows 115 .. 186)
  int stripe_width;           // pixels of one diagonal stripe
  const unsigned char* font;  // 960 x 16, glyph i at columns 16i .. 16i + 15
  const char* scroll_text;    // 6361 characters and a NUL
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;  // the start-up dialog's
  int jingle_size;
};

extern const EqPulseTitle* title;
extern unsigned char cycle_picture[EQ_PICTURE_W * EQ_PICTURE_H];
extern unsigned char cycle_colours[6][3];
extern unsigned char logo_copper[EQ_COPPER][3];  // picture row r (115 .. 186) takes entry r - 114
extern float cycle_time;
extern unsigned char picture_pixels[512 * 512 * 4], scroll_pixels[512 * 512 * 4];
extern const RgbaBuffer picture_buffer, scroll_buffer;
extern int picture_dirty, scroll_dirty;
extern unsigned char scroll_mask[EQ_MASK_ROWS][EQ_MASK_W];
extern int scroll_pos, scroll_countdown, scroll_paused;
extern ScrollPacing pacing;
extern float pulse_lines[EQ_LINES];

// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_eqpulse_reset(const EqPulseTitle* t);
void scene_eqpulse_picture_to_rgba();
void scene_eqpulse_switch_colour_set();
void scene_eqpulse_rotate_colours();
void scene_eqpulse_cycle_step();  // cycle_time, colour set, rotation and conversion of one frame
int scene_eqpulse_hook(int value);
// The hook's work on the emulated memory: the flags behind the first "EQU3"
// whose four flag bytes lie inside it.
void scene_eqpulse_read_flags(unsigned char* memory, int size);
void scene_eqpulse_decay_lines();
// The scroller.
int scene_eqpulse_glyph(char c);
void scene_eqpulse_scroll_step();
void scene_eqpulse_scroll_advance();
void scene_init();
int scene_draw();
int eqpulse_title_main(const EqPulseTitle* t);

}  // namespace eqpulse
