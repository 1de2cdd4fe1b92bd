// A green wireframe cube tumbles while it slides in from the left; a logo
// below and a text panel fade in; once the cube has arrived a typer writes
// pages of 18 x 12 characters into the panel, holding each full page 4.2
// seconds, six pages in a loop. A left click fades logo and panel out, the
// cube slides away to the left, the music fades out and the program ends.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace cubetyper {

constexpr int PAGES = 6, PAGE_LINES = 12, PAGE_COLUMNS = 18, PAGE_CHARS = PAGE_LINES * PAGE_COLUMNS;
constexpr int FONT_PITCH = 752, GLYPHS = 94;  // glyph = code - 32
constexpr int LOGO_WIDTH = 320, LOGO_ROWS = 67, LOGO_TOP = 171;
constexpr int PANEL_LEFT = 328;
constexpr float HOLD_UNITS = 210.0f;  // x 0.02 s

struct CubeTyperTitle {
  const char* name;
  const char* pages;           // 6 x 216 characters
  const unsigned char* font;   // 752 x 8, non-zero = set
  const unsigned char* logo;   // 320 x 67, indices 0..7
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;  // the picture start-up dialog's tune
  int jingle_size;
};

extern const unsigned char LOGO_PALETTE[8][3];
extern const CubeTyperTitle* title;
extern unsigned char buffer_pixels[512 * 512 * 4];
extern const RgbaBuffer scene_buffer;

extern float angles[3], slide_x, panel_alpha, music_volume, type_accumulator;
extern int slide_state, arrived, exit_ready, fade_in, exit_fade;
extern int page, line, column, char_index, hold, loop_end;
extern FrameTimer hold_timer;

void scene_cubetyper_reset(const CubeTyperTitle* t);
void scene_put_pixel(int x, int y, int r, int g, int b);
void scene_cubetyper_draw_line(int x0, int y0, int x1, int y1);
void scene_cubetyper_update_object();
void scene_cubetyper_pace_typer();
void scene_cubetyper_type_char();
void scene_cubetyper_put_glyph(int x, int y, int glyph);
void scene_cubetyper_click();
// The loop's work before a frame: the hold, and the music's fade once the cube has gone.
void scene_cubetyper_before_draw();
void scene_init();
int scene_draw();
int cubetyper_title_main(const CubeTyperTitle* t);

}  // namespace cubetyper
