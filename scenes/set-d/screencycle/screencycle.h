// Screen cycle with wipes: after a start pause the group logo fades in over a
// grey panel on which eight text pages of 11 lines x 34 characters take
// turns, each fading in, held 7 s and leaving by one of three wipes in turn
// (rows swept from both ends, venetian blinds, fade-out), with 2 s between.
// A left click starts the ending: logo, page and panel fade and the program
// ends by itself. The old 320 x 256 screen at twice its size.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace screencycle {

constexpr int PAGES = 8, PAGE_LINES = 11, LINE_CHARACTERS = 34;
constexpr int PAGE_SIZE = PAGE_LINES * LINE_CHARACTERS;
constexpr int FONT_SLOTS = 140, SLOT_WIDTH = 16, GLYPH_ROWS = 10, GLYPH_COLUMNS = 9;
constexpr int FONT_PITCH = FONT_SLOTS * SLOT_WIDTH;  // 2240 bytes a row
constexpr int FONT_COLOURS = 8;
constexpr int BUFFER_WIDTH = 512, PAGE_ROWS = 256, LOGO_WIDTH = 320, LOGO_ROWS = 78;

struct ScreenCycleTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* font;                          // FONT_SLOTS slots of 16 x 10 palette indexes
  unsigned char font_palette[FONT_COLOURS][3];        // R, G, B by pixel value
  const char* pages;                                  // PAGES pages of PAGE_LINES x LINE_CHARACTERS
  int pages_size;
  const unsigned char* logo;                          // LOGO_WIDTH x LOGO_ROWS palette indexes
  const unsigned char* logo_palette;                  // 3 bytes a colour
  int logo_colours;
};

struct ScreenCycleState {
  int start_delay, waiting, wait_length;
  int page_index, printed, fading_in, page_change, page_upload;
  float page_alpha;
  int wipe, blinds, wipe_done;
  float wipe_a, wipe_b;
  int logo_fade, logo_upload;
  float logo_alpha;
  int exit, exit_ready;
  float greys[4];
};

extern ScreenCycleState state;
extern const ScreenCycleTitle* title;
extern unsigned char page_pixels[BUFFER_WIDTH * BUFFER_WIDTH * 4];  // the 512 x 512 texture's; 256 rows used
extern unsigned char logo_pixels[BUFFER_WIDTH * BUFFER_WIDTH * 4];
extern FrameTimer wait_timer;
extern int logo_top, page_top, panel_line_top, panel_line_bottom, panel_top, centre_x;

void scene_screencycle_reset(const ScreenCycleTitle* t);
void scene_screencycle_put_glyph(int x0, int y0, int x, int y, int code);
void scene_screencycle_print_page();
// One wipe step; 1 when the wipe is done.
int scene_screencycle_transition(float step);
void scene_screencycle_step();
// The panel greys' fall during the ending (drawing apart).
void scene_screencycle_panel_step();
// The logo's fade step (drawing apart).
void scene_screencycle_logo_step();
void scene_screencycle_draw_panel();
void scene_screencycle_draw_logo();
void scene_logo_to_rgba();

void scene_init();
int scene_draw();
// The main loop's part: the 4.4 s start delay, the waits and the page-change
// request; and the end test after each frame.
void scene_screencycle_loop_start();
void scene_screencycle_loop_step();
int scene_screencycle_end_test();
// The left press: the ending (ignored during the start delay).
void scene_screencycle_click();

int screencycle_title_main(const ScreenCycleTitle* t);

}  // namespace screencycle
