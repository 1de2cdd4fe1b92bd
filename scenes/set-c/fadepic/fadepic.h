// A 640 x 255 paletted picture, its rows doubled, fades in at the start; a red
// 16 x 16 scroller whose strokes have a black left edge bounces along the
// lower part of the screen and fades with it. A left click fades everything
// out, and the program ends when the fade has finished.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace fadepic {

constexpr int PICTURE_WIDTH = 640, PICTURE_ROWS = 255;
constexpr int FONT_PITCH = 960, GLYPHS = 60;  // 16 x 16 side by side, glyph = code - 32
constexpr int MASK_WIDTH = 657, MASK_ROWS = 16;
constexpr int BOUNCE_ENTRIES = 156;
constexpr float FADE_STEP = 0.06666667f;

struct FadePicTitle {
  const char* name;
  const unsigned char* picture;  // 640 x 255 palette numbers
  const unsigned char* palette;  // 3 bytes a colour
  int palette_colours;
  const unsigned char* font;     // 960 x 16, non-zero = set
  const char* scroll_text;
  int scroll_length;             // 410
  const int* bounce;             // 156 entries, 0 down to -50 and back
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;   // the water start-up dialog's tune
  int jingle_size;
};

extern const FadePicTitle* title;
extern unsigned char picture_pixels[1024 * 1024 * 4];
extern unsigned char scroll_pixels[1024 * MASK_ROWS * 4];
extern const RgbaBuffer picture_buffer, scroll_buffer;
extern unsigned char scroll_mask[MASK_ROWS * MASK_WIDTH];
extern int picture_dirty, picture_converted, scroll_dirty;
extern int scroll_pos, scroll_countdown;
extern float scroll_timer, bounce_phase, fade_alpha;
extern int fading_in, fading_out, fade_done, loop_end;

void scene_fadepic_reset(const FadePicTitle* t);
void scene_fadepic_convert_picture();
void scene_fadepic_fade_step();
void scene_scroll_step();
void scene_fadepic_scroll_advance();
void scene_fadepic_scroll_to_rgba();
// The bounce table's value for this frame, then the phase moves on.
int scene_fadepic_bounce_step();
void scene_fadepic_click();
void scene_init();
int scene_draw();
int fadepic_title_main(const FadePicTitle* t);

}  // namespace fadepic
