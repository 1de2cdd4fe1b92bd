// Rising logo with sine scroller: a 320 x 50 logo rises out of a floor line
// with decaying bounces while a seven-row copper bar runs along its top edge;
// eight seconds after the start a 320 x 200 picture fades in above it, a
// sine-wave scroller of 16 x 17 characters starts over the logo, and 86 stars
// cross the screen, those in a narrow band at the logo's rest line in front
// of the pictures, all others behind them.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace logorise {

constexpr int PICTURE_W = 320, PICTURE_H = 200, LOGO_W = 320, LOGO_H = 50, LOGO_ROW = 200, LOGO_X = 10;
constexpr int CUT_ROWS = 8;
constexpr int RISE_ENTRIES = 295, REST_LINE = 200, REST_LINE_FULL = 190;
constexpr int MASK_W = 242, MASK_H = 70, SHOWN_W = 224, SLOTS = 13, SLOT_GAP = 18;
constexpr int GLYPH_W = 16, GLYPH_H = 17, SHEET_WIDTH = 944, GLYPHS = SHEET_WIDTH / GLYPH_W;
constexpr int WAVE_ENTRIES = 9984, WAVE_HIGHEST = MASK_H - GLYPH_H;
constexpr int TEXT_LENGTH = 462, TEXT_RESTART = 144;
constexpr int SCROLLER_W = 256, SCROLLER_ROWS = 256;
constexpr int STARS = 86, COPPER_ENTRIES = 591, COPPER_ROWS = 7, COPPER_SEGMENTS = 40;
constexpr float PHASE_SECONDS = 8.0f;

// One member: its picture and logo in one palette, scroll font and its
// palette, scroll text and tune.
struct LogoRiseTitle {
  const unsigned char* picture;  // 320 x 200 palette indices, 0 transparent
  const unsigned char* logo;     // 320 x 50; in the first 8 rows non-zero = set
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  const unsigned char* font;     // 944 x 17 palette indices, glyph = character - 32
  const unsigned char* font_palette;
  int font_colours;
  const char* text;              // 462 characters
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;
  int jingle_size;
};

struct Slot {
  int glyph, x;
};
struct Star {
  float x, y;
};

extern const LogoRiseTitle* title;
extern const RgbaBuffer PICTURE;   // the work buffer
extern unsigned char scroller_pixels[SCROLLER_W * SCROLLER_ROWS * 4];
extern const RgbaBuffer SCROLLER;
extern int picture_dirty;
extern int rise_table[RISE_ENTRIES];
extern float rise_position;
extern int logo_y, rest_line, rising;
extern float picture_alpha;
extern int phase_on;  // set by the loop eight seconds in
extern unsigned char mask[MASK_H][MASK_W];
extern Slot slots[SLOTS];
extern int text_index;
extern float wave_phase, scroll_countdown;
extern int wave[WAVE_ENTRIES];
extern Star stars[STARS];
extern int field_height;
extern unsigned char copper[COPPER_ENTRIES][3];
extern float copper_phase;
extern FrameTimer phase_timer;

// The step every scaled movement takes: frame_speed while fast_frame is set, else 1.
float scene_logorise_speed();
// The tables, the buffers converted and the state at the start for the
// window's mode (no GL, no music).
void scene_logorise_reset(const LogoRiseTitle* t);
void scene_logorise_tables();
void scene_logorise_convert();
void scene_logorise_step();
void scene_logorise_place_stars();
// The stars of pass 0 (outside the band at the rest line) or pass 1 (in it)
// move; `plot` draws each one taken (null: none).
void scene_logorise_move_stars(int pass, void (*plot)(float x, float y));
int scene_logorise_in_band(float y);
void scene_sine_reset();
void scene_sine_put_glyph(int glyph, int x, int y);
void scene_sine_step();
void scene_sine_to_rgba();
void scene_sine_tick();
void scene_logorise_phase_test();  // the loop's test before each frame
void scene_logorise_start_timer();
void scene_init();
int scene_draw();
int logorise_title_main(const LogoRiseTitle* t);

}  // namespace logorise
