// The zooming wireframe's two colour scrollers: their pacing and steps, the
// glyphs written beyond their visible columns, and the row colours that climb
// through the first strip and fall through the second.
#include <cstring>

#include "zoomvec.h"

namespace zoomvec {

// Moves two text strips to the left and tints their rows from a cycling colour list.
// scene_zoomvec_advance runs once a frame and picks whole steps or timed ones by fast_frame; both
// end in scene_zoomvec_scroll_step, which feeds glyphs in beyond the visible columns and converts
// the strip into the work buffer. The colour list moves after that, so a new colour shows at a
// strip's next conversion. The setup has to run first, as it builds the ramps and the pacing
// values.
unsigned char scroll_strips[ZV_STRIPS][ZV_STRIP_ROWS][ZV_STRIP_WIDTH];
ZoomvecStrip strips[ZV_STRIPS];
int step_enable = 1;
unsigned char strip_row_colours[ZV_ROW_COLOURS][3];
unsigned char ramp_colours[ZV_RAMP_COLOURS][3];
float cycle_i0, cycle_i1, cycle_accumulator;

namespace {

// Seven ramps of 29 levels up and down: red, orange, green, cyan, blue,
// white and magenta, then black.
void build_ramps() {
  for (int r = 0; r < 7; r++)
    for (int i = 0; i < ZV_RAMP; i++) {
      // Level i = 0 gives 17, i = 14 the peak of 255, i = 15 gives 238 and i = 28 is back at 17.
      int v = i < 15 ? 17 * (i + 1) : 255 - 17 * (i - 14);
      int lo = v - 34 > 0 ? v - 34 : 0, lower = v - 204 > 0 ? v - 204 : 0;
      const int rgb[7][3] = {{v, 0, 0}, {v, lo, lower}, {0, v, 0}, {0, v, v}, {0, 0, v}, {v, v, v}, {v, 0, v}};
      for (int c = 0; c < 3; c++) ramp_colours[ZV_RAMP * r + i][c] = (unsigned char)rgb[r][c];
    }
  memset(ramp_colours[ZV_RAMP_COLOURS - 1], 0, 3);
}

}  // namespace

void scene_zoomvec_scroll_setup() {
  memset(scroll_strips, 0, sizeof scroll_strips);
  strips[0] = ZoomvecStrip{0, 0, 1, 2.0f, 2.0f, 2.0f};
  strips[1] = ZoomvecStrip{0, 0, 2, 1.0f, 1.0f, 2.0f};
  step_enable = 1;
  memset(strip_row_colours, 0, sizeof strip_row_colours);
  build_ramps();
  cycle_i0 = 0.0f;
  cycle_i1 = 60.0f;
  cycle_accumulator = 0.0f;
}

void scene_zoomvec_colour_cycle() {
  // At a frame_speed of 1 two calls only add up to 2.0 and the third moves the colours.
  if (cycle_accumulator < 2.0f) {
    cycle_accumulator += frame_speed;
    return;
  }
  cycle_i0 += 1.0f;
  if (cycle_i0 > 203.0f) cycle_i0 = 0.0f;
  for (int k = 0; k < 20; k++) memcpy(strip_row_colours[k], strip_row_colours[k + 1], 3);
  memcpy(strip_row_colours[20], ramp_colours[(int)cycle_i0], 3);
  cycle_i1 += 1.0f;
  if (cycle_i1 > 203.0f) cycle_i1 = 0.0f;
  // Runs downwards so that each entry is read before it is overwritten; the loop above runs
  // upwards for the same reason.
  for (int k = 38; k >= 22; k--) memcpy(strip_row_colours[k], strip_row_colours[k - 1], 3);
  memcpy(strip_row_colours[21], ramp_colours[(int)cycle_i1], 3);
  cycle_accumulator = 0.0f;
}

void scene_zoomvec_advance() {
  if (fast_frame)
    scene_zoomvec_scroll_timed_step(frame_speed);
  else
    scene_zoomvec_scroll_steps(1.0f);
  scene_zoomvec_colour_cycle();
}

void scene_zoomvec_scroll_steps(float x) {
  for (int s = 0; s < ZV_STRIPS; s++) {
    if (strips[s].steps_per_frame <= 0) continue;
    float sum = 0.0f;
    do {
      scene_zoomvec_scroll_step(s);
      // With x = 1 the second strip's sum goes 1, 2 and gives two steps. The test on x keeps a
      // zero or negative x from looping forever.
      sum += x;
    } while (sum < (float)strips[s].steps_per_frame && x > 0.0f);
  }
  // Strips therefore move on every other call, but are converted on each one, so their colours
  // stay current.
  step_enable = !step_enable;
}

void scene_zoomvec_scroll_timed_step(float x) {
  for (int s = 0; s < ZV_STRIPS; s++) {
    ZoomvecStrip& st = strips[s];
    st.timed -= x * st.k;
    // At most one step a frame, and the overshoot is dropped. With x = 0.5 the first strip goes 1,
    // 0, -1 and steps on the third frame.
    if (st.timed < 0.0f) {
      st.timed = st.reload;
      scene_zoomvec_scroll_step(s);
    }
  }
}

void scene_zoomvec_scroll_step(int s) {
  ZoomvecStrip& st = strips[s];
  if (step_enable) {
    st.countdown -= 1;
    // The first glyph enters on step 17, when the countdown reaches -17; it goes back to -1, so
    // the next follows 16 steps later, just as the last one has moved fully into view.
    if (st.countdown < -ZV_GLYPH_W) {
      const char* text = zoomvec_data->texts[s];
      scene_zoomvec_put_glyph(ZV_STRIP_PUT, (unsigned char)text[st.position] - 32, s);
      st.countdown += ZV_GLYPH_W;
      st.position += 1;
      if (st.position >= zoomvec_data->text_lengths[s] - 1) {
        st.position = 0;
        st.countdown = 0;
      }
    }
    for (int r = 0; r < ZV_STRIP_ROWS; r++) memmove(scroll_strips[s][r], scroll_strips[s][r] + 1, ZV_STRIP_END - 1);
  }
  scene_zoomvec_strip_to_rgba(s);
}

void scene_zoomvec_put_glyph(int x, int glyph, int s) {
  if (glyph < 0 || glyph >= ZV_GLYPHS) return;  // not in the sheet: nothing drawn
  const unsigned char* font = zoomvec_data->font;
  for (int r = 0; r < ZV_GLYPH_H; r++)
    for (int k = 0; k < ZV_GLYPH_W; k++)
      if (x + k >= 0 && x + k < ZV_STRIP_END) scroll_strips[s][r][x + k] = font[r * ZV_FONT_PITCH + ZV_GLYPH_W * glyph + k];
}

void scene_zoomvec_strip_to_rgba(int s) {
  for (int r = 0; r < ZV_STRIP_ROWS; r++) {
    // The strips are 22 rows high but 20 apart, so the first one's two blank bottom rows share
    // picture rows with the second one's top, and the later write wins.
    const int y = object_rows + 20 * s + r;
    if (y < 0 || y >= ZV_HEIGHT) continue;
    const unsigned char* c = strip_row_colours[20 * s + r];
    unsigned char* p = rgba_pixel(SCENE_WORK_BUFFER, 0, y);
    for (int x = 0; x < ZV_WIDTH; x++, p += 4) {
      if (scroll_strips[s][r][x]) {
        p[0] = c[0], p[1] = c[1], p[2] = c[2], p[3] = 255;
      } else {
        p[0] = p[1] = p[2] = p[3] = 0;
      }
    }
  }
}

}  // namespace zoomvec
