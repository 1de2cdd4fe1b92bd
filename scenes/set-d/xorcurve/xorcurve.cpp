// The XOR-filled curves and circles: the sine table, the edge lines and the
// even-odd fill, the circles, the text screen, the scroller and the frame.
#include "xorcurve.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "scene_frame.h"
#include "wgl.h"
#include "xm.h"

namespace xorcurve {

// Builds each frame in software and passes it to OpenGL as two textures. SCENEXORCURVEKEEP_reset
// must come first, since the rest reads title, state and the sine table; scene_init then prints
// the static text and starts the music. Each scene_draw call clears the effect area, draws the
// circles or the filled curve into scene_pixels, moves the scroller strip and copies it below the
// effect, then uploads and draws the quads. The timers and phases in state carry the animation
// from one frame to the next.
const char CHARSET[] = " !\"#$%&'()*+.-,/0123456789:;<=>?cABCDEFGHIJKLMNOPQRSTUVWXYZ__";
// Steps of the four sine indexes per curve segment, halved on use. The entries are multiples of 8,
// so 64 segments take each index through whole periods and the curve closes: 24 gives 64 * 12 =
// 768 = 3 * 256. The even-odd fill depends on that closure.
const int8_t CURVE_SHAPES[4][4] = {{24, -16, 24, 24}, {-24, -16, 16, -24}, {-16, -56, 24, -16}, {-56, 24, -16, -56}};

XorFillState state;
const XorFillTitle* title;
int8_t sine[256];
uint16_t edges[SCREEN_WIDTH * EDGE_COLUMN];
unsigned char scene_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char text_pixels[BUFFER_WIDTH * BUFFER_ROWS * 4];
unsigned char strip[STRIP_ROWS * STRIP_WIDTH];

static const RgbaBuffer SCENE{scene_pixels, BUFFER_WIDTH, BUFFER_ROWS};
static const RgbaBuffer TEXT{text_pixels, BUFFER_WIDTH, BUFFER_ROWS};
static const int WHITE = 255;

void SCENEXORCURVEKEEP_reset(const XorFillTitle* t) {
  title = t;
  state = XorFillState{};
  state.q[3] = 255.0f;
  state.rate = 1.0f;
  state.centre_y = 128;
  state.spacing = 8;
  state.timed_countdown = 1.0f;
  state.text_upload = 1;
  for (int i = 0; i < 256; i++) sine[i] = (int8_t)(int)(127.0 * std::sin(2.0 * M_PI * i / 256.0));
  std::memset(edges, 0, sizeof edges);
  std::memset(scene_pixels, 0, sizeof scene_pixels);
  std::memset(text_pixels, 0, sizeof text_pixels);
  std::memset(strip, 0, sizeof strip);
}

// ---------------------------------------------------------------- edges and fill

void SCENEXORCURVEKEEP_clear() {
  // Stops at row 264 because the scroller's rows follow, and SCENEXORCURVEKEEP_strip_to_rgba
  // rewrites those itself.
  std::memset(scene_pixels, 0, (size_t)4 * BUFFER_WIDTH * SCREEN_HEIGHT);
  std::memset(edges, 0, sizeof edges);
}

static bool inside(int x, int y) { return x >= 0 && x < SCREEN_WIDTH && y >= 0 && y < SCREEN_HEIGHT; }
static void toggle(int x, int y) {
  uint16_t& e = edges[x * EDGE_COLUMN + y];
  e = e == 0 ? 1 : 0;
}

// Bresenham line that toggles one cell in each on-screen row it enters, leaving out the row of its
// upper end. Segments sharing a vertex therefore do not count its row twice: (10,0)-(10,2) toggles
// rows 1 and 2, (10,2)-(10,4) rows 3 and 4. A horizontal line toggles nothing.
void SCENEXORCURVEKEEP_edge_line(int x0, int y0, int x1, int y1) {
  if (y0 > y1) {
    std::swap(x0, x1);
    std::swap(y0, y1);
  }
  int dx = x1 - x0, dy = y1 - y0, sx = dx < 0 ? -1 : 1;
  int ex = 2 * std::abs(dx), ey = 2 * std::abs(dy);
  int x = x0, y = y0;
  if (ex > ey) {
    // Several x steps can fall in one row, so the row flag lets only the first one after a y step
    // toggle. From (0,0) to (4,2) that gives (1,1) and (3,2).
    int err = ey - std::abs(dx), row = 0;
    while (x != x1) {
      if (err >= 0) {
        y += 1;
        err -= ex;
        row = 1;
      }
      x += sx;
      err += ey;
      if (inside(x, y) && row) {
        toggle(x, y);
        row = 0;
      }
    }
  } else {
    int err = ex - std::abs(dy);
    while (y != y1) {
      if (err >= 0) {
        x += sx;
        err -= ey;
      }
      y += 1;
      err += ex;
      if (inside(x, y)) toggle(x, y);
    }
  }
}

void SCENEXORCURVEKEEP_fill(int r, int g, int b) {
  for (int y = 0; y < SCREEN_HEIGHT; y++) {
    int on = 0;
    for (int x = 0; x < SCREEN_WIDTH; x++) {
      // Flipping before the test paints the entry cell but not the exit cell: edges at x 10 and 20
      // fill 10 to 19. An odd number of edges would fill on to the right border.
      if (edges[x * EDGE_COLUMN + y] == 1) on = !on;
      if (on) rgba_put(SCENE, x, y, r, g, b, 255);
    }
  }
}

void SCENEXORCURVEKEEP_plot4(int cx, int cy, int i, int j, int r, int g, int b) {
  const int points[4][2] = {{cx + i, cy + j}, {cx + i, cy - j}, {cx - i, cy - j}, {cx - i, cy + j}};
  for (auto& p : points)
    if (inside(p[0], p[1])) rgba_put(SCENE, p[0], p[1], r, g, b, 255);
}

// Midpoint outline with its terms scaled by m, the squared radius. The first loop steps i while
// the arc is flat, the second steps j down to 0, and each point is mirrored into four quadrants.
// Radius 2 plots (0,2), (1,2), (2,1) and (2,0).
void SCENEXORCURVEKEEP_circle(int radius, int x, int y, int r, int g, int b) {
  int cx = 160 + x, cy = state.centre_y + y;
  double m = (double)radius * radius;
  int i = 0, j = radius;
  double d = m - m * radius + std::trunc(m / 4);
  SCENEXORCURVEKEEP_plot4(cx, cy, i, j, r, g, b);
  while (m * (i + 1) < m * (j - 0.5)) {
    if (d < 0) {
      d += m * (2 * i + 3);
    } else {
      d += m * (2 * i + 3) + m * (-2 * j + 2);
      j--;
    }
    i++;
    SCENEXORCURVEKEEP_plot4(cx, cy, i, j, r, g, b);
  }
  d = m * (i + 0.5) * (i + 0.5) + m * (j - 1) * (j - 1) - m * m;
  while (j > 0) {
    if (d > 0) {
      d += m * (-2 * j + 3);
    } else {
      d += m * (2 * i + 2) + m * (-2 * j + 3);
      i++;
    }
    j--;
    SCENEXORCURVEKEEP_plot4(cx, cy, i, j, r, g, b);
  }
}

// ---------------------------------------------------------------- effect

static void wrap_above_255(float& v) {
  if (scene_round(v) > 255) v = 0;
}

// Half the sum of two sines stays within -127 to 127, so x runs from 33 to 287 and is never
// clipped; y runs from centre_y - 128 to centre_y + 126.
static void curve_point(const int k[4], int& x, int& y) {
  x = 160 + ((sine[k[0]] + sine[k[1]]) >> 1);
  y = state.centre_y + ((sine[k[2]] + sine[k[3]]) >> 1) - 1;
}

void SCENEXORCURVEKEEP_effect() {
  const float s = frame_speed;
  SCENEXORCURVEKEEP_clear();
  if (state.mode == 1) {
    state.shape_timer += state.rate * s;
    int i[4];
    for (int k = 0; k < 4; k++) {
      i[k] = ((int)state.p[k] % 256 + 256) % 256;
      wrap_above_255(state.p[k]);
    }
    int x, y;
    curve_point(i, x, y);
    const int8_t* d = CURVE_SHAPES[state.shape];
    int j[4];
    // A C++ remainder keeps its sign, so a negative index is lifted back into the table: -8
    // becomes 248.
    for (int k = 0; k < 4; k++) j[k] = ((i[k] + d[k] / 2) % 256 + 256) % 256;
    for (int n = 0; n < 64; n++) {
      int nx, ny;
      curve_point(j, nx, ny);
      SCENEXORCURVEKEEP_edge_line(x, y, nx, ny);
      x = nx;
      y = ny;
      d = CURVE_SHAPES[state.shape];
      for (int k = 0; k < 4; k++) j[k] = ((j[k] + d[k] / 2) % 256 + 256) % 256;
    }
    const float speeds[4] = {0.6f, 1.6f, 2.6f, 3.6f};
    for (int k = 0; k < 4; k++) {
      state.p[k] += speeds[k] * s;
      wrap_above_255(state.p[k]);
    }
    SCENEXORCURVEKEEP_fill(WHITE, WHITE, WHITE);
    if (scene_round(state.shape_timer) > 127) {
      state.shape = (state.shape + 1) % 4;
      state.shape_timer = 0;
    }
  } else {
    state.shape_timer += state.rate * s;
    if (scene_round(state.shape_timer) > 63) state.shape_timer = 0;
    int a = (int)state.q[0], b = (int)state.q[1], c = (int)state.q[2], e = (int)state.q[3];
    for (int n = 0; n < 4; n++) {
      a %= 255;
      b %= 255;
      c %= 255;
      e %= 255;
      int t = (sine[c] + sine[e]) >> 2;
      // t + b can be negative and the remainder keeps that sign, so the radius lies between -20
      // and 40 and the test below drops the small ones: t 20 and b 45 give 13, t -50 and b 5 give
      // -4.
      int radius = ((t + b) % 31) + 10;
      if (radius >= 2) SCENEXORCURVEKEEP_circle(radius, (sine[b] + 2 * sine[a]) >> 2, t, WHITE, WHITE, WHITE);
      a += 100;
      b += 45;
      c += 150;
      e += 40;
    }
    state.q[0] += 0.6f * s;
    state.q[1] += 0.6f * s;
    state.q[2] += 1.6f * s;
    state.q[3] -= 0.6f * s;
    for (int k = 0; k < 3; k++) wrap_above_255(state.q[k]);
    if (scene_round(state.q[3]) < 0) state.q[3] = 255.0f;
  }
  state.mode_timer += state.rate * s;
  if (scene_round(state.mode_timer) > 511) {
    state.mode ^= 1;
    state.mode_timer = 0;
  }
}

// ---------------------------------------------------------------- text screen

void SCENEXORCURVEKEEP_put_glyph(int x0, int y0, int x, int y, int glyph) {
  if (glyph < 0 || glyph >= SHEET_GLYPHS) return;
  for (int row = 0; row < GLYPH; row++) {
    int text_row = y + row;
    if (text_row < 0 || y0 + text_row >= TEXT_ROWS) continue;  // the rows the colour table and the upload hold
    const unsigned char* colour = title->text_colours + 3 * text_row;
    for (int column = 0; column < GLYPH; column++) {
      if (x + column < 0 || x + column > 319) continue;
      if (title->font[row * SHEET_WIDTH + glyph * GLYPH + column])
        rgba_put(TEXT, x0 + x + column, y0 + text_row, colour[0], colour[1], colour[2], 255);
    }
  }
}

// Only set font pixels are written, so this relies on the buffer having been zeroed by the reset.
// Lines do not wrap by themselves, and a character without a glyph still moves x on by 8.
void SCENEXORCURVEKEEP_render_text() {
  int x = 0, y = 0;
  for (int p = 0; p < title->text_size; p++) {
    char c = title->text[p];
    if (c == '@') break;
    if (c == '~' || c == '^') {
      y += c == '~' ? 8 : 16;
      x = 0;
      continue;
    }
    SCENEXORCURVEKEEP_put_glyph(4, 2, x, y, scene_charset_index(c, CHARSET));
    x += 8;
  }
}

// ---------------------------------------------------------------- scroller

void SCENEXORCURVEKEEP_put_scroll_glyph(int column, int glyph) {
  for (int row = 0; row < GLYPH; row++)
    for (int i = 0; i < GLYPH; i++) {
      int c = column + i;
      if (c < 0 || c >= STRIP_USED) continue;
      strip[row * STRIP_WIDTH + c] =
          glyph < 0 || glyph >= SHEET_GLYPHS ? 0 : title->font[row * SHEET_WIDTH + glyph * GLYPH + i] != 0;
    }
}

// Strip row r fills buffer rows y + 2r and y + 2r + 1, so from row 264 the eight glyph rows end at
// 279, the last row uploaded. Unset cells are written with alpha 0 because nothing else wipes the
// previous step's pixels here.
void SCENEXORCURVEKEEP_strip_to_rgba(int x, int y) {
  for (int r = 0; r < STRIP_ROWS; r++) {
    const unsigned char* colours = title->scroll_colours + 6 * r;
    for (int c = 0; c < STRIP_SHOWN; c++) {
      if (strip[r * STRIP_WIDTH + c]) {
        rgba_put(SCENE, x + c, y + 2 * r, colours[0], colours[1], colours[2], 255);
        rgba_put(SCENE, x + c, y + 2 * r + 1, colours[3], colours[4], colours[5], 255);
      } else {
        rgba_put(SCENE, x + c, y + 2 * r, 0, 0, 0, 0);
        rgba_put(SCENE, x + c, y + 2 * r + 1, 0, 0, 0, 0);
      }
    }
  }
}

void scene_scroll_step() {
  // The counter runs from 0 down to -9 before the test holds, so with spacing 8 a glyph enters on
  // every ninth step, a pitch of 9 columns.
  if (--state.counter < -state.spacing) {
    int glyph = title->scroll_length > 0 ? scene_charset_index(title->scroll_text[state.text_position], CHARSET) : -1;
    SCENEXORCURVEKEEP_put_scroll_glyph(STRIP_ENTRY, glyph);
    if (++state.text_position >= title->scroll_length - 1) state.text_position = 0;
    state.spacing = 8;
    state.counter = 0;
  }
  for (int r = 0; r < STRIP_ROWS; r++) {
    unsigned char* p = strip + r * STRIP_WIDTH;
    // The ranges overlap, hence memmove. Column 163 keeps its value, so the ninth column of the
    // pitch repeats the glyph's right edge.
    std::memmove(p, p + 1, STRIP_USED - 1);
  }
  SCENEXORCURVEKEEP_strip_to_rgba(0, SCROLL_TOP);
}

void scene_scroll_steps(float increment) {
  float sum = 0;
  do {
    scene_scroll_step();
    sum += increment;
  } while (sum < 1.0f && increment > 0);
}

void scene_scroll_timed_step(float speed) {
  state.timed_countdown -= speed;
  // The countdown has to fall below zero: at speed 0.5 it goes 0.5, 0, -0.5 and the third call
  // steps. However large the speed, one call makes at most one step.
  if (state.timed_countdown < 0) {
    state.timed_countdown = 1.0f;
    scene_scroll_step();
  }
}

// The rate scales only shape_timer and mode_timer; the phases p and q move by the frame speed
// alone.
void SCENEXORCURVEKEEP_set_rate() { state.rate = display_refresh == design_refresh && vsync ? 1.0f : 0.7f; }

// ---------------------------------------------------------------- frame

void scene_init() {
  shell_create_textures();
  if (fullscreen) {
    centre_x = centre_y = 0;
    // A 480-line full screen shows only 240 of the doubled buffer rows, so the effect is centred
    // on row 120.
    state.centre_y = 120;
  } else {
    centre_x = (window_width - 640) / 2;
    centre_y = (window_height - 528) / 2;
  }
  state.spacing = 8;
  SCENEXORCURVEKEEP_render_text();
  xm_play(title->module, title->module_size, 1);
}

int scene_draw() {
  scene_reset_frame(SCENE_RESET_CLEAR_THEN_STATES, 0.0f, 0.0f, 0.13333334f);
  SCENEXORCURVEKEEP_effect();
  if (fast_frame) scene_scroll_timed_step(frame_speed);
  else scene_scroll_steps(1.0f);
  scene_blend_on();
  glBindTexture(GL_TEXTURE_2D, scene_textures[0]);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, SCENE_UPLOAD_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, scene_pixels);
  glColor4f(1, 1, 1, 1);
  float cx = (float)centre_x, cy = (float)centre_y;
  glBegin(GL_QUADS);
  scene_rect_vertices(0, 0, 320.0f / 512, 264.0f / 512, cx, cy, cx + 640, cy + 528);
  // 156 x 16 texels are spread over 624 x 32 pixels, four times wider and twice higher. The strip
  // rows were already doubled in the buffer, so a font dot ends up 4 x 4 pixels.
  scene_rect_vertices(0, 264.0f / 512, 156.0f / 512, 280.0f / 512, cx + 8, cy + 444, cx + 632, cy + 476);
  glEnd();
  glBindTexture(GL_TEXTURE_2D, scene_textures[1]);
  if (state.text_upload) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, BUFFER_WIDTH, TEXT_ROWS, GL_RGBA, GL_UNSIGNED_BYTE, text_pixels);
    state.text_upload = 0;
  }
  scene_textured_quad(320.0f / 512, 256.0f / 512, cx, cy, cx + 640, cy + 512);
  scene_blend_off();
  glFlush();
  return 1;
}

}  // namespace xorcurve
