// The sunburst trainer: a blue pattern of two fans of straight edges, from
// points along the borders to two centres that wander on looping paths,
// filled even-odd so that the fans interleave; over it a six-line centred
// menu in a proportional 16 x 10 font whose two options the F1 and F2 keys
// change, and a proportional scroller along the bottom. Drawn at 352 x 288
// (400 x 300 in full screen) and shown doubled.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

#include <cstdint>

namespace sunburst {

constexpr int SB_CELL_W = 16, SB_CELL_H = 10, SB_CELLS = 80, SB_FONT_PITCH = SB_CELL_W * SB_CELLS;
constexpr int SB_GLYPHS = 75;  // the charset with its closing second space
constexpr int SB_FLAG_COLUMNS = 400, SB_FLAG_ROWS = 332;
constexpr int SB_STRIP_W = 416, SB_STRIP_H = 10;
constexpr int SB_PATH = 49, SB_MENU_LINES = 6, SB_MENU_TOP = 302, SB_SCROLL_ROW = 500;

// The menu and scroller charset; the first of its two closing spaces is the space's glyph.
extern const char SB_CHARSET[];

struct SunburstData {
  const unsigned char* font;    // 80 cells of 16 x 10 side by side, palette indices 0..3
  const unsigned char* widths;  // one advance a glyph
  const char* menu;             // six lines ended by '~', the text by '@'
  const char* scroll;           // text and its NUL
  int scroll_length;            // stored length, the NUL counted
  const unsigned char* module;  // Future Composer "SMOD"
  int module_size;
};
extern const SunburstData* sunburst_data;

// The fan layer's size, border point counts and the scroller's width.
extern int fan_w, fan_h, fan_top_points, fan_side_points, strip_width;
extern int centre_a[2], centre_b[2];
extern float path_pos[4];  // A's x and y, B's x and y
extern float fan_speed;
constexpr int SB_ROW_WORDS = (SB_FLAG_COLUMNS + 63) / 64;
// The edge flags (x x 332 + y, 0 or 1), and a bit copy of them row by row
// (bit x of row y) that the fill reads; both change only by the tracer and
// the clear.
extern uint16_t edge_flags[SB_FLAG_COLUMNS * SB_FLAG_ROWS];
extern uint64_t row_flags[SB_FLAG_ROWS][SB_ROW_WORDS];
extern int line_centre[SB_MENU_LINES];
extern int lives_on;
extern unsigned start_level;
extern unsigned char scroll_strip[SB_STRIP_H][SB_STRIP_W];
extern int scroll_position, scroll_countdown, glyph_gap;
extern ScrollPacing scroll_pacing;

void scene_init();
int scene_draw();
// Everything scene_init sets up after the textures and the music.
void scene_sunburst_setup();
void scene_sunburst_init_state();
void scene_sunburst_draw(float step);
void scene_sunburst_clear();
void scene_sunburst_fan(int cx, int cy);
void scene_sunburst_toggle_line(int x0, int y0, int x1, int y1);
void scene_sunburst_fill(int r, int g, int b);

// The glyph of a character and its advance (nothing and 0 for one not in the charset).
int scene_sunburst_glyph(char c);
int scene_sunburst_width(int glyph);
void scene_sunburst_layout_menu();
void scene_sunburst_render_menu();
void scene_sunburst_put_glyph(int x_origin, int y_origin, int x, int y, int glyph);
// The text of option line 3 (F1) or 4 (F2), at most 23 characters.
void scene_sunburst_option_text(int which, char out[24]);
void scene_sunburst_option_key(int which);
void scene_sunburst_scroll_step();
void scene_sunburst_put_scroll_glyph(int x, int x_offset, int y, int glyph);
void scene_sunburst_draw_scroll_strip(int x, int y);

LRESULT CALLBACK scene_sunburst_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int sunburst_title_main(const SunburstData* data);

}  // namespace sunburst
