// The wall of nineteen scrollers: a 320 x 70 picture at the top and, below
// it, nineteen one-line 8 x 8 scrollers stacked without gaps, each with its
// own text, colour and speed. At first only the bottom line runs; after a
// delay of 136 frame units all nineteen run, for ever.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace scrollwall {

constexpr int WALL_LINES = 19;
constexpr int LINE_ROWS = 8;
constexpr int LINE_BYTES = 369;     // columns 0..328 are used
constexpr int GLYPH_COLUMN = 320;   // where each new glyph enters
constexpr int SHOWN_COLUMNS = 293;  // line columns 1..293 are drawn
constexpr int LINE_X = 16, LINE_Y = 86;
constexpr int PICTURE_W = 320, PICTURE_H = 70;
constexpr int SHEET_WIDTH = 216;    // 27 glyphs of 8 x 8 side by side
constexpr float START_DELAY = 136.0f;
extern const char WALL_CHARSET[];   // A to Z, then two spaces (glyph 26)
extern const int LINE_SPEED[WALL_LINES];
extern const unsigned char LINE_COLOUR[WALL_LINES][3];

// One member: its nineteen texts ('~' ends each), picture, font and tune.
struct ScrollWallTitle {
  const char* texts;
  int texts_size;
  const unsigned char* picture;  // 320 x 70 palette indices, 0 transparent
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  const unsigned char* font;     // 216 x 8, one byte a pixel
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;   // the start-up dialog's
  int jingle_size;
};

struct WallLine {
  const char* text;
  int wrap;        // text length + 1
  int position;
  int countdown;
  float timer, reload;
  unsigned char pixels[LINE_ROWS][LINE_BYTES];
};

extern const ScrollWallTitle* title;
extern WallLine wall[WALL_LINES];
extern int first_active;
extern float delay;

// The title's texts into the lines and every line's counters to their start
// (no GL, no music).
void scene_scrollwall_reset(const ScrollWallTitle* t);
void scene_scrollwall_convert_picture();
void scene_scrollwall_tick();
void scene_scrollwall_step_counted(float speed);
void scene_scrollwall_step_timed(float speed);
void scene_scrollwall_step_line(int n);
void scene_scrollwall_put_glyph(int n, int glyph);
void scene_scrollwall_render_line(int n);
void scene_init();
int scene_draw();
int scrollwall_title_main(const ScrollWallTitle* t);

}  // namespace scrollwall
