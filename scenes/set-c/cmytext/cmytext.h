// Pages of text printed three times on a white screen, as a cyan, a magenta
// and a yellow layer that mix like printing inks where they overlap; every
// third step the layers are placed again a pixel or two apart from the
// jitter tables, so the text shimmers. A page is held 6.5 seconds, fades out
// and the next fades in. Members differ by their pages (and how many), the
// row length of their layer buffer, their start-up dialog's picture and jingle
// and their music: none, an XM module played from memory, or a WAVE resource
// looped from before the loop on.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace cmytext {

constexpr int LAYER_WIDTH = 480, LAYER_ROWS = 240, MAX_ROW_BYTES = 483;
constexpr int LINES = 13, COLUMNS = 60, PAGE_CHARS = LINES * COLUMNS;
constexpr int FONT_PITCH = 408, GLYPH_ROWS = 9;
constexpr int MAX_PAGES = 3;
constexpr float HOLD_UNITS = 325.0f;  // x 0.02 s

enum CmyTextMusic { CMYTEXT_SILENT, CMYTEXT_XM, CMYTEXT_WAVE_LOOP };
constexpr int WAVE_RESOURCE = 104;

struct CmyTextTitle {
  const char* name;
  const char* pages;          // page_count x 780 characters, 13 lines of 60 each
  int page_count;
  int row_bytes;              // length of a layer-buffer row: 480, or 483
  const unsigned char* font;  // 408 x 9, non-zero = set
  const unsigned char* jingle;  // the picture start-up dialog's tune
  int jingle_size;
  CmyTextMusic music;
  const unsigned char* music_data;  // the XM module (the WAVE file is the program's resource 104)
  int music_size;
};

extern const char CHARSET[];
extern const signed char JITTER_Y[6][3], JITTER_X[9][3];
extern const unsigned char LAYER_PALETTE[8][3];

extern const CmyTextTitle* title;
extern unsigned char layer_buffer[LAYER_ROWS * MAX_ROW_BYTES];
extern unsigned char buffer_pixels[512 * 512 * 4];
extern const RgbaBuffer page_buffer;
extern int upload_flag;
extern int page, fade_in, hold, fade_out;
extern float alpha, render_countdown;
extern int jitter_y_row, jitter_x_row;
extern FrameTimer hold_timer;

void scene_cmytext_reset(const CmyTextTitle* t);
void scene_cmytext_put_glyph(int x, int y, int glyph, int layer);
void scene_cmytext_layers_to_rgba();
void scene_cmytext_update();
// The loop's hold: after 6.5 seconds on the hold timer the page fades out.
void scene_cmytext_hold_step();
void scene_init();
// The member's music before the loop: the WAVE resource looped (the XM module
// starts in scene_init); stopped by the exit hook.
void scene_cmytext_start_loop();
void scene_cmytext_music_exit();
int scene_draw();
int cmytext_title_main(const CmyTextTitle* t);

}  // namespace cmytext
