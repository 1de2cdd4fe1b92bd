// The pager: an 88-column page font typed character by character into a
// 1024-wide text buffer, header lines above the page, three layers of stars,
// coloured bands with separator lines, a paletted or 32-bit logo at the
// bottom, and an option page opened with the right mouse button whose options
// are switched with the function keys. The members differ by a table
// (`PagerMember`): page count, option rows and keys, number field, colours,
// star rule and the mouse rules of their main loop.
#pragma once

#include "shell.h"

namespace pager {

constexpr int PAGER_COLUMNS = 88;
constexpr int PAGER_TEXT_BUFFER_WIDTH = 1024;
constexpr int PAGER_LOGO_BUFFER_WIDTH = 512;
constexpr int PAGER_HEADER_LINES = 9;
constexpr int PAGER_MENU_LINES = 19;
constexpr int PAGER_MENU_PAGES = 2;
constexpr int PAGER_STAR_COUNT = 72;  // 3 layers x 24
constexpr int PAGER_MAX_OPTIONS = 10;
constexpr int PAGER_HOLD_VALUE = 107;
constexpr float PAGER_HOLD_SECONDS = 5.376f;

// Screen geometry of a pager family, one set of constants per title.
struct PagerLayout {
  int screen_width, screen_height;          // windowed
  int full_width, full_height, full_centre_x;
  int page_top, text_quad_offset, logo_row;
  int marks[4];                             // separator lines below page top
  int text_width, text_rows, logo_rows;
  int lines_per_page, menu_lines;
  int glyph_width, glyph_height;
  int page_base_row, menu_base_row, header_base_row;
  int star_range, star_field_top;
};
extern const PagerLayout PAGER_LAYOUT_012;  // remake-012 and the text-page members

// How the main loop treats the mouse.
enum PagerLoopForm {
  PAGER_LOOP_A,  // left click ends outside the option page; there it shows page 1; then a click ends
  PAGER_LOOP_B,  // the shell's loop with the page-hold timer: a left click always ends
  PAGER_LOOP_C,  // as A, but after option page 1 only a right click ends
  PAGER_LOOP_D,  // with the option page shown either button ends; before, both go to the window
  PAGER_LOOP_E,  // as A, and on the option page a right click also ends
};

struct PagerMember {
  int typed_pages;
  int option_count;       // options 1..N, switched by F1..FN
  int option_row;         // option i is on option-page row i + option_row
  int number_max;         // number field 1..max; 0: none
  unsigned char menu_ink[3];
  unsigned char header_ink[3], header_ground[3];
  unsigned char star_greys[3];
  int stars_fast_gated;   // stars step by frame_speed only while fast_frame is set
  int syskey_down;        // WM_SYSKEYDOWN also sets key_down (and F10 switches option 10)
  PagerLoopForm loop_form;
  const char* question_caption;  // refused full-screen question; null = the shell's
  int silent = 0;                // no tune: nothing is started or stopped
  int typer_steps = 3;           // typer steps each time the tick's sum reaches one
  unsigned char page_ink[3] = {170, 170, 170};  // typed page characters
  unsigned char page_band[3] = {17, 0, 34};     // the band behind the typed page
  unsigned char strip[3] = {119, 0, 119};       // the separator lines at the band edges
  ShellDialogVariant dialog = SHELL_DIALOG_OPTION_COPIES;  // the plain one keeps no copy of the options
  int hold_keeps_upload = 0;     // a page's completion leaves the upload mark set by its last characters
};

// The title's data.
struct PagerData {
  const PagerLayout* layout;
  const PagerMember* member;
  const unsigned char* font;  // glyph width x height bytes a glyph; glyph = code - 32
  int font_glyphs;
  const char* pages;          // typed_pages x lines_per_page x 88
  const char* header;         // 9 x 88
  const char* menu;           // 2 x 19 x 88
  const unsigned char* logo;  // paletted (one byte a pixel) or 32-bit (red in the low byte)
  const unsigned char* palette;  // 3-byte RGB entries; null: the logo is 32-bit
  int palette_entries;           // indexes from this on are not drawn
  int logo_width, logo_height;
  int menu_pages = PAGER_MENU_PAGES;  // option pages in `menu` (19 x 88 each)
};
extern const PagerData* pager_data;

extern const PagerMember PAGER_MEMBER_012, PAGER_MEMBER_015, PAGER_MEMBER_016, PAGER_MEMBER_024, PAGER_MEMBER_044,
    PAGER_MEMBER_048, PAGER_MEMBER_051, PAGER_MEMBER_058, PAGER_MEMBER_059, PAGER_MEMBER_324, PAGER_MEMBER_347,
    PAGER_MEMBER_461;

// ---------------------------------------------------------------- buffers

extern unsigned char text_buffer[PAGER_TEXT_BUFFER_WIDTH * 1024 * 4];
extern unsigned char logo_buffer[PAGER_LOGO_BUFFER_WIDTH * 512 * 4];
extern int texture_dirty;
extern int logo_changed;

// ---------------------------------------------------------------- state

// The typer's cursor and the page hold.
struct PageCursor {
  int page_index, column, line, typed_count, line_y;
  float tick_accumulator;
  int page_done, hold_value, timer_restart;
};
extern PageCursor page_cursor;

// The option page. Nothing outside the scene reads the flags: they are shown.
struct MenuOption {
  int menu_shown, options_shown, menu_left, left_click_taken;
  int option_on[PAGER_MAX_OPTIONS + 1];  // 1..N; 0 is the all-options slot
  int last_key_index;
  int number_value;
  char number_text[8];                   // "%03d" of 1..max
};
extern MenuOption menu_option;

// Layout values the option page changes.
extern int lines_per_page, page_base_row, star_field_top;

struct StarRecord {
  float x, y;
  int layer;  // 1..3
};
extern StarRecord stars[PAGER_STAR_COUNT];
extern unsigned char star_greys[3];

extern FrameTimer page_timer;  // the main loop's page-hold timer

// ---------------------------------------------------------------- scene

void scene_init();
int scene_draw();
// Sets the state a title starts with (also used by the tests).
void scene_pager_reset();

void scene_put_glyph(int x0, int y0, int x, int y, int glyph, int fr, int fg, int fb, int br, int bg, int bb);
void scene_put_char(int x0, int y0, int x, int y, char c, const unsigned char* ink, const unsigned char* ground);
void scene_clear_page_buffer(int mode);
void scene_print_page();
void scene_pager_page_step();
void scene_pager_tick();
void scene_trainer_toggle_option(int index);
void scene_logo_to_rgba();
void scene_draw_logo();
void scene_draw_text_quad();
void scene_stars_init();
void scene_stars_draw();
void scene_pager_draw_bands();

// The main loop's page-hold timer, run after each frame's timing.
void scene_pager_hold_timer();
// What the right and left buttons do on the window (the window procedure's rows).
void scene_pager_open_menu();
void scene_pager_menu_click();

LRESULT CALLBACK scene_pager_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The main loop of forms A and C; returns the last message's wParam.
WPARAM scene_pager_win_main();
// Whether the loop leaves on this removed message (forms A and C).
int scene_pager_message_ends(UINT message);

// The whole program of a member: its shell table, then the entry.
int pager_title_main(const PagerData* data);

}  // namespace pager
