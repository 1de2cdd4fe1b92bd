// The rolling-letter pages: between two yellow lines 208 bands of blue
// shades ripple with the sum of two moving sine phases, and a 704 x 512
// one-colour logo is drawn band by band, each band showing the logo row the
// same sum selects, in the inverse shade; in front a page of 8 lines of 40
// characters, 8 x 8 glyphs shown 8 x 16, whose letters roll through the
// character set, one code a 60 Hz tick, from the old page to the new. Nine
// pages follow in a loop. The logo is a packed blob unpacked at start.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace rollpages {

constexpr int BUFFER_W = 2048, BUFFER_ROWS = 1024;
constexpr int LOGO_W = 704, LOGO_H = 512, LOGO_BYTES = LOGO_W * LOGO_H;
constexpr int PAGES = 9, CELL_LINES = 10, CELL_COLUMNS = 40, BANDS = 208, HOLD_PASSES = 500;
constexpr int WAVE_ENTRIES = 1026;

struct RollPagesTitle {
  const char* pages;             // nine pages of 8 lines of 40, '~' a line, '@' a page
  int pages_size;
  const unsigned char* font;     // 192 glyphs of 8 x 8 side by side (1536 bytes a row)
  const unsigned char* logo;     // the packed blob
  int logo_size;
  const char* tag;               // its four-character tag
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const RollPagesTitle* title;

extern unsigned char texture_pixels[BUFFER_W * BUFFER_ROWS * 4];
extern const RgbaBuffer BUFFER;
extern int texture_dirty;
extern unsigned char* logo_pixels;  // unpacked at start, freed at exit
extern int wave_table[WAVE_ENTRIES];
extern int phase_a, phase_b;
extern unsigned short cells[CELL_LINES][CELL_COLUMNS];
extern const char* page_start[PAGES];
extern int page_index, page_done, hold_counter, tick_flag;
extern int no_music;  // 1 until the start-up dialog's "Retro!"
extern int text_x, text_y, logo_offset;
extern FrameTimer page_timer, tick_timer;

// The band shade of band i: the sum of the two sine entries.
int scene_rollpages_wave_sum(int i);
void scene_rollpages_set_targets(int page);
// The letter steps of a frame (what write_page does besides drawing).
void scene_rollpages_roll_letters();
// The loop's part of a drawing pass: the page change and the 60 Hz tick.
void scene_rollpages_pass();
void scene_rollpages_exit();

// Everything scene_init does after the music and the texture; 0 when the logo
// does not unpack (it then stays blank).
int scene_rollpages_setup(const RollPagesTitle* t);
void scene_init();
int scene_draw();
int rollpages_title_main(const RollPagesTitle* t);

}  // namespace rollpages
