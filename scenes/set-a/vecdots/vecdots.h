// The vector dots scene: a narrow logo drops in at the left and bounces to
// rest; on its seventh bounce the music starts and a grid of 11 x 9 shaded
// cubes turns in row waves while lines of text are formed by flying dots and a
// 16 x 14 scroller runs at the bottom. A left click fades the text; then every
// cube's colours fade to one ramp and the middle cube flies out on a Lissajous
// path toward the viewer, and the program ends when it arrives. Space turns the
// cubes inside out. Everything is drawn at double size from a 336 x 274 space.
//
// A title of the family is a VecdotsTitle record (its texts, logo, fonts,
// colour ramps and module, and how it differs from the first of them); the
// scene's state is open here so that the titles built on this scene can drive
// and test it.
#pragma once

#include "gfx_fade.h"
#include "scene_common.h"
#include "shell.h"
#include "win32_types.h"

namespace vecdots {

constexpr int LOGO_WIDTH = 32, LOGO_HEIGHT = 181;
constexpr int TEXT_FONT_WIDTH = 480;     // 8 x 8 glyphs side by side, code 32 first
constexpr int SCROLL_FONT_WIDTH = 944;   // 16 x 14 glyphs side by side, code 32 first
constexpr int SCROLL_GLYPH_W = 16, SCROLL_GLYPH_H = 14;
constexpr int STRIP_WIDTH = 353;
constexpr int CUBES = 99, COLUMNS = 11, ROWS = 9;
constexpr int SHADES = 50;
constexpr int COLOUR_ENTRIES = CUBES * SHADES;  // 4950
constexpr int MAX_DOTS = 2000;
constexpr int LINE_WIDTH = 360, LINE_HEIGHT = 8;
constexpr int LAST_LINE = 26;
constexpr int TRAVELLER = 59;  // column 4, row 5
constexpr int CUBE_ROWS = 306, TEXT_ROWS = 274, LOGO_ROWS = 364;
constexpr int BUFFER_WIDTH = 512;

enum Stage { STAGE_LOGO = 0, STAGE_TEXT = 1, STAGE_FADING = 2, STAGE_ENDING = 3 };

// How the Space key reaches the cubes.
enum SpaceKey {
  SPACE_RELEASE = 0,  // a release turns them inside out and back
  SPACE_PRESS,        // a press does
  SPACE_IGNORED,      // Space only sets its key table entry
};

// Where a title differs from the first one built on this scene; the defaults
// are that title's.
struct VecdotsMember {
  // 0: a finished screen stays until the click. Otherwise the screen is held
  // this many 0.02 s from the frame it is finished in; then the landed lines
  // are cleared and the next screen (the text's next 27 lines) is formed.
  int screen_hold_ticks = 0;
  // The fade after the click first plots the dots still in flight into the
  // text buffer (and moves them no further).
  int fade_plots_dots = 0;
  SpaceKey space = SPACE_RELEASE;
  // The grid's cubes always show their hidden faces (the face test of the
  // inside-out state whatever Space did).
  int always_inside_out = 0;
};

struct VecdotsTitle {
  const unsigned char* logo;          // 32 x 181 colour indices, 0 transparent
  const unsigned char* logo_palette;  // 3 bytes an entry
  int logo_colours;
  const unsigned char* text_font;     // 480 x 8, one byte a pixel
  const unsigned char* scroll_font;   // 944 x 14, one byte a pixel
  const char* text;                   // '~' end of line, '^' dots from one point, '@' end
  const char* scroll_text;
  int scroll_length;                  // the length constant
  const unsigned char* cube_ramps;    // 11 ramps of 50 big-endian 0x0RGB words, one a column
  const unsigned char* module;        // the XM module
  int module_size;
  VecdotsMember member;
};
extern const VecdotsTitle* title;

// Buffers: 512 pixels a row.
extern unsigned char cube_buffer[BUFFER_WIDTH * 512 * 4];
extern unsigned char text_buffer[BUFFER_WIDTH * 512 * 4];
extern unsigned char logo_buffer[BUFFER_WIDTH * 512 * 4];
extern int cube_dirty, text_dirty;

extern int stage;
extern float text_alpha;
extern int inside_out;

// Logo drop.
extern int logo_y, logo_velocity, logo_bounces, logo_dropping;
extern float logo_gravity;

// Cubes and colours.
extern float cube_angle[CUBES];
extern int row_phase[ROWS];
extern float wave_phase;
extern short sine_table[1024], cosine_table[1024];
extern unsigned char wave_table[64];
extern AmigaColor cube_colours[COLOUR_ENTRIES];
extern unsigned char cube_rgb[COLOUR_ENTRIES][3];
extern AmigaColor target_ramp[SHADES];
extern unsigned char target_rgb[SHADES][3];
extern int cycle_index, cycle_sweeps, colour_fade_done;
extern float travel_angle[3], travel_distance, travel_i1, travel_i2;
extern int ending_finished;

// Dots.
struct Dot {
  float x, y;    // where it is
  float dx, dy;  // its step
};
extern float dot_target[MAX_DOTS][2];
extern Dot dots[MAX_DOTS];
extern int dot_count;            // never below 0
extern unsigned char line_bitmap[LINE_HEIGHT * LINE_WIDTH];
extern int line_number, dot_stage, dots_on, line_needed, screen_complete;
// A held screen (titles with a screen hold): set with the hold timer's start
// when a screen is finished; the main loop's part clears it.
extern int screen_held;
extern FrameTimer hold_timer;
extern float dot_accumulator;
extern int text_position;

// Scroller.
extern unsigned char strip[SCROLL_GLYPH_H * STRIP_WIDTH];
extern int strip_countdown, scroll_position;
extern float scroll_timed_countdown;

void scene_init();
int scene_draw();
int scene_vecdots_finished();  // the ending has finished: the loop's last frame
void scene_vecdots_exit();     // the music stops

// Set-up pieces of scene_init.
void scene_vecdots_init_state();  // stage 0, the logo at the top, text shown, cubes outside in
void scene_vecdots_init_tables();
void scene_vecdots_init_cubes();  // also the colour fade and the travelling cube
void scene_vecdots_init_text();
void scene_vecdots_expand_logo();

// Per-frame pieces of scene_draw.
// The drop; 1 on the frame that starts stage 1 (the seventh bounce), when the music starts.
int scene_vecdots_logo_step();
void scene_vecdots_draw_logo();
void scene_vecdots_draw_object();
void scene_vecdots_colour_cycle();
void scene_vecdots_row_waves();
void scene_vecdots_text_driver();
void scene_vecdots_build_text();
void scene_vecdots_draw_dots(int as_points);
void scene_vecdots_land_line();
void scene_vecdots_scroller();
void scene_vecdots_scroll_step();
void scene_vecdots_fade_text();  // stage 2
// Stages 1 and 2 after the text buffer is drawn: the text driver, and in
// stage 2 the fade (titles whose fade plots the dots plot them instead of
// driving them).
void scene_vecdots_text_stage();
// The main loop's part of a screen hold: once the hold's time has passed, the
// hold ends and the landed lines (the text buffer's top 236 rows) are cleared.
void scene_vecdots_hold();

// Input (the window procedure calls these).
void scene_vecdots_click();      // stage 1 -> 2
void scene_vecdots_space_up();   // inside out and back
// Space pressed or released, as the title takes it.
void scene_vecdots_space(int pressed);
LRESULT CALLBACK scene_vecdots_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// The whole program of a vector dots title: its shell table, then the shell.
int vecdots_title_main(const VecdotsTitle* data, const unsigned char* jingle, int jingle_size);

}  // namespace vecdots
