// The animated picture: a 320 x 200 picture in which ten small regions are
// animated by copying in frames from an atlas, and below it a one-line
// scroller in a seven-colour 32 x 32 font whose text holds control
// characters that pause it, change its speed and flip its strip (the strip
// closes to a line about its centre, opens upside down, closes and opens
// upright again).
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace animpic {

constexpr int REGIONS = 10, MAX_FRAMES = 12;
constexpr int MASK_W = 384, MASK_ROWS = 32, STRIP_SHOWN = 352;
constexpr int GLYPH = 32, FONT_PITCH = 1504, GLYPHS = 47;
extern const char CHARSET[];
extern const unsigned char PICTURE_PALETTE[32][3];
extern const unsigned char FONT_PALETTE[8][3];

struct Region {
  int x, y, width, height, idle;
  int length;  // of its sequence
};
extern const Region REGION_TABLE[REGIONS];
extern const float REGION_START[REGIONS];

struct AnimPicTitle {
  const unsigned char* picture;  // 320 x 200 palette indices, 0 transparent
  const unsigned char* atlas;    // 320 x 256 palette indices
  const unsigned char* sequences[REGIONS];  // frame numbers, REGION_TABLE lengths
  const int (*origins)[MAX_FRAMES][2];      // per region, the atlas origins of its frames
  const unsigned char* font;     // 47 glyphs of 32 x 32 side by side, values 0..7
  const char* scroll_text;       // NUL-terminated
  int scroll_length;             // characters without the NUL
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const AnimPicTitle* title;

extern unsigned char picture_pixels[512 * 512 * 4], strip_pixels[512 * 512 * 4];
extern const RgbaBuffer PICTURE_BUFFER, STRIP_BUFFER;
extern int picture_upload, strip_upload;
extern float region_countdown[REGIONS];
extern int region_position[REGIONS];

extern unsigned char scroll_mask[MASK_ROWS][MASK_W];
extern int scroll_pos, glyph_countdown;
extern ScrollPacing pacing;
extern int pause_flag, pause_length;
extern float flip_a, flip_b;
extern int flip_state, flip_on, flip_reset, flip_once;
extern int strip_x;

void scene_animpic_tick_regions();
void scene_animpic_show_frame(int n);
void scene_animpic_scroll_step();
void scene_animpic_put_glyph(int x, int glyph);
void scene_animpic_mask_to_rgba();
void scene_animpic_update_strip();
// The loop's part: the pause ends once its length x 0.02 s has passed.
void scene_animpic_pause_test();

// Everything scene_init does after the textures and the music.
void scene_animpic_setup(const AnimPicTitle* t);
void scene_init();
int scene_draw();
int animpic_title_main(const AnimPicTitle* t);

}  // namespace animpic
