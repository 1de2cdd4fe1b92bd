// Picture pages with a music-cued exit: a 16-colour picture fills the window,
// fades in, brightens by a 12-bit colour fade, and pages of 10 lines of 28
// characters in a small black font fade in and out over it. A left click starts
// the exit: the page fades out, the colours fade back, the module jumps to its
// order 2, and when it reaches row 61 the music stops, the picture fades to
// black and the program ends.
#pragma once

#include "gfx_fade.h"
#include "scene_common.h"
#include "shell.h"

namespace pagescroll {

constexpr int PAGESCROLL_PICTURE_W = 224, PAGESCROLL_PICTURE_H = 145;
constexpr int PAGESCROLL_COLOURS = 16;
constexpr int PAGESCROLL_PAGES = 8, PAGESCROLL_LINES = 10, PAGESCROLL_COLUMNS = 28;
constexpr int PAGESCROLL_GLYPHS = 50, PAGESCROLL_GLYPH_W = 8, PAGESCROLL_GLYPH_H = 5;
constexpr int PAGESCROLL_FONT_PITCH = PAGESCROLL_GLYPHS * PAGESCROLL_GLYPH_W;  // 400
constexpr int PAGESCROLL_PAGE_ROWS = 145;
constexpr int PAGESCROLL_PICTURE_HOLD = 150, PAGESCROLL_PAGE_HOLD = 250;  // ticks of 0.02 s
constexpr int PAGESCROLL_JUMP_ORDER = 2, PAGESCROLL_END_ROW = 61;
extern const char PAGESCROLL_CHARSET[];

struct PagescrollData {
  const unsigned char* picture;   // 224 x 145 colour numbers 0..15
  AmigaColor bright[PAGESCROLL_COLOURS], dark[PAGESCROLL_COLOURS];  // the start is the dark set
  const unsigned char* font;      // 400 x 5, non-zero = set
  const char* pages;              // 8 pages of 280 characters
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;       // the start-up dialog's jingle
  int jingle_size;
};
extern const PagescrollData* pagescroll_data;

extern unsigned char picture_buffer[512 * 512 * 4];
extern unsigned char page_buffer[256 * 256 * 4];
extern AmigaColor colours[PAGESCROLL_COLOURS];
extern unsigned char colour_rgb[PAGESCROLL_COLOURS][3];
extern int block_w, block_h;  // 360 x 288 windowed, 320 x 240 full screen
extern int picture_upload, page_upload;

extern int picture_fade_in;
extern float picture_alpha;
extern int hold_flag, hold_length;
extern FrameTimer hold_timer;
extern int fade_a, fade_b, fade_c;
extern float fade_countdown;
extern int page_mode, page_rendered, page_fade_in, page_fade_out, page_index;
extern float page_alpha;
extern int music_watch, end_flag, music_on;
extern int last_order, last_row;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the textures (scene_init, tests).
void scene_pagescroll_setup();
void scene_pagescroll_render_picture();
// The per-frame cues, the fades and the music watch; `position` is what the
// player reports ((order << 16) | row).
void scene_pagescroll_sync(uint32_t position);
void scene_pagescroll_fade_step();
void scene_pagescroll_page_step();
void scene_pagescroll_render_page();
void scene_pagescroll_start_hold(int ticks);
// The main loop's part before each frame: the hold's end, the music's start
// with the first displayed frame.
void scene_pagescroll_before_draw();
// The left press: the exit sequence, when no fade forbids it.
void scene_pagescroll_click();
int scene_pagescroll_end_test();

int pagescroll_title_main(const PagescrollData* data);

}  // namespace pagescroll
