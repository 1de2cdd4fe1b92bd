// The trainer page over a star grid: an 80-column text page in 8 x 8 glyphs,
// every text row doubled, with a thin dark green shadow above each glyph row;
// the option lines end in "No!" or "Yep", switched with the function keys and
// Space. Behind the text sixteen tinted copies of a white five-pointed star
// sit in a 4 x 4 grid, zoom in from far away at start while they turn, and
// zoom out again on Enter or a left click, after which the program ends.
#pragma once

#include "gfx_vector.h"
#include "scene_common.h"
#include "shell.h"

namespace textwriter {

constexpr int TEXTWRITER_TEXT_W = 1024, TEXTWRITER_TEXT_H = 512;
constexpr int TEXTWRITER_SHAPE_W = 128, TEXTWRITER_SHAPE_ROWS = 64;
constexpr int TEXTWRITER_GLYPHS = 218, TEXTWRITER_FONT_PITCH = 8 * TEXTWRITER_GLYPHS;  // 1744
constexpr int TEXTWRITER_PAGE_LINES = 25, TEXTWRITER_LINE_STEP = 9;
constexpr int TEXTWRITER_LOGO_W = 150, TEXTWRITER_LOGO_H = 8, TEXTWRITER_LOGO_ROW = 256;
constexpr int TEXTWRITER_VERTICES = 10, TEXTWRITER_EDGES = 32;
constexpr int TEXTWRITER_MAX_ROWS = 5;  // the all-options row and up to four options
constexpr float TEXTWRITER_NEAR = 784.0f, TEXTWRITER_FAR = 4096.0f;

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
  int star_grid;                 // 1: the sixteen stars zoom in and out behind the page; 0: no stars
  int quits_at_once;             // Enter or Escape end after the frame and a left press ends the loop,
                                 // with no zoom-out (the member without stars)
  const char* page;              // 25 lines, '~' ending the first 24, '@' the last
  const unsigned char* font;     // 1744 x 8, 0 or 1, glyph = byte - 32
  const unsigned char* logo;     // 150 x 8 palette indexes, 0 transparent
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
extern unsigned char shape_buffer[TEXTWRITER_SHAPE_W * TEXTWRITER_SHAPE_W * 4];
extern const RgbaBuffer TEXT, SHAPE;
extern int texture_dirty, page_top, logo_y;
extern float zoom_distance, spin_angle;
extern int page_shown, quit_requested;
extern ProjectedPoint star_points[TEXTWRITER_VERTICES];
extern const unsigned char TEXTWRITER_PALETTE[13][3];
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
// The shell table of a member: its music's exit and resume, its loop form.
void textwriter_member_title(const TextwriterData* data, ShellTitle* title);
int textwriter_title_main(const TextwriterData* data);

}  // namespace textwriter
