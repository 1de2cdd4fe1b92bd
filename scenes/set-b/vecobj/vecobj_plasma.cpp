// The curtain lines, the blue band and its colour fade, and the plasma
// behind the logo: three sine tables walking a 12-bit colour ramp, with a
// wave of row offsets.
#include <cmath>

#include "vecobj.h"
#include "wgl.h"

namespace vecobj {

// Draws the scene's background once per frame: scene_vecobj_bars_plasma moves the curtain and the
// colour fade, then draws the band, the two lines and, once the curtain is open, the plasma.
// scene_vecobj_bars_init has to run first, since it fills the ramp and sine tables. tick_count
// paces fade and plasma alike; the fade reads it before scene_vecobj_plasma_tick zeroes it, so one
// tick moves both.
float curtain_left, curtain_right, fade_countdown, band_blue;
int curtain_open, fade_phase;
float class_colour[VECOBJ_CLASSES][3];
unsigned char plasma_ramp[VECOBJ_RAMP_BYTES];
int red_table[200], green_table[280], blue_table[240];
int red_phase, green_phase, blue_phase, wave_phase;
float tick_count;

namespace {

const float CLASS_TARGETS[VECOBJ_CLASSES][3] = {
    {0, 0, 51}, {68, 68, 102}, {102, 102, 170}, {153, 153, 221}, {153, 153, 221}};
const unsigned char WAVE[84] = {9,  10, 12, 13, 14, 15, 16, 17, 17, 18, 18, 18, 18, 17, 17, 16, 15, 14, 12, 11, 10,
                                8,  7,  6,  4,  3,  2,  1,  1,  0,  0,  0,  0,  1,  1,  2,  3,  4,  5,  6,  8,  9,
                                10, 12, 13, 14, 15, 16, 17, 17, 18, 18, 18, 18, 17, 17, 16, 15, 14, 12, 11, 10, 8,
                                7,  6,  4,  3,  2,  1,  1,  0,  0,  0,  0,  1,  1,  2,  3,  4,  5,  6,  8,  120, 0};

// The result lies between 0 and 300: with period 100, entry 0 is 150, entry 25 is 300 and entry 75
// is 0.
int sine_entry(int i, int period) {
  return (int)std::lround(150.0 + 150.0 * std::sin(2.0 * 3.14159265358979323846 * i / period));
}

void plasma() {
  int offsets[82];
  // Two copies in a row, because the rows run to 77 and one copy has 41 entries. wave_phase stays
  // below 40, so the highest index read is 39 + 40 = 79, short of the 120 near the end of WAVE.
  for (int j = 0; j <= 40; j++) offsets[j] = offsets[41 + j] = WAVE[wave_phase + j];
  int red = red_phase, green = green_phase, blue = blue_phase;
  glBegin(GL_LINES);
  int column = 0;
  for (int x = 80; x <= 568; x += 8, column++) {
    for (int w = 1; w <= 77; w++) {
      int d = offsets[w];
      int r = scene_vecobj_channel((red_table[red % 200] + d + w) % VECOBJ_RAMP_BYTES);
      int g = scene_vecobj_channel((green_table[green % 280] + d + w) % VECOBJ_RAMP_BYTES);
      int b = scene_vecobj_channel((blue_table[blue % 240] + d + w) % VECOBJ_RAMP_BYTES);
      glColor3ub((GLubyte)(r * 17), (GLubyte)(g * 17), (GLubyte)(b * 17));
      // Rows are 2 pixels apart to match the line width of 2 that the caller has set, so the
      // segments close up into a surface.
      glVertex2i(centre_x + x - 8, centre_y + 2 * w);
      glVertex2i(centre_x + x, centre_y + 2 * w);
    }
    if (column % 2 == 0) red++, green++, blue++;
  }
  glEnd();
}

}  // namespace

void scene_vecobj_bars_init() {
  for (int k = 0; k < VECOBJ_RAMP_WORDS; k++) {
    int m = k % 145;
    // Five words per level: 75 words climb from 1 to 15, then 70 fall from 14 to 1. Word 80 gives
    // 14 - 5 / 5 = 13.
    int v = m < 75 ? 1 + m / 5 : 14 - (m - 75) / 5;
    plasma_ramp[2 * k] = (unsigned char)(v & 255);
    plasma_ramp[2 * k + 1] = (unsigned char)(v >> 8);
  }
  for (int i = 0; i < 200; i++) red_table[i] = sine_entry(i, 100);
  for (int i = 0; i < 280; i++) green_table[i] = sine_entry(i, 140);
  for (int i = 0; i < 240; i++) blue_table[i] = sine_entry(i, 120);
  red_phase = green_phase = blue_phase = wave_phase = 0;
  tick_count = 0.0f;
  curtain_left = 0.0f;
  curtain_right = (float)window_width;
  curtain_open = fade_phase = 0;
  fade_countdown = 255.0f;
  band_blue = 0.0f;
  for (auto& c : class_colour) c[0] = c[1] = c[2] = 0.0f;
}

int scene_vecobj_channel(int i) {
  // Bytes i and i + 1 of the ramp; the last position has no byte after it.
  if (i < 0) i = 0;
  if (i > VECOBJ_RAMP_BYTES - 1) i = VECOBJ_RAMP_BYTES - 1;
  int next = i + 1 < VECOBJ_RAMP_BYTES ? i + 1 : VECOBJ_RAMP_BYTES - 1;
  // The levels fit in a byte, so the high byte of a word is 0 and the sum of two neighbours is one
  // word's level at even and odd i alike: i = 9 and i = 10 both give word 5, level 2.
  return plasma_ramp[i] + plasma_ramp[next];
}

void scene_vecobj_plasma_tick() {
  tick_count = 0.0f;
  red_phase = (red_phase + 1) % 99;
  green_phase = (green_phase + 1) % 139;
  // Runs from 120 down to 1, against the other two phases; the 0 set at start-up becomes 120 on
  // the first tick.
  blue_phase = blue_phase < 2 ? 120 : blue_phase - 1;
  wave_phase = (wave_phase + 1) % 40;
}

void scene_vecobj_curtain_step() {
  float step = frame_speed;
  if (!curtain_open) {
    if (scene_round(curtain_left) < window_width) {
      curtain_left += 8.0f * step;
      curtain_right -= 8.0f * step;
    } else {
      curtain_left = (float)window_width;
      curtain_right = 0.0f;
      curtain_open = 1;
      fade_phase = 1;
    }
  }
  if (fade_phase && tick_count >= 1.0f) {
    // 255 / 3 = 85 ticks, more than the 46 the brightest class colour needs, so the targets are
    // reached before fade_phase is cleared.
    fade_countdown -= 3.0f;
    if (fade_countdown <= 0.0f) {
      fade_countdown = 0.0f;
      fade_phase = 0;
    }
    band_blue += 3.0f;
    if (band_blue > 51.0f) band_blue = 51.0f;
    for (int c = 0; c < VECOBJ_CLASSES; c++)
      for (int k = 0; k < 3; k++) {
        float target = CLASS_TARGETS[c][k];
        // Steps of 5 may pass the target for one tick: towards 221 the value goes 220, 225, then
        // 221.
        if (scene_round(class_colour[c][k]) < (int)target)
          class_colour[c][k] += 5.0f;
        else
          class_colour[c][k] = target;
      }
  }
}

void scene_vecobj_bars_plasma() {
  scene_vecobj_curtain_step();
  glLineWidth(2.0f);
  glColor3f(0.0f, 0.0f, band_blue / 255.0f);
  glBegin(GL_QUADS);
  glVertex2i(0, centre_y + curtain_top + 2);
  glVertex2i(window_width, centre_y + curtain_top + 2);
  glVertex2i(window_width, centre_y + curtain_bottom - 2);
  glVertex2i(0, centre_y + curtain_bottom - 2);
  glEnd();
  glColor3ub(221, 0, 0);
  glBegin(GL_LINES);
  glVertex2i(0, centre_y + curtain_top);
  glVertex2i((int)curtain_left, centre_y + curtain_top);
  glVertex2i((int)curtain_right, centre_y + curtain_bottom);
  glVertex2i(window_width, centre_y + curtain_bottom);
  glEnd();
  if (curtain_open) {
    plasma();
    if (tick_count >= 1.0f) scene_vecobj_plasma_tick();
  }
}

}  // namespace vecobj
