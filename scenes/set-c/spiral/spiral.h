// The sprite spiral: twenty-four grey ball sprites leave a common centre along
// rays 20 degrees apart, growing as they move out, clipped to a band of the
// screen; the ring of rays turns one way, pauses and turns back. Level with
// the centre a magenta 16 x 16 font scrolls from right to left. No music of
// its own: only the start-up dialog's jingle sounds.
//
// The members differ only by their data (font, sprite picture, scroll text)
// and by how many scroll steps lie between two glyphs.
#pragma once

#include "scene_common.h"
#include "scene_pacing.h"
#include "shell.h"

namespace spiral {

constexpr int SPIRAL_STRIP_W = 320, SPIRAL_BUFFER_ROWS = 32;
constexpr int SPIRAL_GLYPH = 16, SPIRAL_GLYPHS = 60, SPIRAL_FONT_W = SPIRAL_GLYPHS * SPIRAL_GLYPH;
constexpr int SPIRAL_MASK_W = SPIRAL_STRIP_W + SPIRAL_GLYPH;
constexpr int SPIRAL_SHEET_W = 64, SPIRAL_SHEET_H = 16;
constexpr int SPIRAL_SPRITES = 24, SPIRAL_SINE = 360;
constexpr int SPIRAL_RADIUS_WRAP = 150;
constexpr float SPIRAL_TICK_RELOAD = 0.5f, SPIRAL_RATE = 1.5f, SPIRAL_RATE_NO_VSYNC = 0.3f;
constexpr float SPIRAL_TURN_TICKS = 90.0f, SPIRAL_FIRST_PAUSE = 20.0f;
constexpr float SPIRAL_SCROLL_K = 3.5f, SPIRAL_SCROLL_RELOAD = 2.0f;

extern const char SPIRAL_CHARSET[];      // glyph n = position n
extern const unsigned char SPIRAL_PALETTE[8][3];

struct SpiralData {
  const unsigned char* font;    // 960 x 16, glyph n at columns 16n..16n+15, non-zero = set
  const unsigned char* sprite;  // 64 x 16 palette indices, four 16 x 16 frames, 0 transparent
  const char* scroll_text;      // lower case, NUL-terminated
  int scroll_length;            // characters + 1
  int glyph_steps;              // scroll steps from one glyph to the next (16, or 17)
  const unsigned char* jingle;  // the start-up dialog's jingle
  int jingle_size;
};
extern const SpiralData* spiral_data;

struct SpiralSprite {
  int x, y;
  int frame;  // 0 hidden, 1..3 a picture frame
};

// Rows 0..15 the scroll strip, rows 16..31 the sprite picture; 320 pixels a row.
extern unsigned char spiral_buffer[SPIRAL_STRIP_W * SPIRAL_BUFFER_ROWS * 4];
extern int full_upload, scroll_dirty;

extern unsigned char scroll_mask[SPIRAL_GLYPH][SPIRAL_MASK_W];
extern int scroll_pos, glyph_countdown;
extern ScrollPacing scroll_pacing;

extern int sine_table[SPIRAL_SINE];
extern int sprite_angle[SPIRAL_SPRITES], sprite_radius[SPIRAL_SPRITES];
extern SpiralSprite sprites[SPIRAL_SPRITES];
extern float spiral_countdown, sprite_rate, turn_countdown, pause_countdown;
extern int turn_backwards;
extern int band_height, strip_y, scissor_y;
extern unsigned int start_tick;
extern float speed_total;  // frame_speed summed by the main loop, frame by frame
extern int music_flag;     // cleared by "Retro!"; nothing stops music at exit

void scene_init();
int scene_draw();
// Everything scene_init does but the texture: buffers, tables and placement.
void scene_spiral_setup();
void scene_spiral_init_tables();
void scene_mark_start_tick();

// The buffer rows this frame uploads, their flags cleared: all 32 (strip and
// sprite picture) the first time, then the 16 strip rows after a scroll step,
// else none.
int scene_spiral_rows_to_upload();

// The spiral: the tick countdown, the turn machine and the sprites' new
// places (without drawing); returns 1 when a tick ran.
int scene_spiral_update();
void scene_spiral_turn();
void scene_spiral_update_draw();

// The scroller.
void scene_spiral_scroll_step();
void scene_spiral_put_glyph(int x, int y, int glyph);
void scene_spiral_mask_to_rgba();

int spiral_title_main(const SpiralData* data);

}  // namespace spiral
