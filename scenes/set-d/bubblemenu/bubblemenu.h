// The bubble trainer: a 320-pixel menu page doubled to 640 x 274 over dark
// blue copper bands and a four-speed star field, a two-line info band under it
// whose pages change every few seconds and fade out white, then blue, then
// black, and 30 animated bubbles over it all. The mouse picks the row under a
// pulsing highlight; the left button switches an option on or raises it, the
// right button switches it off or lowers it, and the left button on the last
// row leaves (the sliding members slide the picture out first). Space holds
// the info page; keypad 1 to 3 set the bubbles' pace.
#pragma once

#include "menucore.h"
#include "menukit.h"
#include "scene_common.h"
#include "shell.h"

namespace bubblemenu {

using namespace menucore;

constexpr int BUBBLES = 30, STARS = 80, MAX_PAGES = 18, COPPER_ENTRIES = 13;
constexpr int SHEET_ROW = 200, FRAME_WIDTH = 32, FRAME_HEIGHT = 25, SHEET_WIDTH = 288;

struct BubbleMenuTitle {
  const char* name;
  const char* text;                  // the pages one after the other: '~' ends a line, '@' a page
  int text_size;
  int page_count;
  const unsigned char* font;         // 51 glyphs of 8 x 7 side by side, 408 bytes a row
  int option_count;
  int max[MAX_OPTIONS];              // 0 on/off, > 0 counter, < 0 inert
  int default_value[MAX_OPTIONS];
  int min_value[MAX_OPTIONS];
  int starts_on[MAX_OPTIONS];
  int last_row;                      // the leave row
  int row_origin;                    // 60 or 70
  const MenuForm* form;
  int slides;                        // 1: the picture slides in (from slide_from) and out
  float slide_from;                  // 400 or 74
  int q_leaves;                      // 1: the Q key leaves
  menukit::CopperEntry copper[COPPER_ENTRIES];
  const unsigned char* sheet;        // 288 x 25 palette indexes, 0 transparent
  const unsigned char* sheet_palette;
  int sheet_colours;
  const unsigned char* jingle;
  int jingle_size;
};

extern const BubbleMenuTitle* title;
extern const MenuForm BUBBLE_FORM, BUBBLE_COUNTER_FORM;

extern unsigned char text_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer;
extern int texture_dirty;

struct Bubble {
  int x, y, frame, shown;
};
struct Star {
  float x, y;
};
extern Bubble bubbles[BUBBLES];
extern Star stars[STARS];
extern int star_layer;

// The picture and its slide.
extern float y_offset, picture_height;
extern int margin;
extern int scene_started, opening, closing, leave, bubbles_on;
// The pulsing highlight and the info band's fade.
extern float pulse, info_rg, info_blue;
extern int pulse_rising;
// The page machine and the timers the main loop runs.
extern const char* text_pages[MAX_PAGES];
extern int row_base, holding, fading, paused, hold_count;
extern FrameTimer page_timer;
extern float bubble_timer, bubble_interval, bubble_pacing, respawn_timer;
extern int respawn_seed;

int scene_bubblemenu_glyph(char c);
void scene_bubblemenu_put_glyph(int x, int y, int glyph);
void scene_bubblemenu_draw_option_state();
void scene_bubblemenu_first_page();
void scene_bubblemenu_next_page();
void scene_bubblemenu_page_step();
void scene_bubblemenu_tick();
void scene_bubblemenu_animate();
void scene_bubblemenu_respawn(Bubble& b);
void scene_bubblemenu_stars_init();
void scene_bubblemenu_build_sheet();
// The main loop's share before each frame: the pacing and the page hold.
void scene_bubblemenu_loop_step();
int scene_bubblemenu_leave_test();
LRESULT CALLBACK scene_bubblemenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
void scene_bubblemenu_reset(const BubbleMenuTitle* t);
void scene_init();
int scene_draw();
int bubblemenu_title_main(const BubbleMenuTitle* t);

}  // namespace bubblemenu
