// The logo typer: a 320 x 256 paletted logo over the whole screen with four
// pages of 8x8 text typed one character a frame into its lower part; at each
// page end one colour of the logo pulses from white to blue and back three
// times while the page stands for 5 s (the right button skips the wait), then
// the text is cleared and the next page follows. Both layers are stretched to
// the window.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace logotyper {

constexpr int SCREEN_WIDTH = 320, SCREEN_HEIGHT = 256;
constexpr int TEXT_WIDTH = 320, TEXT_HEIGHT = 200;
constexpr int PAGE_COUNT = 4, PAGE_COLUMNS = 40, PAGE_LINES = 15;
constexpr int PAGE_CHARS = PAGE_COLUMNS * PAGE_LINES;  // 600
constexpr int PALETTE_ENTRIES = 16, PULSE_ENTRY = 10;
constexpr float PAGE_SECONDS = 5.0f, PULSE_SECONDS = 1.5f;

struct LogoTitle {
  const char* pages;            // PAGE_COUNT pages of PAGE_CHARS characters
  const unsigned char* font;    // 8 x 8 glyphs of 0 or 1, glyph = code - 32
  int font_glyphs;
  const unsigned char* logo;    // 320 x 256 colour indices
  const unsigned char* palette; // 3 bytes an entry
  int palette_entries;
};
extern const LogoTitle* title;

extern unsigned char logo_buffer[512 * 512 * 4];
extern unsigned char text_buffer[512 * 512 * 4];
extern unsigned char logo_indices[SCREEN_WIDTH * SCREEN_HEIGHT];  // the logo, its white at PULSE_ENTRY
extern unsigned char palette[PALETTE_ENTRIES][3];

// Typer state.
extern int page, read_position, column, line;
extern int typer_stopped, clear_request;
extern float typer_accumulator;
// Pulse state.
extern int fading_down, fading_up;
extern signed char pulses_to_come;
extern int pulse_done;
extern float pulse_accumulator;
extern int pulse_level;
extern int logo_dirty;
extern FrameTimer page_timer, pulse_timer;

// Layout: quad width and left, text quad top and height.
extern int quad_width, quad_x, text_top, text_height;

void scene_init();
int scene_draw();

void scene_logotyper_reset();     // start values, the text buffer cleared, the logo's palette
void scene_logotyper_layout();
float scene_logotyper_step();     // this frame's step for the accumulators
void scene_logotyper_typer(float step);
void scene_logotyper_type_one();  // one typer act
void scene_logotyper_print_glyph(int x, int y, int glyph);
void scene_logotyper_pulse(float step);
void scene_logotyper_draw_logo();
void scene_logo_to_rgba();

void scene_logotyper_loop_timers();  // the loop's page and pulse timers, each pass
void scene_logotyper_message(UINT message, WPARAM wparam, LPARAM lparam);  // right button

int logotyper_title_main(const LogoTitle* data);

}  // namespace logotyper
