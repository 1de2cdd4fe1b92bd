// Sliding logo and shuffled page typer: two seconds after the window is
// ready a 320 x 52 logo slides from the middle of the screen to the top; when
// it arrives the music starts and pages of 11 lines of 40 characters are
// typed below it, each line filled in a fixed shuffled column order; a
// finished page holds 4 seconds, during which a left click ends the program.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace slidetyper {

constexpr int COLUMNS = 40, LINES = 11, PAGE_CHARACTERS = COLUMNS * LINES;  // 440
constexpr int PAGES = 5, LINE_PITCH = 9, GLYPH_SIZE = 8, GLYPHS = 95;       // characters 32..126
constexpr int LOGO_WIDTH = 320, LOGO_ROWS = 52;
constexpr int BUFFER_WIDTH = 512, BUFFER_ROWS = 512, PAGE_ROWS = 200;
constexpr float START_SECONDS = 2.0f, HOLD_SECONDS = 4.0f;
extern const unsigned char COLUMN_ORDER[COLUMNS];

struct SlideTyperTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;  // GLYPHS glyphs of 8 x 8 bytes (1 = set)
  const unsigned char* logo;  // 320 x 52 palette indexes
  const unsigned char* logo_palette;
  int logo_colours;
  const char* pages[PAGES];   // fixed blocks of 440 characters...
  int page_sizes[PAGES];      // ...whose text may be shorter
};

struct SlideTyperState {
  int page_index, line, order_position, typed;
  float accumulator;
  int page_complete;
  float logo_y;
  int arrived, logo_upload;
  // The main loop's part.
  int started, timer_a_running, music_started, quit_request;
};

extern SlideTyperState state;
extern const SlideTyperTitle* title;
extern unsigned char page_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char logo_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern FrameTimer timer_a, timer_b;

void scene_slidetyper_reset(const SlideTyperTitle* t);
// The step of the logo and the typer for this frame.
float scene_slidetyper_step();
void scene_shuffletyper_tick();
void scene_shuffletyper_type_char();
// Glyph `glyph` at (x0 + x, y0 + y): set pixels (r, g, b, 255), the others
// the cell colour; clipped to 320 x 200 before the base; a glyph outside the
// font draws nothing.
void scene_shuffletyper_put_glyph(int x0, int y0, int x, int y, int glyph, int r, int g, int b);
void scene_slidelogo_move();
void scene_slidelogo_draw();
// Before each frame: the start two seconds after the window is ready, the
// page hold, the music once the logo has arrived.
void scene_slidetyper_loop_step();
// The window procedure's left press: the quit request, only while the logo
// has arrived and a page is complete.
void scene_slidetyper_message(UINT message, WPARAM wparam, LPARAM lparam);

void scene_init();
int scene_draw();

int slidetyper_title_main(const SlideTyperTitle* t);

}  // namespace slidetyper
