// Dissolving text pages with a wave scroller: a logo at the top, a dark blue
// band with 36 drifting stars, pages of 11 lines of 38 characters that
// dissolve in pixel by pixel and out again after 10 s, a half-transparent
// wave scroller over the band in three colour layers, and a small sprite.
// Thirteen pages run in turn; keypad 5 or a joystick button asks for a
// fourteenth, drawn with a small picture into the logo. The members differ
// in their music: an XM module from memory, or an MP3 streamed from the file
// beside the program.
#pragma once

#include "shell.h"

namespace dissolve {

constexpr int PAGE_COUNT = 13, SPECIAL_PAGE = 13, PAGE_LINES = 11, PAGE_COLUMNS = 38;
constexpr int PAGE_WIDTH = 336, PAGE_HEIGHT = 200;
constexpr int LOGO_WIDTH = 320, LOGO_HEIGHT = 78, SPECIAL_WIDTH = 24, SPECIAL_HEIGHT = 20;
constexpr int SPRITE_WIDTH = 60, SPRITE_HEIGHT = 5;
constexpr int DISSOLVE_VARIANTS = 6, DISSOLVE_STEPS = 64;
constexpr int MASK_WIDTH = 336, MASK_ROWS = 16, WAVE_ENTRIES = 360;
constexpr int STAR_COUNT = 36;
constexpr int SCROLL_PAUSE_UNITS = 300;
constexpr float HOLD_SECONDS = 10.0f;
extern const char DISSOLVE_CHARSET[];

enum DissolveMusic { DISSOLVE_XM, DISSOLVE_MP3 };

// The title's data.
struct DissolveTitle {
  DissolveMusic music;
  const unsigned char* module;  // the XM member's module
  int module_size;
  const char* mp3_name;         // the MP3 member's file, beside the program
  const unsigned char* logo;    // 320 x 78 palette indexes (palette 1), 0 transparent
  const unsigned char* special; // 24 x 20, palette 1
  const unsigned char* palette1;
  int palette1_colours;
  const unsigned char* sprite;  // 60 x 5, palette 2
  const unsigned char* palette2;
  int palette2_colours;
  const unsigned int* colours[3];  // dark, light, lighter: 11 entries each, 0x00BBGGRR
  const unsigned char* page_font;  // 8 x 8 glyphs, 64 bytes each
  int page_glyphs;
  const char* pages;               // 14 pages of 11 x 38 characters
  const unsigned char* scroll_font;  // 16 x 16 glyphs, 256 bytes each, glyph = code - 32
  int scroll_glyphs;
  const char* scroll_text;           // 768 characters; 'x' pauses
  int scroll_length;                 // 769
  const unsigned char (*order)[DISSOLVE_STEPS][2];  // 6 variants of (row, column) pairs
  const int* wave;                   // 360 entries 0..170
};
extern const DissolveTitle* dissolve_title;

// ---------------------------------------------------------------- state

extern unsigned char display_buffer[512 * 512 * 4];
extern unsigned char logo_buffer[512 * 512 * 4];
extern unsigned char sprite_buffer[64 * 64 * 4];
extern unsigned char page_buffer[PAGE_WIDTH * PAGE_HEIGHT * 4];
extern unsigned char scroll_mask[MASK_ROWS][MASK_WIDTH];

struct PageState {
  int page_index, saved_page;
  int page_ready, reveal_done, erase_done, hold_wait, erasing;
  int special_page_request;
  float phase;
  int reveal_variant, erase_variant, erase_direction;
  int display_dirty, logo_dirty;
};
extern PageState page;

struct ScrollState {
  float countdown;
  int position, scroll_paused, pause_units;
  float wave_phase, timed_countdown;
};
extern ScrollState scroll;

struct StarRecord {
  float x, y;
};
extern StarRecord stars[STAR_COUNT];
extern FrameTimer timer_a, timer_b;  // the scroller's pause, the page hold

// ---------------------------------------------------------------- scene

void scene_dissolve_reset(const DissolveTitle* title);
void scene_init();
int scene_draw();

void scene_make_colour_rows();
void scene_build_pictures();
void scene_scatter_stars();
void scene_set_start_values();
void scene_dissolve_special_picture();
void scene_dissolve_print_page();
void scene_dissolve_reveal_step(float p);
void scene_dissolve_erase_step(float p);
void scene_dissolve_page_step();
void scene_dissolve_scroll_step();
void scene_dissolve_update_scroller();
void scene_dissolve_strip_to_buffer(int offset, const unsigned char* colour);

// What the window procedure and the loop ask of the pages.
int scene_dissolve_page_shown();  // ready and revealed
void scene_dissolve_click();
void scene_dissolve_special_key();
void scene_dissolve_joystick_button(WPARAM buttons);
void scene_dissolve_timers();  // the main loop's hold and scroller pause, before each frame

LRESULT CALLBACK scene_dissolve_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
WPARAM scene_dissolve_win_main();
int dissolve_title_main(const DissolveTitle* title);

}  // namespace dissolve
