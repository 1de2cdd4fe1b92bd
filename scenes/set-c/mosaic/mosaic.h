// Mosaic pictures with outlined text pages: on a dark purple background a
// mosaic of square cells builds one of four cell pictures, four cells a tick
// in a fixed order; a finished picture stays 8 s and the next builds over it.
// Over it three pages of white letters outlined in black fade in, stay 4 s
// and fade out. A left click fades colours, text and music out and ends the
// program.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace mosaic {

constexpr int COLUMNS = 22, ROWS = 18, ROWS_FULLSCREEN = 17;
constexpr int CELLS = COLUMNS * ROWS;  // 396
constexpr int PICTURES = 4, PAGES = 3;
constexpr int TEXT_W = 352, TEXT_H = 288;
constexpr int SHEET_WIDTH = 480;  // 60 glyphs of 8 x 8, characters 32 to 91
constexpr int PICTURE_HOLD = 400, TEXT_HOLD = 200;  // units of 0.02 s
constexpr float BACKGROUND[3] = {0.26666668f, 0.13333334f, 0.2f};
constexpr float CELL_COLOUR[3] = {0.4f, 0.26666668f, 0.31764707f};

// One member: its cell pictures, their order, pages ('~' ends a line, '@' a
// page), font and module.
struct MosaicTitle {
  const unsigned char* maps[PICTURES];  // 396 bytes each, column + 22 x row; non-zero = filled
  const unsigned char* order;           // 396 (column, row) pairs
  const char* pages;
  const unsigned char* font;            // 480 x 8, one byte a pixel
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;          // the start-up dialog's
  int jingle_size;
};

struct CellRecord {
  unsigned char visible;
  float x, y;  // cell units times the cell size
};

extern const MosaicTitle* title;
extern unsigned char text_pixels[TEXT_W * TEXT_H * 4];
extern const RgbaBuffer TEXT;
extern CellRecord cells[COLUMNS][ROWS];
extern int picture, revealed, complete, first_frame, grid_rows;
extern float tick, cell_w, cell_h;
extern const char* page_start[PAGES];
extern int page, margin, text_upload;
extern float text_alpha;
extern int fade_in, hold, fade_out;
extern float colours[6];  // background, then cell colour
extern int exit_flag, colour_fade, end_after_frame, no_music;
extern float music_level;
extern FrameTimer picture_timer, text_timer;

// The state at its start (no GL, no music).
void scene_mosaic_reset(const MosaicTitle* t);
// What the scene start does after the music and the texture: page 0 rendered,
// then the layout for the window (full screen: no centring, 17 rows of
// smaller cells, no text margin for the later pages).
void scene_mosaic_setup();
void scene_mosaic_clear_cells();
void scene_mosaic_step();        // first-frame clear, exit colour fade, reveal
void scene_mosaic_draw_cells();  // the filled cells as quads
void scene_mosaic_draw_cell(float x, float y);
void scene_mosaic_text_step();
void scene_mosaic_render_page();
void scene_mosaic_put_glyph(int x, int y, int glyph);
void scene_mosaic_before_draw();  // the loop's picture and text timers and exit music fade
void scene_mosaic_click();        // the window procedure's left press
int scene_mosaic_end_test();
void scene_init();
int scene_draw();
int mosaic_title_main(const MosaicTitle* t);

}  // namespace mosaic
