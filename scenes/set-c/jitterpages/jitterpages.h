// Jittering large-letter pages over a picture: the screen fades from black
// to white and a full-screen picture fades in; then eleven pages of 16 x 13
// letters take turns in the lower half, each printed in three layers whose
// letters sit 0, 1 or 2 pixels lower in a fixed pattern and shown in turn,
// so that the letters jitter. A page fades in, stays 4 s and fades out. A
// left click fades everything to black and ends the program.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace jitterpages {

constexpr int PICTURE_W = 320, PICTURE_H = 246;
constexpr int GLYPH_W = 16, GLYPH_H = 13, GLYPHS = 47, SHEET_WIDTH = GLYPHS * GLYPH_W;
constexpr int LAYER_ROWS = 126, LAYERS = 3, TEXT_ROWS = LAYERS * LAYER_ROWS;
constexpr int PAGES = 11, PAGE_LINES = 6, PAGE_COLUMNS = 14, PAGE_CHARS = PAGE_LINES * PAGE_COLUMNS;
constexpr int JITTER_ENTRIES = 12;
constexpr float HOLD_SECONDS = 4.0f;
extern const char PAGE_CHARSET[];  // the page's characters in glyph order, then the space

// One member: its picture, font, pages and module.
struct JitterPagesTitle {
  const unsigned char* picture;  // 320 x 246 palette indices, 0 leaves the pixel
  const unsigned char* palette;  // 3 bytes a colour
  int colours;
  const unsigned char* font;     // 752 x 13 palette indices of the font's palette, 0 transparent
  const unsigned char* font_palette;
  int font_colours;
  const char* pages;             // 11 pages of 6 x 14 characters back to back
  const unsigned char* module;
  int module_size;
  const unsigned char* jingle;
  int jingle_size;
};

extern const JitterPagesTitle* title;
extern const RgbaBuffer PICTURE;  // the work buffer
extern unsigned char text_pixels[512 * 512 * 4];
extern const RgbaBuffer TEXT;
extern const int JITTER[JITTER_ENTRIES];
extern int jitter_index;
extern float background, picture_alpha, grey, text_alpha;
extern int start_fade, fade_in, fade_out, hold, exit_flag, quit;
extern int layer, page_index;
extern float layer_countdown;
extern FrameTimer hold_timer;

// The levels, flags and buffers at the start and the picture converted for
// the window's mode (no GL, no music).
void scene_jitterpages_reset(const JitterPagesTitle* t);
void scene_jitterpages_convert_picture();
void scene_jitterpages_fades();
void scene_jitterpages_text_step();
void scene_jitterpages_render_page(int page);
void scene_jitterpages_put_glyph(int x, int y, int glyph);
void scene_jitterpages_start_hold(); // before the loop
void scene_jitterpages_hold();       // the loop's test before each frame
int scene_jitterpages_quit();        // the loop's end test
void scene_jitterpages_click(UINT message, WPARAM wparam, LPARAM lparam);  // the window procedure's left press
void scene_init();
int scene_draw();
int jitterpages_title_main(const JitterPagesTitle* t);

}  // namespace jitterpages
