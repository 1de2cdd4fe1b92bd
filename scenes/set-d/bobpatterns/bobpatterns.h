// Bob patterns with twin scrollers: a logo in the middle, a grey scroller at
// the top and a red one at the bottom in a 32 x 29 font, 29 balls moving along
// sums of sine waves in 13 patterns (growing in and shrinking out between
// them), 153 streaks flying right behind everything, and the title's XM
// module. The members differ in timing: one scales its steps by the speed
// factor and paces the balls to 60 moves a second, the other steps a fixed
// amount each frame.
#pragma once

#include "shell.h"

namespace bobpatterns {

constexpr int BOBS = 29, BOB_FRAMES = 10, BOB_SIZE = 15, BOB_SHEET_WIDTH = 320;
constexpr int BOB_PATTERNS = 13;
constexpr int BOB_WAVE = 356, BOB_PHASES = 355;
constexpr int STREAKS = 153;
constexpr int STRIP_WIDTH = 352, STRIP_ROWS = 29, STRIP_SHOWN = 320, GLYPH_WIDTH = 32;
constexpr int FONT_GLYPHS = 50, FONT_SHEET_WIDTH = 1600;
constexpr int LOGO_WIDTH = 320, LOGO_HEIGHT = 98;
extern const char BOB_CHARSET[];  // the font's glyph order; its last character has no glyph

enum BobTiming {
  BOB_TIMING_SCALED,  // steps scaled by the speed factor, ball moves gated to 60 a second
  BOB_TIMING_FIXED,   // a fixed step each frame, no frame timing at all
};

struct BobPattern {
  int offsets[6], steps[6];
  int pause;  // units of 0.02 s
};

// The title's data.
struct BobTitle {
  BobTiming timing;
  const unsigned char* module;
  int module_size;
  const unsigned char* logo;          // 320 x 98 palette indexes, 0 transparent
  const unsigned char* logo_palette;  // 3 bytes an entry
  int logo_colours;
  const unsigned char* font;          // 50 glyphs of 32 x 29 side by side, shade numbers 0..3
  const unsigned char (*shades)[4];   // 29 rows, entries 1..3
  const char* scroll_text[2];         // top, bottom
  int scroll_length[2];               // characters plus one
  const unsigned char* sprites;       // 10 frames of 15 x 15, frame f at column 32 f of a 320-wide sheet
  const unsigned char* sprite_palette;
  int sprite_colours;
  const BobPattern* patterns;         // 13
  const int* wave;                    // 356: 178 values and their negatives
};
extern const BobTitle* bob_title;

// ---------------------------------------------------------------- state

extern unsigned char logo_buffer[512 * 512 * 4];
extern unsigned char top_buffer[512 * 512 * 4];
extern unsigned char bottom_buffer[512 * 512 * 4];
extern unsigned char strips[2][STRIP_ROWS][STRIP_WIDTH];

struct BobRecord {
  int frame, x, y;
  int phase[6];
};
extern BobRecord bobs[BOBS];

struct StreakRecord {
  float x, y;
  int speed;
};
extern StreakRecord streaks[STREAKS];

struct ScrollState {
  int position, countdown;
  float timed_countdown;
};
extern ScrollState scrolls[2];

struct PatternMachine {
  int pattern_hold, current_pause, next_pause;
  int bit_a, bit_b, stage, level, hold_count, next_pattern;
  int offsets[6], steps[6];
  int centre_x, centre_y;
};
extern PatternMachine machine;
extern int bob_move_gate, move_toggle, logo_uploaded, bobs_dirty, scrolls_dirty;
extern int top_row, bottom_row, logo_row, streak_height, bob_base;
extern FrameTimer timer_a, timer_b;

// ---------------------------------------------------------------- scene

void scene_bobs_reset(const BobTitle* title);
void scene_init();
int scene_draw();

int scene_bobs_glyph(char c);  // -1: no glyph
void scene_bobs_init_streaks();
void scene_bobs_init();
void scene_bobs_layout();
void scene_bobs_streaks_frame();
void scene_bobs_pattern_step();
void scene_bobs_reset_phases();
void scene_bobs_move();
void scene_bobs_draw_sprites();
void scene_bobs_scroll_step(int which);  // 0 top, 1 bottom
void scene_bobs_strip_to_rgba(int which);
void scene_bobs_update_scrollers();

// The main loop's timers, before each frame.
void scene_bobs_timers();

int bobpatterns_title_main(const BobTitle* title);

}  // namespace bobpatterns
