// The wipe-pages scene: on a white screen a big blocky logo rises and falls on
// a hop curve, a small sprite hops along the bottom in random directions, and
// pages of proportional 8 x 11 text are typed one character every two frames,
// centred line by line; a finished page is held 6.84 s (or until a right
// click), then slides up out of view and the next is typed. 'c' starts an
// interlude where the titles have one: the screen fades to black, turns dark
// red, a second tune plays and a little figure walks across for 3.6 s.
//
// A title of the family is a WipepagesData record: its pages, font, pictures,
// logo colour and tunes, and whether it has the interlude (the XM titles) or
// plays an SC68 tune on a fixed white screen with a 64-pixel sprite texture.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace wipepages {

constexpr int PAGE_W = 320, PAGE_H = 304;
constexpr int PAGE_ROWS = 512;  // the page buffer's width in pixels (512 x 512)
constexpr int MAX_PAGES = 5;
constexpr int LINES_PER_PAGE = 15;
constexpr int GLYPH_W = 8, GLYPH_H = 11, GLYPHS = 72;
constexpr int FONT_PITCH = GLYPH_W * GLYPHS;  // 576
constexpr int SPRITE_W = 48, SPRITE_H = 10;
constexpr int LOGO_W = 15, LOGO_H = 13;
constexpr int WALKER_W = 32, WALKER_H = 14, WALKER_FRAMES = 12;
constexpr int WAVE_STEPS = 512;
constexpr int TYPE_Y = 105;  // the typed lines start at page row 105
constexpr int HOLD_TICKS = 342;  // 0.02 s each: 6.84 s

struct WipepagesData {
  const char* pages[MAX_PAGES];  // each: lines ended by '~', '@' ends the page, a last '~'
  int page_count;                // 3 or 5
  const unsigned char* font;     // 576 x 11 palette indices (1 red, 2 black, 3 white)
  const unsigned char* sprite;   // 48 x 10, indices 0..3
  const unsigned char* logo;     // 15 x 13 mask
  const unsigned char* walker;   // 32 x 168: twelve frames of 32 x 14, indices 0..13 (null: no interlude)
  unsigned char logo_rgb[3];
  const unsigned char* tune;     // the first XM module, or the SC68 tune
  int tune_size;
  const unsigned char* second_tune;  // the interlude's XM module (null: none)
  int second_tune_size;
  int sc68;                      // the tune is an SC68 file: white screen, no interlude
  int small_size;                // the sprite and logo texture's side: 256 or 64
};
extern const WipepagesData* data;

// Buffers: the page (512-pixel rows) and the sprite, logo and walker frames
// (small_size-pixel rows).
extern unsigned char page_buffer[PAGE_ROWS * 512 * 4];
extern unsigned char small_buffer[256 * 256 * 4];
extern const RgbaBuffer PAGE;

// The font's tables, by character code: the glyph in the sheet (-1 for '~',
// never drawn; 0 for codes without a glyph of their own) and the advance in
// pixels (0 for codes without a glyph).
int glyph_number(char c);
int char_width(char c);
// The hop curve, read from its last entry: wave(k) = the value at 511 - k.
int wave(int k);

extern float speed_factor;
extern float scene_alpha;
extern float logo_phase;
extern int logo_y;
extern float wipe_offset;
extern int page_index, type_position, x_cursor, line_y, line_number;
extern float typer_clock;
extern int page_hold, wipe_active, page_dirty, small_dirty;
extern int line_centre[MAX_PAGES * LINES_PER_PAGE];
extern FrameTimer page_timer;

// Sprite hops.
extern float sprite_x;
extern int sprite_y;
extern float hop_phase;
extern int hop_end, second_hop, resting, hop_allowed, hop_request, go_left, bounced, half_step;
extern int random_word;

// The interlude.
extern int interlude, interlude_fading;
extern float walker_x;
extern int walker_y, walker_frame;
extern float walker_clock;
extern float clear_colour[4];
extern FrameTimer interlude_timer;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_wipepages_setup();
void scene_wipepages_layout();
void scene_wipepages_put_glyph(int x0, int y0, int x, int y, int glyph);
void scene_wipepages_wipe_step();
void scene_wipepages_type_step();
void scene_wipepages_logo_step();
void scene_wipepages_sprite();
void scene_wipepages_init_pictures();

// Input and the loop's part.
void scene_wipepages_char(int c);      // 'c' / 'C' starts the interlude
void scene_wipepages_right_click();    // a held page slides away at once
void scene_wipepages_hold();           // held 6.84 s: the wipe starts
void scene_wipepages_interlude_step(); // the fade to red, the second tune, the walk's end
void scene_wipepages_speed();          // speed_factor from the display and vsync

int wipepages_title_main(const WipepagesData* title);

}  // namespace wipepages
