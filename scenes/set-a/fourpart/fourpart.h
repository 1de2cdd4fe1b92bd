// The four-part demo: its parts follow the XM module's play position. Text
// pages in an 8x6 font, a logo revealed band by band with white flashes, a
// large logo with a small scroller under it, more text pages, a grid of 99
// turning shaded cubes with a third logo and large coloured text pages, and
// closing pages that the mouse turns. The title brings its own window
// procedure (the display-ready timer, the button flags) and loop hooks (the
// play position, the page wait, the music start, the quit request).
#pragma once

#include "gfx_fade.h"
#include "scene_common.h"
#include "shell.h"

namespace fourpart {

constexpr int SMALL_FONT_WIDTH = 360;        // 45 glyphs of 8 x 6 side by side
constexpr int LARGE_FONT_WIDTH = 720;        // 45 glyphs of 16 x 23 side by side
constexpr int LARGE_GLYPH_W = 16, LARGE_GLYPH_H = 23;
extern const char SMALL_CHARSET[], LARGE_CHARSET[];
constexpr int LOGO1_W = 192, LOGO1_H = 122, LOGO2_W = 320, LOGO2_H = 173, LOGO3_W = 24, LOGO3_H = 12;
constexpr int STRIP_WIDTH = 329, STRIP_HEIGHT = 6;
constexpr int SCROLL_LENGTH = 256;  // the length constant
constexpr int CELLS = 99, GRID_COLUMNS = 11, GRID_ROWS = 9;
constexpr int FADE_IN_ENTRIES = 210, FADE_OUT_ENTRIES = 108;
constexpr int BUFFER_WIDTH = 512;

struct Logo {
  const unsigned char* pixels;   // colour indices, 0 empty
  const unsigned char* palette;  // 3 bytes an entry
  int colours;
};

struct FourpartTitle {
  const char* text_pages;    // parts 0 and 3: 4 pages of 10 lines of 40
  const char* grid_pages;    // part 4: 8 pages of 5 lines of 20
  const char* closing_pages; // parts 5 and 6: 3 pages of 20 lines of 40
  const char* scroll_text;   // 255 characters
  const unsigned char* small_font;  // 360 x 6
  const unsigned char* large_font;  // 720 x 23
  const unsigned char* row_colours; // 23 x 3 bytes, one a large-font row
  Logo logos[3];
  const unsigned char* fade_in_path;  // 210 (column, row) pairs
  const unsigned char* module;
  int module_size;
};
extern const FourpartTitle* title;

// Sequencing and input.
extern int scene_part;         // 0 to 6
extern int play_order, play_row;
extern int page_wait;          // the main loop ends it
extern FrameTimer page_timer;
extern int page_wait_length;   // 1/50 s
extern int left_down, right_down, left_pressed, right_pressed;
extern int quit_request, music_on;  // the display-ready flag is the shell's display_ready
extern int lines_on;
extern float line_colour[3];
extern int text_x;             // (window width - 640) / 2

// Buffers and their textures.
extern unsigned char text_buffer[BUFFER_WIDTH * 512 * 4];
extern unsigned char logo_buffer[BUFFER_WIDTH * 512 * 4];
extern unsigned char cube_buffer[BUFFER_WIDTH * 512 * 4];
extern int text_dirty, logo_dirty, cube_dirty;
extern unsigned char line_colours[30][3];

// Pages.
struct Pages {
  int page, rendered;
  int fading_in, fading_out, colour_in, colour_out, white_out;
  float alpha[20];
  float white_level[5], white_alpha[5];
  int k;
  float sweep, hold;
  int skip, finished;
  int lines, columns, top;
};
extern Pages pages;

// Logos and scroller.
struct LogoState {
  float alpha;
  int fading_in, fading_out, loaded, index;
  int x, y;
  float band_alpha[4], flash_alpha[4];
  int band_start[4], band_falling[4];
};
extern LogoState logo;
extern unsigned char strip[STRIP_HEIGHT * STRIP_WIDTH];
extern int scroll_countdown, scroll_position;
extern float scroll_timed;

// Cube grid.
extern float cell_angle[CELLS][3];
extern int cell_state[CELLS];
extern float tile_alpha[CELLS];
extern AmigaColor cell_colour[CELLS];
extern unsigned char face_colour[CELLS][6][3];
extern float wave_position;
extern int fade_in_running, fade_out_running, grid_finished;

void scene_init();
int scene_draw();
void scene_fourpart_exit();

// Loop hooks and window procedure.
void scene_fourpart_before_draw();  // play position, page wait, the music start
int scene_fourpart_quit();          // the quit request
LRESULT CALLBACK scene_fourpart_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Pages (parts 0, 3, 4, 5, 6).
void scene_fourpart_init_state();
void scene_fourpart_put_glyph(int x0, int y0, int x, int y, int glyph, int coloured);
void scene_fourpart_render_page(int page);
void scene_fourpart_pages();
void scene_fourpart_draw_pages();
void scene_fourpart_enter_part(int part);

// Logos and scroller (parts 1, 2, 4).
void scene_fourpart_load_logo(int index);
void scene_fourpart_render_logo_band(int band);
void scene_fourpart_logos();
void scene_fourpart_draw_logos();
void scene_fourpart_scroll_step();
void scene_fourpart_draw_scroller();

// Cube grid (part 4).
void scene_fourpart_init_grid();
void scene_fourpart_cube_grid();
void scene_fourpart_draw_tiles();
void scene_fourpart_fade_out_wave_start();
extern unsigned char fade_out_path[FADE_OUT_ENTRIES][2];  // made by scene_fourpart_init_grid

int fourpart_title_main(const FourpartTitle* data, const unsigned char* jingle, int jingle_size);

}  // namespace fourpart
