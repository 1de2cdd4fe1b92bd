// Typewriter pages under a picture: on a grey-blue screen a 320 x 100
// picture at the top and, below it, five pages typed one character a frame in
// black 8 x 8 letters; a finished page stays 3 s, is wiped, and the next page
// is typed.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace typepages {

constexpr int PICTURE_W = 320, PICTURE_H = 100, PICTURE_ROW = 12;
constexpr int TEXT_TOP = 112, TEXT_BOTTOM = 224;  // the text area's rows
constexpr int SCREEN_W = 320, SCREEN_H = 256;
constexpr int SHEET_WIDTH = 768;                  // 96 glyphs of 8 x 8, characters 32 to 127
constexpr int PAGES = 5;
constexpr int HOLD_UNITS = 150;                   // of 0.02 s
constexpr unsigned char BACKGROUND[3] = {71, 71, 107};

// One member: its pages ('~' ends a line, '@' a page), picture, font and module.
struct TypePagesTitle {
  const char* pages;
  const unsigned char* picture;  // 320 x 100 palette indices, 0 leaves the pixel
  const unsigned char* palette;  // 3 bytes a colour; the first is the background
  int colours;
  const unsigned char* font;     // 768 x 8, one byte a pixel
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;   // the start-up dialog's
  int jingle_size;
};

extern const TypePagesTitle* title;
extern const RgbaBuffer SCREEN;  // the work buffer, 512 wide
extern const char* page_start[PAGES];
extern int page, position, pen_x, line_y;
extern float accumulator;
extern int paused, hold_time, upload;
extern FrameTimer hold_timer;

// The pages found and the typing state at its start; the text area cleared
// and the picture converted (no GL, no music).
void scene_typepages_reset(const TypePagesTitle* t);
void scene_typepages_convert_picture();
void scene_typepages_clear_text();
void scene_typepages_put_glyph(int x, int y, int glyph);
void scene_typepages_type_char();
void scene_typepages_tick();
void scene_typepages_hold();  // the loop's page hold, before each frame
void scene_init();
int scene_draw();
int typepages_title_main(const TypePagesTitle* t);

}  // namespace typepages
