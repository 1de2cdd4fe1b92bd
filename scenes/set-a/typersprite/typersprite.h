// The typer and sprite scene: three pages of 8x8 text typed several characters
// at a time into a 640 x 240 buffer shown at double height in a dark blue band
// between two grey lines, led by a blinking cursor; each finished page waits
// 15 s (or the right button) and is wiped from the bottom up; a 16 x 38 sprite
// rises at the left, plays one animation, sinks a little and plays another. A
// left click fades everything out and ends the title.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace typersprite {

constexpr int TEXT_WIDTH = 640, TEXT_ROWS = 240;  // the corner of the buffer that is written
constexpr int TEXT_BUFFER_WIDTH = 1024;
constexpr int SPRITE_WIDTH = 16, SPRITE_HEIGHT = 38, SPRITE_FRAMES = 9;
constexpr int SPRITE_BUFFER_WIDTH = 64;
constexpr int CURSOR_WIDTH = 16, CURSOR_HEIGHT = 8;
constexpr int PAGE_COUNT = 3;
constexpr int WIPE_START = 236;
constexpr float PAGE_WAIT_SECONDS = 15.0f, TICK_SECONDS = 0.02f, BLINK_SECONDS = 0.1f;

// What one member brings.
struct TyperTitle {
  const char* pages[PAGE_COUNT];  // each ends with '^'
  int page_sizes[PAGE_COUNT];     // bytes, the '^' included
  const unsigned char* font;      // 8 x 8 glyphs of 0 or 1, glyph = code - 32
  int font_glyphs;
  const char* sprite;             // 9 frames of 38 rows of 16 hex digits (colour indices)
  unsigned char palette[16][3];   // index 0 transparent
  const unsigned char* animations[2];  // frame numbers from 1, ended by 0
  int animation_lengths[2];       // entries before the 0
  int frame_locked;               // 1: one typer run and one motion step a frame, shadowed glyphs
  int start_chars_per_step;       // 6, or 5 in the frame-locked member
  int silent;                     // 1: no tune is started or stopped
};
extern const TyperTitle* title;

extern const unsigned char cursor_bitmaps[2][CURSOR_HEIGHT][CURSOR_WIDTH];

extern unsigned char text_buffer[TEXT_BUFFER_WIDTH * 1024 * 4];
extern unsigned char sprite_buffer[SPRITE_BUFFER_WIDTH * 64 * 4];

// Typer state.
extern int page_index, read_position, column, line;
extern int typer_inverse;
extern int typer_chars_per_step;
extern int typer_waiting, typer_wiping, wipe_row;
extern int typer_cursor_x, typer_cursor_y, cursor_saved_x, cursor_saved_y, cursor_drawn_x, cursor_drawn_y;
extern int cursor_bitmap;
extern int blink_held;     // the cursor flipped in this blink phase (the loop clears it every 0.1 s)
extern int tick_held;      // the typer ran in this 20 ms step (the loop clears it)
extern int skip_flag;      // right button held
extern int text_dirty;

// Sprite state.
extern int sprite_state;   // 1..5, 0 = finished
extern float sprite_y;
extern float animation_position;
extern int animation;      // 0 or 1
extern int sprite_frame;
extern int sprite_dirty;

// Layout and fade.
extern int text_left, text_top, line_upper, line_lower;
extern float scene_alpha, line_grey, band_rg, band_blue;

extern FrameTimer tick_timer, page_timer, blink_timer;

void scene_init();
int scene_draw();

void scene_typersprite_reset();   // start values of every state above, the text buffer background
void scene_typersprite_layout();  // from the window size and mode
void scene_typersprite_type_step();
void scene_typersprite_typer();
void scene_typersprite_draw_glyph(int x_offset, int y_offset, int cell_x, int cell_y, int glyph, int red, int green,
                                  int blue, int pixel_value);
void scene_typersprite_wipe_step();
void scene_typersprite_draw_cursor();
void scene_typersprite_build_sprite();
void scene_typersprite_select_sprite(int which);
void scene_typersprite_move_sprite(float speed);
void scene_typersprite_draw_sprite();
void scene_typersprite_fade_bars(float speed);
void scene_typersprite_draw_bars();

// The window procedure's title side: the right button's typing speed.
void scene_typersprite_message(UINT message, WPARAM wparam, LPARAM lparam);
// The loop's timers, once a frame before the scene draws.
void scene_typersprite_loop_timers();
int scene_typersprite_end_test();  // the fade-out has finished

int typersprite_title_main(const TyperTitle* data);

}  // namespace typersprite
