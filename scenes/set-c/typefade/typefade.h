// A text window fades in on a dark blue screen and four pages are typed into
// it character by character in a four-colour 8 x 8 font; every other page is
// held five seconds, a right click during a hold ends it, and a left click
// fades the window out and ends the program. An XM tune plays. Members differ
// by their pages and tune.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace typefade {

constexpr int AREA_WIDTH = 320, AREA_ROWS = 176;
constexpr int TEXT_X = 136, TEXT_Y = 17;
constexpr int FONT_PITCH = 736, GLYPHS = 92;  // glyph = code - 32
constexpr int PAGES = 4;

struct TypeFadeTitle {
  const char* name;
  const char* pages;  // four pages one after another: '~' starts a line, '@' ends a page
  const unsigned char* font;  // 736 x 8, values 0..4
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;  // the picture start-up dialog's tune
  int jingle_size;
};

extern const unsigned char FONT_PALETTE[5][3];
extern const TypeFadeTitle* title;
extern unsigned char buffer_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer;
extern const char* page_starts[PAGES];
extern int upload_flag;
extern int page, char_index, cursor_x, cursor_y;
extern float type_accumulator, window_alpha;
extern int fade_in, fade_out, exit_flag, hold, hold_length, hold_toggle;
extern FrameTimer hold_timer;

void scene_typefade_reset(const TypeFadeTitle* t);
void scene_typepages_put_glyph(int x, int y, int glyph);
void scene_typepages_type_char();
void scene_typepages_update();
// The loop's hold: cleared once the hold length (x 0.02 s) has passed.
void scene_typepages_hold_step();
// The window procedure's part: a left press fades out, a right press ends a hold.
void scene_typepages_message(UINT message);
void scene_init();
int scene_draw();
int typefade_title_main(const TypeFadeTitle* t);

}  // namespace typefade
