// The block-feedback tunnel: on a brownish-red screen a tall four-colour
// picture on the left sharpens from 32-pixel blocks to full detail while its
// colours brighten; then a zooming, turning tunnel of coloured cells fills the
// screen, made by copying blocks of a canvas back onto itself slightly turned
// while a small seed pattern is fed in at the centre, its colours drifting;
// and a panel of 30-column text pages slides in from the right, stays ten
// seconds, slides out and returns with the next page.
//
// A title of the family is a TunnelData record: its picture, font sheet,
// pages, tune and the glyph it draws '_' with.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace tunnel {

constexpr int CANVAS_W = 600, CANVAS_H = 512;
constexpr int RING_BYTES = 360000;
constexpr int BLOCK = 32;
constexpr int PICTURE_W = 48, PICTURE_H = 239;
constexpr int FONT_W = 1680, FONT_H = 10, FONT_GLYPHS = 105, GLYPH_STRIDE = 16, GLYPH_SIZE = 10;
constexpr int PAGES = 6, PAGE_LINES = 28, PAGE_COLUMNS = 30;
constexpr int PAGE_CHARS = PAGE_LINES * PAGE_COLUMNS;  // 840
constexpr int SEEDS = 35;
constexpr int WIPE_STEPS = 63;
constexpr float TEXT_HOLD_SECONDS = 10.0f;

struct TunnelData {
  const unsigned char* picture;  // 48 x 239 palette indices 0..3
  const unsigned char* font;     // 1680 x 10: 2 white, other non-zero black
  const char* pages;             // 6 pages of 840 characters, one after another
  int underscore_glyph;          // the glyph '_' is drawn with
  const unsigned char* tune;     // SC68
  int tune_size;
};
extern const TunnelData* data;

extern unsigned char tunnel_image[512 * 512 * 4];
extern unsigned char picture_image[256 * 256 * 4];
extern unsigned char page_image[256 * 256 * 4];
extern unsigned char tunnel_canvas[CANVAS_W * CANVAS_H];
extern unsigned char block_ring[RING_BYTES];
extern int tunnel_dirty, picture_dirty, page_dirty;

// Tunnel state.
extern short block_shift[2];  // dx, dy
extern int jitter_enabled, seed_index, tick_count, swap_count, swap_slot;
extern float tick_accum;
extern int tunnel_palette[4][3], tunnel_targets[3][3];

// Picture state.
extern int mosaic_block[2];
extern float mosaic_timer;
extern int mosaic_palette[4][3];
extern short tunnel_phase;

// Page state.
extern int page_index;
extern short wipe_direction;
extern float wipe_pos, wipe_offset;
extern int text_hold;
extern int page_origin_y, panel_x, picture_raise;
extern FrameTimer text_timer;
extern const int wipe_curve[WIPE_STEPS];

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the textures (scene_init, tests).
void scene_tunnel_setup();
void scene_tunnel_mosaic_step();
void scene_tunnel_step();
void scene_tunnel_copy_block(int x, int y, int width, int rows, int* ring_position);
void scene_tunnel_paste_block(int x, int y, int* ring_position);
void scene_tunnel_palette_step();
void scene_tunnel_wipe_step();
void scene_tunnel_print_page();
void scene_tunnel_put_glyph(int x, int y, int glyph);
// The loop's part: a held panel lets go after ten seconds.
void scene_tunnel_hold();

int tunnel_title_main(const TunnelData* title);

}  // namespace tunnel
