// Fading title picture, sine bobs and big-font scroller: after 2 s a title
// picture fades in from black, 4 s after the fade began it fades out; then
// the main part: a picture with six colour-cycling entries, 25 balls on sums
// of cosine paths and a 32 x 32 scroller that pauses on a marker. The music
// starts with the main part.
#pragma once

#include "scene_common.h"
#include "shell.h"

namespace fadebobs {

constexpr int PICTURE_WIDTH = 320, TITLE_ROWS = 256, MAIN_ROWS = 225, TITLE_COLOURS = 32, MAIN_COLOURS = 16;
constexpr int BALLS = 25, BALL = 16, PATH = 1024;
constexpr int GLYPH = 32, SHEET_WIDTH = 1952, SHEET_GLYPHS = SHEET_WIDTH / GLYPH, FIRST_CODE = 30;
constexpr int STRIP_WIDTH = 352, STRIP_ROWS = 33, STRIP_SHOWN = 320, STRIP_COLOURS = 8;
constexpr int BUFFER_WIDTH = 512, BUFFER_ROWS = 512;
constexpr float START_SECONDS = 2.0f, FADE_OUT_SECONDS = 4.0f, TICK_SECONDS = 0.016666668f;
constexpr int PAUSE_UNITS = 125;

struct FadeBobsTitle {
  const char* name;
  const unsigned char* module;
  int module_size;
  const unsigned char* title_picture;  // 320 x 256 indexes
  const unsigned char* title_palette;  // up to 32 colours
  int title_colours;
  const unsigned char* main_picture;   // 320 x 225 indexes
  const unsigned char* main_palette;   // 16 colours, entries 2..7 cycle
  const unsigned char* ball;           // 16 x 16 digits '0'..'3'
  const unsigned char* font;           // 32 x 32 glyphs of strip indexes, 1952 wide
  unsigned char strip_palette[STRIP_COLOURS][3];
  const char* scroll_text;
  int scroll_length;
};

struct Ball {
  int a, b, c, d, x, y;
};

struct FadeBobsState {
  int started, fading_out, main_part, tick;
  int fade_counter;
  float fade_done, cycle_countdown;
  unsigned char current[TITLE_COLOURS][3];
  unsigned char cycled[MAIN_COLOURS][3];
  int countdowns[4], indices[4];
  int counter, text_position, pause;
  float timed_countdown;
  int picture_upload, bob_upload, strip_upload;
  int start_row, scroller_row, height;
};

extern FadeBobsState state;
extern const FadeBobsTitle* title;
extern Ball balls[BALLS];
extern int path_x[PATH], path_y[PATH];
extern unsigned char picture_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char* const bob_pixels;  // the work buffer
extern unsigned char strip_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
extern unsigned char strip[STRIP_ROWS * STRIP_WIDTH];
extern FrameTimer timer_a, tick_timer, pause_timer;

void scene_fadebobs_reset(const FadeBobsTitle* t);
int scene_fadebobs_every_frame();  // the design rate with vertical sync
void scene_fadepic_convert();
void scene_fadepic_convert_cycled();
void scene_fadepic_fade_in();
void scene_fadepic_fade_out();
void scene_fadepic_cycle_colours();
// The phase machine's step for this frame (without drawing).
void scene_fadepic_phase_update();
void scene_bobs_set_start();
void scene_bobs_move();
void scene_bobs_update();
// Glyph `glyph` (nothing outside the sheet) into strip columns x.. of rows 0..31.
void scene_bigscroll_put_glyph(int x, int glyph);
void scene_bigscroll_strip_to_rgba(int x, int y);
void scene_scroll_step();
void scene_scroll_steps(float increment);
void scene_scroll_timed_step(float speed);
void scene_scroll_advance();
void scene_fadebobs_loop_start();
void scene_fadebobs_loop_step();

void scene_init();
int scene_draw();

int fadebobs_title_main(const FadeBobsTitle* t);

}  // namespace fadebobs
