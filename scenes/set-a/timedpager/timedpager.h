// The timed pager: the pager's records with glyphs drawn twice for a bevelled
// shadow, a typer paced one character at a time by a timer, a hold time per
// page and a page fade-out by alpha, a logo that fades in at start, stars,
// logo and text that fade out when the user leaves a view, a one-line strip
// scroller at the bottom, and the trainer's option page with function keys,
// a number field and a second page. Members differ by a table
// (`TimedMember`).
#pragma once

#include "pager.h"
#include "shell.h"

namespace timedpager {

using pager::PagerLayout;
using pager::StarRecord;

constexpr int TIMED_COLUMNS = 88;
constexpr int TIMED_TEXT_BUFFER_WIDTH = 1024;
constexpr int TIMED_LOGO_BUFFER_WIDTH = 512;
constexpr int TIMED_LOGO_WIDTH = 352;
constexpr int TIMED_TYPED_PAGES = 3;
constexpr int TIMED_MENU_LINES = 19;
constexpr int TIMED_MAX_OPTIONS = 8;
constexpr int TIMED_STRIP_WIDTH = 712;  // 704 shown, 8 for the incoming glyph
constexpr int TIMED_STRIP_ROWS = 10;
constexpr int TIMED_STRIP_SHOWN = 704;
constexpr float TIMED_FIRST_HOLD = 7.37f, TIMED_LATER_HOLD = 11.055f;

extern const PagerLayout TIMED_LAYOUT_013;  // remake-013 and remake-026
extern const PagerLayout TIMED_LAYOUT_014;  // remake-014 and remake-030: 8 x 7 glyphs, marks 398 / 458

// How the scroller paces and pauses.
enum TimedScrollForm {
  TIMED_SCROLL_SPEED_TABLE,  // pixels per step from the speed table; '~' takes the next entry
  TIMED_SCROLL_FIXED,        // a fixed number of pixels per step; no speed code
};

struct TimedMember {
  int option_count;          // options 1..N on F1..FN
  int all_count;             // the all-options slot sets options 1..this
  int number_max;            // 1..max with the arrows; 0: none
  int number_row_extra;      // number row: origin + 4 x glyph height + this
  int second_page_option;    // on: leaving the option page shows its page 1
  const char* words[2];      // option off, on (3 characters each)
  int line_extra;            // '~' lines, option-page lines and option rows: glyph height + this
  int upload_every_frame;    // the text texture is uploaded every frame, the writers leave texture_dirty
  TimedScrollForm scroll_form;
  int scroll_pixels;         // TIMED_SCROLL_FIXED: pixels per step
  char pause_code;
  int pause_value;
  float pause_seconds;
  char speed_code;           // TIMED_SCROLL_SPEED_TABLE: next speed entry
  int speed_table[8];
  int scroll_quad_top;       // below the page top; the quad is 20 rows high
  int strip_first_row, strip_last_row;  // destination rows of the strip rendering
  unsigned char raster[TIMED_STRIP_ROWS][3];
};
extern const TimedMember TIMED_MEMBER_013, TIMED_MEMBER_014, TIMED_MEMBER_026, TIMED_MEMBER_030;

struct TimedData {
  const PagerLayout* layout;
  const TimedMember* member;
  const unsigned char* font;  // glyph width x height bytes a glyph; glyph = code - 32
  int font_glyphs;
  const char* pages;          // 3 x lines_per_page x 88
  const char* menu;           // 2 x 19 x 88
  const char* scroll_text;
  int scroll_length;          // stored length: the text restarts at length - 1
  const unsigned char* logo;  // 352 x 83 of 32-bit pixels, red in the low byte, 0 transparent
};
extern const TimedData* timed_data;

// ---------------------------------------------------------------- buffers

extern unsigned char text_buffer[TIMED_TEXT_BUFFER_WIDTH * 1024 * 4];
extern unsigned char logo_buffer[TIMED_LOGO_BUFFER_WIDTH * 512 * 4];
extern unsigned char scroll_buffer[TIMED_TEXT_BUFFER_WIDTH * 1024 * 4];
extern unsigned char scroll_strip[TIMED_STRIP_ROWS][TIMED_STRIP_WIDTH];
extern int texture_dirty;

// ---------------------------------------------------------------- state

struct TimedPager {
  // the cursor
  int page_index, column, line, typed_count, line_y;
  float tick_accumulator;
  // timing and fades
  float page_alpha;
  int page_fade, hold, hold_running, typing_paused;
  int wait_byte;             // 0 idle, 1 character delay, 2 hold
  float hold_time, char_delay;
  int fade_out;              // stars, logo (and scroller by scroller_fade)
  int start_flag;            // logo fade-in under way
  float logo_alpha;
  float star_levels[3];
};
extern TimedPager timed;

struct TimedScroll {
  int position, countdown, speed_index;
  float accumulator;
  int pause_value, paused, wait_byte, scroller_fade;
};
extern TimedScroll timed_scroll;

struct TimedMenu {
  int menu_shown, options_shown, menu_left, exit_request;
  int left_click, right_click, transition;
  int option_on[TIMED_MAX_OPTIONS + 1];
  int all_on, last_key_index;
  int number_value;
  char number_text[8];  // "%03d" of 1..max
};
extern TimedMenu timed_menu;

extern int lines_per_page, page_base_row, star_field_top;
extern StarRecord stars[pager::PAGER_STAR_COUNT];
extern FrameTimer timer_a, timer_b;  // the typer's delay and hold; the scroller's pause

// ---------------------------------------------------------------- scene

void scene_init();
int scene_draw();
void scene_timed_reset();  // the state a title starts with (also used by the tests)

void scene_put_glyph(int x0, int y0, int x, int y, int glyph, const unsigned char* c1, const unsigned char* c2,
                     const unsigned char* c3, int mode);
void scene_put_shadowed(int x0, int y0, int x, int y, char c);
void scene_clear_page_buffer();
void scene_page_clear_cell(int x, int y);
void scene_pager_page_step(float step);
void scene_page_fade_step(float step);
void scene_pager_tick();
void scene_trainer_toggle_option(int index);

void scene_logo_to_rgba();
void scene_draw_logo();
void scene_draw_text_quads();  // the text quad at the page alpha, then the scroller quad
void scene_stars_init();
void scene_stars_draw();
void scene_pager_draw_bands();
void scene_pager_scroll();
void scene_scroll_put_glyph(int x, int glyph);
void scene_scroll_strip_to_rgba(int x, int y, const unsigned char* colour);

// The main loop's part of each frame: the wait bytes, then the view
// transitions once a fade-out is over. Returns 1 when the loop ends after this frame.
void scene_timed_wait_bytes();
int scene_timed_transitions();
LRESULT CALLBACK scene_pager_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
WPARAM scene_pager_win_main();

int timed_title_main(const TimedData* data);

}  // namespace timedpager
