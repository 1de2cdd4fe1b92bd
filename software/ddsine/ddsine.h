// The DirectDraw scene with a sine scroller, a text page and paletted
// pictures: a wide landscape scrolling right with a small object riding on it,
// an 8-line text page in cycling colours, a scroller of large glyphs whose
// columns follow a sine wave and take their colours from the screen row, and
// a swaying logo at the top.
#pragma once

#include <cstdint>

#include "ddshell.h"

namespace ddsine {

constexpr int BACK_WIDTH = 768, BACK_HEIGHT = 240;
constexpr int STRIP_WIDTH = 32, STRIP_HEIGHT = 149;
constexpr int LOGO_WIDTH = 320, LOGO_HEIGHT = 54;
constexpr int TEXT_GLYPH = 16, SCROLL_WIDTH = 48, SCROLL_HEIGHT = 52;
constexpr int PAGE_LINES = 8, PAGE_COLUMNS = 20;

// A picture of one byte a pixel and its palette of 3-byte colours.
struct Picture {
  const unsigned char* pixels;
  const unsigned char* palette;
  int palette_bytes;
};

// One program's data. Fonts: glyph n is character 32 + n, one byte a pixel.
struct SineTitle {
  Picture background, strip, logo;
  const unsigned char* text_font;
  int text_glyphs;
  const unsigned char* scroll_font;
  int scroll_glyphs;
  const char* page;        // 8 lines of up to 20 characters, ended by '~'
  const char* scroll_text; // NUL-terminated
};

struct SineState {
  const SineTitle* title;
  uint32_t back_colours[256], strip_colours[256], logo_colours[256];
  uint32_t cycle[256];
  uint32_t row_colours[DD_MAX_HEIGHT];
  int sine[360];
  int cycle_start;
  int text_position, scroll_offset, wave_phase;
  int back_offset, strip_x, strip_y, bounce_index;
  unsigned char bounce[256];
};

extern SineState sine;

void dd_scale_scene();
void dd_scene_init();
void scene_dd_palettes();
void scene_dd_background();
void scene_dd_text_page();
void scene_dd_sine_scroller();
void scene_dd_strip();
void scene_dd_logo_bounce();
void scene_dd_motion_step();
void scene_dd_frame();

DdProgram sine_program(const SineTitle* title, const char* window_title, const unsigned char* module,
                       int module_size);

}  // namespace ddsine
