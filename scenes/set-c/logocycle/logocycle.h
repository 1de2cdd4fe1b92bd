// Logo cycle with a bob chain, a gradient scroller and a typer: a purple band
// between two thin lines, dark ground above and below it that fades with the
// current logo; a one-line 8 x 16 scroller with a diagonal colour gradient at
// the top; three logos below the band fading in, held and fading out in turn;
// once the first logo is in, the module starts, seven bobs snake over the
// band and pages of 35 x 11 characters are typed into it.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace logocycle {

constexpr int LC_LOGOS = 3, LC_LOGO_W = 320, LC_LOGO_H = 68, LC_LOGO_TOP = 32, LC_BOB_ROW = 236;
constexpr int LC_BOBS = 8, LC_MASK_ROWS = 16, LC_MASK_W = 328, LC_SCROLL_FONT_W = 480, LC_TYPER_FONT_W = 768;
constexpr int LC_GRADIENT = 45, LC_PAGES = 18, LC_COLUMNS = 35, LC_ROWS = 11, LC_PAGE_CHARS = 385;
constexpr int LC_X_TABLE = 452, LC_Y_TABLE = 180;

// One member: its logos, bob, fonts, colours, texts, paths and module.
struct LogoCycleTitle {
  const char* name;
  const unsigned char* logos[LC_LOGOS];     // 320 x 68 palette indices, 0 transparent
  const unsigned char* palettes[LC_LOGOS];  // 3 bytes a colour, up to 16
  int palette_colours[LC_LOGOS];
  unsigned char backgrounds[LC_LOGOS][2];   // the ground's green and blue target with each logo
  const char* bob;                          // 16 x 16 of '0' .. '3'
  const unsigned char* scroll_font;         // 480 x 16, glyph = character - 32
  const unsigned char* typer_font;          // 768 x 8, glyph = character - 32
  const unsigned char* gradient;            // 45 big-endian 0x0RGB words
  const char* scroll_text;
  int scroll_length;
  const char* pages;                        // 18 pages of 385 characters
  const int* x_table;                       // 452 values, -139 .. 139
  const int* y_table;                       // 180 values, 0 .. 80
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;              // the start-up dialog's
  int jingle_size;
};

struct LogoMachine {
  int stage, logo_index;
  float logo_alpha;
  int green, blue;
  int fade_in, fade_out, hold;
  float background_ticks, bob_ticks;
};

extern const LogoCycleTitle* title;
extern unsigned char main_pixels[512 * 512 * 4];
extern unsigned char font_pixels[1024 * 1024 * 4];
extern const RgbaBuffer main_buffer, font_buffer;
extern int first_upload, font_upload;
extern unsigned char gradient_rgb[LC_GRADIENT][3];
extern unsigned char scroll_mask[LC_MASK_ROWS][LC_MASK_W];
extern int glyph_countdown, scroll_pos;
extern ScrollPacing pacing;
extern LogoMachine machine;
extern int bob_x[LC_BOBS], bob_y[LC_BOBS], x_index, y_index;
extern unsigned char typer_grid[LC_ROWS][LC_COLUMNS];
extern float typing_position;
extern int typer_page;
extern int logo_offset;
extern const float LOGO_HOLD[LC_LOGOS];  // units of 0.02 s
extern int module_started;

// Everything scene_init sets up but the textures (scene_init, tests).
void scene_logocycle_reset(const LogoCycleTitle* t);
void scene_logocycle_update_machine();  // the fades and the music start of one frame (no drawing)
void scene_logocycle_scroll_step();
void scene_logocycle_feed_bobs();      // one tick of the chain
// One frame of the typer; `draw` gets each cell that holds a glyph (null: none).
void scene_logocycle_type(void (*draw)(int column, int row, int glyph));
void scene_init();
int scene_draw();

// The loop's part: the hold timer ends the hold, a tick each 1/60 s raises both counters.
void scene_logocycle_start_ticks();
void scene_logocycle_loop_step();
void scene_logocycle_start_hold();

int logocycle_title_main(const LogoCycleTitle* t);

}  // namespace logocycle
