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
constexpr int TIMED_MAX_OPTIONS = 8;
constexpr int TIMED_STRIP_WIDTH = 712;  // 704 shown, 8 for the incoming glyph
constexpr int TIMED_STRIP_ROWS = 10;
constexpr int TIMED_STRIP_SHOWN = 704;
constexpr float TIMED_FIRST_HOLD = 7.37f, TIMED_LATER_HOLD = 11.055f;

extern const PagerLayout TIMED_LAYOUT_013;  // remake-013 and remake-026
extern const PagerLayout TIMED_LAYOUT_014;  // remake-014 and remake-030: 8 x 7 glyphs, marks 398 / 458
extern const PagerLayout TIMED_LAYOUT_019;  // remake-019 and remake-020: marks 176 / 396 / 458
extern const PagerLayout TIMED_LAYOUT_032;  // remake-032: as remake-019 with 8 x 7 glyphs

// How the scroller paces and pauses.
enum TimedScrollForm {
  TIMED_SCROLL_SPEED_TABLE,  // pixels per step from the speed table; the speed code takes the next entry
  TIMED_SCROLL_FIXED,        // a fixed number of pixels per step; no speed code
  TIMED_SCROLL_STEPS,        // one pixel a step, steps per frame set by digit keys and the digit code
};
// How a character is drawn.
enum TimedGlyphForm {
  TIMED_GLYPH_BEVEL,   // a dark copy one pixel down and right, then 170 on it and 204 elsewhere
  TIMED_GLYPH_SHADOW,  // a shadow one pixel down and right, then the ink, one colour each
};
// What the typer does when a page's hold runs out.
enum TimedTyperForm {
  TIMED_TYPER_FADE,       // fade the page out; the next hold starts while the next page is typed
  TIMED_TYPER_HOLD_EACH,  // fade the page out; each page holds after its last character
  TIMED_TYPER_NO_FADE,    // change to the next page at once
};
enum TimedOptionForm {
  TIMED_OPTIONS_BY_LINE,  // one line a call, '^' ends a line
  TIMED_OPTIONS_WHOLE,    // every line in one call, then the words on each later call
};
enum TimedStarForm {
  TIMED_STARS_GREY,      // integer greys, lowered by 7, 5 and 5 a frame unit
  TIMED_STARS_FRACTION,  // colour fractions, lowered by 0.02 a frame unit
};
enum TimedLogoForm {
  TIMED_LOGO_FADE,  // expanded at start, fades in by 0.02 a frame unit
  TIMED_LOGO_WIPE,  // opened from its centre two columns a frame, fading in by 0.01
};
enum TimedMusic {
  TIMED_MUSIC_SC68,  // the title's 68000 tune through the sc68 host
  TIMED_MUSIC_XM,    // the title's XM module
  TIMED_MUSIC_NONE,  // silent: nothing is started or stopped
};
enum TimedUpload {
  TIMED_UPLOAD_DIRTY,          // when texture_dirty is set (the glyph writer sets it)
  TIMED_UPLOAD_EVERY_FRAME,    // every frame; the writers leave texture_dirty alone
  TIMED_UPLOAD_DIRTY_OR_FADE,  // when texture_dirty is set or the page fades
};

struct TimedMember {
  int typed_pages;
  int option_count;          // options 1..N on F1..FN
  int all_count;             // the all-options slot sets options 1..this
  int select_all_key;        // Space sends the all-options slot
  int digit_keys;            // '1'..'9' set the scroller's steps per frame
  int number_max;            // 1..max with the arrows; 0: none
  int number_row_extra;      // number row: origin + 4 x glyph height + this
  const char* number_format;
  const char* number_start;
  int second_page_option;    // on: leaving the option page shows its page 1; -1: always
  int leave_at_click;        // with that option off the click leaves the option page at once
  const char* words[2];      // option off, on (3 characters each)
  int word_column;
  int tilde_extra;           // a typed '~' line: glyph height + this
  int line_extra;            // option-page lines: glyph height + this
  int menu_tilde_extra;      // option-page '~' lines (whole-page form)
  int option_pitch_extra, option_offset;  // option c on row origin + (c + 3) x (glyph height + extra) + offset
  TimedUpload upload;
  TimedGlyphForm glyph_form;
  unsigned char shadow[3], ink[3];  // the shadow form's colours
  unsigned char page_ground[3], menu_ground[3];  // page area cleared to these with alpha 0
  TimedTyperForm typer_form;
  int round_fade;            // the page fade after a click drops to 0 once the alpha rounds below 1
  TimedOptionForm option_form;
  TimedScrollForm scroll_form;
  int scroll_pixels;         // pixels per step (fixed and steps forms)
  int steps_per_frame;       // steps form: at start
  char pause_code;
  int pause_value;
  float pause_seconds;
  char speed_code;           // speed table: next entry; steps form: the digit code
  int speed_table[8];
  int scroll_quad_top;       // below the page top; the quad is 20 rows high
  int strip_first_row, strip_last_row;  // destination rows of the strip rendering
  unsigned char raster[TIMED_STRIP_ROWS][3];
  TimedStarForm star_form;
  float star_start[3], star_restored[3];
  int stars_cyan;            // fraction form: (0, level, level)
  TimedLogoForm logo_form;
  float type_rate;           // the typer's sum grows by the frame step times this
  int scroll_rows_shown;     // strip rows uploaded; the scroller quad is twice as high
  TimedMusic music;
  int band_count;            // 2 or 3 bands, with a separator at each of band_count + 1 marks
  int menu_bands;            // the first bands the option page shows as one in menu_band
  unsigned char bands[3][3], menu_band[3], separator[3];
};
// The rows the members start from (for rows made in other translation units,
// which cannot copy the members below before they are made): the timed pager
// of remake-013 and the shadowed trainer of remake-019.
TimedMember timed_pager_row();
TimedMember timed_shadowed_row();
extern const TimedMember TIMED_MEMBER_013, TIMED_MEMBER_014, TIMED_MEMBER_026, TIMED_MEMBER_030, TIMED_MEMBER_019,
    TIMED_MEMBER_020, TIMED_MEMBER_032;

struct TimedData {
  const PagerLayout* layout;
  const TimedMember* member;
  const unsigned char* font;  // glyph width x height bytes a glyph; glyph = code - 32
  int font_glyphs;
  const char* pages;          // typed_pages x lines_per_page x 88
  const char* menu;           // 2 x menu_page_lines x 88
  int menu_page_lines;        // 19, or 20 in the whole-page form
  const char* scroll_text;
  int scroll_length;          // stored length: the text restarts at length - 1
  const unsigned char* logo;  // 352 x 83 of 32-bit pixels, red in the low byte, 0 transparent
  const unsigned char* module;  // the XM members' module
  int module_size;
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
  int wipe, wipe_left, wipe_right;  // the logo wipe
};
extern TimedPager timed;

struct TimedScroll {
  int position, countdown, speed_index;
  float accumulator;
  int pause_value, paused, wait_byte, scroller_fade;
  int steps_per_frame;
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
