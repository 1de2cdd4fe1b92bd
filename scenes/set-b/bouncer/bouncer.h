// The bouncing letter scroller: on black, grey dots drift right across a
// curved field, seven blue lines lie over a blue floor of water, a logo on top
// and a small picture at the bottom right, 29 blue bobs swing along a
// Lissajous path, and 16 x 16 letters run from right to left, falling and
// bouncing on the waterline or riding two summed cosine waves, with a two-tone
// reflection below the waterline. Control codes in the text switch the motion;
// holding the right button freezes the letters.
#pragma once

#include <cstdint>

#include "scene_common.h"
#include "shell.h"

namespace bouncer {

constexpr int BOUNCER_ROW = 400, BOUNCER_ROWS = 353;  // the pixel buffer: rows of 400 pixels
constexpr int BOUNCER_STRIP_ROWS = 270;
constexpr int BOUNCER_PICTURE1_W = 272, BOUNCER_PICTURE1_H = 56, BOUNCER_PICTURE2_W = 64, BOUNCER_PICTURE2_H = 12;
constexpr int BOUNCER_BOB_W = 16, BOUNCER_BOB_H = 15;
constexpr int BOUNCER_FONT_W = 800, BOUNCER_GLYPHS = 50, BOUNCER_BLANK = 48, BOUNCER_SPACE = 47;
constexpr int BOUNCER_TEXT_LENGTH = 1098;
constexpr int BOUNCER_SLOTS = 29, BOUNCER_BOBS = 29, BOUNCER_STARS = 117;
constexpr int BOUNCER_FLOOR = 2604;  // 16ths of a pixel
extern const char BOUNCER_CHARSET[];

struct BouncerData {
  const unsigned char* picture1;  // 272 x 56, values 0..7
  const unsigned char* picture2;  // 64 x 12, values 0..3
  const unsigned char* bob;       // 16 x 15, values 0..3
  const unsigned char* font;      // 800 x 16, values 0..3
  const unsigned char* text;      // 1098 bytes of characters and control codes
  const unsigned char* tune;
  int tune_size;
  const unsigned char* jingle;       // the start-up dialog's jingle
  int jingle_size;
};
extern const BouncerData* bouncer_data;

struct LetterSlot {
  int glyph, fall_speed, x, height;
};
struct Star {
  float x, y, speed;
  int cls;
};
enum EntryMode { ENTRY_FALLING = -1, ENTRY_FIXED = 0, ENTRY_COPY = 1 };

extern unsigned char pixel_buffer[BOUNCER_ROW * BOUNCER_ROWS * 4];
extern int strip_w;  // W: 352, or 400 in full screen
extern int picture_x;
extern int cos_table[1024], bob_x[1024], bob_y[1024];
extern int bob_p, bob_q;
extern unsigned char ramp4[248][3];
extern Star stars[BOUNCER_STARS];
extern LetterSlot slots[BOUNCER_SLOTS];
extern float bob_ticks, letter_ticks;
extern int letters_held, first_frame, strip_upload;

// The scroller's state.
struct ScrollerState {
  int position, countdown, speed, wave, entry, copy_slot;
  int start_height, gravity, rebound, start_fall;
  int ax, ay;
  int angle[4], per_letter[4], per_step[4];  // A..D, SA..SD, TA..TD
};
extern ScrollerState scroller;

void scene_init();
int scene_draw();
// Everything scene_init sets up but the music and the texture (scene_init, tests).
void scene_bouncer_setup();
void scene_bouncer_step();
void scene_bouncer_put_glyph(int x, int y, int glyph);
void scene_bouncer_reflect();
// The stars' move by the frame speed, and the place where star k is drawn.
void scene_bouncer_move_stars(float s);
void scene_bouncer_star_place(int k, int* x, int* y);
// The bobs' places (X, Y before doubling) for the current angles, and their tick.
void scene_bouncer_bob_places(int xs[BOUNCER_BOBS], int ys[BOUNCER_BOBS]);
void scene_bouncer_bob_tick();
// The main loop's part: a tick to both accumulators every 1/60 s.
void scene_bouncer_before_draw();
void scene_bouncer_start_ticks();

int bouncer_title_main(const BouncerData* data);

}  // namespace bouncer
