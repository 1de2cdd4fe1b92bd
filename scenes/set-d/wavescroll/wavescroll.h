// The wave-scroller intro: a three-speed star field, a logo that fades in from
// white, a text page whose lines cycle through a colour list, and a scroller
// whose 16 x 16 letters ride a sine wave in three layers. Two control codes in
// the scroll text: 'a' stops the letters for 1.3 s, 'b' shows the page and
// starts the logo fade.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace wavescroll {

constexpr int WAVE_BUFFER_WIDTH = 512;
constexpr int WAVE_BUFFER_BYTES = WAVE_BUFFER_WIDTH * 512 * 4;
constexpr int WAVE_TEXT_ROWS = 88;        // colour rows of the page
constexpr int WAVE_COLOUR_LIST = 112;     // entries of the title's colour list
constexpr int WAVE_GRADIENT_ROWS = 104;
constexpr int WAVE_GRADIENT_LIST = 49;
constexpr int WAVE_SINE_ENTRIES = 360;
constexpr int WAVE_MASK_WIDTH = 336, WAVE_MASK_ROWS = 16, WAVE_MASK_VISIBLE = 320;
constexpr int WAVE_GLYPH = 16;            // scroll font: 16 x 16, glyph n at n x 256
constexpr int WAVE_PAGE_GLYPH_W = 8, WAVE_PAGE_GLYPH_H = 11;  // page font, glyph n at n x 88
constexpr int WAVE_PAGE_LINES = 8, WAVE_PAGE_COLUMNS = 40;
constexpr int WAVE_LOGO_WIDTH = 320, WAVE_LOGO_A_ROWS = 140, WAVE_LOGO_B_ROWS = 13;
constexpr int WAVE_LOGO_B_TOP = 193;      // logo buffer row of picture B
constexpr int WAVE_STARS = 75;
constexpr int WAVE_PAUSE_UNITS = 65;      // 0.02 s units of an 'a' pause
constexpr float WAVE_TIMED_PRESET = 2.0f;

// A title of the family: its texts, fonts, pictures and tunes.
struct WaveTitle {
  const char* scroll_text;                 // with the 'a' and 'b' codes
  int scroll_length;                       // characters + 1: the terminating zero is the last position
  const char* page_text;                   // 8 lines of exactly 40 characters, back to back
  const unsigned char* scroll_font;        // glyph n = code - 32
  int scroll_glyphs;
  const unsigned char* page_font;          // glyph n = code - 32
  int page_glyphs;
  const unsigned char* logo_a;             // 320 x 140 words 0x00BBGGRR, 0 = transparent
  const unsigned char* logo_b;             // 320 x 13 words of the same form
  const unsigned char* colour_list;        // 112 entries of red, green, blue
  const unsigned char* fc14_module;        // the Future Composer 1.4 original ("FC14")
  int fc14_size;
  const unsigned char* remix;              // the XM remix; null: the title plays only the original
  int remix_size;
};
extern const WaveTitle* wave_title;

struct WaveStar {
  float x, y;
  int speed;  // 1, 2 or 4
};

// The three buffers behind the three textures, in texture order.
extern unsigned char text_buffer[WAVE_BUFFER_BYTES];
extern unsigned char logo_buffer[WAVE_BUFFER_BYTES];
// (the work buffer is scene_work_buffer)

extern int text_colours[WAVE_TEXT_ROWS][3];
extern int gradient_rows[WAVE_GRADIENT_ROWS][3];
extern int wave_sine[WAVE_SINE_ENTRIES];
extern unsigned char scroll_mask[WAVE_MASK_ROWS * WAVE_MASK_WIDTH];
extern WaveStar stars[WAVE_STARS];
extern int fade_a[WAVE_LOGO_A_ROWS * WAVE_LOGO_WIDTH][3];
extern int fade_b[WAVE_LOGO_B_ROWS * WAVE_LOGO_WIDTH][3];

extern int text_shown, logo_fading, logo_upload;
extern float logo_level, logo_sub_count, page_phase;
extern int page_hold, page_stamp_request;
extern int scroll_position;
extern float scroll_countdown, wave_phase, timed_countdown;
extern int scroll_paused, scroll_pause_units;
extern int scroll_length;

// Layer colours of the stars (by speed 1, 2, 4) and of the scroller.
extern const int STAR_COLOURS[3][3];
extern const int DARK_EDGE[3], LIGHT_EDGE[3];

void scene_init();
int scene_draw();

void scene_fcintro_build_text_colours();
void scene_fcintro_init_stars();
void scene_fcintro_reset_logo_fade();
void scene_fcintro_set_constants();
void scene_fcintro_draw_stars(float s);
void scene_fcintro_put_page_glyph(int x, int y, int glyph, int r, int g, int b);
void scene_fcintro_draw_page(float p);
void scene_fcintro_update_scroller();
void scene_fcintro_scroll_step();
void scene_fcintro_put_scroll_glyph(int glyph);
void scene_fcintro_strip_to_buffer(int row_offset, int r, int g, int b);
// The logo's fade step and buffer writes (without the GL quad).
void scene_fcintro_fade_logo(float s);
void scene_fcintro_draw_logo(float s);

// The steps of a frame: s for the logo and the stars, p for the page phase.
float scene_fcintro_step();
float scene_fcintro_page_step();

// The loop's two timers, run before each scene_draw: the scroller's pause and
// the 25 ms page hold.
void scene_fcintro_timers();
// Back to the start values with the title's data (tests; scene_init does the same).
void scene_fcintro_reset();

// The program of a title: its shell table (the original only, or the remix
// dialog), then the shell.
int wavescroll_title_main(const WaveTitle* title);

}  // namespace wavescroll
