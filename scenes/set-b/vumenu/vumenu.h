// The mouse-driven trainer menu: between two grey rules a list of ten
// 40-character lines (options, separators, credits) under a 320 x 60 logo, a
// colour-cycling highlight bar that follows the pointer's height, in most
// members a rotating four-fold filled outline behind the text, and a one-line
// scroller under the lower rule. The screen opens in stages (rules fade in,
// the backdrop flashes white and back while the palettes fade from white to
// their colours), waits, and on a right click fades to white, then to black,
// and ends. Drawn at 320 x 200 into one work buffer and shown doubled.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

#include <cstdint>

namespace vumenu {

constexpr int VUMENU_LINES = 10, VUMENU_COLUMNS = 40, VUMENU_MAX_OPTIONS = 9;
constexpr int VUMENU_GLYPHS = 60, VUMENU_FONT_PITCH = 8 * VUMENU_GLYPHS;
constexpr int VUMENU_LOGO_W = 320, VUMENU_LOGO_H = 60, VUMENU_LOGO_COLOURS = 33;
constexpr int VUMENU_TEXT_COLOURS = 16, VUMENU_BAR_COLOURS = 24;
constexpr int VUMENU_PATH_ENTRIES = 3233, VUMENU_OUTLINE_POINTS = 40;
constexpr int VUMENU_FLAG_COLUMNS = 320, VUMENU_FLAG_ROWS = 300;
constexpr int VUMENU_STRIP_W = 328, VUMENU_STRIP_H = 10;
constexpr int VUMENU_OPTION_TOP_PLACED = 263, VUMENU_SCROLL_ROW = 182;

enum VumenuMusic { VUMENU_SILENT, VUMENU_SC68, VUMENU_MP3 };

// One option row: the column of its three-character state text, and for a
// counter its start value and modulus (modulus 0: an on/off option).
struct VumenuOption {
  int column;
  unsigned start;
  unsigned modulus;
};

struct VumenuData {
  int seven_states;   // the rules fade out in a state of their own (final state 7)
  int has_shape;      // the filled outline behind the text
  int always_speed;   // the step is frame_speed on every frame
  VumenuMusic music;
  const unsigned char* tune;  // SC68 members
  int tune_size;
  const char* mp3_name;       // MP3 member: the file beside the program
  const unsigned char* logo;  // 320 x 60 logo-palette indices; null: no logo
  unsigned char logo_targets[VUMENU_LOGO_COLOURS][3];
  unsigned char text_targets[VUMENU_TEXT_COLOURS][3];
  const char* lines;          // 10 lines of 40 characters, one after another
  int option_count;
  VumenuOption options[VUMENU_MAX_OPTIONS];
  const char* scroll;         // upper-case text and its NUL
  int scroll_length;          // stored length, the NUL counted
  const unsigned char* font;  // 60 glyphs of 8 x 8 side by side, text-palette indices
  const unsigned char* jingle;
  int jingle_size;
};
extern const VumenuData* vumenu_data;

// ---------------------------------------------------------------- state

extern unsigned char menu_fade_state;
extern float backdrop_level, rule_level, bar_colour_pos, step;
extern int highlight_row;
extern float logo_palette[VUMENU_LOGO_COLOURS][3], text_palette[VUMENU_TEXT_COLOURS][3],
    bar_palette[VUMENU_BAR_COLOURS][3];
extern const unsigned char BAR_TARGETS[VUMENU_BAR_COLOURS][3];

extern float shape_angle, shape_path_pos, shape_cycle_pos;
extern int shape_flip;
extern unsigned char fill_colour[3];
extern float outline_points[VUMENU_OUTLINE_POINTS][2];
extern uint16_t fill_flags[VUMENU_FLAG_COLUMNS * VUMENU_FLAG_ROWS];
extern int path_table[VUMENU_PATH_ENTRIES][2];

extern int option_top;
extern char option_lines[VUMENU_LINES][VUMENU_COLUMNS + 1];
extern int option_flag[VUMENU_MAX_OPTIONS];
extern unsigned option_value[VUMENU_MAX_OPTIONS];
extern unsigned char scroll_strip[VUMENU_STRIP_H][VUMENU_STRIP_W];
extern int scroll_position, scroll_countdown;
extern ScrollPacing scroll_pacing;

// The final state: 6, or 7 in the seven-state members.
int vumenu_final_state();

// ---------------------------------------------------------------- the frame

void scene_init();
int scene_draw();
// Everything scene_init sets up after the music and the textures.
void scene_vumenu_setup();
void scene_vumenu_init_palette();
void scene_vumenu_init_state();
void scene_vumenu_init_path();

// State machine, highlight row, bar and rules (GL).
void scene_vumenu_draw_bars();
// The state machine's step alone (also run by scene_vumenu_draw_bars).
void scene_vumenu_advance_state();
void scene_vumenu_update_highlight();
void scene_vumenu_fade_step();
void scene_vumenu_draw_shape();
void scene_vumenu_clear_layers();
void scene_vumenu_build_outline();
void scene_vumenu_toggle_line(int x0, int y0, int x1, int y1);
void scene_vumenu_fill_shape(unsigned char r, unsigned char g, unsigned char b);
// A grey level cut to a byte, black below 0 and white above 255.
unsigned char scene_vumenu_level_byte(float level);
// The current bar colour (bar palette at bar_colour_pos), cut to bytes.
void scene_vumenu_bar_colour(unsigned char out[3]);

// ---------------------------------------------------------------- options, scroller

void scene_vumenu_init_options();
void scene_vumenu_put_glyph(int x_origin, int y_origin, int x, int y, int glyph);
void scene_vumenu_draw_options();
void scene_vumenu_place_options();
void scene_vumenu_draw_states();
void scene_vumenu_toggle_option(int row);
// The three-character state text of option i into out (4 bytes with the NUL).
void scene_vumenu_state_text(int i, char out[4]);
void scene_vumenu_scroll_step();
void scene_vumenu_put_scroll_glyph(int x, int x_offset, int y, int glyph);
void scene_vumenu_draw_scroll_strip(int x, int y);

// The title's side of the window procedure: the left press changes the
// option under the pointer from state 2 on, the right press starts the
// closing fade before state 4.
void scene_vumenu_message(UINT message, WPARAM wparam, LPARAM lparam);
int scene_vumenu_finished();

int vumenu_title_main(const VumenuData* data);

}  // namespace vumenu
