// A logo over a wobbling picture band with shaded text: a logo at the top;
// below it, between two red lines, a 320 x 256 picture shown through a
// row-remapping wave (each 2-pixel strip shows the picture row chosen by the
// sum of two moving wave-table entries), so that it wobbles like water; a
// fixed text laid over the band as a half-transparent black shade; a small
// sprite at the lower right. A member may end, after a left press, with a
// music fade.
#pragma once

#include <cstdint>

#include "scene_common.h"
#include "shell.h"

namespace waterband {

constexpr int LOGO_W = 320, LOGO_H = 62, LOGO_X = 8;
constexpr int PICTURE_W = 320, PICTURE_H = 256, PICTURE_TOP = 62, PICTURE_REPEAT = 192;
constexpr int SPRITE_W = 31, SPRITE_H = 15, SPRITE_X = 328;
constexpr int TEXT_TOP = 318, TEXT_RIGHT = 336, TEXT_COLUMNS = 42, TEXT_PITCH = 9;
constexpr int SHEET_WIDTH = 368;  // 46 glyphs of 8 x 8
constexpr int GLYPHS = 46;
constexpr int WAVE_ENTRIES = 256;
constexpr int MOST_STRIPS = 176;  // of the windowed layout
extern const char PAGE_CHARSET[];  // the 46 characters, the space last

// One paletted picture: one byte a pixel, 3-byte colours, index 0 leaves the pixel.
struct Paletted {
  const unsigned char* pixels;
  const unsigned char* palette;
  int colours;
};

// One member: its pictures, font, text, wave, module and ending.
struct WaterBandTitle {
  Paletted logo, picture, sprite;  // 320 x 62, 320 x 256, 31 x 15
  const unsigned char* font;       // 368 x 8, one byte a pixel
  const char* text;                // `lines` lines of 42 characters back to back
  int lines;
  int fullscreen_text_offset;      // the text's x in full screen
  const unsigned char* wave;       // 256 little-endian 32-bit ints
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;     // the start-up dialog's
  int jingle_size;
};

// The layout of the scene, windowed or full screen.
struct Layout {
  int strips, text_height, band_top, lower_line, sprite_y, text_offset, logo_first_row;
};
extern const Layout WINDOWED, FULLSCREEN;

extern const WaterBandTitle* title;
extern const RgbaBuffer SCREEN;  // the work buffer, 512 x 512
extern Layout layout;
extern int wave[WAVE_ENTRIES];
extern float phase_a, phase_b;
extern int upload;
extern int clicked, no_music;
extern float music_level;

// The state at its start for the given layout, the pictures converted and
// the text rendered (no GL, no music).
void scene_waterband_reset(const WaterBandTitle* t, int full);
void scene_waterband_convert_pictures();
void scene_waterband_render_text();
void scene_waterband_put_glyph(int x, int y, int glyph);
int scene_waterband_char_index(char c);
// The picture row (62 to 317) of each of the layout's strips for the current
// phases; then the phases move on.
void scene_waterband_strip_rows(int* rows);
void scene_waterband_advance();
void scene_waterband_draw_band();
void scene_waterband_draw_lines();
void scene_waterband_music_fade();  // the loop's fade after a click, before each frame
int scene_waterband_faded();
void scene_init();
int scene_draw();
// The program: the reference loop (a left press ends it) or, with
// `fade_out`, the loop that ends when the music has faded after a press.
int waterband_title_main(const WaterBandTitle* t, int fade_out);

}  // namespace waterband
