// The four-line band scroller: four scroll texts in a 16x16 font, each moving
// right to left at its own speed, shown as thirteen bands stacked without
// gaps (lines 0, 1, 2, 3, 2, 1, 0, 1, 2, 3, 2, 1, 0) in blue levels growing
// brighter towards the bottom; above them a 320 x 38 logo shown doubled, and
// behind everything 153 horizontal streak stars. The title's tune plays
// throughout.
//
// The members differ only by their data: the four texts, the font and the logo.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace bandscroll {

constexpr int BS_LINES = 4, BS_BANDS = 13;
constexpr int BS_GLYPH = 16, BS_GLYPHS = 62, BS_FONT_W = BS_GLYPHS * BS_GLYPH;  // sheet rows 992 apart
constexpr int BS_MASK_W = 416, BS_MASK_ROWS = 17, BS_VISIBLE = 400, BS_NEW_GLYPH_COLUMN = 400;
constexpr int BS_BUFFER_W = 512, BS_BUFFER_ROWS = 512, BS_BAND_ROWS = BS_LINES * BS_MASK_ROWS;
constexpr int BS_LOGO_W = 320, BS_LOGO_H = 38;
constexpr int BS_STARS = 153, BS_FIELD_H = 600;
constexpr int BS_BANDS_TOP = 98, BS_BAND_H = 34, BS_SCENE_W = 800, BS_SCENE_H = 576;
extern const char BS_CHARSET[];
extern const int BS_LINE_OF_BAND[BS_BANDS];
extern const unsigned char BS_BAND_COLOURS[BS_BANDS];

struct BandData {
  const unsigned char* font;     // 992 x 16, glyph n at columns 16n..16n+15, non-zero = set
  const unsigned char* logo;     // 320 x 38 palette indices, 0 transparent
  const unsigned char* palette;  // 3-byte RGB entries
  int palette_entries;
  const char* texts[BS_LINES];   // each NUL-terminated
  int text_sizes[BS_LINES];      // characters + 1
  const unsigned char* tune;
  int tune_size;
};
extern const BandData* band_data;

struct ScrollLine {
  int text_index;
  int countdown;  // pixels to the next glyph
  float timer;    // the timed form's countdown
  unsigned char mask[BS_MASK_ROWS * BS_MASK_W];
};
extern ScrollLine scroll_lines[BS_LINES];

struct StreakStar {
  float x, y;
  int layer;
};
extern StreakStar streak_stars[BS_STARS];

extern unsigned char logo_buffer[BS_BUFFER_W * BS_BUFFER_ROWS * 4];
extern unsigned char band_buffer[BS_BUFFER_W * BS_BUFFER_ROWS * 4];
extern const RgbaBuffer LOGO_BUFFER, BAND_BUFFER;
extern int logo_dirty, bands_dirty;
extern int logo_x, logo_y;

void scene_init();
int scene_draw();
// Everything scene_init does but the tune and the textures.
void scene_bands_setup();

void scene_bands_scroll_line(int line);
void scene_bands_put_glyph(int col, int offset, int glyph, int line);
void scene_bands_write_band(int line);
void scene_bands_scroll_fixed();
void scene_bands_scroll_timed(float speed);
void scene_bands_tick();
void scene_bands_draw_logo();
void scene_bands_draw_bands();
void scene_streaks_init();
void scene_streaks_move(float speed);
void scene_streaks_draw(float speed);

int bandscroll_title_main(const BandData* data);

}  // namespace bandscroll
