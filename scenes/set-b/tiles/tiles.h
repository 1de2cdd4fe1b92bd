// The logo intro with rising flip cells and a page typer: an intro logo
// fades in on black, stays 3 s and fades out; then the main screen fades in
// with a picture at the top, a text area in which pages are typed character
// by character in a 12 x 10 font, a small picture at the bottom right, and 15
// small cells that rise from the bottom, stop, play a 14-frame flip and start
// again; a black gradient hides them where they enter. A finished page stays
// 3 s and is wiped by an interlaced curtain. A left click fades the screen and
// the music out and ends the program.
#pragma once

#include "shell.h"

namespace tiles {

constexpr int TILES_CELLS = 15, TILES_FLIP_FRAMES = 14;
constexpr int TILES_TEXT_W = 320, TILES_TEXT_H = 120;
constexpr int TILES_GLYPH_W = 12, TILES_GLYPH_H = 10, TILES_GLYPHS = 50, TILES_SHEET_W = 800;
constexpr int TILES_ABSENT_GLYPH = 48;
constexpr int TILES_MAX_PAGES = 12;
constexpr float TILES_LOGO_HOLD = 150 * 0.02f;

// A paletted picture: one index a byte, 0 transparent, 3-byte colours.
struct TilesPicture {
  const unsigned char* pixels;
  int width, height;
  const unsigned char* palette;
  int colours;
};

struct TilesData {
  const char* pages;  // the pages one after another, each ended by '#'
  int page_count;
  int pause_char;     // '@' pauses the typer 6.4 s (0: an ordinary character)
  TilesPicture top, corner, logo, cells;
  const unsigned char* font;  // 800 x 10, glyph g at columns 16g.., values 0..3
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const TilesData* tiles_data;

struct FlipCell {
  int x, y, speed, frame, rise, flip;
};

extern const char tiles_charset[];
extern unsigned char pixel_buffer[512 * 512 * 4];
extern int initial_upload, text_dirty;
extern FlipCell cells[TILES_CELLS];
extern int speed_cycle;
extern int logo_phase, fade_in_flag, fade_out_request, logo_hold;
extern float logo_alpha, picture_alpha, cell_ticks, type_ticks, type_threshold, music_level;
extern int page_index, char_index, pen_x, line, hold_flag, hold_count, wipe_flag, wipe_top, wipe_bottom;
extern FrameTimer hold_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_tiles_setup();
int scene_tiles_random();
void scene_tiles_spawn_cell(int i, int random_y);
// The fades of the frame's phase (logo or main screen).
void scene_tiles_fades();
// The cells' step on a cell tick.
void scene_tiles_cells_step();
void scene_tiles_type_step();
void scene_tiles_put_glyph(int x, int y, int glyph);
void scene_tiles_curtain_step();
// The main loop's part: the 0.02 s ticks, the logo's 3 s hold, and after a
// click the music's fade.
void scene_tiles_start_ticks();
void scene_tiles_ticks();
void scene_tiles_message(UINT message, WPARAM wparam, LPARAM lparam);
int scene_tiles_ended();

int tiles_title_main(const TilesData* data);

}  // namespace tiles
