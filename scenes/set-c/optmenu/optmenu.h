// The mouse-driven trainer option menu: a text page at double size (320 x 200
// texels on a 640 x 400 quad) with option lines and their three-character state
// fields, a pointer beside the line under the mouse, a logo travelling and
// bouncing over the text and a star field. The right button changes the line
// under the mouse (and repeats while held), the left button pages through the
// information pages and on the last one ends the program.
//
// The option table and its operations are the core other menu scenes reuse
// with their own writers; the members of this family differ by their table
// (OptMenuTitle).
#pragma once

#include "menucore.h"
#include "scene_common.h"
#include "shell.h"

namespace optmenu {

using namespace menucore;

constexpr int GLYPH_WIDTH = 8, GLYPH_HEIGHT = 7, FONT_GLYPHS = 51;
constexpr int POINTER_GLYPH = 47, UNDERSCORE_GLYPH = 49, BLANK_GLYPH = 50;
constexpr int TEXT_ROWS = 200, SPRITE_ROW = 256;
constexpr int LOGO_WIDTH = 106, LOGO_HEIGHT = 29;
constexpr int MAX_PAGES = 4;
constexpr int STARS_MAX = 99;

extern const char PAGE_CHARSET[];  // 51 characters in glyph order, the space last

// The text writers: each draws a glyph twice, with its first shade and then
// its second one pixel apart, colouring by what the first pass left.
enum WriterId {
  WRITER_BLUE,    // blue-to-cyan gradient, dark blue left and grey right edges, solid underscore
  WRITER_RED,     // red on the red byte, dark red left edge
  WRITER_GREY,    // grey gradient, light right and dark left edges
  WRITER_YELLOW,  // yellow gradient, solid underscore
  WRITER_GREEN,   // green, bright where the passes overlap
};
struct WriterForm {
  int shades[2];  // first and second pass
  int dx[2];      // their offsets (the pointer glyph takes the first shade at x 1, the second at 0)
};
extern const WriterForm WRITER_FORMS[];

// The logo: how its picture becomes pixels, and how fast and far it sweeps.
enum LogoConvert { LOGO_PALETTE, LOGO_RED_GREEN, LOGO_WHITE };
struct LogoForm {
  LogoConvert convert;
  float travel_step;  // times the speed factor, each frame
  int turn_above;     // the rounded travel beyond which it turns
  float alpha;        // of the logo quad
};
extern const LogoForm LOGO_STANDARD, LOGO_HALF_214, LOGO_RED_GREEN_STANDARD, LOGO_HALF_215, LOGO_WHITE_DOUBLE;

// The star fields.
enum StarForm {
  STARS_FALLING,   // white, falling with the wobble, over the text
  STARS_DRIFTING,  // grey in four layers drifting left, under the text
  STARS_RISING_GREEN,  // rising with the wobble, (0, 255, 68), over the text
  STARS_RISING_WHITE,  // the same in white
  STARS_BIG_FALLING,   // 38 points of size 4, falling without wobble, over the text
};

// What a Delete press does while the menu is shown.
enum DeleteForm { DELETE_NOTHING, DELETE_RESETS, DELETE_REDRAWS };
// The music.
enum MusicForm { MUSIC_NONE, MUSIC_XM, MUSIC_SC68 };

struct OptMenuTitle {
  const char* name;                 // "remake-346"
  const char* text;                 // the pages one after the other: '~' ends a line, '@' a page
  int text_size;
  int page_count;
  const unsigned char* font;        // 51 glyphs of 8 x 7 side by side, 408 bytes a row
  int option_count;
  int max[MAX_OPTIONS];             // 0 toggle, > 0 counter up to it, < 0 fixed line
  int default_value[MAX_OPTIONS];   // counters: start and reset value
  int last_row;                     // last row the mouse selects (0: always the first)
  int menu_top, row_height;         // texel rows of the option lines
  WriterId writer;
  const unsigned char* logo;        // 106 x 29 palette indexes, 0 transparent; null: no logo
  const unsigned char* logo_palette;  // 3-byte colours
  int logo_colours;
  const LogoForm* logo_form;
  StarForm stars;
  int star_count;                   // 57, 99 or 38
  unsigned star_seed;               // the star tables are drawn from it
  int upload_rows;                  // rows of the text buffer uploaded (285, or 264 without a logo)
  int hold_repeats;                 // 1: a held right button repeats every 0.3 s
  int press_holds;                  // 1: the window procedure marks the right button held
  DeleteForm delete_form;
  int delete_row;                   // the row Delete resets or redraws
  MusicForm music;
  const unsigned char* module;      // the XM module or the SC68 tune
  int module_size;
  const unsigned char* jingle;      // the start-up dialog's tune
  int jingle_size;
};

extern const OptMenuTitle* title;

// ---------------------------------------------------------------- state

extern unsigned char text_pixels[512 * 512 * 4];
extern const RgbaBuffer text_buffer;
extern int texture_dirty;

extern const char* text_pages[MAX_PAGES];

struct LogoBounce {
  float x, y, phase, travel;
  int reverse;
};
extern LogoBounce logo_bounce;
extern int logo_bounce_table[256];

struct Star {
  float x, y;
};
extern Star stars[STARS_MAX];
// The falling stars' tables: x (x 16 = screen pixels), start y, speed.
extern unsigned char star_x_table[STARS_MAX], star_y_table[STARS_MAX], star_speed_table[STARS_MAX];
extern int star_wobble, star_wobble_falling;
extern float star_countdown;

// ---------------------------------------------------------------- the core

// Glyph number of c: its first place in the charset, 50 when it has none or
// only the last (the space). The writers draw nothing outside the buffer.
int scene_menu_glyph_index(char c, const char* charset);
void scene_put_glyph_shaded(int sheet_column, int x, int y, int shade);
void scene_put_glyph_shadowed(int x0, int y0, int dx, int dy, int glyph);
void scene_clear_page_buffer();
void scene_print_page();
void scene_menu_refresh();
// menu_row from the shell's stored cursor y.
void scene_menu_pick_row();
// The state field of menu_edit_row: cleared, then its three characters.
void scene_menu_draw_option_state();
void scene_menu_draw_state_text(int row, const char* text);
extern const MenuForm OPTMENU_FORM;  // "ON " / "OFF", counters "%03d" held at their maximum

// The mouse messages of the menu (the shell hands them over) and the held
// right button's repeat before each frame.
void scene_menu_message(UINT message, WPARAM wparam, LPARAM lparam);
void scene_menu_repeat();
int scene_menu_exit_test();

// ---------------------------------------------------------------- the scene

void scene_logo_to_rgba();
void scene_logo_bounce();
void scene_stars_init();
void scene_stars_draw();
// Everything back to its start for the title (also for the tests).
void scene_optmenu_reset(const OptMenuTitle* t);
void scene_init();
int scene_draw();

// The window procedure of the menu titles: the shell's, and the Delete key
// resetting the title's counter row while the menu is shown.
LRESULT CALLBACK optmenu_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int optmenu_title_main(const OptMenuTitle* t);

}  // namespace optmenu
