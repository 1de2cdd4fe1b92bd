// The trainer page over a star grid: an 80-column text page in 8 x 8 glyphs,
// every text row doubled, with a thin dark green shadow above each glyph row;
// the option lines end in "No!" or "Yep", switched with the function keys and
// Space. Behind the text sixteen tinted copies of a white five-pointed star
// sit in a 4 x 4 grid, zoom in from far away at start while they turn, and
// zoom out again on Enter or a left click, after which the program ends.
// Members differ by their table row: their music, state texts, stars (the
// grid, none, or one large star behind a white page that fades in and out
// with its zoom), page length and logo.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace textwriter {

constexpr int TEXTWRITER_TEXT_W = 1024, TEXTWRITER_TEXT_H = 512;
constexpr int TEXTWRITER_SHAPE_MAX = 256;  // the largest star buffer's side
constexpr int TEXTWRITER_GLYPHS = 218, TEXTWRITER_FONT_PITCH = 8 * TEXTWRITER_GLYPHS;  // 1744
constexpr int TEXTWRITER_PAGE_LINES = 25, TEXTWRITER_MAX_PAGE_LINES = 28, TEXTWRITER_LINE_STEP = 9;
constexpr int TEXTWRITER_LOGO_ROW = 256;
constexpr int TEXTWRITER_VERTICES = 10, TEXTWRITER_EDGES = 32;
constexpr int TEXTWRITER_MAX_ROWS = 5;  // the all-options row and up to four options
constexpr float TEXTWRITER_FAR = 4096.0f;

// How the stars stand behind the page.
enum TextwriterStars {
  TEXTWRITER_STAR_GRID,  // sixteen tinted stars from a 64 x 64 corner of a 128 x 128 buffer
  TEXTWRITER_NO_STARS,   // none (the star's texture is made but never drawn)
  TEXTWRITER_ONE_STAR,   // one large pink-grey star from a 200 x 200 corner of a 256 x 256 buffer
};
struct StarForm {
  int vector_title;     // the vector kit's form
  int buffer_w;         // the star buffer's side, and its texture's
  int corner;           // the square the star is drawn into, cleared and uploaded
  int offset;           // the projection's centre in the corner
  float near_distance;  // where the zoom-in stops
};
extern const StarForm STAR_FORMS[3];

// How a member plays its music.
enum TextwriterMusic {
  TEXTWRITER_SC68_TUNE,   // an SC68 tune, resumed after the scene's set-up and stopped at exit
  TEXTWRITER_XM_MODULE,   // an XM module from memory, stopped at exit
  TEXTWRITER_NO_MUSIC,    // none: only the start-up dialog's jingle sounds
};

struct TextwriterData {
  int options;                   // switchable rows besides the all-options row: 3 or 4
  int state_x;                   // column of the state texts in pixels: 496, 448 or 432
  const char* state_on;          // the state texts: "Yep" and "No!", or "On " and "Off"
  const char* state_off;
  int music;                     // a TextwriterMusic
  int stars;                     // a TextwriterStars
  int quits_at_once;             // Enter or Escape end after the frame and a left press ends the loop,
                                 // with no zoom-out (the member without stars)
  int white_text;                // every glyph white (else by the line colours)
  int text_fades;                // the page fades in with the zoom-in and out with the zoom-out
  int page_lines;                // 25, or 28 in the fading page
  int windowed_page_top;         // the page's top when windowed: 16, or 0 (0 in full screen always)
  int logo_w, logo_h, logo_x;    // the logo's size and its x in the scene area (it is shown doubled)
  const unsigned char (*logo_palette)[3];  // its colours by index, 0 transparent
  int logo_colours;              // entries of logo_palette
  const char* page;              // page_lines lines of 80, ended by '~' (the last by '@', or '~' and '@')
  const unsigned char* font;     // 1744 x 8, 0 or 1, glyph = byte - 32
  const unsigned char* logo;     // logo_w x logo_h palette indexes, 0 transparent
  const unsigned char* tune;     // SC68 tune or XM module, by `music`
  int tune_size;
  const unsigned char* jingle;   // the start-up dialog's jingle
  int jingle_size;
};
extern const TextwriterData* textwriter_data;

// The option rows: the all-options row 0, then one row an option.
struct TrainerOptions {
  int current_row;
  int all_on;
  int on[TEXTWRITER_MAX_ROWS];
  int maximum[TEXTWRITER_MAX_ROWS];  // 0: on/off, above 0: a counter up to it, below 0: never redrawn
  int counter[TEXTWRITER_MAX_ROWS];
  char state_text[TEXTWRITER_MAX_ROWS][12];  // a counter's "%03d"
};
extern TrainerOptions trainer_options;

extern unsigned char text_buffer[TEXTWRITER_TEXT_W * TEXTWRITER_TEXT_H * 4];
extern unsigned char shape_buffer[TEXTWRITER_SHAPE_MAX * TEXTWRITER_SHAPE_MAX * 4];
extern const RgbaBuffer TEXT;
extern RgbaBuffer SHAPE;  // the member's star buffer
extern int texture_dirty, page_top, logo_y;
extern float zoom_distance, spin_angle, text_alpha;
extern int page_shown, quit_requested;
extern ProjectedPoint star_points[TEXTWRITER_VERTICES];
extern const unsigned char TEXTWRITER_PALETTE[13][3], TEXTWRITER_STAR_LOGO_PALETTE[6][3];
extern const unsigned char LINE_COLOUR_OFFSETS[TEXTWRITER_PAGE_LINES];
extern const unsigned char GRID_TINTS[16][3];

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_textwriter_setup();
void scene_textwriter_init_object();
void scene_textwriter_init_logo();
void scene_textwriter_print_page();
void scene_textwriter_put_glyph(int x, int y, int glyph, int line);
void scene_textwriter_toggle_option(int row);
void scene_textwriter_draw_toggle();
void scene_textwriter_update_object();
void scene_textwriter_plot(int x, int y, int r, int g, int b, int span);

LRESULT CALLBACK scene_textwriter_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
// The member's star form.
const StarForm& scene_textwriter_star_form();
// The shell table of a member: its music's exit and resume, its loop form, its textures.
void textwriter_member_title(const TextwriterData* data, ShellTitle* title);
int textwriter_title_main(const TextwriterData* data);

}  // namespace textwriter
