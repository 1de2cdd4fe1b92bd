// Rolling-letter pages over a grid of spinning tiles: a 640 x 52 logo at the
// top, below it a dark blue band with a 7 x 8 grid of tiles, each playing a
// 30-frame blue film at its own phase, tinted darker or lighter by row; over
// the grid three pages whose letters roll through the glyphs after their own
// until they reach their true letters. A settled page stays 10 s, then the
// next rolls in; the right button held stops the rolling.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace rollgrid {

constexpr int BUFFER_W = 1024, BUFFER_ROWS = 1024, UPLOAD_ROWS = 780;
constexpr int LOGO_W = 640, LOGO_H = 52;
constexpr int FONT_ROW = 52, FONT_GLYPHS = 112, SHEET_WIDTH = FONT_GLYPHS * 8;
constexpr int FILM_ROW = 60, FILM_W = 80, FILM_FRAMES = 30, FILM_FRAME_H = 24;
constexpr int GRID_ROWS = 7, GRID_COLUMNS = 8;
constexpr int PAGES = 3;
constexpr float PAGE_SECONDS = 10.0f;

// One member: its pages ('~' ends a line, '@' a page), logo, font, film and module.
struct RollGridTitle {
  const char* pages;
  const unsigned char* logo;     // 640 x 52 palette indices, 0 leaves the pixel
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  const unsigned char* font;     // 896 x 8, one byte a pixel, glyph n = character n + 32
  const unsigned char* film;     // 80 x 720, one byte a pixel (non-zero = set)
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;   // the start-up dialog's
  int jingle_size;
};

extern const RollGridTitle* title;
extern unsigned char texture_pixels[BUFFER_W * BUFFER_ROWS * 4];
extern const RgbaBuffer BUFFER;
extern int texture_dirty;
extern int tile_frame[GRID_ROWS][GRID_COLUMNS];
extern const float ROW_TINT[GRID_ROWS];
extern float tile_accumulator;
extern const char* page_start[PAGES];
extern int page_index, roll_done;
extern float roll_count;
extern int skip_music;  // 1 until the start-up dialog's "Retro!"
extern FrameTimer page_timer;

// The tables, pages and roll at their start and the buffer converted (no GL,
// no music).
void scene_rollgrid_reset(const RollGridTitle* t);
void scene_rollgrid_convert();
void scene_rollgrid_tick_tiles();
// The glyph a page character shows at the current roll count; -1 for one
// outside the font, which is not drawn.
int scene_rollgrid_glyph(char c);
// The roll's step after the page is drawn (frozen while the right button is held).
void scene_rollgrid_roll();
void scene_rollgrid_page_timer();  // the loop's test before each frame
void scene_rollgrid_exit();
void scene_init();
int scene_draw();
int rollgrid_title_main(const RollGridTitle* t);

}  // namespace rollgrid
