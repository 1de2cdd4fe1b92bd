// Three pictures, page typer and click-started outro: a 320 x 72 header
// picture at once and a 320 x 168 picture fading in below it; then pages of
// 11 lines of 20 characters typed in an 8 x 8 font, each held 8 seconds. A
// left click stops the music, turns the background black and fades a full
// 320 x 256 picture in over everything for 4 seconds, then out; the program
// ends when it has faded away.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace threepic {

constexpr int COLUMNS = 20, LINES = 11, PAGE_CHARACTERS = COLUMNS * LINES;  // 220
constexpr int PAGES = 3, LINE_PITCH = 11, GLYPH_SIZE = 8, GLYPHS = 95;      // characters 32..126
constexpr int PICTURE_WIDTH = 320, HEADER_ROWS = 72, MIDDLE_ROWS = 168, MIDDLE_TOP = 88, OUTRO_ROWS = 256;
constexpr int BUFFER_WIDTH = 512, BUFFER_ROWS = 512, TEXT_ROWS = 160;
constexpr float HOLD_SECONDS = 8.0f, OUTRO_SECONDS = 4.0f;

struct Picture {
  const unsigned char* pixels;   // 320 wide, palette indexes
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
};

struct ThreePicTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;  // GLYPHS glyphs of 8 x 8 bytes (1 = set)
  Picture header, middle, outro;
  const char* pages[PAGES];   // fixed blocks of 220 characters...
  int page_sizes[PAGES];      // ...whose text may be shorter
};

struct ThreePicState {
  int page_index, position, column, line;
  float accumulator;
  int page_done;
  float level;
  int level_copy;
  int picture_upload;
  int fading_in, fading_out;  // the outro's two halves
  float background_blue;
};

extern ThreePicState state;
extern const ThreePicTitle* title;
extern unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern FrameTimer timer_1, timer_2;

void scene_threepic_reset(const ThreePicTitle* t);
float scene_threepic_step();
void scene_threepic_convert_top();
void scene_threepic_convert_middle();
void scene_threepic_convert_outro();
// The fade's level change and conversion for this frame (without drawing).
void scene_threepic_fade_step();
void scene_threepic_fade();
void scene_threepic_tick();
void scene_threepic_type_char();
// Glyph `glyph` at (x0 + x, y0 + y): set pixels (r, g, b, 255), the others
// (0, 0, 34, 255); clipped to 160 x 160 before the base; nothing outside the font.
void scene_threepic_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
// Before each frame: the page hold and the outro's switch from fading in to out.
void scene_threepic_loop_step();
int scene_threepic_end_test();
// The window procedure's left press: the outro, once.
void scene_threepic_message(UINT message, WPARAM wparam, LPARAM lparam);

void scene_init();
int scene_draw();

int threepic_title_main(const ThreePicTitle* t);

}  // namespace threepic
