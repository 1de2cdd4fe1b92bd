// The copper-plasma screen, drawn at double size: at the top a plasma of
// copper lines in 12 motion modes, multiplied by a 400 x 64 scroller of white
// glyphs so that it shows only through the letters ("#" in the text switches
// the mode); in the middle, on a dark blue band between two colour-cycling
// lines, pages of 16x16 text dissolve in glyph by glyph along path tables,
// coloured by cycling bands; at the bottom a 368 x 50 logo. Pages and plasma
// advance on a 60 Hz tick of the main loop.
#pragma once

#include "scene_pacing.h"
#include "shell.h"

namespace plasmatext {

constexpr int PT_BAR_COLOURS = 270, PT_PLASMA_COLOURS = 4098, PT_BAND_ROWS = 4, PT_BAND_COLOURS = 371;
constexpr int PT_TABLE_A = 70, PT_TABLE_B = 783, PT_ROWS = 64, PT_MODES = 12;
constexpr int PT_SCROLL_W = 400, PT_SCROLL_H = 64, PT_SCROLL_GLYPH = 32, PT_SCROLL_GLYPHS = 51;
constexpr int PT_SCROLL_PITCH = PT_SCROLL_GLYPH * PT_SCROLL_GLYPHS, PT_SCROLL_AT = 368;
constexpr int PT_TEXT_W = 304, PT_TEXT_H = 112, PT_TEXT_ROW = 64, PT_GLYPH = 16, PT_TEXT_PITCH = 960;
constexpr int PT_CELLS = 133, PT_COLUMNS = 19, PT_PATHS = 9, PT_STAGES = 15, PT_SLOTS = 18, PT_PAGES = 9;
constexpr int PT_BANDS = 7, PT_LOGO_W = 368, PT_LOGO_H = 50;
extern const char PT_SCROLL_CHARSET[], PT_TEXT_CHARSET[];

struct PlasmaMode {
  int distort, s1, s2, s3, s4, offset;
};
extern const PlasmaMode PLASMA_MODES[PT_MODES];

struct PlasmatextData {
  const unsigned char* logo;          // 368 x 50 palette indices, 0 transparent
  const unsigned char* logo_palette;  // 2-byte big-endian 0x0RGB colours
  int logo_colours;
  const unsigned char* bar_colours;     // 270 0x0RGB words
  const unsigned char* plasma_colours;  // 4098
  const unsigned char* band_colours[PT_BAND_ROWS];  // 371 each
  const unsigned char* wave_b;    // 783 ints and a 0
  const unsigned char* paths;     // 9 x 133 ints
  const unsigned char* dissolve;  // 15 patterns of 16 x 16
  const unsigned char* scroll_font;  // 1632 x 64
  const unsigned char* text_font;    // 960 x 16
  const char* scroll_text;
  int scroll_length;  // characters + 1
  const char* pages;  // 9 pages of 133 characters
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const PlasmatextData* plasmatext_data;

extern unsigned char shared_buffer[512 * 512 * 4], logo_buffer[512 * 512 * 4];
extern int logo_dirty, shared_dirty;
extern int bar_rgb[PT_BAR_COLOURS][3], plasma_rgb[PT_PLASMA_COLOURS][3], band_rgb[PT_BAND_ROWS][PT_BAND_COLOURS][3];
extern int colours_ready;
extern PlasmaMode plasma_mode;
extern int next_mode, table_a_pos, table_b_pos, row_offsets[PT_ROWS], plasma_base;
extern float plasma_tick, bar_phase_1, bar_phase_2;
extern unsigned char scroll_mask[PT_SCROLL_H][PT_SCROLL_W];
extern int scroll_countdown, scroll_pos;
extern ScrollPacing scroll_pacing;
extern unsigned char text_mask[PT_TEXT_H][PT_TEXT_W];
extern int text_step, text_stage, text_holding, page_index, set_index, path_set[3], hold_ticks;
extern int band_phase[PT_BANDS];
extern FrameTimer hold_timer, tick_timer;
extern int shake, text_offset_x;
extern int music_off;  // 1 until the start-up dialog is left with "Retro!"

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures.
void scene_plasmatext_setup();
void scene_plasmatext_convert_colours();
// Reads a table by n steps (n + 1 entries); the last entry read.
int scene_plasmatext_read(const int* table, int* position, int steps);
int scene_plasmatext_table_a(int i);
int scene_plasmatext_table_b(int i);
void scene_plasmatext_plasma_tick();
int scene_plasmatext_plasma_colour(int column_base, int k);
void scene_plasmatext_load_mode(int mode);
void scene_plasmatext_bars();
void scene_plasmatext_move_bars();
void scene_plasmatext_plasma();
void scene_scroll_step();
void scene_plasmatext_scroll();
void scene_plasmatext_text_tick();
void scene_plasmatext_text();
void scene_plasmatext_logo();
int scene_plasmatext_bar_index(float phase, int i);

// The loop's part: the page hold and the 60 Hz tick.
void scene_plasmatext_start_timers();
void scene_plasmatext_timers();
void scene_plasmatext_exit();

// The shell table; the start-up dialog's jingle is the title's.
extern ShellTitle plasmatext_title;
int plasmatext_title_main(const PlasmatextData* data);

}  // namespace plasmatext
