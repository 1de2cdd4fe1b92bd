// A flat-shaded purple cube tumbles over a blue-grey ground and sweeps along
// a half-sine path that changes every run (sideways, up and down, diagonal,
// standing still). Behind it two text pages are typed a character a frame in
// white under (or over) a white logo; after each page a hold, then the text
// area scrolls by half its texture to the other page. Where the cube covers
// writing its pixels turn grey, so the text shows through. The right button
// freezes the cube while held; a left click freezes it, fades the music out
// and ends the program.
#pragma once

#include "litcube.h"
#include "scene_common.h"
#include "shell.h"

namespace cubetext {

using namespace litcube;

constexpr int WIDTH = 640, HALF_ROWS = 256;
constexpr int LOGO_ROWS = 62, FONT_PITCH = 688, GLYPHS = 86;
constexpr int PATH_ENTRIES = 512;
constexpr float DISTANCE = 700.0f, SCALE = 308.0f;
constexpr float START_VOLUME = 64.0f;
extern const int HOLD_UNITS[2];  // by the page that comes next

struct CubeTextTitle {
  const char* name;
  const char* pages;            // two pages, '~' ending a line and '@' the page
  const unsigned char* font;    // 688 x 8, 1 = set
  const unsigned char* logo;    // 640 x 62, non-zero = set
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;  // the picture start-up dialog's tune
  int jingle_size;
};

extern const char CHARSET[];  // 85 characters
extern const unsigned char SHADES[16][3];
extern const unsigned char COVER[3];

extern const CubeTextTitle* title;
// The object buffer is a whole 1024 x 1024 texture (the set is made from
// it); only rows 0..255 are drawn into.
extern unsigned char object_pixels[1024 * 1024 * 4];
extern unsigned char text_pixels[1024 * 512 * 4];
extern const RgbaBuffer OBJECT, TEXT;
extern const char* pages[2];
extern int path_table[PATH_ENTRIES];

// Text state.
extern int base_row, column, line, offset, page, holding, scrolling;
extern float scroll;
extern signed char direction;
extern int logo_row, logo_top, logo_gap, logo_pending;
// Cube state.
extern Cube cube;
extern float path_index, centre_x_f, centre_y_f, spin2, spin3;
extern int shape, paused, exit_flag;
extern float volume;
extern FrameTimer hold_timer;

void scene_cubetext_init_object();
void scene_cubetext_plot(int x, int y, int r, int g, int b, int span_mode);
void scene_cubetext_fill_spans(int r, int g, int b);
void scene_cubetext_draw_object();
void scene_cubetext_update_text();
void scene_cubetext_clear_half();
void scene_cubetext_type_char();
void scene_cubetext_put_glyph(int x, int row, int glyph, int r, int g, int b);
void scene_cubetext_draw_logo();
// The loop's pieces: the hold test before the draw, the music fade after the
// swap (nonzero: the loop ends), and the window procedure's button rows.
void scene_cubetext_hold_test();
int scene_cubetext_fade_test();
void scene_cubetext_button(UINT message);

// Everything scene_init does after the music and the textures.
void scene_cubetext_setup(const CubeTextTitle* t);
void scene_init();
int scene_draw();
LRESULT CALLBACK scene_cubetext_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
int cubetext_title_main(const CubeTextTitle* t);

}  // namespace cubetext
