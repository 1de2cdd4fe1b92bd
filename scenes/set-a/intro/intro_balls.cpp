// The five bit-plane balls of the intro sequence: a flat figure of five points
// turned on three axes and bouncing, each ball one plane of a small canvas
// whose plane sums pick the colours.
#include <cmath>
#include <cstring>

#include "intro.h"

namespace intro {

float ball_angle[3] = {0.0f, 0.0f, 0.0f}, bounce_angle = 90.0f;
int bounce_offset = 0;
int sine_table[450];

namespace {

// z is 0 for all five points, so depth comes from the turning alone.
const int FIGURE[BALLS][3] = {{-35, 10, 0}, {35, 10, 0}, {0, 35, 0}, {21, -30, 0}, {-21, -30, 0}};

int table_ready = 0;
void make_table() {
  if (table_ready) return;
  const double PI = 3.14159265358979323846;
  // Sines are scaled by 1024, which the shifts by 10 take off again. The 90 entries past 359 let
  // cos_of read sin(a + 90) without wrapping, up to index 449.
  for (int k = 0; k < 450; k++) sine_table[k] = (int)std::lround(1024.0 * std::sin(k * PI / 180.0));
  table_ready = 1;
}

// The table index of an angle kept in 0 .. 359.
int degrees(float a) {
  int k = (int)a;
  return k < 0 ? 0 : (k > 359 ? 359 : k);
}
int sin_of(float a) { return sine_table[degrees(a)]; }
int cos_of(float a) { return sine_table[degrees(a) + 90]; }

float turn(float a, float by, float back_to) {
  a += by;
  return scene_round(a) > 359 ? back_to : a;
}

}  // namespace

void scene_intro_draw_bob(int ball, int x, int y) {
  for (int j = 0; j < BALL_SIZE; j++)
    for (int i = 0; i < BALL_SIZE; i++) {
      if (!title->ball[j * BALL_SIZE + i]) continue;
      int px = x + i, py = y + j;
      if (px < 0 || px >= CANVAS_WIDTH || py < 0 || py >= CANVAS_ROWS) continue;
      // OR keeps the bits of overlapping balls apart: balls 0 and 1 give 1 | 2 = 3, which picks
      // colour entry 7.
      planes[py * CANVAS_WIDTH + px] |= (unsigned char)(1 << ball);
    }
}

void scene_intro_planes_to_rgba() {
  for (int p = 0; p < CANVAS_WIDTH * CANVAS_ROWS; p++) {
    int v = planes[p];
    // Skipped pixels stay transparent because scene_intro_rotate_bobs has cleared the buffer.
    if (!v || v + 4 >= title->colour_entries) continue;
    const unsigned char* c = title->colours + 3 * (v + 4);
    unsigned char* out = ball_buffer + 4 * p;
    out[0] = c[0];
    out[1] = c[1];
    out[2] = c[2];
    out[3] = 255;
  }
}

void scene_intro_rotate_bobs() {
  make_table();
  memset(ball_buffer, 0, sizeof ball_buffer);
  memset(planes, 0, sizeof planes);
  const float a = ball_angle[0], b = ball_angle[1], c = ball_angle[2];
  for (int i = 0; i < BALLS; i++) {
    int x = FIGURE[i][0], y = FIGURE[i][1], z = FIGURE[i][2];
    int x1 = (sin_of(c) * y + cos_of(c) * x) >> 10;
    int y1 = (cos_of(c) * y - sin_of(c) * x) >> 10;
    int z1 = (z * cos_of(a) - sin_of(a) * y1) >> 10;
    // Depth keeps a factor of 8. With all angles 0, ball 0 gets d = -1300 and sx = -35 * 1024 /
    // -1300 + 110 = 137. The test below keeps the divisor from being 0.
    int d = (x1 * sin_of(b) + z1 * cos_of(b)) >> 7;
    d = d == 1300 ? 1 : d - 1300;
    int sx = (x1 * cos_of(b) - sin_of(b) * z1) / d + 110;
    int sy = (z * sin_of(a) + y1 * cos_of(a)) / d + bounce_offset;
    scene_intro_draw_bob(i, sx, sy);
  }
  // The angle starts at 90 (offset 81), later repeats 180 to 359, where the sine is not positive:
  // the offset goes from 36 to -9 and back. It serves the next frame, as this one is already
  // drawn.
  bounce_offset = ((sin_of(bounce_angle) * 45) >> 10) + 36;
  scene_intro_planes_to_rgba();
  const float f = frame_speed;
  bounce_angle = turn(bounce_angle, 3.0f * f, 180.0f);
  ball_angle[0] = turn(ball_angle[0], 3.0f * f, 0.0f);
  ball_angle[1] = turn(ball_angle[1], 2.0f * f, 0.0f);
  ball_angle[2] = turn(ball_angle[2], 6.0f * f, 0.0f);
}

}  // namespace intro
