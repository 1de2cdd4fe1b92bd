// The DirectDraw scene with a sine-coloured logo and rising text pages: two
// colour lines frame a band in which a white logo takes a swaying colour
// pattern, and pages of small white text rise from the lower line, stand,
// and split apart to both sides.
#pragma once

#include <cstdint>

#include "ddshell.h"

namespace ddrise {

constexpr int LOGO_WIDTH = 320, LOGO_HEIGHT = 44;
constexpr int TEXT_WIDTH = 320, TEXT_HEIGHT = 80;  // 40 x 10 characters of 8 x 8
constexpr int PAGE_LINES = 10, PAGE_COLUMNS = 40;
constexpr int MAX_PAGES = 16;
constexpr int HOLD_FRAMES = 240;
constexpr int LINE_COLOURS = 59, CYCLE_COLOURS = 54, SINE_ENTRIES = 255;

// One program's data: its logo (one byte a pixel, non-zero set), 8 x 8 font
// (glyph n = character 32 + n, 64 bytes each) and pages: lines ended by '~',
// pages by '@', the text by a NUL.
struct RiseTitle {
  const unsigned char* logo;
  const unsigned char* font;
  int font_glyphs;
  const char* pages;
};

struct RiseState {
  const RiseTitle* title;
  int y1, y2, rise_limit, start_row;
  const char* page_table[MAX_PAGES + 1];  // ended by a null entry
  int page_index;
  uint32_t text_buffer[TEXT_WIDTH * TEXT_HEIGHT];
  int render;
  int text_row, hold, hold_flag, split, wipe_x, wipe_offset;
  int phase_a, phase_b, phase_c;
  int dot_counter;
  uint32_t upper_line[LINE_COLOURS], lower_line[LINE_COLOURS];
};

extern RiseState rise;
extern const unsigned char RISE_LINE_RGB[LINE_COLOURS * 3];
extern const uint32_t RISE_CYCLE[CYCLE_COLOURS];
extern const unsigned char RISE_SINE[SINE_ENTRIES];

// Before the start-up dialog: the rows at the default scale.
void scene_dd_reset(const RiseTitle* title);
void dd_scale_scene();
void dd_scene_init();
void scene_dd_clear_band();
void scene_dd_copper_lines();
void scene_dd_logo_1bit();
void scene_dd_sine_colours();
void scene_dd_page_control();
// One frame of the scene (the shell presents it).
void scene_dd_frame();

// The shell's record for a program of this scene.
DdProgram rise_program(const char* title, const unsigned char* module, int module_size);

}  // namespace ddrise
