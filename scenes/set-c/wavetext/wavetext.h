// Wave text pages: pages of 10 lines of 32 characters in an 8 x 7 font, every
// character pushed in and out from the page centre by a wave that runs across
// the page, each text row coloured from a vertical colour ramp, with a
// 320 x 29 logo in the middle of the screen. A page fades in; a right press
// fades it out, and the next page follows with the next wave mode. One title
// ends after the fade-out of its fifth page; the others cycle. An SC68 tune
// plays.
//
// The members differ by their pages, modes, end rule, logo, colours, wave and tune.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace wavetext {

constexpr int TEXT_W = 512, TEXT_ROWS = 512, TEXT_USED_W = 320, TEXT_USED_ROWS = 190;
constexpr int LOGO_W = 320, LOGO_H = 29;
constexpr int FONT_W = 768, GLYPH_W = 8, GLYPH_H = 7, GLYPHS = 96;
constexpr int LINES = 10, COLUMNS = 32, PAGE_CHARS = LINES * COLUMNS;
constexpr int MAX_PAGES = 7, MAX_MODES = 7;
constexpr int RAMP_COLOURS = 82, ROW_COLOURS = 2 * RAMP_COLOURS;
constexpr int WAVE_SIZE = 510, WAVE_PHASES = 1024;

struct WaveMode {
  int character_step, line_step;
};

struct WaveTextData {
  const unsigned char* font;     // 768 x 7, glyph n (character n + 32) at columns 8n..8n+7
  const char* pages;             // page_count pages of 320 characters, one after another
  int page_count;                // 5 to 7
  WaveMode modes[MAX_MODES];
  int mode_count;                // 6 or 7
  int ends_after_last_page;      // the title ends after the fade-out of its last page
  const unsigned char* logo;     // 320 x 29 palette indices, 0 transparent
  const unsigned char* palette;  // 3-byte RGB entries
  int palette_entries;
  const unsigned char* ramp;     // 82 colours of 3 bytes, top row first
  int wave_turns[2];             // turns over 255 entries of the two interleaved wave series
  int black_bands;               // black above and below the scene
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;   // the start-up dialog's jingle
  int jingle_size;
};
extern const WaveTextData* wavetext_data;

extern unsigned char text_buffer[TEXT_W * TEXT_ROWS * 4];
extern unsigned char logo_buffer[TEXT_W * TEXT_ROWS * 4];
extern const RgbaBuffer TEXT_BUFFER, LOGO_BUFFER;
extern int logo_dirty;
extern unsigned row_colours[ROW_COLOURS];  // 0xRRGGBB a text row
extern int wave_table[WAVE_SIZE];          // two series interleaved, -128..128
void scene_wavetext_fill_wave();

struct WaveTextState {
  int page_index, wave_mode;
  float page_alpha;
  int fading_in, page_change_request, end_flag;
  float render_accumulator;
  int wave_phase;
};
extern WaveTextState wave;
extern int music_flag;
extern int tune_started;

void scene_init();
int scene_draw();
// Everything scene_init does but the tune and the textures.
void scene_wavetext_setup();
void scene_wavetext_put_glyph(int x0, int y0, int dx, int dy, int glyph);
void scene_wavetext_render();
void scene_wavetext_step();
// The window procedure's right press: only while not fading in and no request is pending.
void scene_wavetext_right_click();
int scene_wavetext_ended();

int wavetext_title_main(const WaveTextData* data);

}  // namespace wavetext
