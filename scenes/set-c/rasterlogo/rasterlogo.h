// A logo in two parts bouncing up and down a stored arc over raster lines
// that fill the 800 x 600 window and shift their colours with the bounce
// height, with a one-line scroller of 32 x 24 letters riding 82 rows below
// the logo's top. The members differ in their pictures, arc, raster colours,
// text, font colours and tune.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace rasterlogo {

constexpr int BOUNCE_ENTRIES = 180, BOUNCE_MAX = 184;
constexpr int LOGO1_WIDTH = 352, LOGO2_WIDTH = 133, LOGO_HEIGHT = 79;
constexpr int FONT_WIDTH = 32, FONT_HEIGHT = 24, FONT_GLYPHS = 60, FONT_PITCH = FONT_WIDTH * FONT_GLYPHS;
constexpr int MASK_WIDTH = 432, MASK_VISIBLE = 400, MASK_PUT = 400, CHARACTER_STEP = 24;
constexpr int RASTERS_MAX = 384;

struct RasterLogoTitle {
  const char* name;
  const unsigned char* logo1;  // 352 x 79 palette indexes, 0 transparent
  const unsigned char* logo1_palette;
  int logo1_colours;
  const unsigned char* logo2;  // 133 x 79
  const unsigned char* logo2_palette;
  int logo2_colours;
  const unsigned char* bounce;  // 180 rows of the arc, 0 .. 184
  const unsigned char* rasters; // 12-bit colours 0x0RGB, two bytes each, the high byte first
  int raster_count;
  const unsigned char* font;    // 60 glyphs of 32 x 24 side by side, palette indexes
  const unsigned char* scroll_palette;  // R, G, B; entry 0 the transparent colour
  int scroll_colours;
  const char* text;
  int text_length;
  const unsigned char* tune;
  int tune_size;
};

extern const RasterLogoTitle* title;
extern unsigned char logo1_pixels[512 * 512 * 4], logo2_pixels[256 * 256 * 4];
extern const RgbaBuffer logo1_buffer, logo2_buffer, scroll_buffer;
extern int logo1_dirty;
extern float bounce_counter;
extern int bounce_index, bounce_value;
extern unsigned char scroll_mask[FONT_HEIGHT][MASK_WIDTH];
extern int scroll_countdown, text_index;
extern float timed_countdown;

// Back to the start state with the member's data; the logo parts converted.
void scene_rasterlogo_reset(const RasterLogoTitle* t);
void scene_bounce_convert();
void scene_bounce_put_glyph(int x, int glyph);
void scene_bounce_scroll_step();
void scene_bounce_scroll_to_rgba();
void scene_bounce_scroll_tick();
// The bounce of this frame: the value read, then the counter advanced.
void scene_bounce_advance();
// Raster colour i from the bounce value (the rasters are drawn before the
// frame's advance, so from the previous frame's): its red, green and blue
// components 0 .. 15.
void scene_bounce_raster_colour(int i, int rgb[3]);
void scene_init();
int scene_draw();
int rasterlogo_title_main(const RasterLogoTitle* t);

}  // namespace rasterlogo
