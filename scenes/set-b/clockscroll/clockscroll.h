// The countdown music screen: a true-colour picture, a small clock that counts
// the tune's 15 minutes down in seconds, and a grey proportional scroller of
// 48 x 39 glyphs along the bottom that waits for the module's order 7, runs
// once through its text and stops. When the clock has run out and the module
// reaches order 86, row 62, the tune and the clock start over.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace clockscroll {

constexpr int CLOCKSCROLL_PICTURE_W = 640, CLOCKSCROLL_PICTURE_H = 432;
constexpr int CLOCKSCROLL_PICTURE_ROWS = 512;         // 1024 x 512 buffer and texture
constexpr int CLOCKSCROLL_CLOCK_W = 64, CLOCKSCROLL_CLOCK_H = 16;
constexpr int CLOCKSCROLL_CLOCK_GLYPHS = 11, CLOCKSCROLL_CLOCK_PITCH = 88;  // "0".."9", ":"
constexpr int CLOCKSCROLL_MASK_W = 688, CLOCKSCROLL_MASK_H = 40, CLOCKSCROLL_VISIBLE = 640;
constexpr int CLOCKSCROLL_SCROLL_ROWS = 64;           // 1024 x 64 buffer and texture
constexpr int CLOCKSCROLL_GLYPH_W = 48, CLOCKSCROLL_GLYPH_H = 39;
constexpr int CLOCKSCROLL_GLYPHS = 91;                // characters 32 .. 122
constexpr int CLOCKSCROLL_TEXT_LENGTH = 1800;
constexpr int CLOCKSCROLL_START_ORDER = 7, CLOCKSCROLL_RESTART_ORDER = 86, CLOCKSCROLL_RESTART_ROW = 62;
constexpr int CLOCKSCROLL_MINUTES = 15;

struct ClockscrollData {
  const unsigned char* picture;       // 640 x 432, R, G, B, A (alpha ignored)
  const unsigned char* clock_font;    // 88 x 8, non-zero = set
  const unsigned char* scroll_font;   // 91 glyphs of 48 x 39 grey indices 0..15, glyph after glyph
  const unsigned char* scroll_widths; // 91 advances
  const char* scroll_text;            // 1800 characters 32..122
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;       // the start-up dialog's jingle
  int jingle_size;
};
extern const ClockscrollData* clockscroll_data;

extern unsigned char picture_buffer[1024 * CLOCKSCROLL_PICTURE_ROWS * 4];
extern unsigned char clock_buffer[CLOCKSCROLL_CLOCK_W * CLOCKSCROLL_CLOCK_H * 4];
extern unsigned char scroll_buffer[1024 * CLOCKSCROLL_SCROLL_ROWS * 4];
extern unsigned char scroll_mask[CLOCKSCROLL_MASK_W * CLOCKSCROLL_MASK_H];
extern int picture_dirty, scroll_dirty;

// The clock.
extern int clock_minutes, clock_seconds, clock_tick, music_restart;
extern int64_t clock_last;
extern char clock_text[6];
extern int play_order, play_row;  // the position read on the last pass

// The scroller.
extern int scroll_pos, scroll_countdown, scroll_stopped;
extern ScrollPacing scroll_pacing;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the textures (scene_init, tests).
void scene_clockscroll_setup();
// Once a drawing pass before scene_draw: music start, position, clock, cues.
void scene_clockscroll_update_clock();
// The countdown on a pass at wall-clock second `now`: a second at most a
// pass; returns 1 when the clock ran out on this pass.
int scene_clockscroll_count(int64_t now);
// The cue step of the clock routine on a read position; `expired` tells that
// the clock ran out on this pass.
void scene_clockscroll_cues(int order, int row, int expired);
void scene_clockscroll_draw_clock();
void scene_clockscroll_scroll_advance();
void scene_clockscroll_scroll_step();

int clockscroll_title_main(const ClockscrollData* data);

}  // namespace clockscroll
