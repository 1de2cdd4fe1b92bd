// The XOR ray moiré: a sunburst of 42 light wedges, filled once at start,
// shown twice a frame through two windows drifting on sine paths and
// combined with the frame by XOR, so that crossing wedges cancel; over it a
// translucent text window unrolls from the middle, shows five pages of red
// 8 x 8 text (each for its hold time or until a left press), rolls up again,
// and the program ends by itself.
#pragma once

#include <cstdint>

#include "scene_common.h"
#include "shell.h"

namespace xorrays {

constexpr int RAY_W = 1024, RAY_ROWS = 512, TEXT_W = 256, TEXT_ROWS = 150;
constexpr int PAGES = 5, WINDOW_ROWS = 144;
constexpr int TEXT_AREA_X = 16, TEXT_AREA_Y = 46, TEXT_AREA_W = 224, TEXT_AREA_H = 88;
extern const int PAGE_HOLD[PAGES];  // ticks of 0.02 s

struct XorRaysTitle {
  const char* pages;             // five pages of 11 lines of 28 characters, '~' a line, '@' a page
  int pages_size;
  const unsigned char* font;     // 64 glyphs of 8 x 8 side by side (512 bytes a row)
  const unsigned char* window_mask;  // 256 x 144: 0 = a window pixel
  const unsigned char* bitmap;   // 31 x 6: nonzero = set
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;
  int jingle_size;
};
extern const XorRaysTitle* title;

// The buffers: the rays (1024 x 512 drawn, as tall as their 1024 x 1024
// texture so that the texture can start from them) and the text window (256
// x 150 used, as tall as its 256 x 256 texture).
extern unsigned char ray_pixels[RAY_W * 1024 * 4];
extern unsigned char text_pixels[TEXT_W * 256 * 4];
extern const RgbaBuffer RAY_BUFFER, TEXT_BUFFER;
extern int rays_dirty, text_dirty;

extern uint32_t wave_table[512];
extern float wave_phase[4];
extern int tx, ty1, ty2;
extern int view_w, view_h, ray_x, ray_y, text_x, strip_y;

// The text window.
extern int window_started, window_opening, window_closing, window_closed;
extern float window_y, window_h;
extern int window_offset;
extern int page_index, page_written, page_waiting;
extern const char* page_start[PAGES];

// The ray tables: triangles from (319, 255) to (a, b) and (c, d).
struct RayRecord {
  int a, b, c, d;
};
extern const RayRecord RAYS_A[22], RAYS_B[20];

void scene_xorrays_plot(int x, int y, int r, int g, int b, int span);
void scene_xorrays_draw_line(int x0, int y0, int x1, int y1, int r, int g, int b, int span);
void scene_xorrays_fill_spans(int r, int g, int b);
void scene_xorrays_draw_rays();
void scene_xorrays_window_background();
void scene_xorrays_wave_offsets();
int scene_xorrays_wave(float phase);  // the signed table entry at trunc(phase)
void scene_xorrays_slide_window();
void scene_xorrays_print_page();
void scene_xorrays_put_glyph(int x0, int y0, int x, int y, int glyph);
void scene_xorrays_next_page();
// A left press: turns the page while one is shown.
void scene_xorrays_click();
// The loop's hold test of a drawing pass: turns the page once its hold has run out.
void scene_xorrays_hold_step();

// Everything scene_init does after the textures and the music.
void scene_xorrays_setup(const XorRaysTitle* t);
void scene_init();
int scene_draw();

LRESULT CALLBACK scene_xorrays_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
WPARAM scene_xorrays_loop();
int xorrays_title_main(const XorRaysTitle* t);

}  // namespace xorrays
